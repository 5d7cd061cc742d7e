#include "services/util/app_date_timer.h"

#include <algorithm>

#include <fmt/format.h>
#include "framework/util/fw_date_timer.h"
#include "ui/ui_sd_def.h"

namespace tide {

std::string restTimeText(TimeSpan span) {
    return fmt::format("{:02}:{:02}:{:02}", span.hours(), span.minutes(), span.seconds());
}

DateTime AppDateTimer::now() {
    return FwDateTimer::Now();
}

void AppDateTimer::initTimer(DateTime target, float thresholdMin) {
    _targetDateTime = target;
    _thresholdMin = std::clamp(thresholdMin, 0.0f, MaxThresholdMin);
    _isTimerEnd = false;
    _setupTimeSpan = _targetDateTime - now();
    update();
}

bool AppDateTimer::update() {
    if (_isTimerEnd)
        return true;
    _strBuilder.clear();
    _currentTimeSpanCalc = _targetDateTime - now();
    const TimeSpan& left = _currentTimeSpanCalc;
    // Days and fractions of a second are not shown.
    _currentTimeSpan = TimeSpan{left.hours() * TimeSpan::TicksPerHour + left.minutes() * TimeSpan::TicksPerMinute +
                                left.seconds() * TimeSpan::TicksPerSecond};
    if (left > TimeSpan{} && _setupTimeSpan > TimeSpan{}) {
        // More left than when it was armed: the clock went back, so it counts from the last spin again.
        if (_setupTimeSpan < left)
            initTimer(UISDDef::sd_getRouletteNextDateTime(_thresholdMin), _thresholdMin);
        return false;
    }
    _currentTimeSpan = {};
    _isTimerEnd = true;
    return true;
}

const std::string& AppDateTimer::getRestTimeString() {
    if (_strBuilder.empty())
        _strBuilder = restTimeText(_currentTimeSpan);
    return _strBuilder;
}

}  // namespace tide
