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

/// The user rank that a best medal count reaches: one more than the last row of the rank table that it passes.
int homeUserRank(int medalTillNowMaxNum);

/// Runs the UI of home: the frame, the one tab that shows and the one that comes in. A tab is made afresh each time it
/// is opened; the old one goes only once the new one has come in. A tab that this build does not have is recorded as
/// a problem, and the one that shows stays.
class HomeUiSceneController final : public FwSceneControllerBase {
public:
    enum class State { Home, Transition_new, Help };

    /// Starts a switch to a tab.
    void transitionScreenOut(HomeScreenType screen);
    /// Destroys the tab that shows and the one that comes in.
    void release();
    /// Opens the stages that the player's rank has earned, and saves; whether any was opened.
    bool isOpenStage();

    HomeScreenType getNowScreenType() const;
    Ref<HomeLayoutUI> getLayoutUI() const { return _layoutUI; }

private:
    enum class ResType { HomeLayout, Count };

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
    HomeScreenType _requestedScreen = HomeScreenType::Invalid;
    bool _isOpenedStage = false;
    int _waitFrames = 0;
};

}  // namespace tide
