#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace tide::gl {

/// A thread of its own with a graphics context that shares the game's pictures: work handed to it runs there, one
/// piece after another, while the game thread goes on with its frames. Each piece is finished by the driver before the
/// next begins, so that what it made can be drawn with by the game's context once it is waited for.
class SideThread {
public:
    /// Starts the thread beside the context current on this one; null where that context cannot be shared so.
    static std::unique_ptr<SideThread> start();
    SideThread(const SideThread&) = delete;
    SideThread& operator=(const SideThread&) = delete;
    ~SideThread();

    /// Whether its context is current on the thread, so that work handed to it runs there: not yet in its first
    /// moments, and never where the driver would not make it so.
    bool isReady() const;
    /// Hands `work` to the thread, to run after all that was handed before it; the number by which to wait for it.
    uint64_t run(std::function<void()> work);
    /// Waits until the work of that number, and all before it, is done.
    void waitFor(uint64_t ticket);
    bool isDone(uint64_t ticket) const;

private:
    struct Context;
    explicit SideThread(std::unique_ptr<Context> context);
    void work();

    std::unique_ptr<Context> _context;
    mutable std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<std::function<void()>> _waiting;
    uint64_t _handed = 0;
    uint64_t _done = 0;
    enum class Start { Starting, Ready, Failed } _start = Start::Starting;
    bool _isStopping = false;
    std::thread _thread;
};

}  // namespace tide::gl
