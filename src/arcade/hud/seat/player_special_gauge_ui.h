#pragma once

#include <memory>
#include <vector>

#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"
#include "framework/util/fw_timer.h"
#include "messages/hud/hud_params.h"
#include "ui/panels/app_anim_ui_base.h"

namespace tide {

class FwTextUIBase;
class Image;
class PlayerSpecialGaugeMaxUI;
class SPGaugeEffectUI;
class Sprite;

/// The words of a gauge at `ratio`, a whole percentage.
std::string spGaugePercentText(float ratio);

/// The seat's special gauge. Catches fill it; a full gauge starts special time, during which it follows the seat's
/// live record down to empty.
class PlayerSpecialGaugeUI final : public AppAnimUIBase {
public:
    TIDE_MEMBER_ENUM(AnimId, int32_t, GaugeStay, GaugeUp, GaugeBlink0, GaugeBlink1, GaugeBlink2, GaugeUpTutorial);
    using GaugeColor = SpecialGaugeColor;
    static constexpr float GAUGE_UP_TIME = 0.5f;
    static constexpr float FADE_OUT_TIME = 1.5f;

    void setValue(float value);
    /// The word by the caption that says the gauge was kept from the stage's last play; it goes once the gauge moves.
    void showKept(bool isKept);
    bool isShowingKept() const { return _keptObject && _keptObject->isActiveInHierarchy(); }
    void setBarWidth(float ratio);
    /// Rises to `target` over half a second.
    void startGaugeUpAnimation(float target);
    /// Follows the live record down, for special time.
    void startGaugeDown(std::shared_ptr<SPGaugeNormalizedValue> record);
    void endGaugeDown();
    void setActiveSpGauge(bool isActive);
    void startGaugeMiddleValue() { playAnimation(AnimId::GaugeBlink1); }
    void startGaugeLowValue() { playAnimation(AnimId::GaugeBlink2); }
    void setSpGaugeMaxShow(bool isFishing);
    void setSpGaugeMaxHide();
    void setSpGaugeLastFrameAnimation();
    void setSpSkillGauge(float value);
    /// The full gauge's particle, and then its effect.
    void setSpSkillParticle();
    void setSpSkillEffect();
    void changeGaugeColor(GaugeColor color);
    void resetSPGauge(float ratio);
    void resetSPGauge(std::shared_ptr<SPGaugeNormalizedValue> record, GaugeColor color);
    void setSpGaugeMaxTutorialCanvas();
    void revertSpGaugeMaxTutorialCanvas();
    void playGaugeAnimation(AnimId anim) { playAnimation(anim); }

    float getCurrentValue() const { return _currentValue; }
    float getTargetValue() const { return _targetValue; }
    bool isWaiting() const { return _stateCtrl.checkCurrentState(State::Wait); }
    bool isGaugeDown() const { return _stateCtrl.checkCurrentState(State::GaugeDown); }
    Ref<PlayerSpecialGaugeMaxUI> getSpGaugeMaxUI() const { return _spGaugeMaxUI; }

    void describe(Fields& fields) override;

private:
    TIDE_MEMBER_ENUM(State, int32_t, Wait, GaugeUp, GaugeDown, EffectUI, ParticleUI, EndEffect);

    void processAwake() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;
    void stateGaugeUp();
    void stateGaugeDown();
    void stateEffectUI();
    void stateParticleUI();
    void stateEndEffect();
    void showPercent(float ratio);
    void endLightEffect();

    float MAX_BAR_WIDTH = 0;
    Ref<SceneObject> _barObject;
    Ref<Image> _gaugeColorImage;
    std::array<Ref<Sprite>, 4> _gaugeColorSprites;
    Ref<SceneObject> _gaugeEffUIPrefab;
    Ref<SPGaugeEffectUI> _spGaugeEffUI;
    FwStateSimpleController<State> _stateCtrl{State::GaugeUp};
    float _currentValue = 0;
    float _targetValue = 0;
    FwTimer _gaugeTimer;
    std::shared_ptr<SPGaugeNormalizedValue> _spTimeGaugeParam;
    Ref<FwTextUIBase> _barPercent;
    Ref<SceneObject> _timeImage;
    Ref<SceneObject> _keptObject;
    /// The full gauge, shown through special time.
    Ref<PlayerSpecialGaugeMaxUI> _spGaugeMaxUI;
    std::vector<Ref<SceneObject>> _spUiObject;
    FwTimer _waitTimer;
    uint32_t _particleId = 0xFFFFFFFF;
    Ref<SceneObject> _particleOffset;
    bool _isParticleStarted = false;
};

/// The pop-up that tells what a catch added to the gauge. It calls back when the gauge is full.
class PlayerSpecialGaugeEffectUI final : public FwAnimUIBase {
public:
    TIDE_MEMBER_ENUM(AnimId, int32_t, In, InTutorial);
    using SPTimeEffectFinishDelegate = Action;

    void startAnimation(float normalizedValue, SPTimeEffectFinishDelegate onFull);
    void end();
    void setAddNum(int value);
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }

    void describe(Fields& fields) override;

private:
    TIDE_MEMBER_ENUM(State, int32_t, Start, Wait, End);

    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override;
    void stateWait();

    FwStateSimpleController<State> _stateCtrl{State::End};
    Ref<FwTextUIBase> _addNum;
    SPTimeEffectFinishDelegate _delegateGetFinish;
    float _normalizedValue = 0;
};

/// A full-screen flash at the start or the end of special time, or of an ultra skill.
class PlayerSkillEffectUI final : public FwAnimUIBase {
public:
    TIDE_MEMBER_ENUM(AnimId, int32_t, Flash);

    void startFlashAnimation();
    void end();
    void setSuperSkill(bool isSpSkill) { _isSpSkill = isSpSkill; }
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }

    void describe(Fields& fields) override;

private:
    TIDE_MEMBER_ENUM(State, int32_t, Flash, Wait, End);

    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override;
    void stateWait();

    FwStateSimpleController<State> _stateCtrl{State::End};
    bool _isSpSkill = false;
};

}  // namespace tide
