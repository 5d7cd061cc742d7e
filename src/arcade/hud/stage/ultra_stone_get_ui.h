#pragma once

#include <array>

#include "arcade/hud/hud_state_panel_ui.h"
#include "data/app_def.h"
#include "engine/core/math.h"
#include "framework/script/fw_state_controller.h"
#include "framework/util/fw_timer.h"
#include "ui/panels/app_anim_ui_base.h"

namespace tide {

class ArcadeNumberScoreUI;
class FwPlayableAnimator;
class Image;
class Sprite;

/// Where a flying prize is, a share of the way along: a straight line with a bow of one unit to the side.
Vec3 prizeFlightPoint(Vec3 start, Vec3 target, float ratio);
/// A flying prize shrinks to a fifth of its size on the way.
float prizeFlightScale(float ratio);

/// A light that flashes behind a prize: it plays clip 0 of its animator.
class PrizeLight {
public:
    explicit PrizeLight(Ref<FwPlayableAnimator> animator = nullptr) : _animator(std::move(animator)) {}
    void start();
    void stop();

private:
    Ref<FwPlayableAnimator> _animator;
};

/// The gold float's icon.
class GoldFloatUI final : public AppAnimUIBase {
public:
    void startFlashAnimation();
    bool isPlaying() const { return isPlayingAnimation(); }
};

/// One ultra stone, in any of the five colours.
class UltraStoneUI final : public AppAnimUIBase {
public:
    using StoneType = AppDef::UltraStoneType;

    void changeUltraStone(StoneType type);
    StoneType getUltraStoneType() const { return _ultraStoneType; }
    void startFlashAnimation();
    /// Reports the end of its flash, which the stage waits for before its closing offers.
    void startFlashGetAnimation();
    bool isPlaying() const { return isPlayingAnimation(); }

    void describe(Fields& fields) override;

private:
    enum class State { Stay, StartAnim };
    enum class AnimId { Flash, FlashGet };

    void processAwake() override;
    void processUpdate() override;

    FwStateSimpleController<State> _stateCtrl{State::Stay};
    Ref<Image> _ultraStoneImage;
    std::array<Ref<Sprite>, 5> _ultraStoneSprites;
    StoneType _ultraStoneType = StoneType::Purple;
};

/// A gold float or a stone that flies from where it was won to the seat's tab or board, flashes there, and reports
/// its arrival with the stone's colour (none for a gold float).
class GoldFloatUltraStoneGetObjUI final : public AppAnimUIBase {
public:
    using ArrivalCallback = Callback<void(int)>;
    static constexpr float APPEAR_TIME = 1.0f;
    static constexpr float MOVE_TIME = 0.25f;
    static constexpr int NoStone = -1;

    void startInGoldFloat(int goldFloatCount, Vec3 startPos, Vec3 targetPos, ArrivalCallback onArrival);
    void startInUltraStone(AppDef::UltraStoneType type, Vec3 startPos, Vec3 targetPos, ArrivalCallback onArrival);
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }

    void describe(Fields& fields) override;

private:
    enum class State { Appear, Move, MoveAfter, End };

    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override;
    void startIn(Vec3 startPos, Vec3 targetPos, ArrivalCallback onArrival);
    void stateMove();

    FwStateSimpleController<State> _stateCtrl{State::End};
    Ref<GoldFloatUI> _goldFloatUI;
    Ref<UltraStoneUI> _ultraStoneUI;
    Ref<FwPlayableAnimator> _effectLight;
    Vec3 _moveStartPos{};
    Vec3 _moveTargetPos{};
    FwTimer _moveTimer;
    FwTimeWaiter _timeWaiter;
    ArrivalCallback _delegateGetEnd;
    int _ultraStoneType = NoStone;
};

/// The large show of a stone won: it flies to the middle, is named with a call, and flies on to its place on the
/// board. In the tutorial it then flies the other four stones one after another.
class UltraStoneGetUI final : public AppAnimUIBase {
public:
    using ArrivalCallback = Callback<void(int)>;
    static constexpr int TutorialUltraStoneNum = 4;

    void startGetMoveAnimation(AppDef::UltraStoneType type, Vec3 startPos, Vec3 finishPos, ArrivalCallback onArrival);
    void startTutorialEffectAnimation() { _stateCtrl.changeState(State::TutorialEffect); }
    void end();
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }
    bool isTutorialStoneEffect() const { return _isTutorialStoneEffect; }
    /// The words that name the stone won, over it in the middle.
    Ref<SceneObject> getCaption() const;

    void describe(Fields& fields) override;

private:
    enum class State { GetMove, End, TutorialEffect };
    enum class AnimId { StoneGet0, StoneGet1, StoneGet2 };

    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override;
    void stateGetMove(int step);
    void stateTutorialEffect(int step);

    FwStateController<State> _stateCtrl{State::End};
    Ref<UltraStoneUI> _ultraStoneUI;
    Ref<FwPlayableAnimator> _effectLight;
    Ref<SceneObject> _moveTarget;
    Ref<SceneObject> _ultraStone;
    Ref<FwPlayableAnimator> _ultraStoneGetText;
    Vec3 _moveStartPos{};
    Vec3 _moveTargetPos{};
    Vec3 _moveFinishPos{};
    FwTimer _timer;
    ArrivalCallback _delegateGetFinish;
    int _nextTutorialStone = static_cast<int>(AppDef::UltraStoneType::Red);
    int _tutorialStoneGetCount = 0;
    bool _isTutorialStoneEffect = false;
};

/// Announces gold floats and a stone won together, and hands each on to the seat's panels.
class GoldFloatUltraStoneGetUI final : public AppAnimUIBase {
public:
    void initScript(int playerIndex) { _selfPlayerIndex = playerIndex; }
    void startIn(int goldFloatCount, AppDef::UltraStoneType type);
    void startOut();
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }

    void describe(Fields& fields) override;

private:
    enum class State { In, Stay, Getting, Out, End };
    enum class AnimId { In, Out };

    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override;

    FwStateSimpleController<State> _stateCtrl{State::End};
    Ref<FwPlayableAnimator> _lightEff;
    Ref<SceneObject> _goldFloatPlace;
    Ref<SceneObject> _ultraStonePlace;
    std::vector<Ref<ArcadeNumberScoreUI>> _scoreUIs;
    FwTimeWaiter _timeWaiter;
    int _selfPlayerIndex = 0;
    int _goldFloatCount = 0;
    AppDef::UltraStoneType _ultraStoneType = AppDef::UltraStoneType::Purple;
};

/// The show of a full board of stones, four seconds of real time.
class UltraStoneCompleteUI final : public AppAnimUIBase {
public:
    static constexpr float CompleteTime = 4.0f;

    void initScript(int playerIndex) { _selfPlayerIndex = playerIndex; }
    void startIn();
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }

    void describe(Fields& fields) override;

private:
    enum class State { In, End };

    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override;

    FwStateSimpleController<State> _stateCtrl{State::End};
    Ref<FwPlayableAnimator> _effectLight;
    int _selfPlayerIndex = 0;
    float _timer = 0;
};

/// A light with a loop between its way in and out.
class UltraSkillGetLightUI final : public HudStatePanelUI {
public:
    void startIn();
    void startOut();

    void describe(Fields& fields) override;

private:
    enum class AnimId { In, Out };

    void processAwake() override;

    Ref<FwPlayableAnimator> _loopAnim;
};

}  // namespace tide
