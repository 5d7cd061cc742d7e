#pragma once

#include <chrono>

#include "engine/core/random.h"
#include "engine/platform/clock.h"

namespace tide {

/// A clock in the UTC zone that moves by exactly one frame each frame, and never waits.
class SteppedClock final : public Clock {
public:
    SteppedClock(DateTime start, uint64_t seed) : _date(start), _seeds(seed) {}

    /// With it, the time within a frame (realSeconds after the frame began, which the game's budgets of a frame's time
    /// read) is the time that has passed on the wall clock since the frame began, as on a player's machine; the frames
    /// still move by exactly one frame. For measuring: a run then hangs on how fast the machine is.
    void setFrameTimeReal(bool isReal) { _isFrameTimeReal = isReal; }

    /// Moves the calendar alone, as time away from the game does.
    void moveDate(TimeSpan span) { _date = _date + span; }
    void setDate(DateTime date) { moveDate(date - utcNow()); }

    float beginFrame(int framesPerSecond) override {
        _seconds += 1.0 / framesPerSecond;
        _frameBegan = std::chrono::steady_clock::now();
        return 1.0f / static_cast<float>(framesPerSecond);
    }
    double realSeconds() const override {
        if (!_isFrameTimeReal)
            return _seconds;
        return _seconds + std::chrono::duration<double>(std::chrono::steady_clock::now() - _frameBegan).count();
    }
    DateTime utcNow() const override { return _date + TimeSpan::fromSeconds(_seconds); }
    TimeSpan utcOffset() const override { return {}; }
    int32_t nextSeed() override { return static_cast<int32_t>(_seeds.next() >> 1); }

private:
    DateTime _date;
    Random _seeds;
    double _seconds = 0;
    bool _isFrameTimeReal = false;
    std::chrono::steady_clock::time_point _frameBegan = std::chrono::steady_clock::now();
};

}  // namespace tide
