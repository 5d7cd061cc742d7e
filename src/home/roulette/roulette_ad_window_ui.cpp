/*
 * Runs the timed offer to watch an advert for a double-up, and the short announcements that play
 * in, play out and report back. Both are driven by a state controller that processUpdate advances
 * each frame, and both start hidden until startIn is called with a closing callback. In the offer,
 * the entry clip leads to InButtons, where the skip and gauge timers run. A tap on the advert
 * button moves it to PlayAd until onAdvert either closes the window or reopens the offer. Timeout,
 * skip and a watched advert all leave through startOut, and isDoubleUp tells the last from the
 * other two.
 */
#include "home/roulette/roulette_ad_window_ui.h"

#include <algorithm>
#include <cmath>

#include "data/sound/sound_acc.h"
#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_mobile.h"
#include "framework/input/fw_input_manager.h"
#include "framework/media/render/animation/fw_playable_animator.h"
#include "framework/media/text/fw_text_ui_base.h"
#include "framework/ui/fw_panel_states.h"
#include "framework/ui/fw_ui_button.h"
#include "messages/home/roulette_messages.h"
#include "messages/system/application_messages.h"
#include "services/adverts/ad_manager.h"
#include "services/adverts/ad_window_ui.h"
#include "ui/buttons/button_ui.h"
#include "ui/overlays/half_fade.h"

namespace tide {

TIDE_TYPE(RouletteAdWindowUI);
TIDE_TYPE(RouletteDoubleUpUI);

// The offer.

int RouletteAdWindowUI::countShown(float restTime) {
    // Rounds up so that 0 appears only once time is up: 2.3 seconds left shows 3 and 0.4 shows 1.
    // A whole value also gains one, so the full GAUGE_TIME would show one too many without the
    // cap.
    if (restTime <= 0)
        return 0;
    return std::min(static_cast<int>(std::floor(restTime)) + 1, static_cast<int>(GAUGE_TIME));
}

// The two buttons are used without null checks throughout the window, whereas the other parts may
// be absent and are tested before each use.
void RouletteAdWindowUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_playAdButton", _playAdButton);
    fields("_playAdAnim", _playAdAnim)("_gauge", _gauge);
    fields.required("_skipButton", _skipButton);
    fields("_skipAnim", _skipAnim)("_leftTimeText", _leftTimeText)("_leftTimeAnim", _leftTimeAnim);
    fields("_textUIs", _textUIs)("_fade", _fade)("_closingText", _closingText);
}

void RouletteAdWindowUI::processAwake() {
    FwAnimUIBase::processAwake();
    _stateCtrl.registerState(State::In, {this, &RouletteAdWindowUI::stateIn});
    _stateCtrl.registerState(State::InButtons, {this, &RouletteAdWindowUI::stateInButtons});
    _stateCtrl.registerState(State::Stay, {this, [] {}});
    // An empty handler, so neither timer advances while the advert is on; onAdvert is what moves
    // the window out of this state.
    _stateCtrl.registerState(State::PlayAd, {this, [] {}});
    registerStateAfterClipThenHideAndTell(*this, _stateCtrl, State::Out, State::End, _callback);
    _playAdButton->addButtonEventClickListner({this, &RouletteAdWindowUI::onPlayAd});
    _skipButton->setButton({this,
                            [this](FwUIButtonEvent event, uint32_t) {
                                if (event == FwUIButtonEvent::Click)
                                    onSkip();
                            }},
                           0);
    listen(&RouletteAdWindowUI::onApplicationState);
    bindBackKey();
}

bool RouletteAdWindowUI::processLoadWait() {
    return FwAnimUIBase::processLoadWait() && isScriptsReady(_textUIs) && _playAdButton->isScriptReady() &&
           (!_gauge || _gauge->isScriptReady()) && (!_leftTimeText || _leftTimeText->isScriptReady()) &&
           (!_closingText || _closingText->isScriptReady()) && (!_fade || _fade->isScriptReady());
}

// The advert button stays hidden until stateIn has seen the entry clip finish, and the skip button
// until its own timer ends.
void RouletteAdWindowUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
    _playAdButton->setSceneObjectActive(false);
    showSkip(false);
    setUpdateFlag(UpdateType::Update, true);
}

void RouletteAdWindowUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

void RouletteAdWindowUI::processOnDestroy() {
    stopListening(&RouletteAdWindowUI::onApplicationState);
    FwAnimUIBase::processOnDestroy();
}

// The gate for taps, skip, the back key and sleep messages: all are ignored during the entry clip,
// the advert and the exit.
bool RouletteAdWindowUI::isStay() const {
    return _stateCtrl.checkCurrentState(State::Stay) || _stateCtrl.checkCurrentState(State::InButtons);
}

void RouletteAdWindowUI::startIn(Action onClosed) {
    if (_fade)
        _fade->startIn();
    setSceneObjectActive(true);
    playAnimation(WindowAnimId::In);
    _stateCtrl.changeState(State::In);
    if (const Ref<FwTextUIBase>& title = _textUIs[toIndex(TextType::Title)])
        title->setText(localText(TextGameMobile::Mobile_Roulette_AdWindow_Title));
    armTimers();
    // The words stand from the first frame, with the whole time still to run.
    if (_closingText)
        _closingText->setText(offerClosingWords(countShown(GAUGE_TIME)));
    _callback = std::move(onClosed);
    // Cleared on each opening, so a double-up won earlier cannot carry over to an offer that is
    // skipped or times out.
    isDoubleUp = false;
    isEndAd = false;
}

void RouletteAdWindowUI::armTimers() {
    _gaugeTimer.initTimer(GAUGE_TIME);
    _skipTimer.initTimer(SKIP_TIME);
    // No real count is -1, so the next pass of stateInButtons is sure to refresh the texts and
    // play the count animation.
    _shownCount = -1;
}

void RouletteAdWindowUI::stateIn() {
    if (isPlayingAnimation())
        return;
    _playAdButton->setButtonName(localText(TextGameMobile::Mobile_Roulette_AdWindow_Button));
    _playAdButton->setSceneObjectActive(true);
    _playAdButton->startIn();
    _playAdButton->setButtonEnable(true);
    if (_playAdAnim)
        _playAdAnim->play(toIndex(PlayAdAnimID::Loop));
    if (_gauge)
        _gauge->startIn();
    _stateCtrl.changeState(State::InButtons);
}

void RouletteAdWindowUI::stateInButtons() {
    // Returning before either timer is updated freezes both together, so the skip button and the
    // gauge keep their relative timing.
    if (_isPauseTimer || isOfferHeld(_playAdButton))
        return;
    // Read before the update, so the skip button is revealed just on the frame its timer runs out
    // and its entry animation isn't restarted on every later frame.
    const bool wasSkipPending = !_skipTimer.isTimerEnd();
    if (_skipTimer.update() && wasSkipPending) {
        showSkip(true);
        if (_skipAnim)
            _skipAnim->play(toIndex(SkipAnimId::In));
    }
    const bool isOver = _gaugeTimer.update();
    // Runs when the whole-second count changes rather than each frame, which lets the count
    // animation play through between changes.
    if (const int count = countShown(_gaugeTimer.getRestTime()); count != _shownCount)
        showLeftTime(count);
    if (_gauge)
        _gauge->setGaugeRate(_gaugeTimer.getRestTime() / GAUGE_TIME);
    // Left to the end so that the last count and gauge rate are set before the window starts to
    // leave.
    if (isOver)
        startOut();
}

void RouletteAdWindowUI::showLeftTime(int count) {
    _shownCount = count;
    if (_leftTimeText)
        _leftTimeText->setText(std::to_string(count));
    if (_closingText)
        _closingText->setText(offerClosingWords(count));
    if (_leftTimeAnim)
        _leftTimeAnim->play(toIndex(LeftTimeAnimId::UpdateTime));
}

void RouletteAdWindowUI::showSkip(bool isShown) {
    // Remembered for onSkip, which the back key also calls: the key cannot close the offer before
    // the skip button is visible.
    _isSkipShown = isShown;
    _skipButton->getSceneObject()->setActive(isShown);
    if (_skipAnim)
        _skipAnim->getSceneObject()->setActive(isShown);
}

void RouletteAdWindowUI::startOut() {
    playAnimation(WindowAnimId::Out);
    _stateCtrl.changeState(State::Out);
    showSkip(false);
    _playAdButton->startOut();
    if (_gauge)
        _gauge->startOut();
    if (_fade)
        _fade->startOut();
}

void RouletteAdWindowUI::onPlayAd(uint32_t /*id*/, Ref<ButtonUIBase> /*button*/) {
    if (!isStay() || !_playAdButton->isSceneObjectActive() || !_playAdButton->isEnable())
        return;
    // Leaving InButtons first makes isStay false, so a second tap or a skip does nothing from
    // here. All of this is set before startAd, so the changes made in onAdvert would stand even if
    // the result came back at once.
    _stateCtrl.changeState(State::PlayAd);
    showSkip(false);
    AdManager::pauseEffects(true);
    _playAdButton->setButtonEnable(false);
    if (_playAdAnim)
        _playAdAnim->stop();
    AdManager::SendApplicationLogClickCMPopup(AdId::RouletteBonus);
    AdManager::Instance()->startAd(AdId::RouletteBonus, {this, &RouletteAdWindowUI::onAdvert}, true, true, false);
}

void RouletteAdWindowUI::onAdvert(AdResult result) {
    // Undoes the pause made in onPlayAd, whatever the result.
    AdManager::pauseEffects(false);
    if (result == AdResult::Success) {
        // Both flags are set before startOut, so they already hold the result by the time the exit
        // clip ends.
        isDoubleUp = true;
        isEndAd = true;
        startOut();
        AppHomeRouletteCtrlMessage::sendMsg_OutGetMedal(false);
    } else {
        // Not watched: the offer stands, with fresh time.
        _stateCtrl.changeState(State::InButtons);
        _playAdButton->setButtonEnable(true);
        if (_playAdAnim)
            _playAdAnim->play(toIndex(PlayAdAnimID::Loop));
        // Both timers restart in full, so the skip button, hidden by onPlayAd, comes back only
        // after another SKIP_TIME.
        armTimers();
    }
    // Points the back key at onSkip again after the advert, on success as well; there the call has
    // no effect, since the window is already in Out.
    bindBackKey();
}

void RouletteAdWindowUI::onSkip() {
    if (isStay() && _isSkipShown)
        startOut();
}

void RouletteAdWindowUI::bindBackKey() {
    FwInputManager::Instance()->setOnAndroidBackKeyPressedListener({this, &RouletteAdWindowUI::onSkip});
}

// Sleep stops the countdown through _isPauseTimer and holds the count animation at speed 0, so
// both resume from where they stood.
void RouletteAdWindowUI::onApplicationState(AppMobileApplicationStateMessage& message) {
    if (!isStay())
        return;
    if (message.msgType == AppMobileApplicationStateMessage::MsgType::StartSleep) {
        _isPauseTimer = true;
        if (_leftTimeAnim)
            _leftTimeAnim->setAnimSpeed(0);
    } else if (message.msgType == AppMobileApplicationStateMessage::MsgType::RecoverySleep) {
        _isPauseTimer = false;
        if (_leftTimeAnim)
            _leftTimeAnim->setAnimSpeed(1);
    }
}

// The short announcements.

RouletteAnnounceUI::RouletteAnnounceUI(TextGameMobile words, SoundSe sound) : _words(words), _sound(sound) {}

void RouletteAnnounceUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields("_textUIs", _textUIs);
}

// The states chain by themselves: In passes to Out when its clip ends, and Out to End, so an
// announcement needs no input after startIn.
void RouletteAnnounceUI::processAwake() {
    FwAnimUIBase::processAwake();
    registerStateAfterClip(*this, _stateCtrl, State::In, State::Out);
    registerStateAfterClipThenHideAndTell(*this, _stateCtrl, State::Out, State::End, _callback);
}

void RouletteAnnounceUI::processPreLoad() {
    FwAnimUIBase::processPreLoad();
    if (_sound != SoundSe::Invalid)
        SoundAcc::loadSE(_sound);
}

// The sound check is made even when _sound is Invalid and nothing was requested here.
bool RouletteAnnounceUI::processLoadWait() {
    return FwAnimUIBase::processLoadWait() && isScriptsReady(_textUIs) && SoundAcc::isLoadFinish();
}

void RouletteAnnounceUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    // Every text gets the same words, and empty slots are skipped.
    for (const Ref<FwTextUIBase>& text : _textUIs) {
        if (text)
            text->setText(localText(_words));
    }
    setSceneObjectActive(false);
    setUpdateFlag(UpdateType::Update, true);
}

void RouletteAnnounceUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

void RouletteAnnounceUI::startIn(Action onEnded) {
    setSceneObjectActive(true);
    playAnimation(AnimId::In);
    _stateCtrl.changeState(State::In);
    _callback = std::move(onEnded);
    if (_sound != SoundSe::Invalid)
        SoundAcc::playSE(_sound);
}

}  // namespace tide
