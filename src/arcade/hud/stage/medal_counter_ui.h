#pragma once

#include <array>
#include <vector>

#include "engine/core/math.h"
#include "framework/script/fw_state_controller.h"
#include "framework/util/fw_timer.h"
#include "ui/panels/app_anim_ui_base.h"

namespace tide {

class FwParticle;
class FwTextUIBase;

/// A point on a curve from start to target that bends towards a control point.
Vec3 medalCurvePoint(Vec3 start, Vec3 control, Vec3 target, float t);
/// The scale of a flying medal at a point: it shrinks over the last stretch, given as a share of the way.
float medalShrinkScale(Vec3 start, Vec3 point, Vec3 target, float scaleRate);
/// Whether a flying medal has arrived: it has passed the circle whose diameter joins start and target.
bool isMedalLanded(Vec3 start, Vec3 point, Vec3 target);
/// At most this many medals fly; a skill always flies one.
int medalFlightCount(bool isSkill, int medalNum, int medalEffectMax);

/// One flying medal, with its trail. It destroys itself when it lands.
class MobileUserMedalMoveObj final : public FwUIBase {
public:
    void startIn(bool isLayerHigh, Vec3 startPos, Vec3 targetPos, Vec3 controllPos);
    bool isEnd() const { return _isEnd; }

    void describe(Fields& fields) override;

private:
    enum class State { Start, Update, End };

    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override { _stateCtrl.update(); }
    void stateUpdate();
    void stateEnd();

    Ref<FwParticle> _particleObj;
    Ref<SceneObject> _objMedal;
    Ref<SceneObject> _objLight;
    FwStateSimpleController<State> _stateCtrl{State::Start};
    Vec3 _startPos{};
    Vec3 _targetPos{};
    Vec3 _controllPos{};
    float _time = 0;
    float _speed = 1;
    bool _isEnd = false;
    float _scaleRate = 0.25f;
};

/// A group of medals in flight from one point to another. A new flight discards the last one's medals.
class MobileUserMedalGetUI final : public FwAnimUIBase {
public:
    void startGetMoveAnimation(Vec3 moveStartPos, Vec3 moveFinishPos, bool isSkill, int medalNum,
                               Action delegateGetFinish, bool isLayerHigh);
    void end();
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }
    int getFlyingCount() const { return static_cast<int>(_medalList.size()); }

    void describe(Fields& fields) override;

private:
    enum class State { GetMove, End };

    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override;
    void stateGetMove(int step);
    void stateEnd(int step);

    Ref<SceneObject> _baseObj;
    FwStateController<State> _stateCtrl{State::End};
    Vec3 _moveStartPos{};
    Vec3 _moveFinishPos{};
    Action _delegateGetFinish;
    std::vector<Ref<MobileUserMedalMoveObj>> _medalList;
    int _medalEffectMax = 50;
    int _medalNum = 0;
    bool _LayerHigh = false;
    bool _isFlightBegun = false;
};

/// The label of the medals won, which pops up over the counter.
class MobileUserMedalAdd final : public FwAnimUIBase {
public:
    void startIn(int addmedal);
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }
    bool isTextUIReady() const;

    void describe(Fields& fields) override;

private:
    enum class State { Start, End };

    void processAwake() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override { _stateCtrl.update(); }

    Ref<FwTextUIBase> _addMedalText;
    FwStateSimpleController<State> _stateCtrl{State::End};
};

/// The medal counter at the top of the screen. It always shows the saved balance: whoever changes the balance then
/// tells the counter, and medals fly to or from it while the new number shows.
class MobileUserMedalUI final : public AppAnimUIBase {
public:
    enum class PosObjType { MedalBox, Skill, Get, Count };

    void startIn(bool isUpdateMedalUI);
    void startOut();
    /// Dims the counter while a window lies over the screen.
    void setFade(bool isOn);

    void userTextUpdate();
    void userTextUpdateTutorial();
    void setUserTextUpdate(int num);
    /// Shows the total that a change is heading for; `num`, the change still to show, leaves the number alone.
    void setUserTextCountUpdate(int num);

    // Changes already made to the balance.
    void startCountUpText(int amount);
    void startCountDownText(int amount);
    void startAddMedal(int addmedal);
    /// Medals that the seat was paid and the save gets only when the play ends (a fang's prize): the counter counts
    /// them from now on, with their ribbon, so that the number at the end of a play is the one the harbour shows.
    void addHeldMedals(int medals);
    /// At the play's end: all the medals that the seat holds beyond the save, those already shown among them.
    void holdMedals(int medals) { addHeldMedals(medals - _heldMedals); }

    void setMedalGetEffect(Vec3 startPos, Vec3 endPos, bool isSkill, int medalNum, bool isLayerHigh);
    void setMedalGetEffectAndAddMedal(Vec3 startPos, Vec3 endPos, bool isSkill, int medalNum, bool isLayerHigh);
    void setMedalGetEffectActive(bool isOn);
    void medalGetEffect();
    void medalCountUpAnimation() { playAnimation(AnimId::Up); }
    void playEmphasizeEfect();
    void setIsTutorialMedalUpdate(bool isOn) { _isTutorialMedalUpdate = isOn; }

    Vec3 getPos(PosObjType type) const;
    Vec3 getWorldPos(PosObjType type) const;
    bool isDisp() const { return isSceneObjectActive(); }
    const std::string& getMedalText() const;

    void describe(Fields& fields) override;

private:
    enum class State {
        Wait,
        CountUp,
        CountUpWait,
        CountDown,
        AddMedal,
        AddMedaltuTorial,
        MoveAndAdd,
        EmphasizeIn,
        EmphasizeStay
    };
    enum class AnimId { Up, Effect, EffectTutorial };
    static constexpr float COUNT_TIME = 0.5f;

    void processAwake() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;
    void stateWait();
    void stateCountUp();
    void stateCountUpWait();
    void stateCountDown();
    void stateAddMedal();
    void stateAddMedalTutorial();
    void stateMoveAndAdd();
    void stateEmphasizeIn();
    void stateEmphasizeStay();
    void setMedalBoxEffect() { setMedalGetEffectActive(false); }
    /// The saved balance and the medals held back from it.
    int shownMedals() const;

    FwStateSimpleController<State> _stateCtrl{State::Wait};
    Ref<FwTextUIBase> _medalText;
    Ref<FwTextUIBase> _infoText;
    Ref<FwParticle> _medalBoxEffect;
    std::array<Ref<SceneObject>, static_cast<size_t>(PosObjType::Count)> _posObjects;
    Ref<MobileUserMedalGetUI> _medalGetUI;
    Ref<MobileUserMedalAdd> _medalAdd;
    Ref<SceneObject> _fadeUI;
    FwTimer _countUpTimer;
    int _currentValue = 0;
    int _targetValue = 0;
    bool _isTutorialMedalUpdate = false;
    int _addMedal = 0;
    int _heldMedals = 0;
};

}  // namespace tide
