#pragma once

#include <array>
#include <memory>

#include "framework/script/fw_state_controller.h"
#include "framework/util/fw_timer.h"
#include "messages/hud/hud_params.h"
#include "ui/panels/app_anim_ui_base.h"

namespace tide {

class ArcadeNumberScoreUI;
class FwPlayableAnimator;
class FwTextUIBase;
class Image;
class Sprite;

/// What the countdown says at a number of seconds left: the last ten seconds, thirty seconds, or nothing.
enum class AnnounceType { CountDown0 = 0, CountDown10 = 10, CountDown30 = 30, CountDownEnd = 100 };
AnnounceType announceTypeOf(int secondsLeft);

/// The countdown of a stage's last seconds. At 30 seconds and at each of the last ten it shows the time and calls it
/// out; at zero it plays its animation to the end and only then reports the end, which the stage waits for.
class CountLimitUI final : public AppAnimUIBase {
public:
    /// Starts a new cycle of announcements, and reports the start.
    void startIn();
    void setLimitTime(std::shared_ptr<StageTimerParam> param) { _stageParam = std::move(param); }
    void setTextActive(bool isActive);
    /// Calls time out once, when it has run out while a skill is still reeling.
    void timeUpHookingPlayVoice();
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }

    void describe(Fields& fields) override;

private:
    enum class State { In, Stay, WaitAnimation, End };

    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override;
    void stateIn();
    void stateStay();
    void stateWaitAnimation();
    void stateEnd();
    void updateTimeCheck(AnnounceType type);
    void animationStart();

    FwStateSimpleController<State> _stateCtrl{State::End};
    Ref<FwTextUIBase> _countText;
    std::shared_ptr<StageTimerParam> _stageParam;
    int _oldLimitTime = 0;
    bool _isPlayVoice = false;
};

/// The signal that starts, extends or ends a phase: a picture and a call, for a second.
class StageSignalUI final : public AppAnimUIBase {
public:
    enum class SignalType { Start, GoldStart, End, PlusExtendTime, Count };
    static constexpr float STAY_TIME = 1.0f;

    /// Restarts it from any state.
    void startIn(SignalType signalType);
    void startOut();
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }
    bool isOutOrEnd() const { return isEnd() || _stateCtrl.checkCurrentState(State::Out); }

    void describe(Fields& fields) override;

private:
    enum class State { In, Stay, Out, End };
    enum class AnimId { In, Out };

    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override { _stateCtrl.update(); }
    void stateIn();
    void stateStay();
    void stateOut();

    FwStateSimpleController<State> _stateCtrl{State::End};
    Ref<Image> _signalImage;
    std::array<Ref<Sprite>, 4> _sprites;
    FwTimeWaiter _timeWaiter;
};

/// A board of the seconds left, in one of four colours.
class StageTimerUIBase : public AppAnimUIBase {
public:
    enum class ColorType { Blue, Yellow, Red, Gold, Count };

    /// The pictures and the digits take the colour; small digits are the board's, large ones the pop-up's.
    void changeColor(ColorType color, bool isSmall);
    void setTimeSecond(int seconds);

    void describe(Fields& fields) override;

protected:
    bool processLoadWait() override;
    Ref<ArcadeNumberScoreUI> _scoreUI;

private:
    Ref<Image> _restImage;
    Ref<Image> _secondImage;
    Ref<Image> _boardImage;
    std::array<Ref<Sprite>, 4> _restSprites;
    std::array<Ref<Sprite>, 4> _secondSprites;
    std::array<Ref<Sprite>, 4> _boardSprites;
};

/// The digit style of a timer colour, small or large.
int stageTimerNumberType(StageTimerUIBase::ColorType color, bool isSmall);

/// The remaining-time board. It follows the stage's seconds, and changes colour between two clips.
class StageTimerUI final : public StageTimerUIBase {
public:
    void startIn(std::shared_ptr<StageTimerParam> param);
    /// Nothing when it already has that colour.
    void startColorChangeAnimation(ColorType color);
    void updateTimeByParam(bool isForce);
    void startOut();
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }

    void describe(Fields& fields) override;

private:
    enum class State { In, Stay, ColorChange, Out, End };
    enum class AnimId { In, Out, ColorChangeIn, ColorChangeOut };

    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override;
    void stateColorChange();

    FwStateSimpleController<State> _stateCtrl{State::End};
    Ref<FwPlayableAnimator> _stayAnimator;
    std::shared_ptr<StageTimerParam> _stageTimerParam;
    int _prevTimeSecond = 999;
    ColorType _currentColor = ColorType::Blue;
    ColorType _nextColor = ColorType::Blue;
};

/// A pop-up copy of the board that flashes the seconds left with an alert.
class StageTimerSignalUI final : public StageTimerUIBase {
public:
    enum class AnimType { Normal, Alert0, Alert1, Alert2, Alert3 };
    static constexpr std::array NORMAL_SIZE{100.0f, 115.0f};
    static constexpr std::array SMALL_SIZE{90.0f, 105.0f};

    void startIn(int seconds, AnimType animType, ColorType color);
    void startOut() {}
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }

private:
    enum class State { In, End };

    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override { _stateCtrl.update(); }

    FwStateSimpleController<State> _stateCtrl{State::End};
};

}  // namespace tide
