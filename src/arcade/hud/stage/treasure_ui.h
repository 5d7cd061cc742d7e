#pragma once

#include "arcade/hud/hud_state_panel_ui.h"
#include "arcade/hud/stage/stage_fade_ui.h"

namespace tide {

class ArcadeNumberScoreUI;

/// The treasure door: it opens with a burst, turns the home world to treasure and starts the treasure tune.
class TreasureDoorUI final : public HudStatePanelUI {
public:
    void startIn();
    void startOut();

private:
    enum class AnimId { In, Out };

    void processAwake() override;
    void processPreLoad() override;
    bool processPreLoadWait() override;
};

/// The alert that a treasure target has come.
class TreasureTargetUI final : public AppAnimUIBase {
public:
    void startIn();
    void forceEndAlert();
    bool isAlertEnd() const { return _stateCtrl.checkCurrentState(State::End); }

private:
    enum class State { In, End };

    void processAwake() override;
    void processPreLoad() override;
    bool processPreLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;

    FwStateSimpleController<State> _stateCtrl{State::End};
};

/// The medals of the treasure stage, under its title.
class TreasureTitleTextUI final : public FwUIBase {
public:
    void startIn();
    void setMedalCount(int count);
    bool isEnd() const { return _isEnd; }

    void describe(Fields& fields) override;

private:
    void processInitialize() override;

    Ref<ArcadeNumberScoreUI> _numberScoreUI;
    bool _isEnd = true;
};

/// The title of the treasure stage, with its stage call and its rule call.
class TreasureTitleUI final : public StageTitleUIBase {
public:
    /// Only for the treasure stage.
    void startIn(AppDef::StageIdx stageIndex) override;
    void setMedalCount(int count);
    bool isEnd() const override { return _stateCtrl.checkCurrentState(State::End); }

    void describe(Fields& fields) override;

private:
    enum class State { In0, In1, End };
    enum class AnimId { StageTitle_0, StageTitle_1 };

    void processAwake() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;

    FwStateSimpleController<State> _stateCtrl{State::End};
    Ref<SceneObject> _titleTextTemplate;
    Ref<SceneObject> _titleTextPlace;
    Ref<TreasureTitleTextUI> _titleTextUI;
};

}  // namespace tide
