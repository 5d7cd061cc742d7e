/*
 * Runs one stage button from its entrance through selection and push to its exit. The start calls
 * play a look and set a state, and processUpdate then steps the waiting, entering, selecting and
 * leaving states until the time waiter or the animation is done. The optional frame supplies the
 * movement in and out, while the button's own clips supply the off, select, on and push looks. A
 * disabled stage refuses selection and clicks, but its notice mark reports to a separate listener.
 */
#include "home/widgets/select_stage_button_ui.h"

#include <cmath>
#include <limits>

#include "engine/ui/image.h"
#include "framework/media/text/fw_text_ui_base.h"
#include "framework/ui/fw_panel_states.h"
#include "framework/ui/fw_ui_manager.h"
#include "ui/buttons/button_parts.h"

namespace tide {

TIDE_TYPE(SelectStageButtonUI);

namespace {

bool isZero(float delay) {
    // The relative term is a millionth of the delay and so smaller than the delay itself, which
    // leaves the tiny floor of about 9.4e-38 to decide. A delay of 0 passes; 0.01 is a real wait.
    return std::abs(delay) < std::max(1e-6f * std::abs(delay), std::numeric_limits<float>::min() * 8);
}

Color scaled(Color color, float scale) {
    return {color.r * scale, color.g * scale, color.b * scale, color.a * scale};
}

}  // namespace

void SelectStageButtonUI::describe(Fields& fields) {
    ButtonUIBase::describe(fields);
    fields("_texts", _texts)("_images", _images)("_buttonFocusEffPrefab", _buttonFocusEffPrefab);
    fields("_buttonFocusEffPosObj", _buttonFocusEffPosObj)("_buttonParentPrefab", _buttonParentPrefab);
    fields("_buttonAttachmentPos", _buttonAttachmentPos).required("_buttonEvent", _buttonEvent);
    fields("noticeObj", noticeObj)("noticeButtonEvent", noticeButtonEvent);
}

void SelectStageButtonUI::processAwake() {
    ButtonUIBase::processAwake();
    // Off, On, PushStay and End get no handler here: the button rests in them until a call moves
    // it on.
    _stateCtrl.registerState(State::InWait, {this, &SelectStageButtonUI::stateInWait});
    _stateCtrl.registerState(State::In, {this, &SelectStageButtonUI::stateIn});
    _stateCtrl.registerState(State::Select, {this, &SelectStageButtonUI::stateSelect});
    registerStateAfterClip(*this, _stateCtrl, State::Push, State::PushStay);
    _stateCtrl.registerState(State::OutWait, {this, &SelectStageButtonUI::stateOutWait});
    _stateCtrl.registerState(State::Out, {this, &SelectStageButtonUI::stateOut});
}

void SelectStageButtonUI::processLoad() {
    ButtonUIBase::processLoad();
    const Ref<FwUIManager> ui = FwUIManager::Instance();
    if (_buttonFocusEffPrefab && _buttonFocusEffPosObj)
        _buttonScrollEffUI = ui->instantiate<ButtonScrollEffUI>(_buttonFocusEffPrefab, _buttonFocusEffPosObj);
    if (_buttonParentPrefab) {
        _buttonParentUI = ui->instantiate<ButtonParentUI>(_buttonParentPrefab, getParent());
        if (_buttonParentUI) {
            _buttonParentUI->setButtonUI(*this);
            object().setLocalPosition(Vec3(0));
        }
    }
}

bool SelectStageButtonUI::processLoadWait() {
    // The glow is optional, so a button without one does not wait for it.
    return ButtonUIBase::processLoadWait() && (!_buttonScrollEffUI || _buttonScrollEffUI->isScriptReady()) &&
           isScriptsReady(_texts);
}

void SelectStageButtonUI::processInitialize() {
    ButtonUIBase::processInitialize();
    // The id may not be set yet at this point; setButtonId passes a later one on to the touch
    // area.
    if (_buttonEvent)
        _buttonEvent->setButton({this, &SelectStageButtonUI::callbackButtonEvent}, _buttonId);
    setTouchAreaShown(false);
    setSceneObjectActive(false);
    setUpdateFlag(UpdateType::Update, true);
}

void SelectStageButtonUI::processUpdate() {
    ButtonUIBase::processUpdate();
    _stateCtrl.update();
}

void SelectStageButtonUI::callbackActiveChanged(bool isActive) {
    ButtonUIBase::callbackActiveChanged(isActive);
    // The frame is created under the button's parent, not under the button, so hiding the button
    // would not hide it. The change is handed on by hand, as the pause is in forceResumePause.
    if (_buttonParentUI)
        _buttonParentUI->setSceneObjectActive(isActive);
    if (_buttonScrollEffUI)
        _buttonScrollEffUI->setSceneObjectActive(isActive);
    // A button shown again while it rests in Off starts its glow anew.
    if (isActive && isIn(State::Off))
        startFocus();
}

bool SelectStageButtonUI::forceResumePause() {
    if (!ButtonUIBase::forceResumePause())
        return false;
    if (_buttonParentUI)
        _buttonParentUI->forceResumePause();
    if (_buttonScrollEffUI)
        _buttonScrollEffUI->forceResumePause();
    return true;
}

// What it shows.

void SelectStageButtonUI::initialize(const StageInfo& stage) {
    setEnable(stage.isEnable);
    // The mark needs both a disabled stage and words to explain it; a disabled stage with an empty
    // notice shows none.
    if (noticeObj)
        noticeObj->setActive(!stage.isEnable && !stage.noticeText.empty());
    if (noticeButtonEvent)
        noticeButtonEvent->setButton({this, &SelectStageButtonUI::callbackNoticeButtonEvent}, _buttonId);
}

void SelectStageButtonUI::setEnable(bool isEnable) {
    disableSelect = !isEnable;
    if (disableSelect)
        setTextColor(GRAY_COLOR);
}

void SelectStageButtonUI::setButtonName(std::string_view buttonName) {
    for (const auto& text : _texts) {
        if (text)
            text->setText(buttonName);
    }
}

void SelectStageButtonUI::setTextColor(Color color) {
    // The alpha is scaled along with the colour. GRAY_COLOR (0.8, 0.8, 0.8, 1) gives an off look
    // of (0.64, 0.64, 0.64, 0.8).
    setTextColor(color, scaled(color, OFF_COLOR_BASE));
}

void SelectStageButtonUI::setTextColor(Color color, Color offColor) {
    if (const auto& off = _texts[toIndex(TextType::Off)])
        off->setTextColor(offColor);
    if (const auto& on = _texts[toIndex(TextType::On)])
        on->setTextColor(color);
}

void SelectStageButtonUI::forceUpdateButtonNameText() {
    for (const auto& text : _texts) {
        // The words are copied first, so setText does not read from the text it is replacing.
        if (text)
            text->setText(std::string(text->getText()));
    }
}

void SelectStageButtonUI::setButtonId(uint32_t id) {
    _buttonId = id;
    if (_buttonEvent)
        _buttonEvent->setButtonId(id);
    if (noticeButtonEvent)
        noticeButtonEvent->setButtonId(id);
}

void SelectStageButtonUI::addButtonAttachment(Ref<SceneObject> attachment) {
    if (attachment && _buttonAttachmentPos)
        attachment->setParent(_buttonAttachmentPos, false);
}

void SelectStageButtonUI::toneDown() {
    // A slot of the layout may be empty; the others still take the colour.
    for (const auto& text : _texts) {
        if (text)
            text->setTextColor(TONE_DOWN_COLOR);
    }
    _isToneDown = true;
}

void SelectStageButtonUI::toneUp() {
    for (const auto& image : _images) {
        if (image)
            image->color = TONE_UP_COLOR;
    }
    for (const auto& text : _texts) {
        if (text)
            text->setTextColor(TONE_UP_COLOR);
    }
    _isToneDown = false;
}

// States.

void SelectStageButtonUI::startIn(float delayTime, bool isSelected) {
    _timeWaiter.setWaitTime(delayTime);
    // Kept in a member because, after a delay, enterIn runs from stateInWait, where the argument
    // is gone.
    _isSelectedIn = isSelected;
    if (!isZero(delayTime)) {
        _stateCtrl.changeState(State::InWait);
        setSceneObjectActive(false);
        return;
    }
    enterIn();
    if (isSelected)
        startFocus();
}

void SelectStageButtonUI::enterIn() {
    // startOff sets the state to Off, so the change to In has to come last. The other way round,
    // isStay would be true while the frame is still moving in.
    startOff();
    playInAnimation();
    // Played after the off look from startOff, so a selected button enters in its on look.
    if (_isSelectedIn)
        playAnimation(AnimId::On);
    _stateCtrl.changeState(State::In);
}

void SelectStageButtonUI::startOut(float delayTime) {
    _timeWaiter.setWaitTime(delayTime);
    if (isZero(delayTime)) {
        playOutAnimation();
        _stateCtrl.changeState(State::Out);
    } else {
        _stateCtrl.changeState(State::OutWait);
    }
    // Touch is cut at once, even when the exit itself still waits for its delay.
    setTouchAreaShown(false);
}

void SelectStageButtonUI::startOff() {
    setSceneObjectActive(true);
    playAnimation(AnimId::Off);
    callbackOff();
    _stateCtrl.changeState(State::Off);
    setTouchAreaShown(true);
}

void SelectStageButtonUI::startSelect(bool isAnimEnable) {
    if (disableSelect)
        return;
    // The sound belongs to the step from Off to selected; selecting a button that is already
    // selected stays silent.
    if (isIn(State::Off) && isAnimEnable)
        playSelectSE();
    playAnimation(AnimId::Select, isAnimEnable ? 0.0f : 1.0f);
    callbackSelected();
    // An entrance under way keeps its state. Leaving InWait here would skip enterIn, and with it
    // the frame's movement in.
    if (!isIn(State::InWait) && !isIn(State::In))
        _stateCtrl.changeState(State::Select);
    startFocus();
}

bool SelectStageButtonUI::startPush() {
    // The state changes inside the function handed to meetPush, not here, so a push that does not
    // call it leaves the state as it was.
    return meetPush(toIndex(AnimId::PushMiss), toIndex(AnimId::Push), [this] { _stateCtrl.changeState(State::Push); });
}

void SelectStageButtonUI::cancelPush() {
    // Outside a push this does nothing. Within one it goes back to Select rather than On, and
    // stateSelect then settles the button into On and runs callbackOn again.
    if (!isIn(State::Push) && !isIn(State::PushStay))
        return;
    startFocus();
    _stateCtrl.changeState(State::Select);
}

void SelectStageButtonUI::forceEnd() {
    // Ends without any exit movement; isEnd is true as soon as this returns.
    setSceneObjectActive(false);
    _stateCtrl.changeState(State::End);
    setTouchAreaShown(false);
}

void SelectStageButtonUI::playInAnimation() {
    if (_buttonParentUI)
        _buttonParentUI->startIn();
    forceUpdateButtonNameText();
}

void SelectStageButtonUI::playOutAnimation() {
    if (_buttonParentUI)
        _buttonParentUI->startOut();
}

bool SelectStageButtonUI::isInAnimation() const {
    // Without a frame this is false, so stateIn and stateOut finish on their first update.
    return _buttonParentUI && _buttonParentUI->isPlayingAnimation();
}

void SelectStageButtonUI::startFocus() {
    if (_buttonScrollEffUI)
        _buttonScrollEffUI->startScrollEff();
}

void SelectStageButtonUI::setTouchAreaShown(bool isShown) {
    if (_buttonEvent)
        _buttonEvent->setSceneObjectActive(isShown);
}

void SelectStageButtonUI::stateInWait() {
    if (!_timeWaiter.update())
        return;
    enterIn();
}

void SelectStageButtonUI::stateIn() {
    if (isInAnimation())
        return;
    _stateCtrl.changeState(State::Off);
    setTouchAreaShown(true);
}

void SelectStageButtonUI::stateSelect() {
    // A stage that can be chosen settles into its on look; one that cannot never gets here.
    if (!isPlayingAnimation() && !disableSelect) {
        playAnimation(AnimId::On);
        callbackOn();
        _stateCtrl.changeState(State::On);
    }
}

void SelectStageButtonUI::stateOutWait() {
    if (!_timeWaiter.update())
        return;
    // A button sent out while it still waited to come in was hidden by startIn, so it is shown
    // before it leaves.
    setSceneObjectActive(true);
    playOutAnimation();
    _stateCtrl.changeState(State::Out);
}

void SelectStageButtonUI::stateOut() {
    if (isOutAnimation())
        return;
    _stateCtrl.changeState(State::End);
    // Hidden only now, as the frame is hidden along with the button and its movement would be cut
    // short.
    setSceneObjectActive(false);
}

void SelectStageButtonUI::callbackButtonEvent(FwUIButtonEvent event, uint32_t id) {
    // Other events, such as a press or a release, are dropped, as are clicks on a disabled stage.
    if (event == FwUIButtonEvent::Click && !disableSelect && _callbackButtonEvent)
        _callbackButtonEvent(event, id, this);
}

void SelectStageButtonUI::callbackNoticeButtonEvent(FwUIButtonEvent event, uint32_t id) {
    // Every event is passed on, and disableSelect is not asked: the mark is there for the very
    // stages that cannot be chosen.
    if (_callbackNoticeButtonEvent)
        _callbackNoticeButtonEvent(event, id, this);
}

}  // namespace tide
