/*
 * Sets out a clock whose own state is three points of steady time; the date and the offset are
 * read afresh at each call.
 */
#pragma once

#include <chrono>

#include "engine/platform/clock.h"

namespace tide {

/// The machine's own time, date and chance.
class SystemClock final : public Clock {
public:
    float beginFrame(int framesPerSecond) override;
    double realSeconds() const override;
    DateTime utcNow() const override;
    TimeSpan utcOffset() const override;
    int32_t nextSeed() override;

private:
    using Steady = std::chrono::steady_clock;

    // Must stay first, since the two below start as copies of it.
    Steady::time_point _start = Steady::now();
    Steady::time_point _frameStart = _start;
    Steady::time_point _frameDue = _start;
};

}  // namespace tide
