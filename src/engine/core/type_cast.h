#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace tide {

/// dynamic_cast<T*>(from), remembered by the object's type.
///
/// A failed dynamic_cast compares type names all the way up the class tree, and a frame asks the components of many
/// objects for a type they mostly are not. With no virtual bases, whether an object of one type is a T, and where in
/// it the T begins, never changes, so each thread keeps the last few answers for each T and reads them by the address
/// of the object's type_info. Two type_infos for one type only cost a second entry.
template <class T, class From>
T* typeCast(From* from) {
    static_assert(std::is_polymorphic_v<From>);
    if (!from)
        return nullptr;
    if constexpr (std::is_convertible_v<From*, T*>) {
        return from;
    } else {
        struct Answer {
            const std::type_info* type = nullptr;
            std::ptrdiff_t offset = 0;
            bool isMatch = false;
        };
        static constexpr std::size_t Kept = 8;
        thread_local Answer answers[Kept];
        thread_local std::size_t nextAnswer = 0;

        const std::type_info* type = &typeid(*from);
        const auto address = reinterpret_cast<std::uintptr_t>(from);
        for (const Answer& answer : answers) {
            if (answer.type == type)
                return answer.isMatch ? reinterpret_cast<T*>(address + answer.offset) : nullptr;
        }
        T* match = dynamic_cast<T*>(from);
        const std::ptrdiff_t offset = match ? std::ptrdiff_t(reinterpret_cast<std::uintptr_t>(match) - address) : 0;
        answers[nextAnswer] = {type, offset, match != nullptr};
        nextAnswer = (nextAnswer + 1) % Kept;
        return match;
    }
}

}  // namespace tide
