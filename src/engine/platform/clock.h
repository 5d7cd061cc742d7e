#pragma once

#include <cstdint>

#include "engine/core/date_time.h"

namespace tide {

/// The only source of time, date and chance, so that a headless run can be repeated exactly.
class Clock {
public:
    virtual ~Clock() = default;

    /// Waits until the next frame is due at this rate, and answers how many seconds the last one took.
    virtual float beginFrame(int framesPerSecond) = 0;
    /// Seconds since the start. On a real machine it also advances within a frame.
    virtual double realSeconds() const = 0;

    virtual DateTime utcNow() const = 0;
    /// How far the local time is ahead of UTC.
    virtual TimeSpan utcOffset() const = 0;
    DateTime localNow() const { return utcNow() + utcOffset(); }

    static DateTime unixEpoch() { return DateTime(1970, 1, 1); }
    int64_t toUnixSeconds(DateTime local) const {
        return (local - utcOffset() - unixEpoch()).ticks / TimeSpan::TicksPerSecond;
    }

    /// A fresh seed for a random generator, 0 to 2^31 - 1.
    virtual int32_t nextSeed() = 0;
};

}  // namespace tide
