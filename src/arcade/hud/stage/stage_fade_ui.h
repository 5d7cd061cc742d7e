#pragma once

#include <array>

#include "arcade/hud/hud_state_panel_ui.h"
#include "data/app_def.h"
#include "framework/script/fw_state_controller.h"
#include "framework/util/fw_timer.h"
#include "ui/panels/app_anim_ui_base.h"

namespace tide {

class CanvasGroup;
class FwPlayableAnimator;
class Image;
class Sprite;

/// Covers the screen while the play moves on to the next stage. It reports when the screen is covered, for the stage
/// is swapped behind it then, and when the fade is over.
class StageFadeUI final : public AppAnimUIBase {
public:
    static constexpr float STAY_TIME = 1.0f;

    void startIn();
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }

    void describe(Fields& fields) override;

private:
    enum class State { In, Stay, Out, End };
    enum class AnimId { In, Stay };

    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override;
    void stateIn();
    void stateStay();
    void stateOut();

    FwStateSimpleController<State> _stateCtrl{State::End};
    Ref<CanvasGroup> _bgCanvasGroup;
    Ref<FwPlayableAnimator> _outPlayableAnimator;
    FwTimeWaiter _timeWaiter;
};

/// The title of a stage as it begins.
class StageTitleUIBase : public AppAnimUIBase {
public:
    virtual void startIn(AppDef::StageIdx stageIndex) = 0;
    virtual bool isEnd() const = 0;
};

/// The first card of a legend stage's title: its monster and its name.
class StageLegendTitle0UI final : public HudStatePanelUI {
public:
    static constexpr int STAY_ANIM_COUNT = 3;

    void startIn(int legendIndex);

    void describe(Fields& fields) override;

private:
    enum class AnimId { In, Stay, Out };

    void processAwake() override;

    Ref<Image> _monsterImage;
    std::vector<Ref<Sprite>> _monsterSprites;
    Ref<SceneObject> _effImageTransform;
    std::vector<Ref<SceneObject>> _effPosObjects;
    std::vector<Ref<Image>> _titleImages;
    std::vector<Ref<Sprite>> _titleSprites;
    int _stayAnimCount = 0;
    int _legendIndex = 0;
};

/// The second card of a legend stage's title, with its call.
class StageLegendTitle1UI final : public HudStatePanelUI {
public:
    static constexpr float STAY_TIME = 1.0f;

    void startIn();

private:
    enum class AnimId { In, Out };

    void processAwake() override;
    void startOut();

    FwTimeWaiter _timeWaiter;
};

/// The title of a legend stage: the first card, and half a second after it the second.
class StageLegendTitleUIController final : public StageTitleUIBase {
public:
    static constexpr int FirstLegendStage = 6;

    /// Only for the four legend stages.
    void startIn(AppDef::StageIdx stageIndex) override;
    bool isEnd() const override { return _stateCtrl.checkCurrentState(State::End); }

    void describe(Fields& fields) override;

private:
    enum class State { Producting, End };

    void processAwake() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;
    void stateProducting(int step);

    FwStateController<State> _stateCtrl{State::End};
    std::array<Ref<SceneObject>, 2> _prefabObjects;
    Ref<StageLegendTitle0UI> _legendTitle0UI;
    Ref<StageLegendTitle1UI> _legendTitle1UI;
    FwTimeWaiter _timeWaiter;
};

}  // namespace tide
