/*
 * Offers the player medals for watching an advert, either as relief when medals are short or, in
 * Extend mode, against a countdown that also gains play time. A start method sets the mode, fills
 * the parts and plays the opening; the window then rests until a button, the back key or the
 * countdown sends it to Out. An accepted offer goes on to PlayAd, a declined one closes or hands
 * over by message. The advert's result lands in a shared success flag, which decides between the
 * payout steps and a fresh offer. Results, messages and clips arrive at different times, so most
 * steps wait in a state.
 */
#include "services/adverts/ad_window_ui.h"

#include "data/sound/sound_acc.h"
#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_mobile.h"
#include "engine/core/global.h"
#include "engine/ui/image.h"
#include "framework/input/fw_input_manager.h"
#include "framework/input/fw_touch_manager.h"
#include "framework/media/render/animation/fw_playable_animator.h"
#include "framework/media/text/fw_text_ui_base.h"
#include "framework/script/fw_game_time.h"
#include "framework/ui/fw_panel_states.h"
#include "framework/ui/fw_ui_button.h"
#include "messages/home/home_layout_messages.h"
#include "messages/home/roulette_messages.h"
#include "messages/hud/flow_messages.h"
#include "messages/hud/medal_messages.h"
#include "messages/hud/mission_messages.h"
#include "messages/hud/rod_select_messages.h"
#include "messages/hud/seat_messages.h"
#include "messages/hud/stage_overlay_messages.h"
#include "messages/system/advert_messages.h"
#include "messages/system/application_messages.h"
#include "messages/ui/overlay_messages.h"
#include "services/adverts/ad_manager.h"
#include "ui/buttons/button_ui.h"
#include "ui/ui_def.h"

namespace tide {

TIDE_TYPE(AdWindowTitleUI);
TIDE_TYPE(AdWindowSubtitleUI);
TIDE_TYPE(AdWindowMedalUI);
TIDE_TYPE(AdWindowMedalEffect);
TIDE_TYPE(AdWindowGaugeUI);
TIDE_TYPE(AdWindowUI);

namespace {

// Kept in a global rather than in the window, so the static isSuccessAd and takeSuccessAd can read
// it without an instance.
struct SharedSuccess {
    bool isSuccessAd = false;
};

bool& successAd() {
    return global<SharedSuccess>().isSuccessAd;
}

const std::array AdWindowVoices{SoundVoice::vo_arc_fish_timeelapsed_maborosi_002, SoundVoice::vo_arc_fish_stmedal_zero,
                                SoundVoice::vo_arc_fish_timeelapsed_monster_002};

}  // namespace

// True only while a finger is down on a button that is shown and enabled; a missing button counts
// as not held. The countdown uses this to stand still, so an offer cannot run out under the finger
// that is accepting it.
bool isOfferHeld(const Ref<ButtonUI>& watchButton) {
    return watchButton && watchButton->isSceneObjectActive() && watchButton->isEnable() && watchButton->isPressed();
}

// Zero and negative values both give the closing words, so a number below 1 is never shown.
std::string offerClosingWords(int secondsLeft) {
    return secondsLeft > 0 ? localText("Ui_Offer_ClosesIn", secondsLeft) : localText("Ui_Offer_Closing");
}

// The window's text parts.

void AdWindowTextPartUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields("_textUIs", _textUIs);
}

void AdWindowTextPartUI::processAwake() {
    FwAnimUIBase::processAwake();
    registerStateAfterClip(*this, _stateCtrl, State::In, State::Stay);
    _stateCtrl.registerState(State::Stay, {this, [] {}});
    registerStateAfterClipThenHide(*this, _stateCtrl, State::Out, State::End);
    _stateCtrl.registerState(State::End, {this, [] {}});
}

bool AdWindowTextPartUI::processLoadWait() {
    // Empty slots of _textUIs count as ready, so a part with one text does not wait forever for a
    // second.
    return FwAnimUIBase::processLoadWait() &&
           std::ranges::all_of(_textUIs, [](const auto& text) { return !text || text->isScriptReady(); });
}

void AdWindowTextPartUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setUpdateFlag(UpdateType::Update, true);
    // Hidden from the start; show is what brings the part up.
    setSceneObjectActive(false);
}

void AdWindowTextPartUI::processUpdate() {
    _stateCtrl.update();
}

void AdWindowTextPartUI::show(std::string text) {
    setSceneObjectActive(true);
    _text = std::move(text);
    setText(_text);
    playAnimation(0);
    _stateCtrl.changeState(State::In);
}

// A part at End is already hidden, so a further call leaves it alone instead of playing the
// closing clip on it again.
void AdWindowTextPartUI::startOut() {
    if (_stateCtrl.checkCurrentState(State::End))
        return;
    playAnimation(1);
    _stateCtrl.changeState(State::Out);
}

void AdWindowTextPartUI::setText(std::string_view text) {
    // Only the first slot takes the text; the others keep what they have.
    if (_textUIs[0])
        _textUIs[0]->setText(text);
}

void AdWindowTitleUI::startIn(AdWindowMode mode) {
    show(localText(mode == AdWindowMode::Extend ? TextGameMobile::Mobile_ExtendTime_Content
                                                : TextGameMobile::Mobile_Relief_Title));
}

void AdWindowSubtitleUI::startIn(AdWindowMode mode) {
    show(localText(mode == AdWindowMode::Extend ? TextGameMobile::Mobile_ExtendTime_SubTitle_MedalPresent
                                                : TextGameMobile::Mobile_Relief_SubTitle));
}

void AdWindowMedalEffect::processAwake() {
    FwAnimUIBase::processAwake();
    registerStateAfterClip(*this, _stateCtrl, State::In, State::End);
    _stateCtrl.registerState(State::End, {this, [] {}});
    _stateCtrl.registerState(State::Stay, {this, [] {}});
}

bool AdWindowMedalEffect::processLoadWait() {
    // Holds the part back until the sounds are loaded as well, since its clip starts together with
    // a sound effect in the payout.
    return FwAnimUIBase::processLoadWait() && SoundAcc::isLoadFinish();
}

void AdWindowMedalEffect::processInitialize() {
    FwAnimUIBase::processInitialize();
    forceResumePause();
    setUpdateFlag(UpdateType::Update, true);
}

void AdWindowMedalEffect::processUpdate() {
    _stateCtrl.update();
}

void AdWindowMedalEffect::startIn() {
    playAnimation(0);
    _stateCtrl.changeState(State::In);
}

void AdWindowGaugeUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields("_gaugeImage", _gaugeImage);
}

void AdWindowGaugeUI::processAwake() {
    FwAnimUIBase::processAwake();
    // Written out by hand because leaving In also has to start the looping clip; the Out state
    // below uses the shared helper.
    _stateCtrl.registerState(State::In, {this, [this] {
                                             if (isPlayingAnimation())
                                                 return;
                                             playAnimation(AnimId::Loop);
                                             _stateCtrl.changeState(State::Update);
                                         }});
    _stateCtrl.registerState(State::Update, {this, [] {}});
    registerStateAfterClipThenHide(*this, _stateCtrl, State::Out, State::End);
    _stateCtrl.registerState(State::End, {this, [] {}});
    listen(&AdWindowGaugeUI::onRouletteGauge);
}

void AdWindowGaugeUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setUpdateFlag(UpdateType::Update, true);
    setSceneObjectActive(false);
}

void AdWindowGaugeUI::processUpdate() {
    _stateCtrl.update();
}

void AdWindowGaugeUI::onRouletteGauge(AppRouletteGaugeCtrlMessage&) {}

void AdWindowGaugeUI::startIn() {
    setSceneObjectActive(true);
    playAnimation(AnimId::In);
    _stateCtrl.changeState(State::In);
    // The ring starts full and is drained by AdWindowUI::stateStayExtend, which sets a new rate on
    // each update of the countdown.
    setGaugeRate(1);
}

void AdWindowGaugeUI::startOut() {
    if (_stateCtrl.checkCurrentState(State::End))
        return;
    playAnimation(AnimId::Out);
    _stateCtrl.changeState(State::Out);
}

void AdWindowGaugeUI::setGaugeRate(float rate) {
    // The clamp keeps a rate outside 0 to 1 from reaching the image, for example a rest time
    // slightly below zero on the last update.
    if (_gaugeImage)
        _gaugeImage->fillAmount = std::clamp(rate, 0.f, 1.f);
}

// The window.

bool AdWindowUI::isSuccessAd() {
    return successAd();
}

// Reads the flag and clears it in one step, so one watched advert can be claimed once. Taking it
// before FinishPlayAd reaches the window would make onAdWindowMessage see a failure and offer the
// advert again.
bool AdWindowUI::takeSuccessAd() {
    return std::exchange(successAd(), false);
}

void AdWindowUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    // The parts listed as required are used without a null check throughout the window.
    // _textTimeLeft is not among them, which is why each use of it is checked.
    fields.required("_buttonEnd", _buttonEnd)
        .required("_buttonGet", _buttonGet)
        .required("_titleUI", _titleUI)
        .required("_subtitleUI", _subtitleUI)
        .required("_medalUI", _medalUI)
        .required("_medalEffect", _medalEffect)
        .required("_buttonGetGauge", _buttonGetGauge)
        .required("_animButtonGetGauge", _animButtonGetGauge)
        .required("_gauge", _gauge)
        .required("_buttonSkip", _buttonSkip)
        .required("_animSkip", _animSkip)
        .required("_textExtend", _textExtend)
        .required("_animTextEntend", _animTextEntend);
    fields("_textTimeLeft", _textTimeLeft);
}

void AdWindowUI::processAwake() {
    FwAnimUIBase::processAwake();
    // The state controller passes a step number to its handlers. This wraps the handlers that have
    // no use for it; stateAddMedal alone is registered with its step.
    const auto plain = [this](void (AdWindowUI::*method)()) {
        return Callback<void(int)>(this, [this, method](int) { (this->*method)(); });
    };
    _stateCtrl.registerState(State::In, plain(&AdWindowUI::stateIn));
    _stateCtrl.registerState(State::Stay, {this, [](int) {}});
    _stateCtrl.registerState(State::Out, plain(&AdWindowUI::stateOut));
    _stateCtrl.registerState(State::End, plain(&AdWindowUI::stateEnd));
    _stateCtrl.registerState(State::SkipWait, plain(&AdWindowUI::stateSkipWait));
    _stateCtrl.registerState(State::AddMedal, {this, &AdWindowUI::stateAddMedal});
    _stateCtrl.registerState(State::PlayAd, plain(&AdWindowUI::statePlayAd));
    _stateCtrl.registerState(State::LoadingAdUIOutWait, plain(&AdWindowUI::stateLoadingAdUIOutWait));
    _stateCtrl.registerState(State::RodUIWait, plain(&AdWindowUI::stateRodUIWait));
    _stateCtrl.registerState(State::StayExtend, plain(&AdWindowUI::stateStayExtend));
    listen(&AdWindowUI::onAdWindowMessage);
    listen(&AdWindowUI::onHomeLayout);
    listen(&AdWindowUI::onRodSelect);
    listen(&AdWindowUI::onApplicationState);
}

void AdWindowUI::processLoad() {
    FwAnimUIBase::processLoad();
    // The position in this array is the id that reaches onButton, which casts it to ButtonId. The
    // order here and the values of that enum have to agree.
    const std::array<Ref<ButtonUI>, 3> buttons{_buttonEnd, _buttonGet, _buttonGetGauge};
    listenButtonClicksByIndex(buttons, {this, &AdWindowUI::onButton});
    // The skip button has its own handler, which receives every button event and picks out the
    // click itself.
    _buttonSkip->setButton({this, &AdWindowUI::onSkip}, static_cast<uint32_t>(ButtonId::Skip));
    SoundAcc::loadVoice(AdWindowVoices);
    SoundAcc::loadSE(SoundSe::se_arcademenu_roulette_get002);
}

bool AdWindowUI::processLoadWait() {
    return FwAnimUIBase::processLoadWait() && SoundAcc::isLoadFinish();
}

void AdWindowUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setUpdateFlag(UpdateType::Update, true);
    setSceneObjectActive(false);
}

// Passes the call on to the buttons, text parts, gauge and animators, so that the window as a
// whole keeps moving while the game is paused. A new animated part has to be added here or it will
// freeze during the offer. The return value is the window's own; the answers of the parts are not
// used.
bool AdWindowUI::forceResumePause() {
    const bool resumed = FwAnimUIBase::forceResumePause();
    for (const Ref<ButtonUI>& button : {_buttonEnd, _buttonGet, _buttonGetGauge})
        button->forceResumePause();
    _buttonSkip->forceResumePause();
    _titleUI->forceResumePause();
    _subtitleUI->forceResumePause();
    _medalUI->forceResumePause();
    _medalEffect->forceResumePause();
    _gauge->forceResumePause();
    for (const Ref<FwPlayableAnimator>& animator : {_animButtonGetGauge, _animSkip, _animTextEntend})
        animator->forceResumePause();
    return resumed;
}

bool AdWindowUI::isStay() const {
    return _stateCtrl.checkCurrentState(State::Stay) || _stateCtrl.checkCurrentState(State::StayExtend);
}

void AdWindowUI::processUpdate() {
    _stateCtrl.update();
    // Runs after the state update, so a touch in the very frame in which In gives way to Stay no
    // longer counts as a skip.
    checkSkip();
}

// Picks the handler by _mode, so the mode has to be set before this is called.
void AdWindowUI::setBackKey() {
    FwInputManager::Instance()->setOnAndroidBackKeyPressedListener(
        _mode == Mode::Extend ? Action(this, &AdWindowUI::onBackExtend) : Action(this, &AdWindowUI::onBackRelief));
}

// Opens the relief offer. In play it first sends the rod selection, mission progress, stage timer
// and game end popup away and waits in RodUIWait; elsewhere it dims the screen and opens at once.
// What is hidden here is brought back in the last step of stateAddMedal, so the two lists belong
// together.
void AdWindowUI::reliefStartIn(Scene scene) {
    _mode = Mode::Relief;
    setBackKey();
    setSceneObjectActive(true);
    _scene = scene;
    fill();
    playAnimation(WindowAnimId::In);
    _adType = AdId::MedalCharge;
    if (isInPlay()) {
        AppRodSelectUICtrlMessage(0, AppRodSelectUICtrlMessage::CtrlType::HideUIForAdWindow).send();
        AppMissionProgressUIMessage::sendMsg_setupRequestOut();
        AppStageTimerUICtrlMessage::sendMsg_setupOut();
        AppOpenGameEndPopupMessage::sendMsg_setupHide();
        SoundAcc::playVoice(SoundVoice::vo_arc_fish_timeelapsed_monster_002);
        _stateCtrl.changeState(State::RodUIWait);
    } else {
        AppHalfFadeMessage::sendMsg_setupRequestIn(CanvasType::FrontMost);
        SoundAcc::playVoice(SoundVoice::vo_arc_fish_stmedal_zero);
        _stateCtrl.changeState(State::In);
    }
    AdManager::SendApplicationLogShowCMPopup(_adType);
}

// Opens the offer to go on playing. The advert's row depends on the stage, and has to be chosen
// before the log call at the end, which reports it.
void AdWindowUI::extendStartIn(bool isTreasureStage) {
    _mode = Mode::Extend;
    _scene = Scene::Ingame;
    setBackKey();
    setSceneObjectActive(true);
    fill();
    playAnimation(WindowAnimId::In);
    _stateCtrl.changeState(State::In);
    _adType = isTreasureStage ? AdId::TreasureExtend : AdId::Reward00;
    AppPlayerUICtrlMessage(0, AppPlayerUICtrlMessage::CtrlType::HideUI).send();
    AppOpenGameEndPopupMessage::sendMsg_setupHide();
    AdManager::SendApplicationLogShowCMPopup(_adType);
}

// Sets texts, buttons and timers for the current mode. It runs at each opening and again from
// offerAgain, so a repeated Extend offer gets its whole countdown back. Extend shows the gauge
// button alone, with the skip button held back until _timerSkip ends; Relief shows the two plain
// buttons and has no countdown.
void AdWindowUI::fill() {
    // Until a watch button is pressed, leaving the window counts as declining.
    _isAd = false;
    if (_mode == Mode::Extend) {
        _titleUI->startIn(_mode);
        _subtitleUI->startIn(_mode);
        _medalUI->startIn(std::to_string(_extendMedalNum));
        _medalEffect->setSceneObjectActive(true);
        _buttonEnd->setButtonName(localText(TextGameMobile::Mobile_ExtendTime_ButtonEnd));
        _buttonGet->setButtonName(localText(TextGameMobile::Mobile_ExtendTime_ButtonExtend));
        _buttonGetGauge->setButtonName(localText(TextGameMobile::Mobile_ExtendTime_ButtonExtend));
        _buttonGetGauge->setSceneObjectActive(true);
        _buttonGetGauge->startIn(0, true);
        _animSkip->setSceneObjectActive(false);
        _buttonSkip->setSceneObjectActive(false);
        showSecondsLeft(static_cast<int>(_timeExtend));
        _gauge->startIn();
        _timerExtend.initTimer(_timeExtend);
        _timerSkip.initTimer(_timeSkip);
        _buttonGet->setSceneObjectActive(false);
        _buttonEnd->setSceneObjectActive(false);
    } else if (_mode == Mode::Relief) {
        _titleUI->startIn(_mode);
        _subtitleUI->startIn(_mode);
        _medalUI->startIn(std::to_string(_reliefMedalNum));
        _medalEffect->setSceneObjectActive(true);
        _buttonEnd->setButtonName(localText(isInPlay() ? TextGameMobile::Mobile_Relief_ButtonEnd
                                                       : TextGameMobile::Mobile_Relief_ButtonEnd_Home));
        _buttonGet->setButtonName(localText(TextGameMobile::Mobile_Relief_ButtonGet));
        for (const Ref<ButtonUI>& button : {_buttonGet, _buttonEnd}) {
            button->setSceneObjectActive(true);
            button->startIn(0, true);
        }
        _buttonGetGauge->setSceneObjectActive(false);
        _buttonSkip->setSceneObjectActive(false);
        _animSkip->setSceneObjectActive(false);
        if (_textTimeLeft)
            _textTimeLeft->setText("");
    }
}

void AdWindowUI::showSecondsLeft(int seconds) {
    // Remembered so that stateStayExtend can tell when the number has to change.
    _shownSeconds = seconds;
    _textExtend->setText(std::to_string(seconds));
    // The ring alone reads as a gauge: the words say that the play goes on to its result by itself.
    if (_textTimeLeft)
        _textTimeLeft->setText(seconds > 0 ? localText("Ui_ExtendTime_TimeLeft", seconds) : "");
}

// The order matters: the pause stops the script kinds it is given, and the window then releases
// itself and its parts. The other way round it would be stopped along with the game.
void AdWindowUI::pauseForAdvert() {
    FwGameTime::pauseGame(UIDef::PAUSEMENU_SCRIPT_KINDS);
    forceResumePause();
}

// May be called more than once for one advert, from onAdResult and again from the payout; the
// check keeps a game that already runs from being resumed a second time.
void AdWindowUI::resumeAfterAdvert() {
    if (FwGameTime::isPause())
        FwGameTime::resumeGame();
    AdManager::pauseEffects(false);
}

// The game is paused only once the rod selection has reported that it is out, since a pause before
// that could stop it halfway. The flag is then cleared, so the next opening waits for a report of
// its own.
void AdWindowUI::stateRodUIWait() {
    if (!_isRodUIOutEnd)
        return;
    pauseForAdvert();
    _stateCtrl.changeState(State::In);
    _isRodUIOutEnd = false;
}

void AdWindowUI::playGaugeButton() {
    _animButtonGetGauge->play(0);
}

// Waits for the opening clip, then lets the offer be answered. A touch during the clip leaves
// through checkSkip and SkipWait instead, and does not pass through here.
void AdWindowUI::stateIn() {
    if (isPlayingAnimation())
        return;
    if (_mode == Mode::Extend) {
        _stateCtrl.changeState(State::StayExtend);
        playGaugeButton();
    } else {
        _stateCtrl.changeState(State::Stay);
    }
    successAd() = false;
    _isAdEnd = false;
}

// One update of the countdown. While the application sleeps or the watch button is held it returns
// before either timer moves, so neither the skip button nor the end of time comes any nearer.
void AdWindowUI::stateStayExtend() {
    if (_isPauseTimer || isOfferHeld(_buttonGetGauge))
        return;
    // The first test makes this happen once: on the update that ends the timer the skip button
    // appears, and from then on the timer counts as ended and is not updated again.
    if (!_timerSkip.isTimerEnd() && _timerSkip.update()) {
        _animSkip->setSceneObjectActive(true);
        _animSkip->play(static_cast<int>(SkipAnimId::In));
        _buttonSkip->setSceneObjectActive(true);
    }
    _timerExtend.update();
    const int seconds = static_cast<int>(_timerExtend.getRestTime());
    // The cast drops the fraction, and the added 1 rounds up, so a number stays up for its whole
    // second. With 4.3 seconds left, 4 + 1 gives 5; at 3.9 it is 3 + 1, which differs from the 5
    // on show, so 4 appears and the text clip plays. The end is left out here because the block
    // below shows 0.
    if (seconds + 1 != _shownSeconds && !_timerExtend.isTimerEnd()) {
        showSecondsLeft(seconds + 1);
        _animTextEntend->play(0);
    }
    // The share of time left: 7.5 seconds of a 10 second countdown would fill the ring to 0.75.
    _gauge->setGaugeRate(_timerExtend.getRestTime() / _timeExtend);
    if (_timerExtend.isTimerEnd()) {
        showSecondsLeft(0);
        _animTextEntend->play(0);
        // Running out of time takes the same way out as the skip button and ends as a declined
        // offer.
        skipOut();
    }
}

// The finger that cut the opening short is still down. Waiting for it to lift keeps that touch
// from also pressing a button that has just come up under it.
void AdWindowUI::stateSkipWait() {
    if (FwTouchManager::Instance()->isTouched())
        return;
    if (_mode == Mode::Relief) {
        _stateCtrl.changeState(State::Stay);
    } else {
        _stateCtrl.changeState(State::StayExtend);
        playGaugeButton();
    }
}

void AdWindowUI::stateOut() {
    // Only a declined offer has started the closing clip by now. An accepted one has no clip to
    // wait for here, as statePlayAd starts it.
    if (!_isAd && isPlayingAnimation())
        return;
    if (_isAd) {
        _stateCtrl.changeState(State::PlayAd);
    } else if (_mode == Mode::Extend) {
        AppAdWindowUIMessage(AppAdWindowUIMessage::MsgType::ExtendGameEnd).send();
        _stateCtrl.changeState(State::End);
    } else if (!isInPlay()) {
        _stateCtrl.changeState(State::End);
        AppHomeFooterButtonUICtrlMessage::sendMsg_SetBackKey();
    } else {
        // A declined relief in play is handed over by message and the pause set in stateRodUIWait
        // is lifted. The window rests in Stay here and does not hide itself.
        AppAdWindowUIMessage(AppAdWindowUIMessage::MsgType::ReliefGameEnd).send();
        resumeAfterAdvert();
        _stateCtrl.changeState(State::Stay);
    }
}

// Starts the advert once the decide sound has finished; holding the effects earlier would cut that
// sound off.
void AdWindowUI::statePlayAd() {
    if (SoundAcc::isPlayingSE(SoundSe::se_system_decide))
        return;
    pauseForAdvert();
    AdManager::pauseEffects(true);
    // Changed before startAd, because the answer can come inside that call, and offerAgain then
    // has to have the last word on the state.
    _stateCtrl.changeState(State::Stay);
    playAnimation(WindowAnimId::AllOut);
    // The player may have accepted before the skip button ever appeared, and then there is nothing
    // to play out.
    if (_animSkip->object().isActive())
        _animSkip->play(static_cast<int>(SkipAnimId::Out));
    if (_mode == Mode::Extend)
        _gauge->startOut();

    _wasRefused = false;
    // Set only around the call, so onAdResult can tell an answer given inside startAd from one
    // that follows a played advert.
    _isStartingAd = true;
    // Without a manager the window answers itself with Failed, which takes the same path as a
    // refused advert.
    if (const Ref<AdManager> adverts = AdManager::Instance())
        adverts->startAd(_adType, {this, &AdWindowUI::onAdResult}, true, true, true);
    else
        onAdResult(AdResult::Failed);
    _isStartingAd = false;
    // A refused advert answers at once and plays nothing, so no end of play follows: offer it again now.
    if (_wasRefused)
        offerAgain();
}

// Lifts the pause before looking at the result, so the game goes on whatever the answer is. None
// is no answer and leaves the flags as they were. The window is not moved on from here: after a
// played advert that is left to FinishPlayAd, and after a refusal to statePlayAd.
void AdWindowUI::onAdResult(AdResult result) {
    resumeAfterAdvert();
    if (result == AdResult::None)
        return;
    _isAdEnd = true;
    successAd() = result == AdResult::Success;
    if (_isStartingAd)
        _wasRefused = true;
}

// Used at home, where the offer comes back over a dimmed screen. The dimming waits until the
// advert's loading screen has gone; with no manager there is nothing to wait for.
void AdWindowUI::stateLoadingAdUIOutWait() {
    const Ref<AdManager> adverts = AdManager::Instance();
    if (adverts && !adverts->isLoadingAdUIEnd())
        return;
    AppHalfFadeMessage::sendMsg_setupRequestIn(CanvasType::FrontMost);
    _stateCtrl.changeState(State::Stay);
}

// Pays the medals in steps: resume the game, pay once the clip has ended, wait for the counter,
// then close. A step that returns or breaks without nextStep is entered again on the next update,
// so each step that sends something moves on in the same pass and sends it once.
void AdWindowUI::stateAddMedal(int step) {
    const int medals = _mode == Mode::Extend ? _extendMedalNum : _reliefMedalNum;
    switch (step) {
        case AddMedalResume:
            resumeAfterAdvert();
            if (!isInPlay())
                AppHalfFadeMessage::sendMsg_setupRequestOut(CanvasType::FrontMost);
            _stateCtrl.nextStep();
            break;
        case AddMedalPay:
            // The window's closing clip may still be running; the payout waits for it.
            if (isPlayingAnimation())
                return;
            // Extend goes out ahead of AdEnd, so the added play time is announced before the
            // medals. The same amount is then sent to the medal counter, whose count-up ends the
            // next step.
            if (_mode == Mode::Extend)
                AppAdWindowUIMessage(AppAdWindowUIMessage::MsgType::Extend).send();
            AppAdWindowUIMessage(AppAdWindowUIMessage::MsgType::AdEnd, medals).send();
            AppCmnMedalRankUICtrlMessage(AppCmnMedalRankUICtrlMessage::UpdateType::Get, medals).send();
            _medalEffect->startIn();
            SoundAcc::playSE(SoundSe::se_arcademenu_roulette_get002);
            _stateCtrl.nextStep();
            break;
        case AddMedalCounting: break;  // The medal counter's EndAddMedal moves on.
        default:
            _medalUI->startOut();
            _stateCtrl.changeState(State::End);
            if (_mode == Mode::Relief) {
                // At home only the footer's back key has to be given back. In play the parts
                // hidden by reliefStartIn return, along with the back key of the game end popup.
                if (!isInPlay()) {
                    AppHomeFooterButtonUICtrlMessage::sendMsg_SetBackKey();
                } else {
                    AppOpenGameEndPopupMessage::sendMsg_setBackKey();
                    AppRodSelectUICtrlMessage(0, AppRodSelectUICtrlMessage::CtrlType::ShowUI).send();
                    AppMissionProgressUIMessage::sendMsg_setupRequestIn();
                    AppStageTimerUICtrlMessage(AppStageTimerUICtrlMessage::CtrlType::In).send();
                    AppOpenGameEndPopupMessage(AppOpenGameEndPopupMessage::State::StartUI).send();
                }
                AppAdWindowUIMessage(AppAdWindowUIMessage::MsgType::EndMedalEffectRelief).send();
            } else {
                AppOpenGameEndPopupMessage(AppOpenGameEndPopupMessage::State::StartUI).send();
                AppAdWindowUIMessage(AppAdWindowUIMessage::MsgType::EndMedalEffectExtend).send();
            }
            break;
    }
}

// Sends the remaining parts out, hides the window and goes to Idle, so this runs once for each
// closing.
void AdWindowUI::stateEnd() {
    _titleUI->startOut();
    _subtitleUI->startOut();
    if (_mode == Mode::Extend)
        _medalUI->startOut();
    setSceneObjectActive(false);
    _stateCtrl.changeState(State::Idle);
}

void AdWindowUI::startAddMedal() {
    _stateCtrl.changeState(State::AddMedal);
}

void AdWindowUI::startOut() {
    _stateCtrl.changeState(State::Out);
}

// Acts only in Stay or StayExtend. The first press changes the state to Out, so a second tap, or
// another button pressed with it, is ignored.
void AdWindowUI::onButton(uint32_t id, Ref<ButtonUIBase>) {
    if (!isStay())
        return;
    switch (static_cast<ButtonId>(id)) {
        case ButtonId::End:
            playAnimation(WindowAnimId::AllOut);
            _isAd = false;
            _stateCtrl.changeState(State::Out);
            if (!isInPlay())
                AppHalfFadeMessage::sendMsg_setupRequestOut(CanvasType::FrontMost);
            break;
        case ButtonId::Get:
        case ButtonId::GetGauge:
            // No closing clip is started here, unlike for End: stateOut sees _isAd and goes
            // straight to PlayAd, which plays it.
            _isAd = true;
            _stateCtrl.changeState(State::Out);
            AdManager::SendApplicationLogClickCMPopup(_adType);
            break;
        default: break;
    }
}

void AdWindowUI::onSkip(FwUIButtonEvent event, uint32_t) {
    if (event == FwUIButtonEvent::Click && isStay())
        skipOut();
}

// Shared by the skip button and the end of the countdown. With _isAd false, stateOut waits for the
// clip and then reports ExtendGameEnd.
void AdWindowUI::skipOut() {
    playAnimation(WindowAnimId::AllOut);
    _animSkip->play(static_cast<int>(SkipAnimId::Out));
    _gauge->startOut();
    _isAd = false;
    _stateCtrl.changeState(State::Out);
}

// Declines the relief offer as the End button does, with the dimming taken away at home.
void AdWindowUI::onBackRelief() {
    playAnimation(WindowAnimId::AllOut);
    _isAd = false;
    _stateCtrl.changeState(State::Out);
    if (!isInPlay())
        AppHalfFadeMessage::sendMsg_setupRequestOut(CanvasType::FrontMost);
}

void AdWindowUI::onBackExtend() {
    playAnimation(WindowAnimId::AllOut);
    // The back key works before the skip button has appeared, so its animator may be inactive.
    if (_animSkip->object().isActive())
        _animSkip->play(static_cast<int>(SkipAnimId::Out));
    _gauge->startOut();
    _isAd = false;
    _stateCtrl.changeState(State::Out);
}

// Puts the offer back after an advert that failed or was refused. Relief at home goes through
// LoadingAdUIOutWait; the other cases can be answered again at once. The back key is set anew
// along with the contents.
void AdWindowUI::offerAgain() {
    if (_mode == Mode::Relief && !isInPlay()) {
        _stateCtrl.changeState(State::LoadingAdUIOutWait);
    } else if (_mode == Mode::Extend) {
        _stateCtrl.changeState(State::StayExtend);
        playGaugeButton();
    } else {
        _stateCtrl.changeState(State::Stay);
    }
    playAnimation(WindowAnimId::In, 1);
    fill();
    setBackKey();
}

void AdWindowUI::onAdWindowMessage(AppAdWindowUIMessage& message) {
    // A hidden window has no advert of its own under way and ignores these messages.
    if (!object().isActive())
        return;
    using MsgType = AppAdWindowUIMessage::MsgType;
    if (message.msgType == MsgType::StartPlayAd) {
        // Jumps to the end of the closing clip, so the window is fully out once the advert starts.
        stopAnimationLastFrame();
    } else if (message.msgType == MsgType::FinishPlayAd) {
        // Relies on onAdResult having stored the result before this message arrives.
        if (successAd())
            playAnimation(WindowAnimId::Out, 1);
        else
            offerAgain();
    }
}

void AdWindowUI::onHomeLayout(AppHomeLayoutCtrlMessage& message) {
    // The counter reports the end of each of its count-ups, a catch's prize landing on it among them. Only the count
    // of the advert's own medals, in the step that waits for it, moves the window on: a prize that lands while the
    // window is still going would otherwise pass over the step that pays the medals and gives the play its time, and
    // leave the play waiting at "Time 0" for an answer that never comes.
    if (message.msgType == AppHomeLayoutCtrlMessage::MsgType::EndAddMedal &&
        _stateCtrl.checkCurrentState(State::AddMedal) && _stateCtrl.getStateStep() == AddMedalCounting)
        _stateCtrl.nextStep();
}

void AdWindowUI::onRodSelect(AppRodSelectUICtrlMessage& message) {
    // Kept as a flag because the message can arrive between two updates; stateRodUIWait picks it
    // up and clears it.
    if (message.ctrlType == AppRodSelectUICtrlMessage::CtrlType::RodOutEnd)
        _isRodUIOutEnd = true;
}

void AdWindowUI::onApplicationState(AppMobileApplicationStateMessage& message) {
    if (!_stateCtrl.checkCurrentState(State::StayExtend))
        return;
    using MsgType = AppMobileApplicationStateMessage::MsgType;
    // While asleep, both the countdown and the clip of the number stand still, so the time away
    // does not use up the offer. Outside StayExtend no countdown runs, and the messages are
    // ignored.
    if (message.msgType == MsgType::StartSleep) {
        _isPauseTimer = true;
        _animTextEntend->setAnimSpeed(0);
    } else if (message.msgType == MsgType::RecoverySleep) {
        _isPauseTimer = false;
        _animTextEntend->setAnimSpeed(1);
    }
}

// A touch during the opening brings the window to its finished look at once: the text parts are
// made active and the opening clip is set to its last frame. It goes to SkipWait and not to Stay,
// because the finger is still on the screen.
void AdWindowUI::checkSkip() {
    if (!_stateCtrl.checkCurrentState(State::In) || !FwTouchManager::Instance()->isTouched())
        return;
    stopAnimationLastFrame();
    _titleUI->setSceneObjectActive(true);
    _subtitleUI->setSceneObjectActive(true);
    _medalUI->setSceneObjectActive(true);
    playAnimation(WindowAnimId::In);
    stopAnimationLastFrame();
    _stateCtrl.changeState(State::SkipWait);
}

}  // namespace tide
