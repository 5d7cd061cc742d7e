#pragma once

#include <array>
#include <memory>

#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"
#include "framework/ui/fw_shown_panel_ui.h"
#include "framework/util/fw_timer.h"
#include "messages/hud/casting_messages.h"

// The small widgets that show a cast being aimed and powered: a direction mark, a power arrow, the hold-to-charge
// power gauge of a cast by pad, a swinging power meter, a pointer on the aim point, the axis of the casting line and a
// mask over the line. Each starts hidden and goes back to hiding once it has gone out.
namespace tide {

class FwPlayableAnimator;
class Image;
class Sprite;

/// How full the power gauge shows a power from 0 to 1: a third of its ring to two thirds.
float castingGaugeFill(float power);
/// The power gauge's power one frame on: it rises from 0 to 1 in half a second, shows full for one frame and starts
/// again from 0.
float castingGaugeNextPower(float power, float deltaTime);
/// How full the swinging meter shows a place in its sweep (from 0 to 1), rising or falling.
float castingPowerMeterFill(float rate, bool isRising);
/// The power that the swinging meter shows at that place, from 0 to 1: what a cast confirmed there gets.
float castingPowerMeterPower(float rate, bool isRising);

/// The mark of the direction of a cast. It comes and goes at once.
class CastingDirectionUI : public FwShownPanelUI {
public:
    /// Shows the mark, playing its clip.
    void startIn();

private:
    enum class AnimId { Direction };
};

/// The arrow of a cast's power. It comes and goes at once.
class CastingPowerArrowUI final : public CastingDirectionUI {};

/// The gauge that charges while a pad's cast button is held, and fixes the cast's power when it is let go.
class CastingGaugeUI final : public FwAnimUIBase {
public:
    enum class State { Power, Decision, Out, End };

    static constexpr float _gaugeMin = 0.33f;
    static constexpr float _gaugeMax = 0.66f;
    static constexpr float _gaugeRange = 0.33f;
    static constexpr float _intervalSec = 0.5f;

    void setPlayerIndex(int playerIndex) { _playerIndex = playerIndex; }
    int getPlayerIndex() const { return _playerIndex; }
    /// Only the four states are taken.
    void changeState(int state);
    /// Starts charging from nothing; ignored while it charges or decides.
    void startIn();
    /// Goes out, keeping the power it reached.
    void startDecision();
    /// Goes out at once, showing the power it reached.
    void startOut();
    void setGaugeParam(float value);
    float getPower() const { return _gaugeParam; }
    void initParam();
    State getState() const { return _state; }
    bool isEnd() const { return _state == State::End; }

    void describe(Fields& fields) override;

private:
    enum class AnimIdx { Out, Default };

    void processInitialize() override;
    void processUpdate() override;
    void showPower();

    Ref<Image> _ctrlGaugeImage;
    int _playerIndex = 0;
    float _gaugeParam = 0;
    bool _gaugeAddFlag = true;
    float _waitTimer = 0;
    State _state = State::End;
};

/// The meter that swings between weak and strong once a second, until the player confirms it.
class CastingPowerUI final : public FwAnimUIBase {
public:
    static constexpr float MIN_GAUGE_AMOMENT = 0.35f;
    static constexpr float MAX_GAUGE_AMOMENT = 0.65f;
    static constexpr float TOTAL_GAUGE_AMOMENT = 0.29999998f;
    static constexpr float GAUGE_TIME = 1.0f;

    void initScript(int playerIndex) { _selfPlayerIndex = playerIndex; }
    void startIn();
    /// Stops the meter and reports the power that it shows.
    void startConfirm();
    void startOut();
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }

    void describe(Fields& fields) override;

private:
    enum class State { In, Gauge, Confirm, Out, End };
    enum class AnimId { In, Out };

    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override;
    void stateGauge();

    Ref<Image> _gaugeImage;
    FwStateSimpleController<State> _stateCtrl{State::End};
    FwTimer _gaugeTimer;
    bool _isGaugeIncrease = true;
    int _selfPlayerIndex = 0;
};

/// The pointer over the aim point of a cast, which follows the point as its owner moves it.
class CastingPointerUI final : public FwAnimUIBase {
public:
    void initScript(int playerIndex);
    void startIn(std::shared_ptr<CastingPointerParam> param);
    void startConfirm();
    void startOut();
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }

    void describe(Fields& fields) override;

private:
    enum class State { In, Moving, Confirm, Out, End };
    enum class AnimId { In, Cast, Out };

    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override;
    void stateMoving();

    Ref<Image> _pointerImage;
    Ref<Image> _pointerTagImage;
    std::array<Ref<Sprite>, 4> _pointerSprites;
    std::array<Ref<Sprite>, 4> _pointerTagSprites;
    FwStateSimpleController<State> _stateCtrl{State::End};
    int _selfPlayerIndex = 0;
    std::shared_ptr<CastingPointerParam> _castingPointerParam;
};

/// The axis along which the line will fly, with a glow once the direction is confirmed.
class CastingLineAxisUI final : public FwAnimUIBase {
public:
    void initScript(int playerIndex);
    void playInAnimation();
    void playCancelAnimation();
    void playConfirmAnimation();
    void playConfirmCancelAnimation();
    void playOutAnimation();
    void setAxisRotation(float x, float y, float z);

    void describe(Fields& fields) override;

private:
    enum class AnimId { In, Out, Cancel };
    enum class EffAnimId { Off, On };

    void processInitialize() override;
    void playEffect(EffAnimId effect);

    Ref<Image> _lineAxisImage;
    std::array<Ref<Sprite>, 4> _lineAxisSprites;
    Ref<FwPlayableAnimator> _effAnimator;
    Ref<SceneObject> _rotObj;
};

/// A masked area over the line, animated by its clips alone.
class CastingLineMaskUI final : public FwAnimUIBase {};

}  // namespace tide
