#pragma once

#include <array>

#include "engine/ui/controls/scroll_rect.h"
#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_ui_base.h"
#include "home/select_stage/select_stage_rules.h"

namespace tide {

class HomeSelectStagePanelUI;
class RectTransform;
struct AppAdManagerMessage;
struct AppMobileApplicationStateMessage;

/// The carousel's scroll view: the engine's, with a word to its owner when a drag begins and ends, once the content
/// has moved in the late update, and at the end of it.
class HomeSelectStageScrollRect final : public ScrollRect {
public:
    void setCallbackOnBeginDrag(Action callback) { _callbackBegin = std::move(callback); }
    void setCallbackOnEndDrag(Action callback) { _callbackEnd = std::move(callback); }
    void setCallbackLateUpdate(Action callback) { _callbackLateUpdate = std::move(callback); }
    void setCallbackPanelUpdate(Action callback) { _callbackPanelUpdate = std::move(callback); }

private:
    void onDragBegan() override { _callbackBegin(); }
    void onDragEnded() override { _callbackEnd(); }
    void onContentMoved() override { _callbackLateUpdate(); }
    void onLateUpdated() override { _callbackPanelUpdate(); }

    Action _callbackBegin;
    Action _callbackEnd;
    Action _callbackLateUpdate;
    Action _callbackPanelUpdate;
};

/// The endless carousel of the seven stages. The panels keep their places: whenever the content has been dragged more
/// than 0.6 of a step it is pulled back by one, and every panel shows the next stage instead. The centre panel is the
/// selected stage; each change of it is announced, so that the globe turns and the stage button follows.
class HomeSelectStagePanelsUI final : public FwUIBase {
public:
    enum class State { In, Stay, ScrollSnap, ScrollMove, Out, End, DirectionIn, DirectionWait };
    enum class DragState { None, Start, Drag, End };
    using Mode = carousel::Mode;

    // Setting up.
    /// Shares the screen's entries.
    void init(const StageInfoList& stageInfos);
    /// Centres a stage, Sango for one that is not on the carousel, and announces it.
    void setCenterPanel(ArcadeStageId stage);

    // Coming and going.
    void startIn();
    /// The same, for the unlocking of new stages: it waits in DirectionWait after every move.
    void startInDirection();
    void startOut();
    bool isStay() const { return _stateCtrl.checkCurrentState(State::Stay); }
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }
    bool isWait() const { return _stateCtrl.checkCurrentState(State::DirectionWait); }
    State getState() const { return _stateCtrl.getCurrentState(); }
    void setStateStay() { _stateCtrl.changeState(State::Stay); }

    // The selection.
    int getSelectIndex() const { return carousel::centerIndex(_firstIndex); }
    AppDef::StageIdx getSelectStageIdx() const;
    ArcadeStageId getSelectArcadeStage() const;
    std::shared_ptr<StageInfo> getSelectStageInfo() const;
    int getOtakaraIdx() const;
    bool isSelectingTreasure() const;

    // Moving.
    /// Turns by whole steps: positive brings the next stages of the list into the centre.
    void setScrollMove(int steps);
    /// Turns until the panel that shows the stage is in the centre; nothing when none shows it.
    void setMove(ArcadeStageId stage);
    /// Turns the tapped panel to the centre.
    void pushPanel(const StageInfo& info);
    /// The stage that a tap on a side panel is still turning to the centre, if the carousel is on its way to it.
    std::shared_ptr<StageInfo> getPushedStageInfo() const;
    /// A tap on a stage's plaque. While the treasure stage waits, a stage that can be played pops the bubble that
    /// says the treasure stage is open.
    void sayTreasureWaits(ArcadeStageId stage);
    /// The stage has been chosen: the carousel stops and takes no more drags.
    void PushStageButton();

    // Modes and the unlock presentation.
    void setModeNormal() { setModes(Mode::Normal, Mode::Normal); }
    void setModeUnlockNewStage() { setModes(Mode::UnlockNewStage, Mode::UnlockNewStage); }
    void setModeUnlockTreasure() { setModes(Mode::UnlockTreasure, Mode::UnlockTreasure); }
    /// The treasure stage is open: only its panel shows as active, but the carousel scrolls as usual.
    void setModeNormalTreasure() { setModes(Mode::Normal, Mode::UnlockTreasure); }
    void setMode(Mode mode) { _mode = mode; }
    Mode getMode() const { return _mode; }
    void playAnimIcon();
    void playAnimPanel();
    bool isPlayAnimIcon() const;
    bool isPlayAnimPanel() const;
    void dispUpdateIcon();
    void setTextWindowPlayAnim();
    void unsetNewOpenFlag(ArcadeStageId stage);

    // The stamp card, once opened for this arrival on the treasure panel.
    void setIsDisplayedTreasureStampCard(bool isDisplayed) { _isDisplayedStampCard = isDisplayed; }
    bool isDisplayedTreasureStampCard() const { return _isDisplayedStampCard; }

    /// The panel at a position, top first.
    Ref<HomeSelectStagePanelUI> getPanel(int index) const;
    int getFirstIndex() const { return _firstIndex; }

    void describe(Fields& fields) override;

    // The scrolling, which the scroll view's calls drive.
    int ScrollPanel();
    void ScrollSnap();
    void updateScroll();
    void updatePanel();
    void updatePanelInfo(int add);
    void setDefaultPanelPos();
    void checkScreenSize();

private:
    void processAwake() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;

    void setModes(Mode carouselMode, Mode panelMode);
    Ref<HomeSelectStagePanelUI> centerPanel() const;
    bool arePanels(bool (HomeSelectStagePanelUI::*test)() const) const;
    float contentY() const;
    void setContentY(float y);
    void stateIn();
    void stateScrollSnap();
    void stateScrollMove();
    void stateOut();
    void stateDirectionIn();
    void onBeginDrag();
    void onEndDrag();
    void callbackAdManagerMessage(AppAdManagerMessage& message);
    void callbackApplicationStateMessage(AppMobileApplicationStateMessage& message);

    int _centerPos = carousel::CenterPos;
    std::array<Ref<HomeSelectStagePanelUI>, carousel::PanelCount> _panels;
    Ref<HomeSelectStageScrollRect> _scrollRect;
    Ref<RectTransform> _centerPanelRect;
    Ref<RectTransform> _contentRect;
    float _snapStartSpeed = 75;
    float _defCoeff = 0.4f;
    float _scrollMoveSpeed = 1000;
    FwStateSimpleController<State> _stateCtrl{State::End};
    int _firstIndex = 0;
    StageInfoList _stageInfos;
    float _centerPanelHeight = 0;
    float _panelHeight = carousel::PanelHeight;
    float _calcY = 0;
    float _prevY = 0;
    float _prevV = 0;
    float _coeff = 0.4f;
    DragState _drag = DragState::None;
    int _scrollMove = 0;
    Mode _mode = Mode::Normal;
    int _screenWidth = 0;
    int _screenHeight = 0;
    int _setDefaultPosCount = 0;
    int _forceSetDefaultPosCounter = 0;
    bool _isDisplayedStampCard = false;
    ArcadeStageId _pushedStage = ArcadeStageId::Invalid;  ///< The stage of the side panel tapped last.
};

}  // namespace tide
