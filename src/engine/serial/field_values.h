#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/value.h"

namespace tide {

/// Fills described fields from a Value, and collects what is wrong with it, each fault with its place.
///
/// A missing key leaves its field alone. Integers may be written "0x…", named enumerations by name, colours as
/// "#rrggbb[aa]", rotations as Euler angles, a vector of equal parts as one number, and an asset as its path or in
/// place.
class FieldReader {
public:
    /// `place` begins every message: a file's name, say.
    explicit FieldReader(std::string place) : _place(std::move(place)) {}

    /// Whether a key that names no field is passed over rather than a fault.
    bool allowsUnknownKeys = false;
    /// Points a reference that is not to an asset at what the text names; false when there is no such thing.
    std::function<bool(void* field, const FieldType& type, std::string_view name)> resolveReference;

    /// Each answers whether no fault has been found so far. `ignoredKey` is one that the caller has used itself.
    template <class T>
    bool read(const Value& value, T& field) {
        return read(value, &field, fieldTypeOf<T>());
    }
    bool read(const Value& value, void* field, const FieldType& type);
    bool readObject(const Value& value, Object& object, std::string_view ignoredKey = {});
    bool readFields(const Value& value, const Fields& fields, std::string_view ignoredKey = {});

    void fail(std::string_view what);
    const std::vector<std::string>& errors() const { return _errors; }
    /// Records each fault as a problem.
    void reportErrors() const;

private:
    void readInteger(const Value& value, void* field, const FieldType& type);
    void readList(const Value& value, void* field, const FieldType& type);
    void readReference(const Value& value, void* field, const FieldType& type);
    void readAt(std::string_view step, const Value& value, void* field, const FieldType& type);
    bool expect(bool isRight, std::string_view expected, const Value& found);

    std::string _place;
    std::string _path;
    std::vector<std::string> _errors;
};

/// The field as plain data, enumerations as numbers. References and custom fields come out as null.
Value toValue(void* field, const FieldType& type);

template <class T>
Value toValue(const T& field) {
    return toValue(const_cast<T*>(&field), fieldTypeOf<T>());
}

}  // namespace tide
