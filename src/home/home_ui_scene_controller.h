#pragma once

#include "data/screen_enums.h"
#include "framework/media/assets/fw_asset_request_pack.h"
#include "framework/scene/fw_scene_controller_base.h"
#include "framework/script/fw_state_controller.h"

namespace tide {

class HomeLayoutUI;
class HomeScreenBaseUI;
struct AppCmnMedalRankUICtrlMessage;
struct AppHomeStartSelectUIMessage;
struct AppHomeTransitionScreenUIMessage;
struct AppMobileCommonPopupUICtrlMessage;

/// The user rank that a best medal count reaches: one more than the last row of the rank table that it passes.
int homeUserRank(int medalTillNowMaxNum);

/// Runs the UI of home: the frame, the one tab that shows and the one that comes in. A tab is made afresh each time it
/// is opened; the old one goes only once the new one has come in. A tab that this build does not have is recorded as
/// a problem, and the one that shows stays.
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

private:
    enum class ResType { HomeLayout, Count };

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
    void endTransition();
    void onInstantiatedNextScreen(Ref<HomeScreenBaseUI> screen);
    void onStartSelect(AppHomeStartSelectUIMessage& message);
    void onTransition(AppHomeTransitionScreenUIMessage& message);
    void onMedalRank(AppCmnMedalRankUICtrlMessage& message);

    FwAssetRequestPack _assetRequestPack;
    FwStateController<State> _stateCtrl{State::Home};
    Ref<HomeLayoutUI> _layoutUI;
    Ref<HomeScreenBaseUI> _nowScreen;
    Ref<HomeScreenBaseUI> _nextScreen;
    bool _isOpenTutorialMenu = false;
    bool _isOpenNews = false;
    bool _isOpenGameInfo = false;
    LoginDayCounterState _loginDayCounterState = LoginDayCounterState::News;
    HomeScreenType _requestedScreen = HomeScreenType::Invalid;
    bool _isOpenedStage = false;
    int _waitFrames = 0;
};

}  // namespace tide
