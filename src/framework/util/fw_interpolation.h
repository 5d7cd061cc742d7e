/*
 * Blends two values by a timer's progress shaped by an easing curve. Call setup first, then update
 * once a frame; the value is recomputed from the start each time, so no rounding error builds up.
 */
#pragma once

#include "framework/util/fw_easing.h"
#include "framework/util/fw_timer.h"

namespace tide {

/// A value that runs from a start to an end along an easing curve.
template <class T>
class FwInterpolation {
public:
    void setup(T startVal, T endVal, float time) {
        _startVal = _currentVal = startVal;
        _endVal = endVal;
        _timer.initTimer(time);
    }
    void setEasingType(FwEasingType easingType) { _easingType = easingType; }

    void update() { update(_timer.getDeltaTime()); }
    void update(float deltaTime) {
        _timer.update(deltaTime);
        // The curve gives a weight here: from 10 to 20 with InQuad, a rate of 0.5 gives 0.25 and
        // so 12.5.
        _currentVal =
            _startVal + (_endVal - _startVal) * FwEasing::easing(_easingType, _timer.getElapsedRate(), 1, 1, 0);
    }

    T getCurrentValue() const { return _currentVal; }
    bool isEnd() const { return _timer.isTimerEnd(); }

private:
    T _startVal{};
    T _endVal{};
    T _currentVal{};
    FwEasingType _easingType = FwEasingType::Linear;
    FwTimer _timer;
};

using FwInterpolationFloat = FwInterpolation<float>;
using FwInterpolationVector2 = FwInterpolation<Vec2>;
using FwInterpolationVector3 = FwInterpolation<Vec3>;

}  // namespace tide
