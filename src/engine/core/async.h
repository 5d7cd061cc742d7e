#pragma once

#include <coroutine>
#include <utility>

#include "engine/core/callback.h"

namespace tide {

/// Work that completes between frames, never inside the call that asked for it.
namespace Async {

/// Calls the action at the start of the frame that is `frames` away, unless its owner is gone by then.
void post(Action action, int frames = 1);
/// Calls what is due, in the order it was posted.
void complete();

}  // namespace Async

/// What a routine waits for: `co_await NextFrame;` or `co_await Wait{0.5f};` (scaled seconds).
struct Wait : std::suspend_always {
    constexpr Wait(float duration) : seconds(duration) {}
    float seconds;
};
inline constexpr Wait NextFrame{0};

/// A function that runs over several frames. Take its arguments by value: they must outlive the call.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(Wait wait) {
            secondsToWait = wait.seconds;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { fatal("an exception left a routine"); }

        float secondsToWait = 0;
    };

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    /// Runs the routine up to its first wait now, and on from there once a frame for as long as the owner lives.
    static void start(Ref<const Object> owner, Routine routine);
    static void stopAll(const Object& owner);
    static void resumeAll();

private:
    using Handle = std::coroutine_handle<promise_type>;

    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

}  // namespace tide
