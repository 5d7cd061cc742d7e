#pragma once

#include "engine/core/random.h"
#include "engine/platform/clock.h"

namespace tide {

/// A clock in the UTC zone that moves by exactly one frame each frame, and never waits.
class SteppedClock final : public Clock {
public:
    SteppedClock(DateTime start, uint64_t seed) : _date(start), _seeds(seed) {}

    /// Moves the calendar alone, as time away from the game does.
    void moveDate(TimeSpan span) { _date = _date + span; }
    void setDate(DateTime date) { moveDate(date - utcNow()); }

    float beginFrame(int framesPerSecond) override {
        _seconds += 1.0 / framesPerSecond;
        return 1.0f / static_cast<float>(framesPerSecond);
    }
    double realSeconds() const override { return _seconds; }
    DateTime utcNow() const override { return _date + TimeSpan::fromSeconds(_seconds); }
    TimeSpan utcOffset() const override { return {}; }
    int32_t nextSeed() override { return static_cast<int32_t>(_seeds.next() >> 1); }

private:
    DateTime _date;
    Random _seeds;
    double _seconds = 0;
};

}  // namespace tide
