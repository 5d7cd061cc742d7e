/*
 * Runs a push button through a state machine: startIn and startOut choose a state, processUpdate
 * ticks it, and the state methods move on when a wait or a frame animation ends. Touches take
 * another path, from _buttonEvent through callbackButtonEvent, which hands them to an outside
 * listener or turns them into press, release and click. The touch area opens when stateIn reaches
 * State::Off, or by startOff, and closes in startOut and forceEnd. The frame and the focus effect
 * exist only if their prefabs are set, so they are tested for null wherever they are used.
 */
#include "ui/buttons/button_ui.h"

#include "data/sound/sound_acc.h"
#include "engine/ui/image.h"
#include "framework/media/text/fw_rich_text_ui.h"
#include "framework/ui/fw_panel_states.h"

namespace tide {

TIDE_TYPE(ButtonUI);

void ButtonUI::describe(Fields& fields) {
    ButtonUIBase::describe(fields);
    fields("_buttonType", _buttonType)("_dispMode", _dispMode)("_buttonSetting", _buttonSetting);
    fields("_text", _text)("_image", _image)("_bgImage", _bgImage)("_buttonEvent", _buttonEvent);
    fields("_buttonFocusEffPrefab", _buttonFocusEffPrefab)("_buttonFocusEffPosObj", _buttonFocusEffPosObj);
    fields("_buttonParentPrefab", _buttonParentPrefab)("_buttonAttachmentPos", _buttonAttachmentPos);
    fields("_sePush", _sePush)("_seFail", _seFail);
}

void ButtonUI::processAwake() {
    ButtonUIBase::processAwake();
    // Off, On, PushStay and End get no handler here: the button rests in them until a call moves
    // it on.
    _stateCtrl.registerState(State::InWait, {this, &ButtonUI::stateInWait});
    _stateCtrl.registerState(State::In, {this, &ButtonUI::stateIn});
    registerStateAfterClip(*this, _stateCtrl, State::Select, State::On);
    registerStateAfterClip(*this, _stateCtrl, State::Push, State::PushStay);
    _stateCtrl.registerState(State::OutWait, {this, &ButtonUI::stateOutWait});
    _stateCtrl.registerState(State::Out, {this, &ButtonUI::stateOut});
}

void ButtonUI::processLoad() {
    ButtonUIBase::processLoad();
    SoundAcc::loadSE(SoundSe::se_system_decide);
    if (_buttonFocusEffPrefab && _buttonFocusEffPosObj) {
        _buttonScrollEffUI = instantiate(_buttonFocusEffPrefab, _buttonFocusEffPosObj);
        _buttonScrollEffUI->setSceneObjectLayer(getSceneObjectLayer());
    }
    if (_buttonParentPrefab) {
        _buttonParentUI = instantiate(_buttonParentPrefab, getParent());
        _buttonParentUI->setSceneObjectLayer(getSceneObjectLayer());
        _buttonParentUI->setButtonUI(*this);
        // Goes through object() because setLocalPosition would reach the frame by way of placed(),
        // now that _buttonParentUI is set, and move that instead of the button.
        object().setLocalPosition(Vec3(0));
    }
}

bool ButtonUI::processLoadWait() {
    // A text that is not awake, or that ImageOnly will hide, is not waited for, so it cannot hold
    // up the loading.
    const bool awaitsText = _text && _text->isAwake() && _dispMode != DispMode::ImageOnly;
    return ButtonUIBase::processLoadWait() && (!awaitsText || _text->isScriptReady()) &&
           (!_buttonScrollEffUI || _buttonScrollEffUI->isScriptReady());
}

void ButtonUI::processInitialize() {
    ButtonUIBase::processInitialize();
    if (_buttonEvent) {
        _buttonEvent->setButton({this, &ButtonUI::callbackButtonEvent}, _buttonId);
        // Touches stay off until stateIn or startOff turns them on.
        setButtonEventEnable(false);
    }
    // The layout's type is applied here because _nowButtonType starts as None. A layout that says
    // None returns early and keeps its own colours and background.
    setButtonType(_buttonType);
    setDispMode(_dispMode);
}

void ButtonUI::processUpdate() {
    ButtonUIBase::processUpdate();
    _stateCtrl.update();
}

void ButtonUI::callbackActiveChanged(bool isActive) {
    ButtonUIBase::callbackActiveChanged(isActive);
    // The frame is created under the button's parent, not under the button, so the active flag has
    // to be passed on by hand.
    if (_buttonParentUI)
        _buttonParentUI->setSceneObjectActive(isActive);
    if (_buttonScrollEffUI) {
        _buttonScrollEffUI->setSceneObjectActive(isActive);
        if (isIn(State::Off))
            _buttonScrollEffUI->startScrollEff();
    }
}

bool ButtonUI::forceResumePause() {
    if (!ButtonUIBase::forceResumePause())
        return false;
    if (_buttonParentUI)
        _buttonParentUI->forceResumePause();
    if (_buttonScrollEffUI)
        _buttonScrollEffUI->forceResumePause();
    return true;
}

// With no delay the button enters at once. With startIn(0.5f), say, it is hidden in InWait, and
// stateInWait calls enterIn once the waiter is done.
void ButtonUI::startIn(float delayTime, bool isSelected) {
    _timeWaiter.setWaitTime(delayTime);
    _isSelectedIn = isSelected;
    if (delayTime == 0)
        return enterIn();
    _stateCtrl.changeState(State::InWait);
    setSceneObjectActive(false);
}

void ButtonUI::startInLive() {
    enterIn();
    // Run by hand instead of waiting for the next processUpdate: with no frame clip playing, the
    // button is in State::Off with its touch area on before this returns.
    stateIn();
}

void ButtonUI::startOut(float delayTime) {
    _timeWaiter.setWaitTime(delayTime);
    if (delayTime == 0)
        enterOut();
    else
        _stateCtrl.changeState(State::OutWait);
    // Touches end now, even while a delay is still running in OutWait.
    setButtonEventEnable(false);
}

void ButtonUI::enterIn() {
    setSceneObjectActive(true);
    // A button that was hidden while it was held down would come back still shrunk.
    playAnimation(AnimId::Leave, 1);
    // Left true, it would make startPress skip its clip on the next touch.
    _isPress = false;
    // The frame has to be playing before stateIn looks, since a frame that is not playing counts
    // as finished.
    playInAnimation();
    _stateCtrl.changeState(State::In);
}

void ButtonUI::enterOut() {
    playOutAnimation();
    _stateCtrl.changeState(State::Out);
}

void ButtonUI::playInAnimation() {
    if (_buttonParentUI)
        _buttonParentUI->startIn();
}

void ButtonUI::playOutAnimation() {
    if (_buttonParentUI)
        _buttonParentUI->startOut();
}

// Leaves the state as it is, so isStay still answers for the state the button was in, and a button
// still coming in takes touches from here on.
void ButtonUI::startOff() {
    setSceneObjectActive(true);
    setButtonEventEnable(true);
}

bool ButtonUI::startPush() {
    // meetPush starts the press clip before it runs the lambda, so State::Push is entered with
    // that clip already begun.
    return meetPush(toIndex(AnimId::Leave), toIndex(AnimId::Press), [this] { _stateCtrl.changeState(State::Push); });
}

void ButtonUI::cancelPush() {
    if (!isIn(State::Push) && !isIn(State::PushStay))
        return;
    if (_buttonScrollEffUI)
        _buttonScrollEffUI->startScrollEff();
    _stateCtrl.changeState(State::Select);
}

void ButtonUI::forceEnd() {
    setSceneObjectActive(false);
    // Replaces whatever state was running, so a pending InWait or OutWait never gets to enterIn or
    // enterOut.
    _stateCtrl.changeState(State::End);
    setButtonEventEnable(false);
}

void ButtonUI::stateInWait() {
    if (_timeWaiter.update())
        enterIn();
}

void ButtonUI::stateIn() {
    if (isInAnimation())
        return;
    _stateCtrl.changeState(State::Off);
    setButtonEventEnable(true);
}

void ButtonUI::stateOutWait() {
    if (!_timeWaiter.update())
        return;
    setSceneObjectActive(true);
    enterOut();
}

// The button stays visible until the frame's clip is over; without a frame it ends on the first
// tick.
void ButtonUI::stateOut() {
    if (isOutAnimation())
        return;
    _stateCtrl.changeState(State::End);
    setSceneObjectActive(false);
}

void ButtonUI::callbackButtonEvent(FwUIButtonEvent event, uint32_t buttonId) {
    // Stands ahead of the isEnable test, so a listener also hears the touches of a disabled
    // button.
    if (_callbackButtonEvent)
        return _callbackButtonEvent(event, buttonId, this);
    // A finger that leaves is heard even by a button disabled meanwhile, or it would stay pressed for good.
    if (!isEnable() && event != FwUIButtonEvent::Up && event != FwUIButtonEvent::Exit)
        return;
    switch (event) {
        case FwUIButtonEvent::Enter:
        case FwUIButtonEvent::Down: return startPress();
        case FwUIButtonEvent::Exit:
        case FwUIButtonEvent::Up: return startLeave();
        case FwUIButtonEvent::Click: return click(buttonId);
        case FwUIButtonEvent::LongPress: return;
    }
}

void ButtonUI::click(uint32_t buttonId) {
    // Settled before the listener runs: a listener that tones the button down still gets the
    // accepted sound for this click.
    const bool isAccepted = !_isToneDown && isActive();
    if (isAccepted)
        _callbackButtonEventClick(buttonId, this);
    if (const SoundSe sound = isAccepted ? _sePush : _seFail; DataRecordSoundSe::isValidId(sound))
        SoundAcc::playSE(sound);
}

// Enter and Down both lead here for one finger. Enter turns _isPress from false to true and plays
// the clip; Down finds it true and does nothing. startLeave pairs Up and Exit the same way.
void ButtonUI::startPress() {
    if (!std::exchange(_isPress, true))
        playAnimation(AnimId::Press);
}

void ButtonUI::startLeave() {
    if (std::exchange(_isPress, false))
        playAnimation(AnimId::Leave);
}

void ButtonUI::setButtonId(uint32_t id) {
    // Kept here as well, so that an id given before processInitialize reaches setButton there.
    _buttonId = id;
    if (_buttonEvent)
        _buttonEvent->setButtonId(id);
}

void ButtonUI::setButtonEventEnable(bool flag) {
    if (_buttonEvent)
        _buttonEvent->setSceneObjectActive(flag);
}

void ButtonUI::setHierarchyIndexButtonEvent(int index) {
    if (_buttonEvent)
        _buttonEvent->setHierarchyIndex(index);
}

void ButtonUI::addButtonAttachment(Ref<ButtonAttachmentUI> attachment) {
    if (attachment && _buttonAttachmentPos)
        attachment->setParent(_buttonAttachmentPos);
}

void ButtonUI::setButtonName(std::string_view buttonName) {
    if (_text)
        _text->setText(buttonName);
}

void ButtonUI::setButtonTextSize(float size) {
    if (_text)
        _text->setTextFontSize(size);
}

void ButtonUI::setTextColor(Color color) {
    if (_text)
        _text->setTextColor(color);
}

void ButtonUI::forceUpdateButtonNameText() {
    // The copy gives setText a string of its own to read, whatever getText refers to.
    if (_text)
        _text->setText(std::string(_text->getText()));
}

Ref<SceneObject> ButtonUI::getTextObject() const {
    return _text ? _text->getSceneObject() : nullptr;
}

// isForced is for when setTextActive or setImageActive has changed one part alone: in mode Both,
// setDispMode(Both) returns early, while setDispMode(Both, true) shows the two again.
void ButtonUI::setDispMode(DispMode mode, bool isForced) {
    if (mode == _nowDispMode && !isForced)
        return;
    setTextActive(mode != DispMode::ImageOnly);
    setImageActive(mode != DispMode::TextOnly);
    _dispMode = _nowDispMode = mode;
}

void ButtonUI::setTextActive(bool active) {
    if (_text)
        _text->setSceneObjectActive(active);
}

void ButtonUI::setImageActive(bool active) {
    if (_image)
        _image->object().setActive(active);
}

void ButtonUI::setButtonType(ButtonType type) {
    if (type == _nowButtonType)
        return;
    // isActive reads _buttonType and the early return reads _nowButtonType, so the two must change
    // together. A type without a preset is still recorded; only the look stays.
    _buttonType = _nowButtonType = type;
    SetTextColor(type, _text);
    if (const ButtonTypeSetting* preset = _buttonSetting ? _buttonSetting->find(type) : nullptr; preset && _bgImage)
        _bgImage->sprite = preset->_sprite;
}

void ButtonUI::SetTextColor(ButtonType type, Ref<FwRichTextUI> text) const {
    if (const ButtonTypeSetting* preset = _buttonSetting ? _buttonSetting->find(type) : nullptr; preset && text) {
        text->setColorGradient(preset->_color);
        text->setSharedMaterial(preset->_textEdgeMaterial);
    }
}

// Dims the caption alone. The flag is what makes click and meetPush refuse.
void ButtonUI::toneDown() {
    setTextColor(TONE_DOWN_COLOR);
    _isToneDown = true;
}

void ButtonUI::toneDownWithImage() {
    toneDown();
    if (_image)
        _image->color = TONE_DOWN_COLOR;
}

// Sets plain white instead of bringing back earlier colours, so a caption colour given through
// setTextColor has to be set again afterwards.
void ButtonUI::toneUp() {
    setTextColor(TONE_UP_COLOR);
    if (_image)
        _image->color = TONE_UP_COLOR;
    _isToneDown = false;
}

void listenButtonClicksByIndex(std::span<const Ref<ButtonUI>> buttons, const ButtonUI::ClickListener& listener) {
    for (size_t index = 0; index < buttons.size(); ++index) {
        if (!buttons[index])
            continue;
        // Empty places keep their number: for {A, null, C}, A gets 0 and C gets 2, so an id can
        // index the caller's own list.
        buttons[index]->setButtonId(static_cast<uint32_t>(index));
        buttons[index]->addButtonEventClickListner(listener);
    }
}

}  // namespace tide
