/*
 * Counts time down for the timers and the waiter, using the deltas of `FwGameTime`. A timer's
 * `update` subtracts the scaled delta from the rest and tests for the end; the limit stays, so
 * elapsed time and rate can be derived from the two.
 */
#include "framework/util/fw_timer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "framework/script/fw_game_time.h"

namespace tide {

namespace {
constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
}

void FwTimer::initTimer(float limitTime) {
    _limitTime = limitTime > 0 ? limitTime : 0;
    _restTime = _limitTime;
}

void FwTimer::addLimitTime(float addTime) {
    // Both values grow, so the elapsed time is unchanged: limit 10 and rest 4 become 12 and 6
    // after adding 2.
    _limitTime += addTime;
    _restTime += addTime;
}

void FwTimer::setForceRestTime(float restTime) {
    if (restTime <= _limitTime && _restTime >= 0)
        _restTime = restTime;
}

bool FwTimer::update(float deltaTime) {
    _restTime -= deltaTime * _timerScale;
    if (!isTimerEnd())
        return false;
    // Dropping the overshoot keeps the elapsed time from exceeding the limit.
    _restTime = 0;
    return true;
}

bool FwTimer::isTimerEnd() const {
    return _restTime <= Epsilon;
}

bool FwTimer::isTimerMax() const {
    const float tolerance = std::max(1e-6f * std::max(std::abs(_restTime), std::abs(_limitTime)), 8 * Epsilon);
    return std::abs(_limitTime - _restTime) < tolerance;
}

float FwTimer::getElapsedRate() const {
    // Avoids dividing by a zero limit.
    return _limitTime <= Epsilon ? 1 : getElapsedTime() / _limitTime;
}

float FwTimer::getDeltaTime() const {
    return _isUnscaledTime ? FwGameTime::getUnscaledDeltaTime() : FwGameTime::getDeltaTime();
}

float FwFixedTimer::getDeltaTime() const {
    return FwGameTime::getFixedDeltaTime();
}

bool FwTimeWaiter::update() {
    if (!isEnd())
        setWaitTime(_waitTime - FwGameTime::getDeltaTime());
    return isEnd();
}

}  // namespace tide
