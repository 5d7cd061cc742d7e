#pragma once

#include "engine/core/named_enum.h"

namespace tide {

/// The clock of a scripted performance: it tells, frame by frame, whether a moment of the script was passed in the
/// last step. The first step after a start passes every moment up to the start time, without moving on.
class FishPerformanceTimer {
public:
    TIDE_MEMBER_ENUM(StateType, int32_t, NotStarted, Playing, End);

    void reset();
    void start(float durationTime, float startTime = 0);
    void update(float deltaTime);
    /// Whether the last step passed `timing`.
    bool isNow(float timing) const { return _fromTime < timing && timing <= _elapsedTime; }

    float getDeltaTime() const { return _deltaTime; }
    float getElapsedTime() const { return _elapsedTime; }
    bool isEnd() const { return _stateType == StateType::End; }
    StateType getStateType() const { return _stateType; }

private:
    StateType _stateType = StateType::NotStarted;
    float _durationTime = 0;
    float _elapsedTime = 0;
    float _fromTime = 0;
    float _deltaTime = 0;
    bool _firstFrameFlag = false;
};

}  // namespace tide
