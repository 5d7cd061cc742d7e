/*
 * Paces frames and measures passing time by the steady clock, which does not jump when the
 * machine's date is set. The calendar comes from the system clock.
 */
#include "engine/platform/desktop/system_clock.h"

#include <algorithm>
#include <ctime>
#include <random>
#include <thread>
#include <utility>

namespace tide {

using namespace std::chrono;

// At 50 frames a second, a frame due at 100 ms is followed by one due at 120; if it is already
// 150, that one starts at once and the next is due at 170.
float SystemClock::beginFrame(int framesPerSecond) {
    // Counting from when the last frame was due keeps the rate exact; a late frame is not made up for.
    _frameDue = std::max(_frameDue + nanoseconds(1s) / framesPerSecond, Steady::now());
    std::this_thread::sleep_until(_frameDue);
    const Steady::time_point previous = std::exchange(_frameStart, Steady::now());
    return duration<float>(_frameStart - previous).count();
}

double SystemClock::realSeconds() const {
    return duration<double>(Steady::now() - _start).count();
}

DateTime SystemClock::utcNow() const {
    using Ticks = duration<int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
    return unixEpoch() + TimeSpan{duration_cast<Ticks>(system_clock::now().time_since_epoch()).count()};
}

TimeSpan SystemClock::utcOffset() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_gmtoff * TimeSpan::TicksPerSecond};
}

int32_t SystemClock::nextSeed() {
    // Dropping one bit of 32 keeps the seed from being negative.
    return static_cast<int32_t>(std::random_device()() >> 1);
}

}  // namespace tide
