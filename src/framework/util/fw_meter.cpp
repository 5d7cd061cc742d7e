/*
 * Keeps a real value and a displayed one that chases it. A change sets the real value at once and
 * picks the way to count; update then moves the display.
 */
#include "framework/util/fw_meter.h"

#include <cstdlib>
#include <utility>

#include "framework/util/fw_math.h"

namespace tide {

void FwMeter::setup(int min, int max) {
    _min = min;
    _max = max;
    setValue(_value, true);
}

void FwMeter::setValue(int value, bool isImmediate) {
    _value = FwMath::inRange(value, _min, _max);
    // Drops a count still running towards the old value, so that a near target goes by ones.
    _countTimer.end();
    if (isImmediate) {
        setDispValue(_value);
        return;
    }
    if (std::abs(_value - _dispValue) > _timerThreshold)
        _countTimer.initTimer(_towardTime);
    // Must be set before update, which counts from it.
    _countStartedValue = _dispValue;
    update();
}

bool FwMeter::update() {
    if (!_countTimer.isTimerEnd()) {
        const bool isOver = _countTimer.update();
        const float counted = _countTimer.getElapsedRate() * static_cast<float>(_value - _countStartedValue);
        // From 0 to 100 at a rate of 0.25 this shows 25; the last frame takes the exact value.
        setDispValue(isOver ? _value : static_cast<int>(static_cast<float>(_countStartedValue) + counted));
    } else if (!isMeterStopped()) {
        setDispValue(_dispValue + (_value > _dispValue ? 1 : -1));
    }
    return isMeterStopped();
}

void FwMeter::setDispValue(int dispValue) {
    const int old = std::exchange(_dispValue, dispValue);
    _onDispValueChanged(old, dispValue);
}

float FwMeter::rateOf(int value) const {
    return _min == _max ? 1 : static_cast<float>(value - _min) / static_cast<float>(_max - _min);
}

}  // namespace tide
