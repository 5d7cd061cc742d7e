/*
 * Runs the roulette tab: it loads the wheel and the panels round it, moves the wheel between its
 * two places and leads each spin through prize, countdown and adverts. The wheel and panels report
 * by AppHomeRouletteCtrlMessage, which onRoulette turns into calls and changes of state. State
 * handlers take a step number: before a request the step moves to one that does nothing, and the
 * callback moves it on. A prize runs from StartGetMedal through the end of the counting in
 * onMedalRank to FinishGetMedal, which starts the countdown. EnableRoulette or a watched advert
 * then brings the wheel back.
 */
#include "home/roulette/home_screen_roulette_ui.h"

#include <cmath>

#include "arcade/extras/roulette/roulette_ui.h"
#include "arcade/extras/roulette/roulette_widgets.h"
#include "data/sound/sound_acc.h"
#include "engine/core/problems.h"
#include "engine/scene/rect_transform.h"
#include "framework/media/assets/fw_ui_inst_manager.h"
#include "framework/script/fw_game_time.h"
#include "framework/util/fw_date_timer.h"
#include "home/roulette/roulette_ad_window_ui.h"
#include "menus/launcher/mobile_popup_utility.h"
#include "messages/home/home_layout_messages.h"
#include "messages/home/roulette_messages.h"
#include "messages/hud/medal_messages.h"
#include "messages/tutorial/help_messages.h"
#include "messages/tutorial/tutorial_messages.h"
#include "messages/ui/overlay_messages.h"
#include "player_data/packs/mobile_com_save_data.h"
#include "player_data/save/app_save_data_manager.h"
#include "player_data/tutorial_manager.h"
#include "services/adverts/ad_manager.h"
#include "services/platform_bridges.h"
#include "ui/buttons/button_ui.h"

namespace tide {

TIDE_TYPE(HomeRoulettePlusCountUI);
TIDE_TYPE(HomeScreenRouletteUI);

namespace {

/// The wheel and the panels round it, which the roulette's own screen shares.
enum class Panel { Wheel, Board, Countdown, AdButton };

const FwResourceLoadData AdWindowResource{
    "download/_res_/ui/mobile/screenu/u_000/prefabs/pf_mobile_watchads_lay_screenu",
    "Pf_Mobile_Roulette_Layout_ScreenU"};
const FwResourceLoadData DoubleUpResource{
    "download/_res_/ui/mobile/screenu/u_vfx/prefabs/pf_mobile_roulette_double_screenu",
    "Pf_Mobile_Roulette_Double_ScreenU"};
const FwResourceLoadData PlusCountResource{
    "download/_res_/ui/mobile/screenu/u_vfx/prefabs/pf_mobile_roulette_textcount_screenu",
    "Pf_Mobile_Roulette_TextCount_ScreenU"};

// False when there is no tutorial manager or the first tutorial is not running, whatever step is
// stored.
bool isTutorialStep(TutorialStep step) {
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    return tutorial && tutorial->isFirstTutorial() && tutorial->getTutorialStep() == step;
}

}  // namespace

// The tab: loading.

void HomeScreenRouletteUI::describe(Fields& fields) {
    HomeScreenBaseUI::describe(fields);
    fields.required("_tapScreen", _tapScreen);
    fields.required("_wheelPlace", _wheelPlace);
    fields.required("_sidePlace", _sidePlace);
    fields("_wheelAlonePlace", _wheelAlonePlace);
}

void HomeScreenRouletteUI::processAwake() {
    HomeScreenBaseUI::processAwake();
    _stateCtrl.registerState(State::In, {this, &HomeScreenRouletteUI::stateIn});
    // Stay and End have nothing to do on an update; they get empty handlers.
    _stateCtrl.registerState(State::Stay, {this, [](int) {}});
    _stateCtrl.registerState(State::Out, {this, &HomeScreenRouletteUI::stateOut});
    _stateCtrl.registerState(State::End, {this, [](int) {}});
    _stateCtrl.registerState(State::ChangeEnableRoulette, {this, &HomeScreenRouletteUI::stateChangeEnableRoulette});
    _stateCtrl.registerState(State::ViewAd, {this, &HomeScreenRouletteUI::stateViewAd});
    _stateCtrl.registerState(State::AdWindow, {this, &HomeScreenRouletteUI::stateAdWindow});
    _stateCtrl.registerState(State::DoubleUp, {this, &HomeScreenRouletteUI::stateDoubleUp});
    _tapScreen->addButtonEventClickListner({this, &HomeScreenRouletteUI::onTapScreen});
    listen(&HomeScreenRouletteUI::onRoulette);
    listen(&HomeScreenRouletteUI::onMedalRank);
    listen(&HomeScreenRouletteUI::onTutorialCanvas);
}

void HomeScreenRouletteUI::processPreLoad() {
    HomeScreenBaseUI::processPreLoad();
    // The order has to match Panel, because processLoad picks each prefab by its index there: 0
    // for the wheel, 1 for the board, 2 for the countdown and 3 for the advert button.
    _pack.setup({{"download/_res_/ui/mobile/roulette/prefabs/Pf_Roulette"},
                 {"download/_res_/ui/mobile/roulette/prefabs/Pf_RouletteMedalGet"},
                 {"download/_res_/ui/mobile/roulette/prefabs/Pf_RouletteText"},
                 {"download/_res_/ui/mobile/roulette/prefabs/Pf_RouletteButton"}});
    // Played by stateDoubleUp. It is loaded here so that processPreLoadWait can hold the tab back
    // until the sound is in.
    SoundAcc::loadSE(SoundSe::se_storyresult_bonus_in);
}

bool HomeScreenRouletteUI::processPreLoadWait() {
    return HomeScreenBaseUI::processPreLoadWait() && _pack.isDone() && SoundAcc::isLoadFinish();
}

void HomeScreenRouletteUI::processLoad() {
    HomeScreenBaseUI::processLoad();
    // The board goes after the wheel, over it; the advert button after the countdown.
    _roulette = _pack.instantiateUI<RouletteUI>(toIndex(Panel::Wheel), _wheelPlace);
    _getMedal = _pack.instantiateUI<RouletteMedalGetUI>(toIndex(Panel::Board), _wheelPlace);
    _text = _pack.instantiateUI<RouletteTextUI>(toIndex(Panel::Countdown), _sidePlace);
    _button = _pack.instantiateUI<RouletteButtonUI>(toIndex(Panel::AdButton), _sidePlace);
    // A missing panel is reported but does not stop the tab, so every use of these four has to
    // test for null.
    if (!_roulette || !_getMedal || !_text || !_button)
        Problems::report("roulette tab: the wheel or a panel round it is not in this build");
}

bool HomeScreenRouletteUI::processLoadWait() {
    // A panel that could not be made counts as ready; otherwise the wait would never end.
    const auto ready = [](const auto& panel) { return !panel || panel->isScriptReady(); };
    return HomeScreenBaseUI::processLoadWait() && ready(_roulette) && ready(_getMedal) && ready(_text) &&
           ready(_button) && _tapScreen->isScriptReady();
}

void HomeScreenRouletteUI::processInitialize() {
    HomeScreenBaseUI::processInitialize();
    if (MobileComSaveData* player = AppSaveDataManager::GetMobileComSaveData())
        player->supplyAdviceFlag(AdviceConditiontypeId::AfterRoulette, true);
    setSceneObjectActive(false);
    setUpdateFlag(UpdateType::Update, true);
}

void HomeScreenRouletteUI::processUpdate() {
    HomeScreenBaseUI::processUpdate();
    _stateCtrl.update();
    // Comes after the state update, so that the wheel's target follows the state reached in this
    // frame.
    placeWheel(FwGameTime::getDeltaTime());
}

// True when nothing needs the space beside the wheel: no panel is up, no offer is open or on its
// way, and no prize is still being counted. _isGetMedalPending keeps the wheel aside until the
// counting is over, even if the prize board has already gone. States other than In and Stay count
// as not alone.
bool HomeScreenRouletteUI::isWheelAlone() const {
    const auto isUp = [](const auto& panel) { return panel && !panel->isEnd(); };
    const bool isSettled = _stateCtrl.checkCurrentState(State::In) || _stateCtrl.checkCurrentState(State::Stay);
    return isSettled && !isUp(_text) && !isUp(_button) && !isUp(_getMedal) && !_rouletteAdWindow &&
           !_isAdWindowRequested && !_isGetMedalPending;
}

void HomeScreenRouletteUI::placeWheel(float seconds) {
    if (!_wheelPlace || !_wheelPlace->rect())
        return;
    RectTransform& place = *_wheelPlace->rect();
    // The place beside the panels is wherever the wheel stood at first, so it has to be read once,
    // before the first move below overwrites it.
    if (!_isBesidePlaceKept) {
        _isBesidePlaceKept = true;
        _wheelBesidePlace = place.getAnchoredPosition();
    }
    // Chosen afresh on each update, so a wheel already on its way turns round from where it is.
    const Vec2 target = isWheelAlone() ? _wheelAlonePlace : _wheelBesidePlace;
    // A quarter of a second or so to cross: the wheel makes way as the board of a prize pops in beside it.
    const float eased = 1 - std::exp(-seconds * 14);
    const Vec2 at = place.getAnchoredPosition();
    // eased is the share of the remaining way covered in this update. At 60 updates a second it is
    // about 0.21, so of 100 units some 79 are left after one update and about 3 after a quarter of
    // a second. Being exponential in time, it gives the same path at other frame rates. Easing
    // alone would never quite arrive, so the last half unit is jumped.
    place.setAnchoredPosition(glm::length(target - at) < 0.5f ? target : at + (target - at) * eased);
}

void HomeScreenRouletteUI::processOnDestroy() {
    const Ref<FwUIInstManager> panels = FwUIInstManager::Instance();
    // The offer window was made through the panel manager, so it needs its own request to go. The
    // manager is tested in case it has gone first.
    if (_rouletteAdWindow && panels)
        panels->destroyRequest(_rouletteAdWindow->getSceneObject());
    _rouletteAdWindow = nullptr;
    HomeScreenBaseUI::processOnDestroy();
}

// Sets the advert permission along with the state; it is given in Stay alone. Moves between steps
// use _stateCtrl.setStep instead and leave the permission as it is.
void HomeScreenRouletteUI::changeState(State state, int step) {
    _stateCtrl.changeState(state, step);
    MobilePopupUtility::SetAppOpenAdAllowed(state == State::Stay);
}

// Coming and going.

void HomeScreenRouletteUI::startIn() {
    const MobileComSaveData* player = AppSaveDataManager::GetMobileComSaveData();
    // An enable time still ahead means the wheel is waiting after a spin. Moving the lesson on
    // here also keeps stateIn from opening the help, since it tests for the same step.
    if (isTutorialStep(TutorialStep::Phase8_4_tips) && player &&
        player->getMedalRouletteEnableTime() > FwDateTimer::Now()) {
        // The lesson's spin has been had already: the lesson goes on to free play.
        TutorialManager::Instance()->setTutorialStep(TutorialStep::Phase8_6_free_play);
        AppHalfFadeMessage::sendMsg_setupRequestOut(CanvasType::FrontMost);
    }
    setSceneObjectActive(true);
    if (_roulette)
        _roulette->startIn();
    changeState(State::In);
    AppHomeLayoutCtrlMessage::sendMsg_DispMedal();
}

// Holds the tab in In until the wheel has settled. It runs on the first entry and again after
// stateChangeEnableRoulette has restarted the wheel. With no wheel it goes on at once.
void HomeScreenRouletteUI::stateIn(int /*step*/) {
    if (_roulette && !_roulette->isStay())
        return;
    if (isTutorialStep(TutorialStep::Phase8_4_tips))
        AppTutorialCtrlMessage::sendMsg_setupTutorialHelpStart(HelpId::TipsMobile_011_ScreenO, true, false);
    changeState(State::Stay);
}

void HomeScreenRouletteUI::startOut() {
    if (_roulette)
        _roulette->startOut();
    if (_mode == Mode::DisableRoulette) {
        // A panel that has already ended is left alone, so that its exit is not started again.
        if (_text && !_text->isEnd())
            _text->startOut();
        if (_button && !_button->isEnd())
            _button->startOut();
    }
    changeState(State::Out);
}

// Only the wheel's exit is waited for; hiding the tab then takes the panels with it.
void HomeScreenRouletteUI::stateOut(int /*step*/) {
    if (_roulette && !_roulette->isEnd())
        return;
    changeState(State::End);
    setSceneObjectActive(false);
}

// The countdown, and the wheel coming back.

void HomeScreenRouletteUI::startDispNextRoulette() {
    if (_text)
        _text->startIn();
    if (_button)
        _button->startIn();
    // startOut tests this mode before it sends the countdown and the advert button away.
    _mode = Mode::DisableRoulette;
}

// Sends the countdown and the advert button away and leaves the rest to stateChangeEnableRoulette,
// which waits for them to end. The effect is asked for after a watched advert and not when
// EnableRoulette arrives.
void HomeScreenRouletteUI::changeEnableRoulette(bool isPlusCountEffect) {
    if (_text)
        _text->startOut();
    if (_button)
        _button->startOut();
    changeState(State::ChangeEnableRoulette);
    _isPlusCountEffect = isPlusCountEffect;
    if (_roulette)
        _roulette->setDoubleUp(false);
}

// Step 0 waits for both panels to end, 1 asks for the "+1" overlay, 2 waits for it and 3 restarts
// the wheel. With the effect the steps run 0, 1, 2, 3; without it they go from 0 straight to 3.
void HomeScreenRouletteUI::stateChangeEnableRoulette(int step) {
    switch (step) {
        case 0:
            if ((_text && !_text->isEnd()) || (_button && !_button->isEnd()))
                return;
            _stateCtrl.setStep(_isPlusCountEffect ? 1 : 3);
            return;
        case 1:
            // Stays off while the overlay plays; the last step turns the buttons on again.
            AppHomeLayoutButtonsMessage::sendMsg_ButtonEnable(false);
            // Set before the request, so that the next update does not ask again and a callback
            // that came at once would not have its step 3 overwritten by this 2.
            _stateCtrl.setStep(2);
            FwUIInstManager::Instance()->startRequest<HomeRoulettePlusCountUI>(
                {PlusCountResource, CanvasType::FrontMost, {this, [this](Ref<HomeRoulettePlusCountUI> overlay) {
                                                                playAnnouncement(overlay, "the \"+1 spin\"", 3);
                                                            }}});
            return;
        case 2: return;
        default:
            if (_roulette)
                _roulette->restartIn();
            changeState(State::In);
            _mode = Mode::DisableRoulette;
            setBackKey();
            AppHomeLayoutButtonsMessage::sendMsg_ButtonEnable(true);
            return;
    }
}

// Plays an overlay that was asked for and moves the current state to nextStep when it closes. what
// is used only in the report. A failed overlay moves on at once as well, or the state would stay
// in its waiting step for good.
void HomeScreenRouletteUI::playAnnouncement(Ref<RouletteAnnounceUI> overlay, std::string_view what, int nextStep) {
    if (!overlay) {
        Problems::report("roulette tab: {} could not be made", what);
        _stateCtrl.setStep(nextStep);
        return;
    }
    // The overlay's object is captured here, since no member keeps it and the callback needs it
    // for the destroy request.
    overlay->startIn({this, [this, nextStep, object = overlay->getSceneObject()] {
                          FwUIInstManager::Instance()->destroyRequest(object);
                          _stateCtrl.setStep(nextStep);
                      }});
}

// Plays the same overlay as stateChangeEnableRoulette but touches neither state nor step, so it
// can run whatever the tab is doing. The closing action uses nothing of the tab and is therefore
// unowned. If the overlay cannot be made, nothing happens.
void HomeScreenRouletteUI::plusCountEffect() {
    FwUIInstManager::Instance()->startRequest<HomeRoulettePlusCountUI>(
        {PlusCountResource, CanvasType::FrontMost, {this, [](Ref<HomeRoulettePlusCountUI> overlay) {
                                                        if (!overlay)
                                                            return;
                                                        overlay->startIn(
                                                            Action::unowned([object = overlay->getSceneObject()] {
                                                                FwUIInstManager::Instance()->destroyRequest(object);
                                                            }));
                                                    }}});
}

// The advert that buys a spin.

void HomeScreenRouletteUI::startAd() {
    // Resumed in onAdvert, which does so before it looks at the result, so a failed advert does
    // not leave the effects paused.
    AdManager::pauseEffects(true);
    // The state comes before the advert is started, because onAdvert sets a step inside ViewAd.
    // Changing the state afterwards could lose a result that came at once.
    changeState(State::ViewAd);
    AdManager::Instance()->startAd(AdId::Roulette, {this, &HomeScreenRouletteUI::onAdvert}, false, true, true);
}

void HomeScreenRouletteUI::onAdvert(AdResult result) {
    AdManager::pauseEffects(false);
    _stateCtrl.setStep(result == AdResult::Success ? 1 : 2);
}

// Step 0 simply waits for onAdvert, which sets 1 for success and 2 for any other result. Success
// adds spins and brings the wheel back through changeEnableRoulette; otherwise the tab returns to
// Stay with the countdown still up.
void HomeScreenRouletteUI::stateViewAd(int step) {
    if (step == 1) {
        // The number added is the advert button's maximum, or 0 if that panel is missing.
        if (MobileComSaveData* player = AppSaveDataManager::GetMobileComSaveData())
            player->addMedalRouletteExecCount(_button ? _button->getCountMax() : 0);
        if (_roulette)
            _roulette->setViewdAd(true);
        changeEnableRoulette(true);
    } else if (step == 2) {
        changeState(State::Stay);
        setBackKey();
    }
}

// The double-up offer and spin.

void HomeScreenRouletteUI::stateAdWindow(int step) {
    if (step == 0) {
        _stateCtrl.setStep(1);
        // The flag covers the time between the request and its answer, and the pointer the time
        // the window is up. Together they keep a second window from being asked for.
        if (!_rouletteAdWindow && !_isAdWindowRequested) {
            _isAdWindowRequested = true;
            FwUIInstManager::Instance()->startRequest<RouletteAdWindowUI>(
                {AdWindowResource, CanvasType::Main, {this, &HomeScreenRouletteUI::onAdWindowMade}});
        }
        return;
    }
    // Switches the wheel to double-up while the window is still open, as soon as its advert has
    // ended in the player's favour. Step 3 has no branch, so this happens once; onAdWindowClosed
    // then leaves the state.
    if (step == 2 && _rouletteAdWindow && _rouletteAdWindow->isEndAd && _rouletteAdWindow->isDoubleUp) {
        if (_roulette)
            _roulette->setDoubleUp(true);
        _stateCtrl.setStep(3);
    }
}

void HomeScreenRouletteUI::onAdWindowMade(Ref<RouletteAdWindowUI> window) {
    _isAdWindowRequested = false;
    if (!window) {
        // Without the offer the prize is simply counted.
        Problems::report("roulette tab: the double-up offer could not be made");
        changeState(State::Stay);
        AppHomeRouletteCtrlMessage::sendMsg_OutGetMedal(true);
        return;
    }
    _rouletteAdWindow = window;
    // Set before the window starts, so that the check in stateAdWindow is already running when the
    // window reports its advert.
    _stateCtrl.setStep(2);
    window->startIn({this, &HomeScreenRouletteUI::onAdWindowClosed});
}

void HomeScreenRouletteUI::onAdWindowClosed() {
    // Read before the window is let go below. A double-up goes on to its own state without sending
    // OutGetMedal; a refusal returns to Stay and ends the prize board by that message.
    const bool isDoubleUp = _rouletteAdWindow && _rouletteAdWindow->isDoubleUp;
    if (isDoubleUp) {
        changeState(State::DoubleUp);
    } else {
        changeState(State::Stay);
        AppHomeRouletteCtrlMessage::sendMsg_OutGetMedal(true);
    }
    if (_rouletteAdWindow)
        FwUIInstManager::Instance()->destroyRequest(_rouletteAdWindow->getSceneObject());
    _rouletteAdWindow = nullptr;
    setBackKey();
}

// Step 0 plays the sound and asks for the overlay, step 1 waits for it, and step 2 starts the
// extra spin. playAnnouncement also sets step 2 when the overlay could not be made, so the spin is
// not lost.
void HomeScreenRouletteUI::stateDoubleUp(int step) {
    if (step == 0) {
        _stateCtrl.setStep(1);
        SoundAcc::playSE(SoundSe::se_storyresult_bonus_in);
        FwUIInstManager::Instance()->startRequest<RouletteDoubleUpUI>(
            {DoubleUpResource, CanvasType::FrontMost, {this, [this](Ref<RouletteDoubleUpUI> overlay) {
                                                           playAnnouncement(overlay, "the double-up chance", 2);
                                                       }}});
        return;
    }
    if (step == 2) {
        if (_roulette) {
            // The same call that a press on the screen makes, so the extra spin does not wait for
            // onTapScreen.
            _roulette->setTapScreen(true);
            _roulette->setStatePushWaiting();
        }
        changeState(State::Stay);
    }
}

// What the wheel and its panels say.

void HomeScreenRouletteUI::onRoulette(AppHomeRouletteCtrlMessage& message) {
    using MsgType = AppHomeRouletteCtrlMessage::MsgType;
    switch (message.msgType) {
        case MsgType::StartGetMedal:
            // Kept for FinishGetMedal, which carries on after the counting and tests the rank
            // there.
            _areaRank = static_cast<int>(message.areaRank);
            // From here on, the next end of a medal count is taken by onMedalRank as the end of
            // this spin.
            _isGetMedalPending = true;
            if (_getMedal)
                _getMedal->startIn(message.areaRank, message.medalNum, message.isOutMedalGetUI);
            break;
        case MsgType::StartGetMedalDoubleUp:
            // _areaRank is left alone here, so the review test in FinishGetMedal goes by the rank
            // of the last StartGetMedal and not by the bonus rank.
            _isGetMedalPending = true;
            if (_getMedal)
                _getMedal->startIn(message.areaRankBonus, message.medalNum, message.isOutMedalGetUI);
            break;
        case MsgType::OutGetMedal:
            if (_getMedal)
                _getMedal->setGetMedalEnd(message.isPlayMedalEffect);
            break;
        case MsgType::FinishGetMedal:
            // Reached from onMedalRank once the medals are counted. The countdown starts only now,
            // so it does not come up while the prize is still being shown.
            if (_roulette)
                _roulette->showPrizeFaces();
            if (_areaRank == 0)
                requestReview();
            startDispNextRoulette();
            AppHomeLayoutButtonsMessage::sendMsg_ButtonEnable(true);
            break;
        case MsgType::RouletteInEnd: startDispNextRoulette(); break;
        case MsgType::EnableRoulette: changeEnableRoulette(false); break;
        case MsgType::StartAd: startAd(); break;
        // The hub says "Spin!" or "Stop!" in this frame, so the touch over the tab is live from the next one's
        // touches on: a press made as soon as the word shows is taken.
        case MsgType::TapScreenIn: _tapScreen->startInLive(); break;
        case MsgType::TapScreenOut: _tapScreen->startOut(); break;
        case MsgType::StartAdWindow:
            // One offer at a time.
            if (!_rouletteAdWindow && !_isAdWindowRequested)
                changeState(State::AdWindow);
            break;
    }
}

void HomeScreenRouletteUI::onMedalRank(AppCmnMedalRankUICtrlMessage& message) {
    // Only the counting of the wheel's own medals ends a spin.
    if (message.state != AppCmnMedalRankUICtrlMessage::State::End || !_isGetMedalPending)
        return;
    // Cleared before the message is sent, so that another End report cannot finish the same spin
    // twice.
    _isGetMedalPending = false;
    AppHomeRouletteCtrlMessage::sendMsg_FinishGetMedal();
}

void HomeScreenRouletteUI::onTutorialCanvas(AppMobileTutorialCanvasCtrlMessage& message) {
    using MsgType = AppMobileTutorialCanvasCtrlMessage::MsgType;
    if (message.prefab != AppMobileTutorialCanvasCtrlMessage::PrefabType::RouletteStart)
        return;
    if (message.msg == MsgType::SetTutorialCanvas) {
        // Read before setTutorialCanvas moves the button, as its place among its siblings would be
        // lost afterwards. The copy is then given that index.
        _tapScreenHierarchyIndex = _tapScreen->getSceneObject()->getHierarchyIndex();
        _tapScreen->setTutorialCanvas();
        _tapScreen->setCopyObjectHierarchyIndex(_tapScreenHierarchyIndex);
    } else if (message.msg == MsgType::RevertTutorialCanvas) {
        _tapScreen->revertParent();
    }
}

void HomeScreenRouletteUI::onTapScreen(uint32_t /*id*/, Ref<ButtonUIBase> /*button*/) {
    // The tab and the touch area must both have settled and the home screen must be taking input.
    // A press made during a change of state is dropped, not kept for later.
    if (!isStay() || !_tapScreen->isStay() || !AppHomeScreenUICtrlMessage::sendMsg_IsInputable())
        return;
    if (_roulette)
        _roulette->setTapScreen(true);
}

void HomeScreenRouletteUI::requestReview() {
    const MobileComSaveData* player = AppSaveDataManager::GetMobileComSaveData();
    // Without save data there is nothing to say that a review was already asked for, so the
    // request goes ahead.
    if (player && player->getIsRequestedReview())
        return;
    if (const Ref<AppReviewUtility> review = AppReviewUtility::Instance())
        review->requestReview();
}

// Asks the footer to take the back key again. Needed wherever an overlay or an advert may have
// held it: after the wheel is restarted, after an advert without success and after the offer
// closes.
void HomeScreenRouletteUI::setBackKey() {
    AppHomeFooterButtonUICtrlMessage::sendMsg_SetBackKey();
}

}  // namespace tide
