#pragma once

#include "data/screen_enums.h"
#include "data/tutorial_step.h"
#include "framework/media/assets/fw_asset_request_pack.h"
#include "framework/scene/fw_scene_controller_base.h"
#include "framework/script/fw_state_controller.h"
#include "framework/util/fw_timer.h"
#include "player_data/guide_talk.h"

namespace tide {

class AdWindowUI;
class HomeLayoutUI;
class HomeScreenBaseUI;
class MobileHomeTutorialGetRodUI;
class MobileHomeTutorialMedalUI;
class MobileTutorialSetHandUI;
class MobileTutorialUI;
enum class TutorialWindowTypeId : uint32_t;
enum class TextGameTutorial : uint32_t;
struct AppMobileTutorialGetRodUIMessage;
struct AppMobileTutorialMessage;
struct AppMobileTutorialUIMessage;
struct AppTutorialStateMessage;
struct AppAdWindowUIMessage;
struct AppCmnMedalRankUICtrlMessage;
struct AppHomeStartSelectUIMessage;
struct AppHomeTransitionScreenUIMessage;
struct AppMobileCommonPopupUICtrlMessage;

/// The user rank that a best medal count reaches: one more than the last row of the rank table that it passes.
int homeUserRank(int medalTillNowMaxNum);

/// Runs the UI of home: the frame, the one tab that shows and the one that comes in. A tab is made afresh each time it
/// is opened; the old one goes only once the new one has come in. A tab that this build does not have is recorded as
/// a problem, and the one that shows stays; so it does, made afresh, when the new one never comes or goes before it has
/// come in. When home goes, a switch under way goes with it.
class HomeUiSceneController final : public FwSceneControllerBase {
public:
    enum class State { Home, Transition_new, Help };
    /// Where the news and the login notice of this visit stand.
    enum class LoginDayCounterState { News, GameInfo, Tips, End };
    /// The news weight once the news has been shown: nothing lowers it again.
    static constexpr int NewsWeightSeen = 9999;

    /// Starts a switch to a tab.
    void transitionScreenOut(HomeScreenType screen);
    /// Destroys the tab that shows and the one that comes in.
    void release();
    /// Opens the stages that the player's rank has earned, and saves; whether any was opened.
    bool isOpenStage();
    /// Whether a tutorial replay is running, or has just come back.
    static bool isTutorialReplay();
    LoginDayCounterState getLoginDayCounterState() const { return _loginDayCounterState; }
    bool isOpenNews() const { return _isOpenNews; }
    bool isOpenGameInfo() const { return _isOpenGameInfo; }

    HomeScreenType getNowScreenType() const;
    Ref<HomeLayoutUI> getLayoutUI() const { return _layoutUI; }
    /// Home is uncovered once its first tab has come in, or shows what comes before it.
    bool isReadyToUncover() const override;

    // The home lesson (home_ui_scene_controller_tutorial.cpp).
    /// The medals that the lesson gives: what the player starts out with at home.
    static constexpr int TutorialClearMedal = 300;
    /// How long the gift of medals and the lifted links tab stay before the lesson goes on, in seconds.
    static constexpr float TutorialWaitTime = 2.0f;
    enum class ResTutorialType { TutorialUI, RodGet, MedalCount, HandUI, Count };

    /// Whether home runs the lesson now: in the first tutorial, outside a replay.
    static bool isHomeTutorial();
    /// Runs the entry action of the step that the tutorial stands at, once per step.
    void startTutorial_Step();
    /// The per-frame action of that step.
    void updateTutorial_Step();
    /// Ends the step that the tutorial stands at and moves it on by one.
    void nextTutorialStep();
    bool isSmallStepRunning() const { return _smallUpdateFlg; }
    int getSmallStep() const { return _smallStep; }

private:
    enum class ResType { HomeLayout, AdWindow, Count };

    // The news, the login notice and the way back from a tutorial replay (home_ui_scene_controller_notices.cpp).
    /// Whether the news and the login notice may show: the whole tutorial passed, and home not in its lessons.
    static bool isNoticeTime();
    /// One step of the rule that shows the news once and the login notice once a login day.
    void updatePreHomeLoginDayCounter();
    void onCommonPopup(AppMobileCommonPopupUICtrlMessage& message);
    /// The tab that home opens on: the one left for a tutorial replay, when one has come back.
    HomeScreenType takeFirstScreen();
    /// A replay that has come back: tutorial mode off, and the tutorial menu asked for once the tab stays.
    void endTutorialReplay();
    /// Opens the tutorial menu that a replay asked for; whether it did.
    bool openTutorialMenuAfterReplay();

    void processAwake() override;
    void processPreLoad() override;
    bool processPreLoadWait() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;
    void processOnDestroy() override;
    void callbackMaskOutEnded() override;
    void stateTransitionNew(int step);
    /// Gives up a switch whose tab never came or went before it stayed: the tab that showed comes in afresh.
    void giveUpTransition();
    void endTransition();
    void onInstantiatedNextScreen(Ref<HomeScreenBaseUI> screen);
    void onStartSelect(AppHomeStartSelectUIMessage& message);
    void onTransition(AppHomeTransitionScreenUIMessage& message);
    void onMedalRank(AppCmnMedalRankUICtrlMessage& message);
    /// The offer of medals for an advert, made when a stage is chosen with too few medals to play.
    void onAdWindow(AppAdWindowUIMessage& message);

    // The home lesson.
    void setupTutorialPack();
    bool isTutorialPackDone() const;
    void instantiateTutorialUI();
    bool isTutorialUIReady() const;
    void initializeTutorial();
    void attachTutorialListeners();
    void detachTutorialListeners();
    template <class T>
    Ref<T> instantiateUIBaseByMainAssetTutorial(ResTutorialType type, CanvasType canvas) const;
    template <class T>
    Ref<T> instantiateUIByMainAssetTutorial(ResTutorialType type, CanvasType canvas) const;
    void startTutorial_Phase5_Step(TutorialStep step);
    void startTutorial_Phase6_Step(TutorialStep step);
    void startTutorial_Phase7_Step(TutorialStep step);
    void startTutorial_Phase8_Step(TutorialStep step);
    void startTutorial_Phase9_Step(TutorialStep step);
    void updateTutorial_Phase5_Step(TutorialStep step);
    void updateTutorial_Phase6_Step(TutorialStep step);
    void updateTutorial_Phase7_Step(TutorialStep step);
    void updateTutorial_Phase8_Step(TutorialStep step);
    void updateTutorial_Phase9_Step(TutorialStep step);
    void endTutorial_Phase5_Step(TutorialStep step);
    void endTutorial_Phase6_Step(TutorialStep step);
    void endTutorial_Phase7_Step(TutorialStep step);
    void endTutorial_Phase8_Step(TutorialStep step);
    void endTutorial_Phase9_Step(TutorialStep step);
    void onSmallStep();
    void offSmallStep();
    void updateSmallStep();
    /// Whether the small step has changed since its action last ran.
    bool isNewSmallStep() const { return _smallUpdateFlg && _smallStep != _preSmallStep; }
    // The lesson's runs of words, one routine per step that has them: each is a talk of lines with its entry and exit.
    void Phase5_2();
    void Phase5_8();
    void Phase5_13();
    void Phase6_2();
    void Phase6_9();
    void Phase7_2();
    void Phase7_6();
    void Phase8_2();
    void Phase8_6();
    void Phase9_2();
    void Phase9_4();
    /// Shows a guide's words.
    void messageIn(TutorialWindowTypeId windowType, TextGameTutorial text);
    /// Runs a talk on the small step, once each: a line and then the record of it, or the record and then the exit.
    void playTalk(const GuideTalk& talk);
    /// A talk under a half fade with the buttons waiting, after which the lesson moves on and the buttons answer again;
    /// with `fadesOut` the half fade goes too.
    void playFreeingTalk(std::initializer_list<GuideLine> lines, bool fadesOut);
    /// The entry of the first step of phases 6 to 8: saves, opens every tab of home, and starts the small steps.
    void startOpenHomeTalk();
    void onMobileTutorialUI(AppMobileTutorialUIMessage& message);
    void onMobileTutorial(AppMobileTutorialMessage& message);
    void onTutorialState(AppTutorialStateMessage& message);
    void onGetRodUI(AppMobileTutorialGetRodUIMessage& message);

    FwAssetRequestPack _assetRequestPack;
    FwStateController<State> _stateCtrl{State::Home};
    Ref<HomeLayoutUI> _layoutUI;
    Ref<AdWindowUI> _adWindowUI;
    Ref<HomeScreenBaseUI> _nowScreen;
    Ref<HomeScreenBaseUI> _nextScreen;
    bool _isOpenTutorialMenu = false;
    bool _isInFullView = false;  ///< The loading curtain has lifted.
    bool _isOpenNews = false;
    bool _isOpenGameInfo = false;
    LoginDayCounterState _loginDayCounterState = LoginDayCounterState::News;
    HomeScreenType _requestedScreen = HomeScreenType::Invalid;
    bool _isOpenedStage = false;
    int _waitFrames = 0;
    bool _isBringingBackShownTab = false;  ///< The switch under way brings back the tab of one given up.

    FwAssetRequestPack _assetRequestTutorialPack;
    bool _isTutorialLoaded = false;  ///< The lesson's pack was asked for, when home opened.
    Ref<MobileTutorialUI> _tutorialUI;
    Ref<MobileTutorialSetHandUI> _handUI;
    Ref<MobileHomeTutorialGetRodUI> _tutorialRodGetUI;
    Ref<MobileHomeTutorialMedalUI> _tutorialMedalUI;
    FwTimer _tutorialWaitTimer;
    bool _isMedalGiftWordsDue = false;  ///< The Elder speaks of the 300 medals once their card has gone.
    TutorialStep _preTutorialStep = TutorialStep::Count;
    bool _smallUpdateFlg = false;
    int _smallStep = 0;
    int _preSmallStep = -1;
};

}  // namespace tide
