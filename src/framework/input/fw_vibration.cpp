/*
 * Names the vibration fields for description and plays a copied list of values back one step at a
 * time.
 */
#include "framework/input/fw_vibration.h"

#include "engine/core/fields.h"

namespace tide {

void FwVibrationValue::describe(Fields& fields) {
    fields("_low", low)("_high", high)("_frequencyLow", frequencyLow)("_frequencyHigh", frequencyHigh);
}

void FwVibrationValueList::describe(Fields& fields) {
    Asset::describe(fields);
    fields("_valueList", valueList);
}

void FwVibrationData::setVibrationValue(std::span<const FwVibrationValue> values, bool isLoop) {
    _vibrationValueList.assign(values.begin(), values.end());
    _currentIndex = 0;
    _isLoop = isLoop;
}

std::optional<FwVibrationValue> FwVibrationData::nextVibrationValue() {
    if (isEndedData())
        return std::nullopt;
    const FwVibrationValue value = _vibrationValueList[_currentIndex++];
    // Wrapping right after the last value means a looping list never counts as ended; an empty one
    // still yields nothing.
    if (_isLoop && isEndedData())
        _currentIndex = 0;
    return value;
}

}  // namespace tide
