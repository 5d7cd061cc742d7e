/*
 * Runs a scrolling list on a fixed pool of buttons, two more than the rows shown. Contents arrive
 * through initScript, before or after loading, and the state machine then goes from In to Select,
 * with Scroll for a slide and DecideWait for a push. _buttonIndex holds the selected content,
 * _scrollIndex the content at the top of the window, _selectIndex the cursor's row and
 * _selectButtonUIIndex the lit button; pad and touch must keep all four in step. After a slide the
 * container goes back and the buttons are renamed, so the pool never grows.
 */
#include "ui/lists/button_ui_layout_scroll.h"

#include <algorithm>

#include "engine/ui/layout_group.h"
#include "framework/ui/fw_ui_manager.h"
#include "ui/cursor/menu_select_arrow_ui.h"
#include "ui/ui_input_def.h"

namespace tide {

TIDE_TYPE(ButtonUILayoutScroll);

void ButtonUILayoutScroll::describe(Fields& fields) {
    AppAnimUIBase::describe(fields);
    fields.required("_buttonPrefab", _buttonPrefab)("_arrowPrefab", _arrowPrefab)("_arrowPos", _arrowPos);
    fields.required("_scrollTransform", _scrollTransform).required("_verticalLayoutGroup", _verticalLayoutGroup);
    fields("_buttonMaxDispCount", _buttonMaxDispCount)("_scrollTime", _scrollTime);
}

void ButtonUILayoutScroll::initScript(std::vector<std::string> contents, ButtonUIScrollEvent scrollEvent) {
    _contents = std::move(contents);
    _scrollEvent = std::move(scrollEvent);
    // Before the list is ready there may be no buttons to name; processInitialize then does this
    // step with the contents stored here.
    if (isScriptReady())
        initializeButtonUIs();
}

// Loading.

void ButtonUILayoutScroll::processAwake() {
    AppAnimUIBase::processAwake();
    // Decided and End get no handler: the list rests in them until cancelDecided or startIn moves
    // it on.
    _stateCtrl.registerState(State::In, {this, &ButtonUILayoutScroll::stateIn});
    _stateCtrl.registerState(State::Select, {this, &ButtonUILayoutScroll::stateSelect});
    _stateCtrl.registerState(State::Scroll, {this, &ButtonUILayoutScroll::stateScroll});
    _stateCtrl.registerState(State::DecideWait, {this, &ButtonUILayoutScroll::stateDecideWait});
    _stateCtrl.registerState(State::Out, {this, &ButtonUILayoutScroll::stateOut});
}

void ButtonUILayoutScroll::processLoad() {
    AppAnimUIBase::processLoad();
    // 0.2 s before a held direction first repeats, then every 0.1 s.
    constexpr int RepeatSteps = 2;
    _repeater.init(RepeatSteps, 4 * _scrollTime, 2 * _scrollTime);
    _scrollInitPos = _scrollTransform->getAnchoredPosition().y;
    FwUIManager& ui = *FwUIManager::Instance();
    // Must come before the loop, since getButtonCount is derived from it: 10 rows make 12 buttons.
    _buttonMaxDispCount = std::max(_buttonMaxDispCount, 1);
    for (int i = 0; i < getButtonCount(); ++i) {
        const auto button = ui.instantiate<ButtonUIBase>(_buttonPrefab, _verticalLayoutGroup);
        if (!button)
            break;
        button->addButtonEventListner({this, &ButtonUILayoutScroll::callbackButtonEvent});
        // The id is the index in _buttonUIs, and callbackButtonEvent turns it back into one.
        button->setButtonId(static_cast<uint32_t>(i));
        _buttonUIs.push_back(button);
    }
    if (_arrowPrefab)
        _arrowUI = ui.instantiate<MenuSelectArrowUI>(_arrowPrefab, _arrowPos ? _arrowPos : getSceneObject());
}

bool ButtonUILayoutScroll::processLoadWait() {
    // The list waits for its buttons and arrows, because processInitialize names and ends them at
    // once.
    return AppAnimUIBase::processLoadWait() && FwScriptBase::isScriptsReady(_buttonUIs) &&
           (!_arrowUI || _arrowUI->isScriptReady());
}

void ButtonUILayoutScroll::processInitialize() {
    AppAnimUIBase::processInitialize();
    initializeButtonUIs();
}

void ButtonUILayoutScroll::processUpdate() {
    AppAnimUIBase::processUpdate();
    _stateCtrl.update();
}

void ButtonUILayoutScroll::initializeButtonUIs() {
    if (_contents.empty() || _buttonUIs.empty())
        return;
    for (size_t i = 0; i < _buttonUIs.size(); ++i) {
        // The owner hears of every button, even one that has no name to show.
        _scrollEvent.invokeEventInitialized(_buttonUIs[i], static_cast<int>(i));
        if (i < _contents.size())
            _buttonUIs[i]->setButtonName(_contents[i]);
        _buttonUIs[i]->forceEnd();
    }
    _buttonIndex.setIndexCount(contentCount());
    const bool isScrolling = contentCount() > _buttonMaxDispCount;
    // Counts the places where the window can stand: 12 names in 10 rows give 3, with tops 0, 1 and
    // 2. A count of 0 is what isScrollEnable reads as "does not scroll".
    _scrollIndex.setIndexCount(isScrolling ? contentCount() - _buttonMaxDispCount + 1 : 0);
    if (!_arrowUI)
        return;
    if (isScrolling) {
        _arrowUI->startIn();
        updateArrowDisp();
    } else {
        _arrowUI->startOut();
    }
}

// Reading.

Ref<ButtonUIBase> ButtonUILayoutScroll::getButtonUI(int index) const {
    // Null for an index outside the pool, which callers use as their range check.
    return index >= 0 && index < static_cast<int>(_buttonUIs.size()) ? _buttonUIs[static_cast<size_t>(index)] : nullptr;
}

int ButtonUILayoutScroll::getContentIndexOf(int buttonIndex) const {
    if (!getButtonUI(buttonIndex))
        return -1;
    // The top row always shows the content at the top of the window.
    const int scrollIndex = _scrollIndex.getIndex();
    // Once scrolled, button 0 waits above the window and row r is button r + 1. With the top at 4,
    // button 1 shows content 4 and button 3 content 6. At top 1 the sum gives buttonIndex again,
    // so 0 and 1 share a branch.
    const int content = scrollIndex < 2 ? buttonIndex : buttonIndex + scrollIndex - 1;
    return content < contentCount() ? content : -1;
}

float ButtonUILayoutScroll::getLayoutSpacing() const {
    const Ref<ButtonUIBase> first = getButtonUI(0);
    // Takes the first button's height for all of them, so the rows must be equally high for a
    // slide to land on a row.
    return _verticalLayoutGroup->spacing + (first ? first->getRectTransHeight() : 0);
}

void ButtonUILayoutScroll::setTextColor(float r, float g, float b, float a, int index) {
    if (const Ref<ButtonUIBase> button = getButtonUI(index))
        button->setTextColor(Color{r, g, b, a});
}

void ButtonUILayoutScroll::setContainerHeight(float height) {
    // Despite the name this moves the container; its size stays the same.
    _scrollTransform->setAnchoredPositionY(height);
}

void ButtonUILayoutScroll::updateButtonDisp() {
    for (int button = 0; button < static_cast<int>(_buttonUIs.size()); ++button) {
        const int content = getContentIndexOf(button);
        if (content < 0)
            continue;
        _buttonUIs[static_cast<size_t>(button)]->setButtonName(_contents[static_cast<size_t>(content)]);
        _scrollEvent.invokeEventUpdated(_buttonUIs[static_cast<size_t>(button)], content, button);
    }
}

void ButtonUILayoutScroll::updateArrowDisp() {
    if (!isScrollEnable() || !_arrowUI)
        return;
    // The selected content decides, not the window: the up arrow goes only when the first name is
    // selected, even if the window already stands at the top.
    _arrowUI->setArrowDisp(toUnderlying(MenuSelectArrowUI::ArrowType::UpOrLeft), !_buttonIndex.isMin());
    _arrowUI->setArrowDisp(toUnderlying(MenuSelectArrowUI::ArrowType::DownOrRight), !_buttonIndex.isMax());
}

// In and out.

void ButtonUILayoutScroll::startIn(float buttonInTime) {
    for (int button = 0; button < std::min(contentCount(), getButtonCount()); ++button) {
        // With a buttonInTime of 0.1 the buttons start after 0, 0.1, 0.2 and so on. The loop takes
        // in the spare buttons as well, as they slide into view later.
        if (const Ref<ButtonUIBase> made = getButtonUI(button))
            made->startIn(buttonInTime * static_cast<float>(button), button == 0);
    }
    _stateCtrl.changeState(State::In);
    _selectIndex = 0;
    _selectButtonUIIndex = 0;
    _scrollIndex.min();
    _buttonIndex.min();
    setContainerHeight(_scrollInitPos);
    // Follows the resets above, because the content of each button is worked out from
    // _scrollIndex.
    updateButtonDisp();
    updateArrowDisp();
    if (contentCount() > 0)
        _scrollEvent.invokeEventSelected(getButtonUI(0), 0, 0);
}

void ButtonUILayoutScroll::stateIn() {
    // Buttons without a name are not brought in, so an ended button counts as settled too.
    if (std::ranges::all_of(_buttonUIs, [](const auto& button) { return button->isEnd() || button->isStay(); }))
        _stateCtrl.changeState(State::Select);
}

void ButtonUILayoutScroll::startOut() {
    for (int button = 0; button < static_cast<int>(_buttonUIs.size()); ++button) {
        if (getContentIndexOf(button) >= 0)
            _buttonUIs[static_cast<size_t>(button)]->startOut(0);
    }
    _stateCtrl.changeState(State::Out);
}

void ButtonUILayoutScroll::stateOut() {
    if (std::ranges::all_of(_buttonUIs, [](const auto& button) { return button->isEnd(); }))
        _stateCtrl.changeState(State::End);
}

// The pad.

int ButtonUILayoutScroll::updateButtonSelecting() {
    using namespace UIInputDef;
    if (!isIn(State::Select))
        return 0;
    // A fresh press steps at once and restarts the repeat delay; up wins if both directions are
    // pressed.
    if (isSelectUp(false) || isSelectDown(false)) {
        const int step = isSelectUp(false) ? -1 : +1;
        _repeater.reset();
        return _buttonIndex.next(step) ? step : 0;
    }
    if (isSelectUp(true) || isSelectDown(true)) {
        const int step = isSelectUp(true) ? -1 : +1;
        // The index moves only when the repeater fires. A step returned from here means that
        // _buttonIndex has already moved, so callers must not move it again.
        return _repeater.update() && _buttonIndex.next(step) ? step : 0;
    }
    return 0;
}

void ButtonUILayoutScroll::stateSelect() {
    // Deciding comes first, so a direction pressed in the same frame is not acted on.
    if (UIInputDef::isDecide()) {
        decideButton();
        return;
    }
    const int step = updateButtonSelecting();
    if (step == 0)
        return;
    if (!isScrollEnable()) {
        // Without scrolling, content, row and button share one index, and _buttonIndex has done
        // any wrapping.
        _selectIndex = _buttonIndex.getIndex();
        selectButton(_selectButtonUIIndex, _selectIndex);
        return;
    }
    const int row = _selectIndex + step;
    // The cursor reaches the first row only at the top of the list, and the last only at its end.
    const bool slidesUp = step < 0 && row == 0 && !_scrollIndex.isMin();
    const bool slidesDown = step > 0 && row == _buttonMaxDispCount - 1 && !_scrollIndex.isMax();
    if (slidesUp || slidesDown) {
        // _selectIndex stays as it is: the names move under the cursor. With 4 rows, going down
        // from row 2 slides the list and the cursor remains in row 2.
        startScroll(step);
        return;
    }
    // Past an edge the slides above no longer apply, so the window is at that end of the list and
    // _buttonIndex has wrapped to the other.
    if (row < 0 || row >= _buttonMaxDispCount) {
        jumpReverseSide();
        return;
    }
    _selectIndex = row;
    selectButton(_selectButtonUIIndex, buttonOfRow(row));
}

// _buttonIndex must already stand on the new content, since both events below read it.
void ButtonUILayoutScroll::selectButton(int prevIndex, int index) {
    // A finger may have lit another button than the one the pad left.
    for (const int lit : {prevIndex, _selectButtonUIIndex}) {
        if (const Ref<ButtonUIBase> button = getButtonUI(lit); button && lit != index)
            button->startOff();
    }
    if (const Ref<ButtonUIBase> button = getButtonUI(index))
        button->startSelect(true);
    // Sent before _selectButtonUIIndex changes, as it passes on the button that was lit until now.
    _scrollEvent.invokeEventUnselected(getButtonUI(prevIndex), _buttonIndex.getPrevIndex(), _selectButtonUIIndex);
    _selectButtonUIIndex = index;
    _scrollEvent.invokeEventSelected(getButtonUI(index), _buttonIndex.getIndex(), index);
    updateArrowDisp();
}

// Sliding and wrapping.

void ButtonUILayoutScroll::startScroll(int scrollDir) {
    _scrollDir = scrollDir;
    _scrollStartPos = _scrollTransform->getAnchoredPosition().y;
    // A step down raises y: with rows 70 apart, a container at 70 slides to 140, and endScroll
    // brings it back to 70.
    _scrollTargetPos = _scrollStartPos + getLayoutSpacing() * static_cast<float>(scrollDir);
    _scrollTimer.initTimer(_scrollTime);
    // Leaving Select also shuts out the pad and new touches until the slide ends.
    _stateCtrl.changeState(State::Scroll);
}

void ButtonUILayoutScroll::stateScroll() {
    _scrollTimer.update();
    setContainerHeight(_scrollStartPos + _scrollTimer.getElapsedRate() * (_scrollTargetPos - _scrollStartPos));
    if (_scrollTimer.isTimerEnd())
        endScroll();
}

void ButtonUILayoutScroll::endScroll() {
    // Has to move before the renaming and the choice of button below, which both depend on it.
    _scrollIndex.next(_scrollDir);
    // Naming the buttons again takes the place of the movement.
    if (_scrollIndex.getIndex() > 0)
        setContainerHeight(_scrollInitPos + getLayoutSpacing());
    updateButtonDisp();
    if (_scrollDir < 0) {
        // Going up, the cursor stays in row 1. That is button 1 when the window has reached the
        // top and button 2 anywhere else, because of the spare button above.
        if (_scrollIndex.getIndex() == 0)
            selectButton(2, 1);
        else
            selectButton(3, 2);
    } else {
        // Going down, the cursor stays in the last row but one. The window is now below the top,
        // so that row is button _buttonMaxDispCount - 1.
        selectButton(_buttonMaxDispCount - 2, _buttonMaxDispCount - 1);
    }
    _scrollDir = 0;
    _stateCtrl.changeState(State::Select);
}

void ButtonUILayoutScroll::jumpReverseSide() {
    // A scrolling list has at least two window positions, so being at the last one means the wrap
    // goes to the top.
    if (_scrollIndex.isMax()) {
        setContainerHeight(_scrollInitPos);
        _scrollIndex.min();
        _selectIndex = 0;
    } else {
        setContainerHeight(_scrollInitPos + getLayoutSpacing());
        _scrollIndex.max();
        _selectIndex = _buttonMaxDispCount - 1;
    }
    updateButtonDisp();
    if (_scrollIndex.isMin())
        selectButton(_buttonMaxDispCount, 0);
    else
        selectButton(0, _buttonMaxDispCount);
    _stateCtrl.changeState(State::Select);
}

// Deciding.

void ButtonUILayoutScroll::decideButton() {
    const Ref<ButtonUIBase> button = getButtonUI(_selectButtonUIIndex);
    // A toned-down button, or one that refuses the push, leaves the list in Select.
    if (!button || button->isToneDown() || !button->startPush())
        return;
    _stateCtrl.changeState(State::DecideWait);
}

void ButtonUILayoutScroll::stateDecideWait() {
    const Ref<ButtonUIBase> button = getButtonUI(_selectButtonUIIndex);
    if (button && button->isPlayingAnimation())
        return;
    // The state changes before the event, so the owner can call cancelDecided from inside its
    // callback; that call does nothing in any other state.
    _stateCtrl.changeState(State::Decided);
    _scrollEvent.invokeEventDecided(button, _buttonIndex.getIndex(), _selectButtonUIIndex);
}

void ButtonUILayoutScroll::cancelDecided() {
    if (!isIn(State::Decided))
        return;
    // Sends the updated event for each button with content, so the owner can redraw what the
    // decision changed.
    updateButtonDisp();
    _stateCtrl.changeState(State::Select);
}

// Touch.

bool ButtonUILayoutScroll::selectTouched(int buttonIndex) {
    const int content = getContentIndexOf(buttonIndex);
    const int row = _scrollIndex.getIndex() > 0 ? buttonIndex - 1 : buttonIndex;
    // Refuses the spare buttons outside the window. With 4 rows and the top at 2, button 3 is row
    // 2 and passes, while button 0 gives row -1 and button 5 row 4.
    if (content < 0 || row < 0 || row >= _buttonMaxDispCount)
        return false;
    if (buttonIndex != _selectButtonUIIndex || content != _buttonIndex.getIndex()) {
        // Moves the content index first, because selectButton reports it and sets the arrows by
        // it.
        _buttonIndex.jumpTo(content);
        _selectIndex = row;
        selectButton(_selectButtonUIIndex, buttonIndex);
    }
    return true;
}

void ButtonUILayoutScroll::callbackButtonEvent(FwUIButtonEvent event, uint32_t id, Ref<ButtonUIBase> button) {
    if (!button)
        return;
    // A finger that leaves is always heard, or its button would stay pressed.
    if (event == FwUIButtonEvent::Exit || event == FwUIButtonEvent::Up)
        return button->startLeave();
    // Presses and clicks count only while selecting, so a touch cannot disturb a slide or a
    // decision under way.
    if (!isIn(State::Select))
        return;
    const int buttonIndex = static_cast<int>(id);
    switch (event) {
        case FwUIButtonEvent::Enter:
            if (selectTouched(buttonIndex))
                button->startPress();
            return;
        case FwUIButtonEvent::Down: return button->startPress();
        case FwUIButtonEvent::Click:
            // The name under the finger, wherever the window stands.
            if (selectTouched(buttonIndex))
                decideButton();
            return;
        default: return;
    }
}

}  // namespace tide
