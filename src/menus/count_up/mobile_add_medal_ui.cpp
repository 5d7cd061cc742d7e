/*
 * Shows a medal gain, waits, and then asks the medal counter to count it up from the popup's
 * position. The state controller drives In, Wait1 and MedalMove; the last has no handler and
 * simply waits. Only the counter's EndAddMedal message, received in onHomeLayout, leads to End,
 * where the popup hides and runs its callback.
 */
#include "menus/count_up/mobile_add_medal_ui.h"

#include "data/sound/sound_acc.h"
#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_mobile.h"
#include "framework/media/render/animation/fw_playable_animator.h"
#include "framework/media/text/fw_rich_text_ui.h"
#include "framework/ui/fw_ui_manager.h"
#include "messages/home/home_layout_messages.h"
#include "messages/hud/medal_messages.h"

namespace tide {

TIDE_TYPE(MobileAddMedalUI);

namespace {

constexpr std::array CountUpSounds{SoundSe::se_arcademenu_roulette_get002};

}  // namespace

void MobileAddMedalUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields("_waitTime1", _waitTime1)("_waitTime2", _waitTime2).required("_textUIs", _textUIs);
    fields.required("_animator", _animator).required("_medalPos", _medalPos);
}

void MobileAddMedalUI::processAwake() {
    FwAnimUIBase::processAwake();
    _stateCtrl.registerState(State::In, {this, &MobileAddMedalUI::stateIn});
    _stateCtrl.registerState(State::Wait1, {this, &MobileAddMedalUI::stateWait1});
    _stateCtrl.registerState(State::MedalMove, {});
    _stateCtrl.registerState(State::Wait2, {});
    _stateCtrl.registerState(State::End, {this, &MobileAddMedalUI::stateEnd});
    listen(&MobileAddMedalUI::onHomeLayout);
    // Requested at awake, ahead of stateWait1, which plays it.
    SoundAcc::loadSE(CountUpSounds);
}

bool MobileAddMedalUI::processLoadWait() {
    return FwAnimUIBase::processLoadWait() && isScriptsReady(_textUIs);
}

void MobileAddMedalUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

void MobileAddMedalUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

// Undoes the listen() of processAwake, so no message reaches a destroyed popup.
void MobileAddMedalUI::processOnDestroy() {
    stopListening(&MobileAddMedalUI::onHomeLayout);
    FwAnimUIBase::processOnDestroy();
}

void MobileAddMedalUI::setText(TextType type, const std::string& text) {
    if (const Ref<FwRichTextUI>& ui = _textUIs[toIndex(type)])
        ui->setText(text);
}

// Called again before End, this restarts the sequence with the new amount and replaces the earlier
// callback, which then does not run.
void MobileAddMedalUI::startIn(int addMedal, Action callback) {
    setSceneObjectActive(true);
    _addMedal = addMedal;
    setText(TextType::AddMedal, localText(TextGameMobile::Mobile_FishGet_MissionClearMedal, addMedal));
    _stateCtrl.changeState(State::In);
    _callback = std::move(callback);
}

void MobileAddMedalUI::stateIn() {
    _stateCtrl.changeState(State::Wait1);
    _timer.initTimer(_waitTime1);
}

void MobileAddMedalUI::stateWait1() {
    if (!_timer.update())
        return;
    // The state changes before the medal message goes out, so an EndAddMedal arriving during the
    // send is not overwritten by MedalMove.
    _stateCtrl.changeState(State::MedalMove);
    _animator->play(toIndex(AnimIdEffect::Out));
    // The counter needs a canvas position, so the world position of _medalPos is converted first;
    // z is set to 0.
    const Vec2 start = FwUIManager::Instance()->worldToLocalCanvasPoint(_medalPos->getPosition(), CameraType::SystemUI,
                                                                        CanvasType::Front);
    AppCmnMedalRankUICtrlMessage::sendMsg_setMedal(_addMedal, Vec3{start.x, start.y, 0});
    SoundAcc::playSE(SoundSe::se_arcademenu_roulette_get002);
}

void MobileAddMedalUI::stateEnd() {
    if (_stateCtrl.getStateStep() != 0)
        return;
    // Marks End as handled before the callback runs, so a callback that calls startIn again keeps
    // its new state.
    _stateCtrl.setStep(1);
    setSceneObjectActive(false);
    if (const Action callback = std::exchange(_callback, {}))
        callback();
}

void MobileAddMedalUI::onHomeLayout(AppHomeLayoutCtrlMessage& message) {
    // Any count-up of the counter ends an open popup, not only the one that it started.
    if (message.msgType == AppHomeLayoutCtrlMessage::MsgType::EndAddMedal && !isEnd() &&
        !_stateCtrl.checkCurrentState(State::Count))
        _stateCtrl.changeState(State::End);
}

}  // namespace tide
