#pragma once

#include <string>

#include "engine/core/date_time.h"

namespace tide {

/// A countdown to a moment of the wall clock, for the roulette's cool-down, shown as "hh:mm:ss". Whole days are not
/// shown. If the device's clock is set back while it runs, it counts again from the roulette's last spin.
class AppDateTimer {
public:
    /// The longest cool-down, 30 days, in minutes.
    static constexpr float MaxThresholdMin = 43'200;

    /// Counts down to `target`; `thresholdMin` is the cool-down used when the clock goes back. Updates once.
    void initTimer(DateTime target, float thresholdMin);
    /// Call once a frame; true once the countdown has ended.
    bool update();
    /// The time left at the last update.
    const std::string& getRestTimeString();

    DateTime getTargetDateTime() const { return _targetDateTime; }
    float getTargetThresholdMin() const { return _thresholdMin; }
    bool isTimerEnd() const { return _isTimerEnd; }

private:
    DateTime _targetDateTime = now();
    TimeSpan _currentTimeSpan;      ///< Hours, minutes and seconds only.
    TimeSpan _currentTimeSpanCalc;  ///< All that was left at the last update.
    TimeSpan _setupTimeSpan;        ///< What was left when it was armed.
    float _thresholdMin = 0;
    std::string _strBuilder;
    bool _isTimerEnd = true;

    static DateTime now();
};

/// "hh:mm:ss" of a span's hours, minutes and seconds.
std::string restTimeText(TimeSpan span);

}  // namespace tide
