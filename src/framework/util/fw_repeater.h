#pragma once

#include "framework/util/fw_index.h"
#include "framework/util/fw_timer.h"

namespace tide {

/// Key repeat: fires after a slow interval, then ever faster until it reaches the fast one.
class FwRepeater {
public:
    static constexpr int DefaultRepeatCount = 5;
    static constexpr float DefaultSlowTime = 0.4f;
    static constexpr float DefaultFastTime = 0.05f;

    explicit FwRepeater(bool isUnscaledTime = false) { _timer.setUnscaledTimer(isUnscaledTime); }

    void init(int repeatCount, float slowTime, float fastTime) {
        _repeatCounter.setIndexCount(repeatCount);
        _slowTime = slowTime;
        _fastTime = fastTime;
        _timer.initTimer(slowTime);
    }
    void initDefault() { init(DefaultRepeatCount, DefaultSlowTime, DefaultFastTime); }

    /// Back to the slow interval, as when the key is let go.
    void reset() {
        _repeatCounter.jumpTo(0);
        _timer.initTimer(_slowTime);
    }

    /// True in the frames in which it fires.
    bool update() {
        if (!_timer.update())
            return false;
        _repeatCounter.next(1);
        _timer.initTimer(_slowTime + _repeatCounter.getRatio() * (_fastTime - _slowTime));
        return true;
    }

private:
    FwIndex _repeatCounter{false};
    FwTimer _timer;
    float _slowTime = 0;
    float _fastTime = 0;
};

}  // namespace tide
