#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace tide {

namespace TypeTags {

/// A small number of the class's own, from 1, handed out as each class is first asked about. Two type_infos for one
/// class get the same number. Main thread only.
uint32_t of(const std::type_info& type);

/// Whether an object of a tagged class is a T, and where in it the T begins, as seen from a pointer of one type.
struct Answer {
    enum class Is : uint8_t { Unknown, No, Yes };
    std::ptrdiff_t offset = 0;
    Is is = Is::Unknown;
};

/// By tag, for casts from a `From*` to a `T*`.
template <class T, class From>
inline std::vector<Answer> answers;

}  // namespace TypeTags

/// dynamic_cast<T*>(from), remembered by the object's class.
///
/// A failed dynamic_cast compares type names all the way up the class tree, and a frame asks the components of many
/// objects for a type they mostly are not. With no virtual bases, whether an object of one class is a T, and where in
/// it the T begins, never changes, so the answer is worked out once for each class and kept.
///
/// An object that carries a tag (`typeTag()`, non-zero) is answered from a table indexed by it, a component once it is
/// on an object: main thread only. Any other object is answered from the last few answers for each T that each thread
/// keeps, read by the address of the object's type_info; two type_infos for one class only cost a second entry.
template <class T, class From>
T* typeCast(From* from) {
    static_assert(std::is_polymorphic_v<From>);
    if (!from)
        return nullptr;
    if constexpr (std::is_convertible_v<From*, T*>) {
        return from;
    } else {
        const auto address = reinterpret_cast<std::uintptr_t>(from);
        if constexpr (requires {
                          { from->typeTag() } -> std::convertible_to<uint32_t>;
                      }) {
            if (const uint32_t tag = from->typeTag()) {
                using Is = TypeTags::Answer::Is;
                std::vector<TypeTags::Answer>& answers = TypeTags::answers<std::remove_cv_t<T>, std::remove_cv_t<From>>;
                if (tag < answers.size() && answers[tag].is != Is::Unknown) [[likely]]
                    return answers[tag].is == Is::Yes ? reinterpret_cast<T*>(address + answers[tag].offset) : nullptr;
                if (tag >= answers.size())
                    answers.resize(std::max<std::size_t>(tag + 1, answers.size() * 2));
                T* match = dynamic_cast<T*>(from);
                const std::ptrdiff_t offset =
                    match ? std::ptrdiff_t(reinterpret_cast<std::uintptr_t>(match) - address) : 0;
                answers[tag] = {offset, match ? Is::Yes : Is::No};
                return match;
            }
        }
        struct Answer {
            const std::type_info* type = nullptr;
            std::ptrdiff_t offset = 0;
            bool isMatch = false;
        };
        static constexpr std::size_t Kept = 8;
        thread_local Answer answers[Kept];
        thread_local std::size_t nextAnswer = 0;

        const std::type_info* type = &typeid(*from);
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
