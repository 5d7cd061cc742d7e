/*
 * Drives two small panels of the home lesson through states tied to their clips: a count that
 * comes in, holds and goes out, and a burst that runs once. A start call plays a clip and sets the
 * state, and processUpdate steps the state controller from there. Callers follow the progress by
 * polling isStay and isEnd, as no callback is sent.
 */
#include "home/tutorial/mobile_home_tutorial_medal_ui.h"

#include "data/sound/sound_acc.h"
#include "framework/media/text/fw_rich_text_ui.h"
#include "framework/ui/fw_panel_states.h"

namespace tide {

TIDE_TYPE(MobileHomeTutorialMedalUI);
TIDE_TYPE(MobileHomeTutorialMedalEffect);

// The gift's count.

void MobileHomeTutorialMedalUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields("_textUIs", _textUIs);
}

void MobileHomeTutorialMedalUI::processAwake() {
    FwAnimUIBase::processAwake();
    registerStateAfterClip(*this, _stateCtrl, State::In, State::Stay);
    // Stay has an empty handler, so the count holds there until startOut moves it on.
    _stateCtrl.registerState(State::Stay, {});
    registerStateAfterClipThenHide(*this, _stateCtrl, State::Out, State::End);
    _stateCtrl.registerState(State::End, {});
}

bool MobileHomeTutorialMedalUI::processLoadWait() {
    return FwAnimUIBase::processLoadWait() && isTextUIReady();
}

void MobileHomeTutorialMedalUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
    setUpdateFlag(UpdateType::Update, true);
}

void MobileHomeTutorialMedalUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

void MobileHomeTutorialMedalUI::startIn(std::string_view medalText) {
    setSceneObjectActive(true);
    // The words are kept as well as shown, so getMedalText can still answer once the caller's view
    // is gone.
    _medalNum = medalText;
    setText(TextType::Medal, _medalNum);
    playAnimation(AnimId::In);
    _stateCtrl.changeState(State::In);
}

void MobileHomeTutorialMedalUI::startOut() {
    // Sent out while it was never in, it only stays away.
    if (!isSceneObjectActive()) {
        _stateCtrl.changeState(State::End);
        return;
    }
    playAnimation(AnimId::Out);
    _stateCtrl.changeState(State::Out);
}

void MobileHomeTutorialMedalUI::setText(TextType type, std::string_view text) {
    const auto index = static_cast<size_t>(type);
    // Medal is 0 and Count is 1, so the array has one slot. Passing Count gives index 1, which is
    // dropped here, as is an empty slot.
    if (index < _textUIs.size() && _textUIs[index])
        _textUIs[index]->setText(std::string(text));
}

bool MobileHomeTutorialMedalUI::isTextUIReady() const {
    return isScriptsReady(_textUIs);
}

// The burst.

void MobileHomeTutorialMedalEffect::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
}

void MobileHomeTutorialMedalEffect::processAwake() {
    FwAnimUIBase::processAwake();
    registerStateAfterClip(*this, _stateCtrl, State::In, State::End);
    _stateCtrl.registerState(State::End, {});
    // The burst begins its life in Stay rather than End, so isEnd remains false until a burst has
    // run through.
    _stateCtrl.registerState(State::Stay, {});
}

bool MobileHomeTutorialMedalEffect::processLoadWait() {
    return FwAnimUIBase::processLoadWait() && SoundAcc::isLoadFinish();
}

void MobileHomeTutorialMedalEffect::processInitialize() {
    FwAnimUIBase::processInitialize();
    setPauseNG(true);
    setUpdateFlag(UpdateType::Update, true);
}

void MobileHomeTutorialMedalEffect::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

void MobileHomeTutorialMedalEffect::startIn() {
    playAnimation(AnimId::In);
    _stateCtrl.changeState(State::In);
}

}  // namespace tide
