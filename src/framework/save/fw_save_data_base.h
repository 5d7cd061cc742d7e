#pragma once

#include <array>
#include <cstdint>

namespace tide {

class Fields;
class ObjectGraphFormat;

/// The root of a save graph.
class FwSaveDataBase {
public:
    FwSaveDataBase() { _sum.fill(SumFiller); }
    virtual ~FwSaveDataBase() = default;

    /// The classes that this graph is made of, with their stored names.
    virtual const ObjectGraphFormat& format() const;
    virtual void describe(Fields& fields);
    /// Runs when the whole graph has been read from a stream.
    virtual void callAfterDeserialization() {}

private:
    static constexpr uint8_t SumFiller = 143;

    std::array<uint8_t, 32> _sum;  ///< Part of the format; nothing checks it.
};

}  // namespace tide
