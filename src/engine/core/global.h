#pragma once

#include <optional>

namespace tide {

/// Destroys every global, the youngest first, so that another game can start in this process.
void resetGlobals();
void registerGlobal(void (*reset)());

namespace detail {
template <class T>
inline constinit std::optional<T> globalSlot;
}

/// The one T of the running game, made on first use. All state that would be a mutable static lives in one of these.
/// Main thread only.
template <class T>
T& global() {
    std::optional<T>& slot = detail::globalSlot<T>;
    if (!slot) [[unlikely]] {
        slot.emplace();
        registerGlobal([] { detail::globalSlot<T>.reset(); });
    }
    return *slot;
}

}  // namespace tide
