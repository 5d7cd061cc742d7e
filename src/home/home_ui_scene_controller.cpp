/*
 * Loads the frame and the advert window of home, then swaps tabs one at a time under a small state
 * machine. A request starts loading the new tab, sends the old one out and locks the buttons; the
 * per-frame update then waits for both, brings the new tab in, and destroys the old one once the
 * new one stays. A tab that fails to come leads back to the previous one, tried once. Messages
 * from other UI arrive through the listeners and are passed on to the frame, the advert window or
 * the save.
 */
#include "home/home_ui_scene_controller.h"

#include <array>
#include <utility>

#include "data/sound/sound_acc.h"
#include "data/tables/home/stage_tables.h"
#include "engine/core/problems.h"
#include "engine/core/strings.h"
#include "framework/media/assets/fw_aas_manager.h"
#include "framework/media/assets/fw_ui_inst_manager.h"
#include "home/frame/home_layout_ui.h"
#include "messages/home/home_layout_messages.h"
#include "messages/home/select_stage_messages.h"
#include "messages/hud/medal_messages.h"
#include "messages/popup/popup_messages.h"
#include "messages/system/advert_messages.h"
#include "player_data/packs/mobile_com_save_data.h"
#include "player_data/save/app_save_data_manager.h"
#include "services/adverts/ad_window_ui.h"
#include "services/adverts/app_open_ad.h"
#include "ui/tabs/home_screen_base_ui.h"

namespace tide {

TIDE_TYPE(HomeUiSceneController);

namespace {

// Read by ResType through toIndex(): HomeLayout is entry 0 and AdWindow entry 1, so the order must
// follow that enum.
const std::array<FwResourceLoadData, 2> ResourceDatas{{
    {"download/_res_/ui/mobile/common/prefabs/Pf_Mobile_Base_Lay_Cmn", "Pf_Mobile_Base_Lay_Cmn"},
    {"download/_res_/ui/mobile/screenP/P_010/prefabs/Pf_Mobile_Watchads_Lay_ScreenP", "Pf_Mobile_Watchads_Lay_ScreenP"},
}};

/// The template of each tab, in the tabs' order.
const std::array<FwResourceLoadData, static_cast<size_t>(HomeScreenType::Count)>& screenResources() {
    static const std::array<FwResourceLoadData, static_cast<size_t>(HomeScreenType::Count)> resources{{
        {"download/_res_/ui/mobile/screenu/u_000/prefabs/pf_mobile_roulette_layout_screenu",
         "Pf_Mobile_Roulette_Layout_ScreenU"},
        {"download/_res_/ui/mobile/screenq/q_000/prefabs/pf_mobile_shop_screenq", "Pf_Mobile_Shop_ScreenQ"},
        {"download/_res_/ui/mobile/screene/e_000/prefabs/pf_mobile_home_lay_screene", "Pf_Mobile_Home_Lay_ScreenE"},
        {"download/_res_/ui/mobile/screenr/r_000/prefabs/pf_mobile_fishbook_bookshelf_lay_screenr",
         "Pf_Mobile_FishBook_Bookshelf_Lay_ScreenR"},
        {"download/_res_/ui/mobile/screenj/j_000/prefabs/pf_mobile_hplink_screenj", "Pf_Mobile_HPLink_ScreenJ"},
    }};
    return resources;
}

/// How long a tab may take to load before the switch is given up: ten seconds.
constexpr int NextScreenWaitFrames = 600;

// Takes the reference itself, so the caller's member is cleared along with the request to destroy;
// an empty one is left as it is.
void destroyScreen(Ref<HomeScreenBaseUI>& screen) {
    if (screen)
        FwUIInstManager::Instance()->destroyRequest(screen->getSceneObject());
    screen = nullptr;
}

}  // namespace

// The loop stops at the first row that asks for too much, so the table must be in ascending order.
// If rows 1, 2 and 3 needed 100, 200 and 300 medals, a best of 200 would pass rows 1 and 2 and
// give rank 3; a best of 50 would pass none and give rank 1.
int homeUserRank(int medalTillNowMaxNum) {
    int rank = 1;
    for (const DataRecordUserRankEmpiricalValue& row : DataTableUserRankEmpiricalValue::getAllRecord()) {
        if (static_cast<int>(row.needful_empirical_value) > medalTillNowMaxNum)
            break;
        rank = static_cast<int>(row.id) + 1;
    }
    return rank;
}

bool HomeUiSceneController::isOpenStage() {
    MobileComSaveData* player = AppSaveDataManager::GetMobileComSaveData();
    if (!player)
        return false;
    const int rank = homeUserRank(player->getMedalTillNowMaxNum());
    bool isOpened = false;
    for (const DataRecordStageInfo& row : DataTableStageInfo::getAllRecord()) {
        // Stages already open are skipped, so the result tells of newly opened ones and a second
        // call at the same rank returns false.
        if (row.open_rank <= rank && !player->isOpenStageFlag(row.id)) {
            player->openStageFlag(row.id, true);
            isOpened = true;
        }
    }
    // Every way into home saves, whether or not a stage opened.
    AppSaveDataManager::trySave();
    return isOpened;
}

void HomeUiSceneController::processAwake() {
    FwSceneControllerBase::processAwake();
    // The switch is the one state with a handler here; in Home the update has nothing to run.
    _stateCtrl.registerState(State::Transition_new, {this, &HomeUiSceneController::stateTransitionNew});
    listen(&HomeUiSceneController::onStartSelect);
    listen(&HomeUiSceneController::onTransition);
    listen(&HomeUiSceneController::onCommonPopup);
    listen(&HomeUiSceneController::onMedalRank);
    listen(&HomeUiSceneController::onAdWindow);
    attachTutorialListeners();
    // Done before the tabs are made, so they find the stage flags already up to date.
    _isOpenedStage = isOpenStage();
}

void HomeUiSceneController::processPreLoad() {
    FwSceneControllerBase::processPreLoad();
    _assetRequestPack.setup(ResourceDatas);
    setupTutorialPack();
    SoundAcc::loadBGM({SoundBgm::bgm_menu_arcade});
    SoundAcc::loadSE({SoundSe::se_system_decide, SoundSe::se_system_beep, SoundSe::se_system_window0_open,
                      SoundSe::se_system_window1_open, SoundSe::se_system_move});
}

// Holds the load step back until the packs and the sounds are in, since processLoad() instantiates
// from the pack straight away.
bool HomeUiSceneController::processPreLoadWait() {
    return FwSceneControllerBase::processPreLoadWait() && _assetRequestPack.isDone() && isTutorialPackDone() &&
           SoundAcc::isLoadFinish();
}

void HomeUiSceneController::processLoad() {
    FwSceneControllerBase::processLoad();
    if (isNoticeTime())
        updatePreHomeLoginDayCounter();
    _layoutUI =
        _assetRequestPack.instantiateUIByMainAsset<HomeLayoutUI>(toIndex(ResType::HomeLayout), CanvasType::Front);
    if (!_layoutUI)
        Problems::report("home: the frame could not be made");
    _adWindowUI =
        _assetRequestPack.instantiateUIByMainAsset<AdWindowUI>(toIndex(ResType::AdWindow), CanvasType::FrontMost);
    // The welcome-back window may greet a player who comes back to home; the tabs say when it may.
    object().addComponent<AppOpenAdController>()->setActive2(true);
    instantiateTutorialUI();
}

bool HomeUiSceneController::processLoadWait() {
    // A frame or window that could not be made counts as ready; waiting for it would keep home
    // from ever opening.
    return FwSceneControllerBase::processLoadWait() && (!_layoutUI || _layoutUI->isScriptReady()) &&
           (!_adWindowUI || _adWindowUI->isScriptReady()) && isTutorialUIReady();
}

void HomeUiSceneController::processInitialize() {
    FwSceneControllerBase::processInitialize();
    // Chosen once and used for both the frame and the first switch, so that the title and the tab
    // agree.
    const HomeScreenType first = takeFirstScreen();
    if (_layoutUI)
        _layoutUI->startIn(first);
    // The Home tab starts the music itself: whether it fades in tells it that something earned waits to be shown.
    transitionScreenOut(first);
    if (first != HomeScreenType::Home)
        SoundAcc::playBGM(SoundBgm::bgm_menu_arcade);
    initializeTutorial();
}

bool HomeUiSceneController::isReadyToUncover() const {
    // The first tab has come in, or is coming in behind what it shows first.
    return !_stateCtrl.checkCurrentState(State::Transition_new) ||
           (_stateCtrl.getStateStep() > 0 && _nextScreen && _nextScreen->isReadyToBeSeen());
}

void HomeUiSceneController::callbackMaskOutEnded() {
    FwSceneControllerBase::callbackMaskOutEnded();
    AppHomeFooterButtonUICtrlMessage::sendMsg_SetBackKey();
    // Set before the menu is tried: a switch that ends from now on opens the menu itself in
    // endTransition(), while one that ended earlier left it to this call.
    _isInFullView = true;
    // The first tab came in behind the curtain: the menu that a replayed lesson comes back to opens now.
    if (!_stateCtrl.checkCurrentState(State::Transition_new))
        openTutorialMenuAfterReplay();
}

void HomeUiSceneController::processUpdate() {
    FwSceneControllerBase::processUpdate();
    if (isNoticeTime())
        updatePreHomeLoginDayCounter();
    _stateCtrl.update();
    if (isHomeTutorial()) {
        startTutorial_Step();
        updateTutorial_Step();
    }
}

void HomeUiSceneController::processOnDestroy() {
    detachTutorialListeners();
    FwSceneControllerBase::processOnDestroy();
    // At shutdown the instance manager can be gone first, and destroyScreen() calls it without a
    // check.
    if (FwUIInstManager::Instance())
        release();
}

void HomeUiSceneController::release() {
    destroyScreen(_nowScreen);
    destroyScreen(_nextScreen);
    // The switch that was under way goes with its tabs, and a tab that arrives after them is let go.
    _requestedScreen = HomeScreenType::Invalid;
    _isBringingBackShownTab = false;
    // Outside the switch state onInstantiatedNextScreen() destroys whatever still arrives.
    _stateCtrl.changeState(State::Home);
}

// During a switch this is still the old tab; the new one counts only once it stays. Before the
// first tab has stayed it is Invalid.
HomeScreenType HomeUiSceneController::getNowScreenType() const {
    return _nowScreen ? _nowScreen->getScreenType() : HomeScreenType::Invalid;
}

void HomeUiSceneController::transitionScreenOut(HomeScreenType screen) {
    // Invalid and Count are turned away here, before the value is used as an index.
    if (screen < HomeScreenType::Roulette || screen >= HomeScreenType::Count)
        return;
    // One switch at a time.
    if (_stateCtrl.checkCurrentState(State::Transition_new))
        return;
    const FwResourceLoadData& resource = screenResources()[static_cast<size_t>(screen)];
    const Ref<FwAASManager> assets = FwAASManager::Instance();
    // The label is looked up in lower case, while the request below uses the entry as it is
    // written.
    if (!assets || !assets->existsLabel(toLowerAscii(resource._filePath))) {
        Problems::report("home: the tab {} is not in this build", enumName(screen));
        // No switch has begun, but the frame may already show the new choice; this lights the old
        // tab again and frees the buttons.
        endTransition();
        return;
    }
    // The arriving tab is compared with this value, so it must be set before the request goes out.
    _requestedScreen = screen;
    _waitFrames = 0;
    FwUIInstManager::Instance()->startRequest<HomeScreenBaseUI>(
        {resource, CanvasType::Main, {this, &HomeUiSceneController::onInstantiatedNextScreen}});
    // The old tab leaves while the new one loads, so the two waits overlap.
    if (_nowScreen)
        _nowScreen->startOut();
    _stateCtrl.changeState(State::Transition_new);
    // Stays in force until endTransition() enables the buttons or a tutorial menu opens.
    AppHomeLayoutButtonsMessage::sendMsg_ButtonEnable(false);
}

void HomeUiSceneController::onInstantiatedNextScreen(Ref<HomeScreenBaseUI> screen) {
    if (!screen) {
        Problems::report("home: the tab {} could not be made", enumName(_requestedScreen));
        // The switch is not ended here: stateTransitionNew() goes on counting and gives it up when
        // the wait runs out.
        return;
    }
    // Only the switch that waits for this tab takes it: one given up, or gone with home, has no place for it.
    const bool isAwaited = _stateCtrl.checkCurrentState(State::Transition_new) && !_nextScreen &&
                           screen->getScreenType() == _requestedScreen;
    if (isAwaited)
        _nextScreen = screen;
    else
        destroyScreen(screen);
}

// Step 0 waits for three things at once: the new tab is made, the old one has ended, and the frame
// stays. Step 1 waits until the new tab and the frame both stay, then hands over. A missing frame
// counts as staying, so tabs still switch without it.
void HomeUiSceneController::stateTransitionNew(int step) {
    const bool isFrameStay = !_layoutUI || _layoutUI->isStay();
    if (step == 0) {
        endTutorialReplay();
        // Counts only the frames without a new tab, so the 601st such frame gives up; a slow exit
        // of the old tab does not use up the wait.
        if (!_nextScreen && ++_waitFrames > NextScreenWaitFrames) {
            Problems::report("home: the tab {} never came", enumName(_requestedScreen));
            giveUpTransition();
            return;
        }
        if (!_nextScreen || (_nowScreen && !_nowScreen->isEnd()) || !isFrameStay)
            return;
        _nextScreen->startIn();
        if (_layoutUI)
            _layoutUI->transitionScreenIn(_nextScreen->getScreenType());
        _stateCtrl.nextStep();
        return;
    }
    if (!_nextScreen) {
        Problems::report("home: the tab {} went before it came in", enumName(_requestedScreen));
        giveUpTransition();
        return;
    }
    if (!_nextScreen->isStay() || !isFrameStay)
        return;
    // The order matters: the old tab must go before its reference is overwritten, and _nextScreen
    // must be empty before another switch, or the tab that arrives for it would be refused.
    destroyScreen(_nowScreen);
    _nowScreen = _nextScreen;
    _nextScreen = nullptr;
    endTransition();
}

// If Shop shows and Book never comes, the flag was false, so Shop is requested afresh. If that
// fails too, the flag is already true, shown becomes Invalid and the switch ends. With no tab
// showing, as on the first switch, it ends at once.
void HomeUiSceneController::giveUpTransition() {
    // The tab that showed was sent out for the one given up: a fresh one of it comes in, as when it is pushed again.
    // Should that one not come either, the switch simply ends.
    const bool isSecondTry = std::exchange(_isBringingBackShownTab, true);
    const HomeScreenType shown = isSecondTry ? HomeScreenType::Invalid : getNowScreenType();
    _requestedScreen = HomeScreenType::Invalid;
    // Must come before transitionScreenOut(), which refuses a request while the state is still
    // Transition_new.
    _stateCtrl.changeState(State::Home);
    if (shown != HomeScreenType::Invalid)
        transitionScreenOut(shown);
    else
        endTransition();
}

void HomeUiSceneController::endTransition() {
    // Cleared on every end, so the next failed switch gets its own attempt to bring the old tab
    // back.
    _isBringingBackShownTab = false;
    // The frame lights the tab that shows, which is the old one when the new one never came.
    if (_layoutUI)
        _layoutUI->transitionScreenIn(getNowScreenType());
    _stateCtrl.changeState(State::Home);
    // A menu opens over home only once home is in full view.
    if (_isOpenTutorialMenu && !_isInFullView)
        return;
    // When the menu opens, the buttons are left disabled beneath it.
    if (!openTutorialMenuAfterReplay())
        AppHomeLayoutButtonsMessage::sendMsg_ButtonEnable(true);
}

void HomeUiSceneController::onStartSelect(AppHomeStartSelectUIMessage& /*message*/) {}

void HomeUiSceneController::onAdWindow(AppAdWindowUIMessage& message) {
    using Kind = AppAdWindowUIMessage::MsgType;
    switch (message.msgType) {
        case Kind::ReliefIn:
            if (_adWindowUI)
                _adWindowUI->reliefStartIn(AdWindowUI::Scene::Home);
            break;
        case Kind::AddMedal:
            if (_adWindowUI)
                _adWindowUI->startAddMedal();
            break;
        case Kind::AdEnd:
            // The medals are added to the save and stored at once; without save data the reward is
            // not recorded.
            if (MobileComSaveData* player = AppSaveDataManager::GetMobileComSaveData()) {
                player->addMedalNum(message.getMedalNum);
                AppSaveDataManager::trySave();
            }
            break;
        default: break;
    }
}

// The two position requests are answered by writing into message.pos, so the sender reads the
// result from its own message. Without a frame, or in a state other than Update, pos is left as
// the sender set it.
void HomeUiSceneController::onMedalRank(AppCmnMedalRankUICtrlMessage& message) {
    using Type = AppCmnMedalRankUICtrlMessage::UpdateType;
    if (!_layoutUI || message.state != AppCmnMedalRankUICtrlMessage::State::Update)
        return;
    switch (message.type) {
        case Type::Get: _layoutUI->playMedalEffect(message.addMedalNum, message.isLayerHigh); break;
        case Type::GetWithStartPos: _layoutUI->playMedalEffect(message.addMedalNum, message.pos); break;
        case Type::ObtainMedalBoxPos: message.pos = _layoutUI->getMedalBoxWorldPos(); break;
        case Type::GetMenuButtonPos: message.pos = _layoutUI->getMenuButtonPos(); break;
        case Type::Shop: _layoutUI->playMedalShopEffect(message.addMedalNum); break;
        case Type::None:
        case Type::Rod:
        case Type::Skill: break;
    }
}

void HomeUiSceneController::onTransition(AppHomeTransitionScreenUIMessage& message) {
    // A request made during a switch is dropped, not queued.
    transitionScreenOut(message.nextScreenType);
}

}  // namespace tide
