#pragma once

#include <functional>

#include "messages/home/roulette_messages.h"

namespace tide {

/// How the wheel turns: at full speed for as long as the player lets it, then braking on a plan that brings it to rest
/// at a sector of the drawn rank. It counts in steps, one per frame, not in seconds; it never touches the screen.
class RouletteSpin {
public:
    static constexpr float ROULETTE_MAX_SPEED = 15.0f;    ///< Degrees a step.
    static constexpr float ROULETTE_DECELERATION = 0.2f;  ///< Degrees a step, each step.
    static constexpr int ROULETTE_SPLIT_DEGREE = 45;
    static constexpr int BRAKING_STEPS = 76;

    using SplitIndexChanged = std::function<void()>;

    /// Runs whenever the angle enters another 45-degree slice.
    void initScript(SplitIndexChanged callback) { _callbackSplitIndexChanged = std::move(callback); }
    /// One step; the panel calls it once a frame.
    void update();

    void startSpin(RouletteAreaRank targetAreaRank);
    void startSpin(RouletteAreaRankBonus targetAreaRankBonus);
    void startSpinDecelerating(RouletteAreaRank targetAreaRank);
    void startSpinDecelerating(RouletteAreaRankBonus targetAreaRankBonus);

    /// The distance that braking covers, with its number of steps.
    static float calcStoppingTotalDegree(int& count);
    static float adjustDegree360(float degree);

    bool isStopped() const { return _state == State::Stopped; }
    bool isSpinning() const { return _state == State::Spinning; }
    float getCurrentDegree() const { return _currentDegree; }
    float getSpinSpeed() const { return _spinSpeed; }
    /// The full-speed distance still to run before braking.
    float getAdjustDegree() const { return _adjustDegree; }

private:
    enum class State { Spinning, Decelerating, Stopped };

    void stateSpinning();
    void stateDecelerating();
    void beginDecelerating(float stoppingDegree);
    void checkSplitIndex();

    State _state = State::Stopped;
    float _spinSpeed = ROULETTE_MAX_SPEED;
    float _currentDegree = 0;
    float _adjustDegree = 0;
    int _currentSplitIndex = 0;
    RouletteAreaRank _targetAreaRank = RouletteAreaRank::Small;
    RouletteAreaRankBonus _targetAreaRankBonus = RouletteAreaRankBonus::Small;
    int _stoppedFrameCount = 0;
    SplitIndexChanged _callbackSplitIndexChanged;
};

}  // namespace tide
