#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/assets/assets.h"

namespace tide {

/// One moment of a pad's two motors. A frequency of -1 leaves the motor at its own.
struct FwVibrationValue {
    float low = 0;
    float high = 0;
    float frequencyLow = -1;
    float frequencyHigh = -1;

    void setVibration(float newLow, float newHigh, float newFrequencyLow, float newFrequencyHigh) {
        *this = {newLow, newHigh, newFrequencyLow, newFrequencyHigh};
    }
    void clear() { *this = {}; }
    void describe(Fields& fields);
};

/// An authored vibration.
struct FwVibrationValueList : Asset {
    std::vector<FwVibrationValue> valueList;

    void describe(Fields& fields) override;
};

/// Steps through a vibration, once or for ever.
class FwVibrationData {
public:
    void setVibrationValue(std::span<const FwVibrationValue> values, bool isLoop);
    void setVibrationValue(const FwVibrationValue& value, bool isLoop) { setVibrationValue({&value, 1}, isLoop); }
    /// Nothing once past the end.
    std::optional<FwVibrationValue> nextVibrationValue();

    bool isValidData() const { return !_vibrationValueList.empty(); }
    bool isEndedData() const { return _currentIndex >= _vibrationValueList.size(); }
    void clear() { *this = {}; }

private:
    std::vector<FwVibrationValue> _vibrationValueList;
    size_t _currentIndex = 0;
    bool _isLoop = false;
};

}  // namespace tide
