/*
 * Keeps the last step as the half-open span from _fromTime to _elapsedTime, so each moment is
 * passed by one step only. Until the first update after start() the span is empty.
 */
#include "fish/performance/fish_performance_timer.h"

#include <limits>

namespace tide {

void FishPerformanceTimer::reset() {
    _stateType = StateType::NotStarted;
    _elapsedTime = _fromTime = _deltaTime = 0;
}

void FishPerformanceTimer::start(float durationTime, float startTime) {
    _durationTime = durationTime;
    _elapsedTime = _fromTime = startTime;
    _deltaTime = 0;
    _stateType = StateType::Playing;
    _firstFrameFlag = true;
}

void FishPerformanceTimer::update(float deltaTime) {
    if (_stateType == StateType::NotStarted)
        return;
    // An ended timer runs on, so that moments after the end are still reported.
    const float step = _firstFrameFlag ? 0 : deltaTime;
    _deltaTime = step;
    _fromTime = _elapsedTime;
    _elapsedTime += step;
    if (_firstFrameFlag) {
        // Lets the first step report moments at or before the start time: after start(5, 1) it
        // covers everything up to 1, and a following step of 0.5 covers 1 to 1.5.
        _fromTime = -std::numeric_limits<float>::infinity();
        _firstFrameFlag = false;
    }
    if (_elapsedTime >= _durationTime)
        _stateType = StateType::End;
}

}  // namespace tide
