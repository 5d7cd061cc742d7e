#pragma once

#include <vector>

#include "framework/script/fw_state_controller.h"
#include "framework/util/fw_timer.h"
#include "home/select_stage/select_stage_rules.h"
#include "ui/tabs/home_screen_base_ui.h"

namespace tide {

class ButtonUI;
class ButtonUIBase;
class FwPlayableAnimator;
class HomeMonsterCollectUI;
class HomeSelectStageBannerUI;
class HomeSelectStagePanelsUI;
class HomeSelectStageStageButtonUI;
class HomeSelectStageTreasureDoorUI;
class HomeSelectStageTreasureTextUI;
class HomeTreasureStampCardUI;
struct AppHomeSelectStageUICtrlMessage;

/// The Home tab: the stages on a carousel over the globe, the large button of the stage in the centre, arrows that
/// turn the carousel a step, and the news banner. It comes in whole and as things stand, the usual way or centred on a
/// newly opened stage, and then shows over it what the player has earned since the last visit (a monster for the
/// collection, stamps for the card), so that the harbour is whole again when a card has gone. Only the opening of the
/// treasure stage shows its door before the board.
///
/// It starts no play itself: the stage button announces the pressed stage, the stage selection scene takes it from
/// there, and this screen only goes out and holds the carousel still.
class HomeSelectStageUI final : public HomeScreenBaseUI {
public:
    enum class State {
        MonsterCollect,
        TreasureStamp,
        TreasureStamp2,
        UIInit,
        NormalIn,
        Stay,
        Out,
        End,
        UnlockNewStageIn,
        UnlockTreasureIn
    };
    enum class Button { Up, Down, Banner };
    /// The steps of TreasureStamp, the stamp card shown on the way in.
    enum class TreasureStampState {
        StampCradStart,
        StampCradOutWiat,
        OpenDoorLoadStart,
        OpenDoorLoadWait,
        TextLoadStart,
        TextLoadWait,
        HomeUIIn
    };
    /// The steps of TreasureStamp2, the stamp card opened from the carousel.
    enum class TreasureStampCard2State {
        StampStart,
        StampUIOutWit,
        StampUIOut,
        DoorLoad,
        DoorLoadWait,
        TextLoadStart,
        TextLoadWait,
        HomeUIIn
    };

    static constexpr float BGM_FADE_IN_TIME = 2.5f;

    HomeSelectStageUI();
    ~HomeSelectStageUI() override;

    // The tab's life, called by home's UI scene.
    void startIn() override;
    void startOut() override;
    bool isStay() const override { return _stateCtrl.checkCurrentState(State::Stay); }
    /// Once the board stays, or while a card that comes before it, the monsters' or the stamps', waits for home to be
    /// in full view.
    bool isReadyToBeSeen() const override { return isStay() || _isCardWaitingForView; }
    bool isEnd() const override { return _stateCtrl.checkCurrentState(State::End); }
    State getState() const { return _stateCtrl.getCurrentState(); }

    // The stages.
    const StageInfoList& getStageInfos() const { return _stageInfos; }
    /// Null for a stage that is not one of the seven.
    std::shared_ptr<StageInfo> getStageInfo(ArcadeStageId stage) const;
    int getSelectPanelIndex() const { return 0; }
    /// The stage's unlocking has been shown: here, on the carousel and in the save.
    void unsetNewOpenFlag(ArcadeStageId stage);
    SelectStageStartType getStartType() const { return _startType; }

    // The steps of the way in; each is run by the states too.
    void initializeStageInfo();
    void checkStartType();
    /// Whether a monster or stamps wait to be shown.
    bool checkProgress();
    /// Whether the stamp card may open now: from the treasure panel's speech bubble, or with the treasure panel in the
    /// centre, and never before the first tutorial is over.
    bool checkTreasureDisplay(bool isFromTextWindow) const;
    /// Requests the door (the text) unless it exists; true when it had to be requested.
    bool LoadTreasureDoorUI(Action loadEnd = {});
    bool LoadTreasureText(Action loadEnd = {});
    /// Asks for the treasure door (or its text) and waits on step `wait` while it loads; step `next` follows, at once
    /// when there is nothing to load.
    void stepTreasureDoorLoad(int wait, int next);
    void stepTreasureTextLoad(int wait, int next);
    /// Opens the stamp card over the staying screen.
    void startTreasureStampCard2();

    void describe(Fields& fields) override;

private:
    /// Requests a panel once: nothing while it exists or is on its way. `onLoaded` runs when it has come.
    template <typename Panel>
    bool loadOnce(Ref<Panel>& panel, bool& isRequesting, Action& loadEnd, const FwResourceLoadData& path,
                  Action onLoaded);
    using Step = int;

    void processAwake() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;
    void processOnDestroy() override;

    void changeState(State state, int step = 0);
    void stateMonsterCollect(Step step);
    void stateTreasureStamp(Step step);
    void stateTreasureStamp2(Step step);
    void stateUIInit(Step step);
    void stateNormalIn(Step step);
    void stateStay(Step step);
    void stateOut(Step step);
    void stateUnlockNewStageIn(Step step);
    void stateUnlockTreasureIn(Step step);

    void startMenuMusic();
    /// The carousel, the stage button and the arrows stand still, in place.
    bool isBoardStanding() const;
    /// The board has come in: what the player has earned is shown over it, or the screen stays.
    void boardIsIn(bool isNormalIn);
    void arrive();
    /// After a card: the board, still in behind it, stays; or it goes for the treasure stage's door; or, had it not
    /// come in yet, it comes in now.
    void comeBackAfterCard();
    /// Shows on the board, in place, what a card has changed.
    void refreshBoard();
    void takeBoardOut();
    /// The carousel, the stage button, the arrows and the banner come in, centred on `stage`.
    void startCarouselIn(ArcadeStageId stage);
    void startArrows(bool isIn);
    void advanceTutorialOnArrival(bool isNormalIn);
    /// Whether a card that is due waits for the loading curtain over home to lift; remembered for isReadyToBeSeen.
    bool isCardWaitingForView();
    void onMonsterCollectReady(Ref<HomeMonsterCollectUI> collection);
    void onMonsterCollectClosed();
    void requestStampCard();
    void onStampCardReady(Ref<HomeTreasureStampCardUI> card);
    void onStampCardClosed();
    void onStampCard2Closed();
    void rebuildStages();
    void destroyParts();

    void callbackButtonClick(uint32_t id, Ref<ButtonUIBase> button);
    void callbackSelectStageUICtrlMessage(AppHomeSelectStageUICtrlMessage& message);

    // Set in the layout.
    Ref<HomeSelectStagePanelsUI> _panels;
    std::vector<Ref<ButtonUI>> _buttons;
    std::vector<Ref<FwPlayableAnimator>> _animators;
    Ref<SceneObject> _disableTouch;
    Ref<HomeSelectStageBannerUI> _banner;

    FwStateController<State> _stateCtrl{State::End};
    StageInfoList _stageInfos;
    Ref<HomeSelectStageStageButtonUI> _stageButtonUI;
    Ref<HomeSelectStageTreasureDoorUI> _treasureDoorUI;
    Ref<HomeSelectStageTreasureTextUI> _treasureTextUI;
    bool _isRequestingDoor = false;
    bool _isRequestingText = false;
    SelectStageStartType _startType = SelectStageStartType::NormalIn;
    bool _hasStartType = false;
    std::vector<ArcadeStageId> _unlockStages;
    int _unlockCount = 0;
    FwTimer _doubleTapTimer;
    float _doubleTapTime = 1.0f;
    Ref<HomeTreasureStampCardUI> _treasureStampCardUI;
    bool _isSetSelectedStage = false;
    Ref<HomeMonsterCollectUI> _monsterCollectUI;
    bool _isDisplayMonsterCollect = false;
    bool _isDisplayTreasureStampCard = false;
    bool _isCardWaitingForView = false;  ///< A card is due, and the loading curtain over home is still there.
    bool _isEarnedToShow = false;        ///< Cards are due once the board has come in.
    bool _isBoardIn = false;             ///< The board has come in and not gone out since.
    bool _isArrivedAsNormalIn = true;
    ArcadeStageId _selectArcadeStage = ArcadeStageId::Sango;
    Action _doorLoadEnd;
    Action _textLoadEnd;
};

}  // namespace tide
