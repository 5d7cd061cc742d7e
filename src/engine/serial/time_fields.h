#pragma once

#include "engine/core/date_time.h"
#include "engine/core/fields.h"

// Including this lets a `describe` name DateTime and TimeSpan fields. Each is an integer: its ticks.
namespace tide::detail {

template <class T>
struct TickTraits {
    static_assert(sizeof(T) == sizeof(int64_t) && std::is_trivially_copyable_v<T>);

    static constexpr FieldType make() {
        FieldType type = FieldTraits<int64_t>::make();
        type.info = &typeid(T);
        return type;
    }
};

template <>
struct FieldTraits<DateTime> : TickTraits<DateTime> {};
template <>
struct FieldTraits<TimeSpan> : TickTraits<TimeSpan> {};

}  // namespace tide::detail
