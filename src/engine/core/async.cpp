/*
 * Runs posted actions after a number of frames, and resumes waiting coroutines by the frame's
 * time. Both kinds sit in global lists that may grow while they are walked, because an action can
 * post and a routine can start another. Entries are therefore only marked during a walk, by a null
 * action or owner, and removed after it.
 */
#include "engine/core/async.h"

#include <list>

#include "engine/core/global.h"
#include "engine/core/time.h"

namespace tide {
namespace {

struct Posted {
    Action action;
    int framesLeft;
};

struct Running {
    Ref<const Object> owner;
    Routine routine;
    int64_t startFrame;
};

using PostedList = std::vector<Posted>;
using RunningList = std::list<Running>;

}  // namespace

void Async::post(Action action, int frames) {
    global<PostedList>().push_back({std::move(action), frames});
}

void Async::complete() {
    PostedList& posted = global<PostedList>();
    // What the actions post themselves waits for the next call.
    const size_t waiting = posted.size();
    for (size_t i = 0; i < waiting; ++i) {
        // The action is moved out before it runs, since a post from inside it may move the
        // vector's entries.
        if (--posted[i].framesLeft <= 0)
            std::exchange(posted[i].action, nullptr)();
    }
    std::erase_if(posted, [](const Posted& entry) { return !entry.action; });
}

Routine& Routine::operator=(Routine&& other) noexcept {
    std::swap(_handle, other._handle);
    return *this;
}

Routine::~Routine() {
    if (_handle)
        _handle.destroy();
}

void Routine::start(Ref<const Object> owner, Routine routine) {
    // Kept aside because the routine moves into the list before its first run.
    const Handle handle = routine._handle;
    global<RunningList>().push_back({owner, std::move(routine), Time::frameCount()});
    handle.resume();
}

void Routine::stopAll(const Object& owner) {
    for (Running& running : global<RunningList>()) {
        // Only marked, because the caller may be the very routine that is stopped, and destroying
        // it while it runs would pull its frame away.
        if (running.owner == &owner)
            running.owner = nullptr;
    }
}

void Routine::resumeAll() {
    RunningList& list = global<RunningList>();
    for (Running& running : list) {
        const Handle handle = running.routine._handle;
        // A routine started this frame has already run in start(), so its wait begins with the
        // next frame.
        if (!running.owner || handle.done() || running.startFrame == Time::frameCount())
            continue;
        handle.promise().secondsToWait -= Time::deltaTime();
        if (handle.promise().secondsToWait <= 0)
            handle.resume();
    }
    list.remove_if([](const Running& running) { return !running.owner || running.routine._handle.done(); });
}

}  // namespace tide
