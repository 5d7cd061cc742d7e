#pragma once

#include <array>

#include "arcade/hud/hud_state_panel_ui.h"
#include "data/sound/mw_sound_data.h"
#include "framework/script/fw_state_controller.h"
#include "ui/panels/app_anim_ui_base.h"

namespace tide {

class FwPlayableAnimator;

/// The ring around a seat during special time. It loops one of three levels, with a sound at each loop, as the time
/// runs down.
class SpecialTimeCircleUI final : public AppAnimUIBase {
public:
    enum class Level { Level0, Level1, Level2 };

    void startIn();
    void startLevelAnimation(Level level);
    void startOut();
    void forceEnd();
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }

private:
    enum class State { In, Level0, Level1, Level2, Out, End };
    enum class AnimId { In, Level0, Level1, Level2, Out };

    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override;

    FwStateSimpleController<State> _stateCtrl{State::End};
};

/// A flash of light with its own light panel, which plays clip 0 of its animator.
class SpecialTimeEffUI final : public HudStatePanelUI {
public:
    void startIn();
    void startOut();
    void forceEnd();

    void describe(Fields& fields) override;

private:
    enum class AnimId { In, Out };

    void processAwake() override;

    Ref<FwPlayableAnimator> _effLight;
};

/// The opening of special time, in three clips; the controller hears the start of the second and third, and the end.
class SpecialTimeGetUI final : public AppAnimUIBase {
public:
    void initScript(Action get1Start, Action get2Start, Action getEnd);
    void startIn();
    void forceEnd();
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }

private:
    enum class State { In, End };
    enum class AnimId { Get0, Get1, Get2 };

    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override;
    void stateIn(int step);

    FwStateController<State> _stateCtrl{State::End};
    Action _callbackGet1Start;
    Action _callbackGet2Start;
    Action _callbackGetEnd;
};

/// The warning sign of the caption, in special time's last stretch.
class SpecialTimeTextIconUI final : public AppAnimUIBase {
public:
    void startIn();
    void end();
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }

    void describe(Fields& fields) override;

private:
    enum class State { In, Stay, End };
    enum class AnimId { In, Stay };

    void processAwake() override;
    void processUpdate() override;

    FwStateSimpleController<State> _stateCtrl{State::End};
    Ref<SceneObject> _iconObj;
};

/// The caption of special time.
class SpecialTimeTextUI final : public HudStatePanelUI {
public:
    void startIn();
    void startIconAnimation();
    void startOut();
    void forceEnd();

    void describe(Fields& fields) override;

private:
    enum class AnimId { In, Stay, Out };

    void processAwake() override;

    Ref<SpecialTimeTextIconUI> _textIconUI;
};

/// The banner that ends special time.
class SpecialTimeFinishUI final : public AppAnimUIBase {
public:
    void startIn();
    void forceEnd();
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }

private:
    enum class State { In, End };

    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override;

    FwStateSimpleController<State> _stateCtrl{State::End};
};

/// Special time of one seat, from its opening to its finish banner. It reports the end of the opening and of the
/// whole show to the seat.
class SpecialTimeUIController final : public AppAnimUIBase {
public:
    enum class PrefabType {
        SpecialTimeCircle,
        SpecialTimeEffect,
        SpecialTimeGet,
        SpecialTimeText,
        SpecialTimeFinish,
        Count
    };

    void initScript(int playerIndex) { _selfPlayerIndex = playerIndex; }
    /// With `isSkip`, the ring and the caption come at once, without the opening.
    void startSPTime(bool isSkip);
    void startMiddle();
    void startLow();
    void endSPTime();
    /// Every part ends at once, silently.
    void forceEnd();
    /// After the controller has moved to another seat's anchor.
    void changePlayerCount();
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }

    void describe(Fields& fields) override;

private:
    enum class State { In, Stay, Out, End };

    void processAwake() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;
    void stateOut();
    void callbackGet1Start();
    void callbackGet2Start();
    void callbackGetEnd();
    void restartSound(SoundSe cue);

    FwStateSimpleController<State> _stateCtrl{State::End};
    std::array<Ref<SceneObject>, static_cast<size_t>(PrefabType::Count)> _prefabObjects;
    Ref<SpecialTimeCircleUI> _spCircleUI;
    Ref<SpecialTimeEffUI> _spEffUI;
    Ref<SpecialTimeGetUI> _spGetUI;
    Ref<SpecialTimeTextUI> _spTextUI;
    Ref<SpecialTimeFinishUI> _spFinishUI;
    int _selfPlayerIndex = 0;
    SoundHandle _seHandle;
};

}  // namespace tide
