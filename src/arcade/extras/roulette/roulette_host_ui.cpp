/*
 * Stands between the player and the roulette's panels, turning messages, taps, pad presses and
 * advert results into calls on them. In a normal spin RouletteInEnd shows the wait, a tap taken
 * between TapScreenIn and TapScreenOut goes to the wheel, StartGetMedal opens the board and
 * StartAdWindow the offer. The answer to the offer leads to a double-up spin or sends the board
 * away. _isBoardOut then stays set until processUpdate finds the board ended and the wheel in
 * Stay.
 */
#include "arcade/extras/roulette/roulette_host_ui.h"

#include "arcade/extras/roulette/roulette_ui.h"
#include "arcade/extras/roulette/roulette_widgets.h"
#include "data/sound/sound_acc.h"
#include "data/tables/home/roulette_tables.h"
#include "engine/core/problems.h"
#include "framework/ui/fw_ui_base.h"
#include "player_data/packs/mobile_com_save_data.h"
#include "player_data/save/app_save_data_manager.h"
#include "services/adverts/ad_manager.h"
#include "ui/buttons/button_ui.h"
#include "ui/ui_input_def.h"

namespace tide {

TIDE_TYPE(RouletteHostUI);

namespace {

// Indexes into the list given to _pack.setup in processPreLoad, so both must keep the same order:
// Stage is 4, the fifth path there.
enum Layout { Wheel, Board, AdButton, Countdown, Stage };

// Gives null, with a report, when the stage, the child or its component is missing; the screen
// carries on without that panel, which is why each use tests it first.
template <class T>
Ref<T> childPanel(const Ref<FwUIBase>& stage, std::string_view path) {
    const Ref<SceneObject> found = stage ? stage->object().find(path) : nullptr;
    const Ref<T> panel = found ? found->getComponent<T>() : nullptr;
    if (!panel)
        Problems::report("The roulette screen has no {}", path);
    return panel;
}

void loadRouletteSound() {
    // The wheel itself asks only for its turning-start click; the rest of what it plays is asked for here, as the
    // home's roulette tab has its screen ask for it.
    SoundAcc::loadSE({SoundSe::se_arcademenu_roulette_rotate, SoundSe::se_arcademenu_roulette_stop,
                      SoundSe::se_tbattlemenu_drumroll, SoundSe::se_system_decide, SoundSe::se_system_cancel});
    SoundAcc::loadSE(RouletteUI::MEDAL_GET_SE_IDS);
    SoundAcc::loadVoice(SoundVoice::vo_arc_roulette_push);
    SoundAcc::loadVoice(RouletteUI::MEDAL_GET_VOICE_IDS);
    SoundAcc::loadVoice(RouletteUI::MEDAL_GET_VOICE_IDS_BONUS);
}

}  // namespace

void RouletteHostUI::processAwake() {
    FwAnimUIBase::processAwake();
    listen(&RouletteHostUI::onRoulette);
}

void RouletteHostUI::processPreLoad() {
    FwAnimUIBase::processPreLoad();
    _pack.setup({{"download/_res_/ui/mobile/roulette/prefabs/Pf_Roulette"},
                 {"download/_res_/ui/mobile/roulette/prefabs/Pf_RouletteMedalGet"},
                 {"download/_res_/ui/mobile/roulette/prefabs/Pf_RouletteButton"},
                 {"download/_res_/ui/mobile/roulette/prefabs/Pf_RouletteText"},
                 {"download/_res_/ui/mobile/roulette/prefabs/Pf_RouletteStage"}});
}

// processLoad instantiates from the pack straight away, so loading is held here until the pack is
// done.
bool RouletteHostUI::processPreLoadWait() {
    return FwAnimUIBase::processPreLoadWait() && _pack.isDone();
}

void RouletteHostUI::processLoad() {
    FwAnimUIBase::processLoad();
    loadRouletteSound();
    const Ref<FwUIBase> stage = _pack.instantiateUI<FwUIBase>(Stage, CanvasType::Main);
    _stage = stage;
    _wheel = _pack.instantiateUI<RouletteUI>(Wheel, CanvasType::Main);
    _countdown = _pack.instantiateUI<RouletteTextUI>(Countdown, CanvasType::Main);
    _adButton = _pack.instantiateUI<RouletteButtonUI>(AdButton, CanvasType::Main);
    _board = _pack.instantiateUI<RouletteMedalGetUI>(Board, CanvasType::Front);
    _tapScreen = childPanel<ButtonUI>(stage, "TapScreen");
    _doubleUp = childPanel<ButtonUI>(stage, "Offer/DoubleUp");
    _skip = childPanel<ButtonUI>(stage, "Offer/Skip");
    _offer = stage ? stage->object().find("Offer") : nullptr;
    // Stays hidden until a StartAdWindow message opens it through showOffer.
    if (_offer)
        _offer->setActive(false);
    // All three share one listener, and onButton tells them apart by comparing references.
    for (const auto& button : {_tapScreen, _doubleUp, _skip}) {
        if (button)
            button->addButtonEventClickListner({this, &RouletteHostUI::onButton});
    }
}

bool RouletteHostUI::processLoadWait() {
    // A panel that is missing counts as ready; otherwise its absence would keep the screen loading
    // forever. The sounds asked for in processLoad are waited for as well.
    const auto ready = [](const auto& panel) { return !panel || panel->isScriptReady(); };
    return FwAnimUIBase::processLoadWait() && ready(_wheel) && ready(_board) && ready(_adButton) && ready(_countdown) &&
           SoundAcc::isLoadFinish();
}

void RouletteHostUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setUpdateFlag(UpdateType::Update, true);
    if (!_wheel)
        Problems::report("The roulette screen has no wheel");
    if (_stage)
        _stage->setSceneObjectActive(false);
}

void RouletteHostUI::startIn() {
    _isShown = true;
    if (_stage)
        _stage->setSceneObjectActive(true);
    if (_tapScreen)
        _tapScreen->startIn();
    if (_wheel) {
        _wheel->setSceneObjectActive(true);
        // The exchange yields false on the first call alone, so the wheel's startIn runs once and
        // later showings use restartIn. startOut leaves _isStarted set for this reason.
        if (!std::exchange(_isStarted, true))
            _wheel->startIn();
        else
            _wheel->restartIn();
    }
}

void RouletteHostUI::startOut() {
    _isShown = false;
    showOffer(false);
    // Goes through showWait rather than stopping the panels directly, so that _isWaitShown is
    // cleared too; left set, it would make the next showWait(true) return early.
    showWait(false);
    _isTapAwaited = false;
    if (_tapScreen)
        _tapScreen->forceEnd();
    if (_wheel)
        _wheel->setSceneObjectActive(false);
    if (_stage)
        _stage->setSceneObjectActive(false);
}

// An open offer or a board that has not ended blocks leaving, as does any wheel state but the two
// resting ones. A missing offer or board blocks nothing, but without a wheel the answer is false.
bool RouletteHostUI::canLeave() const {
    if (!_isShown || !_wheel || (_offer && _offer->isActive()) || (_board && !_board->isEnd()))
        return false;
    const RouletteUI::State state = _wheel->getState();
    return state == RouletteUI::State::PushWaiting || state == RouletteUI::State::Stay;
}

void RouletteHostUI::processUpdate() {
    if (_isShown)
        readPad();
    // Once the board has gone, the wait and the advert spins show again.
    if (_isBoardOut && _board && _board->isEnd() && _wheel && _wheel->getState() == RouletteUI::State::Stay) {
        // Cleared first so that this runs once for each board that leaves, not on every update
        // while the wheel rests.
        _isBoardOut = false;
        _wheel->showPrizeFaces();
        showWait(true);
    }
}

// Returns true for the messages it acts on and false for the rest. TapScreenIn and TapScreenOut
// bracket the time in which onButton and readPad may pass a tap to the wheel.
bool RouletteHostUI::onRoulette(AppHomeRouletteCtrlMessage& message) {
    switch (message.msgType) {
        case AppHomeRouletteCtrlMessage::MsgType::RouletteInEnd: showWait(true); break;
        case AppHomeRouletteCtrlMessage::MsgType::TapScreenIn: _isTapAwaited = true; break;
        case AppHomeRouletteCtrlMessage::MsgType::TapScreenOut: _isTapAwaited = false; break;
        case AppHomeRouletteCtrlMessage::MsgType::StartGetMedal:
            if (_board)
                _board->startIn(message.areaRank, message.medalNum, message.isOutMedalGetUI);
            break;
        // This board is marked as leaving at once, while the board of a normal spin is marked only
        // when its offer is skipped or the double-up advert does not succeed.
        case AppHomeRouletteCtrlMessage::MsgType::StartGetMedalDoubleUp:
            if (_board)
                _board->startIn(message.areaRankBonus, message.medalNum, message.isOutMedalGetUI);
            _isBoardOut = true;
            break;
        case AppHomeRouletteCtrlMessage::MsgType::StartAdWindow: showOffer(true); break;
        case AppHomeRouletteCtrlMessage::MsgType::StartAd:
            AdManager::Instance()->startAd(AdId::Roulette, {this, &RouletteHostUI::onSpinAdvert}, false, true, false);
            break;
        // Sets up a normal spin without an advert: double-up is switched off before the wheel
        // restarts, in case the last spin was one.
        case AppHomeRouletteCtrlMessage::MsgType::EnableRoulette:
            showWait(false);
            if (_wheel) {
                _wheel->setDoubleUp(false);
                _wheel->restartIn();
            }
            break;
        default: return false;
    }
    return true;
}

void RouletteHostUI::onButton(uint32_t, Ref<ButtonUIBase> button) {
    if (button == _tapScreen) {
        // Only a tap that the wheel waits for counts; one in between is lost.
        if (_wheel && _isTapAwaited)
            _wheel->setTapScreen(true);
        return;
    }
    // Either answer closes the offer before anything else, so readPad no longer sends decide and
    // cancel to it while the advert or the board's exit runs.
    showOffer(false);
    if (button == _doubleUp) {
        AdManager::Instance()->startAd(AdId::RouletteBonus, {this, &RouletteHostUI::onDoubleUpAdvert}, false, true,
                                       false);
    } else if (_board) {
        _board->setGetMedalEnd(true);
        _isBoardOut = true;
    }
}

void RouletteHostUI::readPad() {
    // The offer: decide takes the double-up, cancel lets it go, as a touch on either button would.
    if (_offer && _offer->isActive()) {
        // Decide wins if both are pressed in the same update. The button must also be in its stay
        // state, so a press while it is still coming in does nothing.
        const Ref<ButtonUI> pressed = UIInputDef::isDecide() ? _doubleUp : UIInputDef::isCancel() ? _skip : nullptr;
        if (pressed && pressed->isStay()) {
            pressed->playPushSE();
            onButton(pressed->getButtonId(), pressed);
        }
        // Returns even when nothing was pressed, so a decide meant for the offer can't also reach
        // the wheel or the advert button below.
        return;
    }
    if (!UIInputDef::isDecide())
        return;
    // A decide starts and stops the wheel as a tap anywhere does; while the wheel rests it asks for an advert spin.
    if (_isTapAwaited && _wheel)
        _wheel->setTapScreen(true);
    else if (_isWaitShown && _adButton)
        _adButton->push();
}

// Without success the outcome is the same as pressing Skip. With it, _isBoardOut stays clear, so
// the wait does not come back until the double-up's own board has been and gone.
void RouletteHostUI::onDoubleUpAdvert(AdResult result) {
    if (result != AdResult::Success) {
        if (_board)
            _board->setGetMedalEnd(true);
        _isBoardOut = true;
        return;
    }
    // Watched: the board leaves without counting, and the double-up spin starts by itself.
    if (_board)
        _board->setGetMedalEnd(false);
    if (_wheel) {
        _wheel->setDoubleUp(true);
        // Stands in for the player's tap, and is set before the wheel is put into its push-waiting
        // state.
        _wheel->setTapScreen(true);
        _wheel->setStatePushWaiting();
    }
}

void RouletteHostUI::onSpinAdvert(AdResult result) {
    // Nothing was hidden or changed when the advert began, so the wait and its button remain for
    // another try.
    if (result != AdResult::Success)
        return;
    // The spin is counted in the save data before the wheel restarts; without an advert button the
    // maximum passed is 0.
    if (auto* save = AppSaveDataManager::GetMobileComSaveData())
        save->addMedalRouletteExecCount(_adButton ? _adButton->getCountMax() : 0);
    if (_wheel) {
        _wheel->setViewdAd(true);
        showWait(false);
        _wheel->setDoubleUp(false);
        _wheel->restartIn();
    }
}

void RouletteHostUI::showOffer(bool isShown) {
    // The two buttons are children of Offer, so it is made active before they start in.
    if (_offer)
        _offer->setActive(isShown);
    for (const auto& button : {_doubleUp, _skip}) {
        if (!button)
            continue;
        if (isShown)
            button->startIn();
        else
            button->forceEnd();
    }
}

void RouletteHostUI::showWait(bool isShown) {
    // RouletteInEnd and processUpdate can both ask for the wait, and this keeps a repeated request
    // from starting the panels again. readPad reads the same flag to decide whether a press may
    // ask for an advert.
    if (isShown == _isWaitShown)
        return;
    _isWaitShown = isShown;
    if (isShown) {
        if (_countdown)
            _countdown->startIn();
        if (_adButton)
            _adButton->startIn();
    } else {
        if (_countdown)
            _countdown->startOut();
        if (_adButton)
            _adButton->startOut();
    }
}

}  // namespace tide
