/*
 * Moves the wheel's angle on by one step per update and plans the stop before it happens. Once
 * startSpin has set full speed, the wheel turns until startSpinDecelerating works out how far it
 * must still run before braking. The updates use up that distance, then slow the wheel over a
 * fixed number of steps. startSpin has to come before the braking call: a wheel at rest has speed
 * 0 and would never use up the distance.
 */
#include "arcade/extras/roulette/roulette_spin.h"

#include <algorithm>
#include <cmath>

#include "arcade/extras/roulette/roulette_area.h"
#include "engine/core/time.h"

namespace tide {

void RouletteSpin::update() {
    switch (_state) {
        case State::Spinning: stateSpinning(); break;
        case State::Decelerating: stateDecelerating(); break;
        case State::Stopped: break;
    }
}

void RouletteSpin::startSpin(RouletteAreaRank targetAreaRank) {
    _spinSpeed = ROULETTE_MAX_SPEED;
    _targetAreaRank = targetAreaRank;
    _state = State::Spinning;
}

void RouletteSpin::startSpin(RouletteAreaRankBonus targetAreaRankBonus) {
    _spinSpeed = ROULETTE_MAX_SPEED;
    _targetAreaRankBonus = targetAreaRankBonus;
    _state = State::Spinning;
}

void RouletteSpin::startSpinDecelerating(RouletteAreaRank targetAreaRank) {
    _targetAreaRank = targetAreaRank;
    beginDecelerating(RouletteArea::calcStoppingDegree(targetAreaRank));
}

void RouletteSpin::startSpinDecelerating(RouletteAreaRankBonus targetAreaRankBonus) {
    _targetAreaRankBonus = targetAreaRankBonus;
    beginDecelerating(RouletteAreaBonus::calcStoppingDegree(targetAreaRankBonus));
}

// With the wheel at 100 and a target of 45, braking covers about 555 degrees, so brakeEnd is 655 -
// 360 = 295. 45 - 295 is negative, so a turn is added and 110 degrees remain at full speed: seven
// steps of 15, then one of 5.
void RouletteSpin::beginDecelerating(float stoppingDegree) {
    _stoppedFrameCount = 0;
    int count = 0;
    const float total = calcStoppingTotalDegree(count);
    _stoppedFrameCount = count;
    // Where braking would leave the wheel if it began now; the full-speed run makes up the rest of the way.
    const float brakeEnd = std::fmod(total + _currentDegree, 360.0f);
    _adjustDegree = stoppingDegree - brakeEnd;
    if (stoppingDegree < brakeEnd)
        _adjustDegree += 360;
    _state = State::Decelerating;
}

// Adds up the speeds that braking will pass through, 14.8, 14.6 and so on down to 0, which makes
// about 555 degrees. It must follow the same deceleration as stateDecelerating, or the plan misses
// its sector.
float RouletteSpin::calcStoppingTotalDegree(int& count) {
    float speed = ROULETTE_MAX_SPEED;
    float total = 0;
    for (int step = 1; step <= BRAKING_STEPS; ++step) {
        speed -= ROULETTE_DECELERATION;
        if (step < BRAKING_STEPS)
            total += speed;
        else
            total -= speed + ROULETTE_DECELERATION;
    }
    count = BRAKING_STEPS;
    return total;
}

float RouletteSpin::adjustDegree360(float degree) {
    while (degree >= 360)
        degree -= 360;
    return degree;
}

void RouletteSpin::stateSpinning() {
    _currentDegree = adjustDegree360(_currentDegree + _spinSpeed);
    checkSplitIndex();
}

void RouletteSpin::stateDecelerating() {
    // This stretch runs one step per update whatever the time scale; only the braking below
    // follows it.
    if (_adjustDegree > 0) {
        _adjustDegree -= _spinSpeed;
        // The last full-speed step runs only the rest of the way.
        _currentDegree += _adjustDegree < 0 ? _spinSpeed + _adjustDegree : _spinSpeed;
        _currentDegree = adjustDegree360(_currentDegree);
        checkSplitIndex();
        return;
    }
    // Braking moves in whole steps: twice as many at double speed, none while the game stands still.
    const int steps = std::min(static_cast<int>(Time::timeScale()), _stoppedFrameCount);
    _stoppedFrameCount -= steps;
    for (int i = 0; i < steps; ++i) {
        _spinSpeed -= ROULETTE_DECELERATION;
        _currentDegree = adjustDegree360(_currentDegree + _spinSpeed);
        checkSplitIndex();
    }
    if (_stoppedFrameCount < 1) {
        _spinSpeed = 0;
        _state = State::Stopped;
    }
}

// The slices are numbered 0 to 7, and the wrap from 7 to 0 counts as a change. At 15 degrees a
// step a new slice comes every third step, so no slice is jumped over.
void RouletteSpin::checkSplitIndex() {
    const int index = static_cast<int>(_currentDegree) / ROULETTE_SPLIT_DEGREE;
    if (index == _currentSplitIndex)
        return;
    if (_callbackSplitIndexChanged)
        _callbackSplitIndexChanged();
    _currentSplitIndex = index;
}

}  // namespace tide
