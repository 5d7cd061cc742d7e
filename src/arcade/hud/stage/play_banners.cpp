/*
 * Runs a stage's three banners (start, "start fishing" and finish) as small state machines that
 * processUpdate advances. A start method plays a clip and sets a state; the handlers registered in
 * processAwake wait for the clip to end and move the banner on. The start banner rests in Stay and
 * polls its inner fishing banner, which startFishing() sets going, and closes once that one has
 * ended. Messages sent from the handlers tell the stage how far a banner has come.
 */
#include "arcade/hud/stage/play_banners.h"

#include "data/sound/sound_acc.h"
#include "framework/media/render/particles/fw_particle.h"
#include "framework/ui/fw_panel_states.h"
#include "messages/hud/flow_messages.h"

namespace tide {

TIDE_TYPE(MobileInGameStartFishingUI);
TIDE_TYPE(MobileInGameStartUI);
TIDE_TYPE(MobileInGameFinishUI);

// "Start fishing!"

void MobileInGameStartFishingUI::describe(Fields& fields) {
    AppAnimUIBase::describe(fields);
    // Optional: startIn tests it before use, so the banner also runs without an effect.
    fields("_effect", _effect);
}

void MobileInGameStartFishingUI::processAwake() {
    AppAnimUIBase::processAwake();
    // In only hands over at the next update; the wait for the end of the In clip belongs to Stay,
    // which then calls startOut.
    _stateCtrl.registerState(State::In, {this, [this] { _stateCtrl.changeState(State::Stay); }});
    registerStateAfterClipThen(*this, _stateCtrl, State::Stay, {this, &MobileInGameStartFishingUI::startOut});
    registerStateAfterClip(*this, _stateCtrl, State::Out, State::DispEnd);
    // The handler leaves DispEnd itself, so the message and the voice come once per run and not on
    // every update.
    _stateCtrl.registerState(State::DispEnd, {this, [this] {
                                                  setSceneObjectActive(false);
                                                  AppInGameStartUIMessage::sendMsg_setupStateEnded();
                                                  _stateCtrl.changeState(State::End);
                                                  SoundAcc::playVoice(SoundVoice::vo_arc_fish_startcall);
                                              }});
    setSceneObjectActive(false);
}

void MobileInGameStartFishingUI::processUpdate() {
    AppAnimUIBase::processUpdate();
    _stateCtrl.update();
}

void MobileInGameStartFishingUI::startIn() {
    setSceneObjectActive(true);
    playAnimation(AnimId::In);
    if (_effect)
        _effect->playParticle();
    _stateCtrl.changeState(State::In);
}

void MobileInGameStartFishingUI::startOut() {
    // A second call during the out clip would start the clip over, and one after the end would
    // bring a finished banner back into Out.
    if (_stateCtrl.checkCurrentState(State::Out) || isEnd())
        return;
    playAnimation(AnimId::Out);
    _stateCtrl.changeState(State::Out);
}

// Cuts the banner short: no out clip is played, and the registered DispEnd handler does the
// hiding, the message and the voice at the next update.
void MobileInGameStartFishingUI::startDispEnd() {
    _stateCtrl.changeState(State::DispEnd);
    SoundAcc::playSE(SoundSe::se_arcademenu_card_drop);
}

// The stage's start banner.

void MobileInGameStartUI::describe(Fields& fields) {
    AppAnimUIBase::describe(fields);
    // Required, because startIn, startFishing and the Stay handler use it without a null test.
    fields.required("_startFishingUI", _startFishingUI);
}

void MobileInGameStartUI::processAwake() {
    AppAnimUIBase::processAwake();
    _stateCtrl.registerState(State::In, {this, [this] { _stateCtrl.changeState(State::CheckAnime); }});
    registerStateAfterClipThen(*this, _stateCtrl, State::CheckAnime, {this, &MobileInGameStartUI::startOut});
    // The wait message goes out when the out clip is over, not when the banner is asked to leave.
    // The object stays active in Stay, since the fishing banner inside it has yet to play.
    registerStateAfterClipThen(*this, _stateCtrl, State::Out, {this, [this] {
                                                                   AppInGameStartUIMessage::sendMsg_setupStateWait();
                                                                   _stateCtrl.changeState(State::Stay);
                                                               }});
    _stateCtrl.registerState(State::Stay, {this, [this] {
                                               if (_startFishingUI->isEnd())
                                                   startEnd();
                                           }});
    // DispEnd leads to Stay and not to End, so a banner cut short still waits for the fishing
    // banner before it closes.
    _stateCtrl.registerState(State::DispEnd, {this, [this] { _stateCtrl.changeState(State::Stay); }});
}

void MobileInGameStartUI::processInitialize() {
    AppAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

void MobileInGameStartUI::processUpdate() {
    AppAnimUIBase::processUpdate();
    _stateCtrl.update();
}

void MobileInGameStartUI::startIn() {
    // Hidden first, so that activating this banner does not bring the inner one up before
    // startFishing() is called.
    _startFishingUI->setSceneObjectActive(false);
    setSceneObjectActive(true);
    playAnimation(AnimId::In);
    _stateCtrl.changeState(State::In);
}

void MobileInGameStartUI::startOut() {
    if (_stateCtrl.checkCurrentState(State::Out) || isEnd())
        return;
    playAnimation(AnimId::Out);
    _stateCtrl.changeState(State::Out);
}

// Once End is set, startOut does nothing until another start method changes the state.
void MobileInGameStartUI::startEnd() {
    setSceneObjectActive(false);
    _stateCtrl.changeState(State::End);
}

void MobileInGameStartUI::startDispEnd() {
    _stateCtrl.changeState(State::DispEnd);
    SoundAcc::playSE(SoundSe::se_arcademenu_card_drop);
}

void MobileInGameStartUI::startFishing() {
    _startFishingUI->startIn();
    SoundAcc::playSE(SoundSe::se_common_start);
}

// The finish banner.

void MobileInGameFinishUI::processAwake() {
    AppAnimUIBase::processAwake();
    _stateCtrl.registerState(State::In, {this, [this] { _stateCtrl.changeState(State::CheckAnime); }});
    registerStateAfterClipThen(*this, _stateCtrl, State::CheckAnime, {this, &MobileInGameFinishUI::startOut});
    registerStateAfterClipThen(*this, _stateCtrl, State::Out, {this, [this] {
                                                                   AppInGameFinishUIMessage::sendMsg_setupStateWait();
                                                                   _stateCtrl.changeState(State::DispEnd);
                                                               }});
    // No clip is started on the way into DispEnd, so this wait finds the out clip already finished
    // and goes on to the ended message. The stage thus gets the wait message first and the ended
    // message after it.
    registerStateAfterClipThen(*this, _stateCtrl, State::DispEnd,
                               {this, [this] {
                                    AppInGameFinishUIMessage::sendMsg_setupStateEnded();
                                    _stateCtrl.changeState(State::End);
                                }});
    // Hiding sits in the End handler, so SetState(State::End) from outside also hides the banner
    // at its next update.
    _stateCtrl.registerState(State::End, {this, [this] { setSceneObjectActive(false); }});
}

void MobileInGameFinishUI::processInitialize() {
    AppAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

void MobileInGameFinishUI::processUpdate() {
    AppAnimUIBase::processUpdate();
    _stateCtrl.update();
}

void MobileInGameFinishUI::startIn() {
    setSceneObjectActive(true);
    playAnimation(AnimId::In);
    _stateCtrl.changeState(State::In);
    SoundAcc::playVoice(SoundVoice::vo_arc_fish_endcall);
}

// Needs no guard against a repeat: it is private and called from the CheckAnime handler alone, and
// it leaves that state at once.
void MobileInGameFinishUI::startOut() {
    playAnimation(AnimId::Out);
    _stateCtrl.changeState(State::Out);
}

void MobileInGameFinishUI::startEnd() {
    setSceneObjectActive(false);
}

}  // namespace tide
