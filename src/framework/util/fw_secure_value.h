#pragma once

#include <bit>
#include <cstdint>

#include "framework/util/fw_random.h"

namespace tide {

/// A 32-bit number that a memory scanner cannot find: it is stored under a new random mask at every write.
template <class T>
class FwSecureValue {
public:
    explicit FwSecureValue(T value = {}) { setValue(value); }

    T getValue() const { return std::bit_cast<T>(_value ^ _mask); }
    void setValue(T value) {
        _mask = FwRandom::shared().randomBits();
        _value = std::bit_cast<uint32_t>(value) ^ _mask;
    }

private:
    uint32_t _value = 0;
    uint32_t _mask = 0;
};

using FwSecureInt = FwSecureValue<int32_t>;
using FwSecureUInt = FwSecureValue<uint32_t>;
using FwSecureFloat = FwSecureValue<float>;

}  // namespace tide
