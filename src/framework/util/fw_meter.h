#pragma once

#include "engine/core/callback.h"
#include "framework/util/fw_timer.h"

namespace tide {

/// An integer gauge whose displayed value counts towards the real one: by ones when near, in a fixed time when far.
class FwMeter {
public:
    static constexpr float DefaultTowardTime = 0.75f;
    static constexpr int DefaultTimerThreshold = 45;

    explicit FwMeter(int max = 0) : FwMeter(0, max) {}
    FwMeter(int min, int max) { setup(min, max); }
    void setup(int min, int max);

    // The real value; it is held inside the range.
    void setValue(int value, bool isImmediate);
    void addValue(int addValue, bool isImmediate) { setValue(_value + addValue, isImmediate); }
    void min(bool isImmediate) { setValue(_min, isImmediate); }
    void max(bool isImmediate) { setValue(_max, isImmediate); }
    int getValue() const { return _value; }
    float getRate() const { return rateOf(_value); }
    bool isMin() const { return _value <= _min; }
    bool isMax() const { return _value >= _max; }

    // The displayed value.
    /// Counts one frame; true when the display has caught up.
    bool update();
    void setDispValue(int dispValue);
    int getDispValue() const { return _dispValue; }
    float getDispRate() const { return rateOf(_dispValue); }
    bool isMeterStopped() const { return _value == _dispValue; }

    void setTowardTime(float seconds) { _towardTime = seconds; }
    void setTimerThreshold(int threshold) { _timerThreshold = threshold; }
    /// Hears the old and the new displayed value.
    void setDispValueChangedCallback(Callback<void(int, int)> callback) { _onDispValueChanged = std::move(callback); }

private:
    float rateOf(int value) const;

    int _min = 0;
    int _max = 0;
    int _value = 0;
    int _dispValue = 0;
    int _countStartedValue = 0;
    float _towardTime = DefaultTowardTime;
    int _timerThreshold = DefaultTimerThreshold;
    FwTimer _countTimer;
    Callback<void(int, int)> _onDispValueChanged;
};

}  // namespace tide
