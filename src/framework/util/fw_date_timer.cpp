/*
 * Counts down to a local date and time by polling: initTimer sets the target, and update measures
 * what is left, held at zero or above.
 */
#include "framework/util/fw_date_timer.h"

#include <algorithm>
#include <utility>

#include "engine/platform/clock.h"
#include "engine/platform/platform.h"

namespace tide {

DateTime FwDateTimer::Now() {
    return platform().clock().localNow();
}

bool FwDateTimer::initTimer(DateTime targetDateTime) {
    _targetDateTime = targetDateTime;
    _isTimerEnd = false;
    return update();
}

bool FwDateTimer::update() {
    if (_isTimerEnd)
        return true;
    const TimeSpan previous = std::exchange(_currentTimeSpan, std::max(_targetDateTime - Now(), TimeSpan{}));
    // Reaching zero latches the end, which holds until initTimer runs again.
    _isTimerEnd = _currentTimeSpan.ticks == 0;
    if (previous < _currentTimeSpan)
        _pastCallBack(*this);
    return _isTimerEnd;
}

}  // namespace tide
