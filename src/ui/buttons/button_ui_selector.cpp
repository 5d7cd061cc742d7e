/*
 * Keeps one cursor, _index, over a row of buttons and moves it from two sides: the pad through
 * updateButtonSelecting, touches through callbackButtonEvent. Both end in selectButton, which
 * resets the row, marks one button and tells the owner. registerButton has to come first, as it
 * sizes the cursor and takes over the touches. decideButton then pushes the button under the
 * cursor, and processUpdate ticks PushWait until that push is finished.
 */
#include "ui/buttons/button_ui_selector.h"

#include "ui/ui_def.h"
#include "ui/ui_input_def.h"

namespace tide {

TIDE_TYPE(ButtonUISelector);

void ButtonUISelector::processAwake() {
    FwAnimUIBase::processAwake();
    _stateCtrl.registerState(State::PushWait, {this, &ButtonUISelector::statePushWait});
}

void ButtonUISelector::processInitialize() {
    FwAnimUIBase::processInitialize();
    setUpdateFlag(UpdateType::Update, true);
}

void ButtonUISelector::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

void ButtonUISelector::initScript(IndexCallback callbackButtonSelect, IndexCallback callbackButtonClicked) {
    _callbackButtonSelect = std::move(callbackButtonSelect);
    _callbackButtonClicked = std::move(callbackButtonClicked);
}

void ButtonUISelector::registerButton(std::vector<Ref<ButtonUIBase>> buttons) {
    _buttonUIs = std::move(buttons);
    // A new row starts a new choice: a push that finished for the last row is not one for this.
    _stateCtrl.changeState(State::Select);
    // Empty places are counted too, so an index is always a position in _buttonUIs.
    _index.setIndexCount(static_cast<int>(_buttonUIs.size()));
    for (size_t i = 0; i < _buttonUIs.size(); ++i) {
        if (!_buttonUIs[i])
            continue;
        // With this listener set, a ButtonUI no longer reaches its own click(), so its click
        // listener and its click sounds stay out of touches.
        _buttonUIs[i]->addButtonEventListner({this, &ButtonUISelector::callbackButtonEvent});
        _buttonUIs[i]->setButtonId(static_cast<uint32_t>(i));
    }
}

// Gives null both for an index outside the row and for an empty place, so callers need a single
// test.
Ref<ButtonUIBase> ButtonUISelector::buttonAt(int index) const {
    return index >= 0 && index < static_cast<int>(_buttonUIs.size()) ? _buttonUIs[static_cast<size_t>(index)] : nullptr;
}

void ButtonUISelector::startAllButtonIn(int selectedIndex) {
    if (_buttonUIs.empty())
        return;
    setSceneObjectActive(true);
    for (const Ref<ButtonUIBase>& button : _buttonUIs) {
        if (button)
            button->startIn(0, false);
    }
    // Comes after the loop because selectButton resets only buttons that are active, and startIn
    // is what shows them.
    if (selectedIndex >= 0)
        selectAnyButton(selectedIndex, false);
}

void ButtonUISelector::startButtonIn(int index) {
    if (const Ref<ButtonUIBase> button = buttonAt(index))
        button->startIn(0, false);
}

void ButtonUISelector::toneDown(int index) {
    if (const Ref<ButtonUIBase> button = buttonAt(index))
        button->toneDown();
}

void ButtonUISelector::toneUp(int index) {
    if (const Ref<ButtonUIBase> button = buttonAt(index))
        button->toneUp();
}

void ButtonUISelector::selectButton(int index, bool isAnimEnable) {
    const Ref<ButtonUIBase> selected = buttonAt(index);
    if (!selected)
        return;
    for (const Ref<ButtonUIBase>& button : _buttonUIs) {
        // startOff also shows a ButtonUI, so hidden buttons are passed over or selecting would
        // bring them back.
        if (button && button->isSceneObjectActive())
            button->startOff();
    }
    // Follows the loop, which has put this button to off along with the others.
    selected->startSelect(isAnimEnable);
    _callbackButtonSelect(index);
}

void ButtonUISelector::selectFirstButton() {
    _index.min();
    selectButton(_index.getIndex(), false);
}

void ButtonUISelector::selectLastButton() {
    _index.max();
    selectButton(_index.getIndex(), true);
}

void ButtonUISelector::selectAnyButton(int targetIndex, bool isAnimEnable) {
    if (!_index.jumpTo(targetIndex))
        return;
    selectButton(targetIndex, isAnimEnable);
}

void ButtonUISelector::step(int direction) {
    // With fewer than two buttons there is nowhere to go, and the owner is not told of a selection
    // again.
    if (_buttonUIs.size() < 2)
        return;
    _index.next(direction);
    selectButton(_index.getIndex(), true);
}

bool ButtonUISelector::updateButtonSelecting() {
    using namespace UIInputDef;
    const auto backward = [this](bool isPress) {
        return _isCtrlVertical ? isSelectUp(isPress) : isSelectLeft(isPress);
    };
    const auto forward = [this](bool isPress) {
        return _isCtrlVertical ? isSelectDown(isPress) : isSelectRight(isPress);
    };
    if (backward(false) || forward(false)) {
        // When both directions are pushed in one frame, backward wins.
        step(backward(false) ? -1 : +1);
        _repeatSelectTimer.initTimer(UIDef::REPEAT_SELECT_TIME);
        return true;
    }
    if (backward(true))
        return repeat(-1);
    if (forward(true))
        return repeat(+1);
    return false;
}

// In a row of four with the cursor on 1, a forward push goes to 2; held on, it goes to 3 when the
// timer ends and stays there. A fresh push then wraps to 0.
bool ButtonUISelector::repeat(int direction) {
    // A held direction stops at the end of the row, where a push would wrap round.
    const bool isAtEnd = direction < 0 ? isFirstButtonSelect() : isLastButtonSelect();
    if (_repeatSelectTimer.update() && !isAtEnd) {
        step(direction);
        _repeatSelectTimer.initTimer(UIDef::REPEAT_CHAIN_SELECT_TIME);
    }
    // True even when the cursor did not move: a held direction counts as handled.
    return true;
}

int ButtonUISelector::decideButton() {
    const int index = _index.getIndex();
    const Ref<ButtonUIBase> button = buttonAt(index);
    // A refused push leaves the state alone, so the player can go on choosing.
    if (!button || !button->startPush())
        return -1;
    _stateCtrl.changeState(State::PushWait);
    return index;
}

void ButtonUISelector::statePushWait() {
    const Ref<ButtonUIBase> button = buttonAt(_index.getIndex());
    // A button that is gone, for instance after removeAllButton, counts as finished; otherwise
    // PushWait would never end.
    if (!button || button->isPushStay())
        _stateCtrl.changeState(State::Pushed);
}

void ButtonUISelector::callbackButtonEvent(FwUIButtonEvent event, uint32_t id, Ref<ButtonUIBase> button) {
    if (!button)
        return;
    const int index = static_cast<int>(id);
    switch (event) {
        case FwUIButtonEvent::Enter:
            // A finger on the button already selected does not select it again, so the owner hears
            // no repeat.
            if (index != _index.getIndex())
                selectAnyButton(index, true);
            button->startPress();
            return;
        case FwUIButtonEvent::Down: return button->startPress();
        case FwUIButtonEvent::Exit:
        case FwUIButtonEvent::Up: return button->startLeave();
        case FwUIButtonEvent::Click:
            // Only reports the click; the push itself starts when decideButton is called.
            if (index == _index.getIndex())
                _callbackButtonClicked(index);
            return;
        case FwUIButtonEvent::LongPress: return;
    }
}

bool ButtonUISelector::forceResumePause() {
    if (!FwAnimUIBase::forceResumePause())
        return false;
    for (const Ref<ButtonUIBase>& button : _buttonUIs) {
        if (button)
            button->forceResumePause();
    }
    return true;
}

}  // namespace tide
