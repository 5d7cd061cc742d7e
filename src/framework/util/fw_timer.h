#pragma once

namespace tide {

/// A countdown that its owner advances once a frame.
class FwTimer {
public:
    FwTimer() = default;
    explicit FwTimer(float limitTime) { initTimer(limitTime); }
    virtual ~FwTimer() = default;
    FwTimer(const FwTimer&) = default;
    FwTimer& operator=(const FwTimer&) = default;

    // Starting and stopping. A limit below zero counts as zero.
    void initTimer(float limitTime);
    void onceMore() { _restTime = _limitTime; }
    void end() { _restTime = 0; }
    void addLimitTime(float addTime);
    /// Ignored when the value exceeds the limit.
    void setForceRestTime(float restTime);

    // Counting down; true once the timer has ended, and on every call after that.
    bool update() { return update(getDeltaTime()); }
    bool update(float deltaTime);

    // Reading.
    bool isTimerEnd() const;
    bool isTimerMax() const;
    float getRestTime() const { return _restTime; }
    float getLimiTime() const { return _limitTime; }
    float getElapsedTime() const { return _limitTime - _restTime; }
    /// Runs from 0 to 1; a timer without length has always elapsed.
    float getElapsedRate() const;
    float getElapsedReverseRate() const { return 1 - getElapsedRate(); }

    // The clock that it follows.
    virtual float getDeltaTime() const;
    void setUnscaledTimer(bool isUnscaled) { _isUnscaledTime = isUnscaled; }
    void setTimerScale(float scale) { _timerScale = scale; }
    float getTimerScale() const { return _timerScale; }

    struct HMS {
        int hour, minute, second;
    };
    static constexpr HMS getHMS(int time) { return {time / 3600, time / 60 % 60, time % 60}; }

private:
    float _limitTime = 0;
    float _restTime = 0;
    bool _isUnscaledTime = false;
    float _timerScale = 1;
};

/// A countdown advanced once per fixed step.
class FwFixedTimer final : public FwTimer {
public:
    float getDeltaTime() const override;
};

/// A bare wait in game time.
class FwTimeWaiter {
public:
    void setWaitTime(float waitTime) { _waitTime = waitTime > 0 ? waitTime : 0; }
    /// True once the wait is over.
    bool update();
    void end() { _waitTime = 0; }

    bool isEnd() const { return _waitTime <= 0; }
    float getRestWaitTime() const { return _waitTime; }

private:
    float _waitTime = 0;
};

}  // namespace tide
