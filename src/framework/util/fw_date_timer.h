#pragma once

#include "engine/core/callback.h"
#include "engine/core/date_time.h"

namespace tide {

/// A countdown to a moment on the wall clock. It has ended until it is given one.
class FwDateTimer {
public:
    /// The local date and time.
    static DateTime Now();

    // Both answer whether the moment has come.
    bool initTimer(DateTime targetDateTime);
    bool update();

    bool isTimerEnd() const { return _isTimerEnd; }
    DateTime getTargetDateTime() const { return _targetDateTime; }
    /// The time left at the last update.
    TimeSpan getCurrentTimeSpan() const { return _currentTimeSpan; }
    /// Called whenever the time left has grown, as when the device's clock is set back.
    void setPastCallback(Callback<void(FwDateTimer&)> callBack) { _pastCallBack = std::move(callBack); }

private:
    DateTime _targetDateTime = Now();
    TimeSpan _currentTimeSpan;
    bool _isTimerEnd = true;
    Callback<void(FwDateTimer&)> _pastCallBack;
};

}  // namespace tide
