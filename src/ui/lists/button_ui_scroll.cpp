/*
 * Runs a vertical list in which a fixed set of buttons stands in for a longer run of contents.
 * Each slot shows the content at the shift plus the slot number; as the window moves, the shift
 * follows and buttons leaving one end are re-seated at the other and refilled through the update
 * callback. Pad input only changes the cursor numbers; the state handlers, run from processUpdate,
 * notice the difference from the last applied values, slide the buttons and then report the
 * selection. Touch and content changes step the same numbers at once, without a slide. The set-up
 * values must be given before loading, which makes the buttons.
 */
#include "ui/lists/button_ui_scroll.h"

#include <algorithm>
#include <cstdlib>

#include "framework/media/render/fw_quality_settings.h"
#include "framework/ui/fw_ui_manager.h"
#include "ui/cursor/menu_select_arrow_ui.h"
#include "ui/ui_input_def.h"

namespace tide {

TIDE_TYPE(ButtonUIScroll);

namespace {

/// Two frames between the rows that come in.
float rowInDelay() {
    constexpr float RowInFrames = 2;
    constexpr float UsualFrameRate = 60;
    const float rate = FwQualitySettings::getCurrentTargetFrameRate();
    // At a target of 60 this gives 2 / 60, about 0.033 seconds per row. A rate of zero or less
    // falls back to 60, which also keeps the division valid.
    return RowInFrames / (rate > 0 ? rate : UsualFrameRate);
}

}  // namespace

void ButtonUIScroll::describe(Fields& fields) {
    AppAnimUIBase::describe(fields);
    fields("_DISP_MAX_COUNT", _dispMaxCount)("_DISP_COUNT", _dispCount)("_DISP_MARGIN_COUNT", _dispMarginCount);
    fields("_TOTAL_COUNT", _totalCount)("_CONTENT_SPACING", _contentSpacing)("_TOP_MARGIN", _topMargin);
    fields("_buttonPrefab", _buttonPrefab)("_contentCount", _contentCount);
}

void ButtonUIScroll::initScript(int dispMaxCount, int dispMarginCount, float contentSpacing, float topMargin,
                                ButtonCallback callbackButtonSelect, ButtonCallback callbackButtonClicked,
                                ButtonCallback callbackButtonUpdate, ScrollEventCallback callbackScrollEvent,
                                InstantiatedCallback callbackButtonInstantiated) {
    _dispMaxCount = std::max(dispMaxCount, 1);
    // Provisional until changeContentCount limits it to the number of contents.
    _dispCount = _dispMaxCount;
    _dispMarginCount = std::max(dispMarginCount, 0);
    _contentSpacing = contentSpacing;
    _topMargin = topMargin;
    // The margin counts once above and once below the window: 7 shown with a margin of 2 makes 11
    // buttons. processLoad reads this number, so a later change makes no further buttons.
    _totalCount = _dispMaxCount + 2 * _dispMarginCount;
    _callbackButtonSelect = std::move(callbackButtonSelect);
    _callbackButtonClicked = std::move(callbackButtonClicked);
    _callbackButtonUpdate = std::move(callbackButtonUpdate);
    _callbackScrollEvent = std::move(callbackScrollEvent);
    _callbackButtonInstantiated = std::move(callbackButtonInstantiated);
}

// Sets the prefab and hands the rest on without an instantiated callback, so the empty default
// replaces one given earlier.
void ButtonUIScroll::initScript(Ref<ButtonUIBase> buttonPrefab, int dispMaxCount, int dispMarginCount,
                                float contentSpacing, float topMargin, ButtonCallback callbackButtonSelect,
                                ButtonCallback callbackButtonClicked, ButtonCallback callbackButtonUpdate,
                                ScrollEventCallback callbackScrollEvent) {
    _buttonPrefab = std::move(buttonPrefab);
    initScript(dispMaxCount, dispMarginCount, contentSpacing, topMargin, std::move(callbackButtonSelect),
               std::move(callbackButtonClicked), std::move(callbackButtonUpdate), std::move(callbackScrollEvent));
}

// Loading.

void ButtonUIScroll::processAwake() {
    AppAnimUIBase::processAwake();
    _repeater.initDefault();
    _stateCtrl.registerState(State::In, {this, &ButtonUIScroll::stateIn});
    _stateCtrl.registerState(State::Select, {this, &ButtonUIScroll::stateSelect});
    _stateCtrl.registerState(State::Scroll, {this, &ButtonUIScroll::stateScroll});
    _stateCtrl.registerState(State::AutoScroll, {this, &ButtonUIScroll::stateAutoScroll});
    // Decided gets no handler of its own: once there, the list stays until cancelDecided, startIn
    // or startOut moves it on.
    _stateCtrl.registerState(State::DecideWait, {this, &ButtonUIScroll::stateDecideWait});
    _stateCtrl.registerState(State::Out, {this, &ButtonUIScroll::stateOut});
    _stateCtrl.registerState(State::End, {this, &ButtonUIScroll::stateEnd});
}

void ButtonUIScroll::processLoad() {
    AppAnimUIBase::processLoad();
    // Still zero when initScript was not called; the count then comes from the field values.
    if (_totalCount == 0)
        _totalCount = _dispCount + 2 * _dispMarginCount;
    if (!_buttonPrefab) {
        // With no buttons made, slotCount is 0 and the slot loops do nothing.
        _totalCount = 0;
        return;
    }
    for (int i = 0; i < _totalCount; ++i) {
        const auto button = FwUIManager::Instance()->instantiate<ButtonUIBase>(_buttonPrefab, this);
        if (!button) {
            // Keeps the count equal to the buttons that really exist when one cannot be made.
            _totalCount = i;
            break;
        }
        _callbackButtonInstantiated(button);
        // Both lists start in the same order. This one keeps it, so an id stays a valid index
        // here, while _buttonUIs is reordered as the list scrolls.
        _originalButtonUIs.push_back(button);
        _buttonUIs.push_back(button);
        _buttonIndexes.push_back(i);
        button->addButtonEventListner({this, &ButtonUIScroll::callbackButtonEvent});
        button->setButtonId(static_cast<uint32_t>(i));
    }
}

bool ButtonUIScroll::processLoadWait() {
    return AppAnimUIBase::processLoadWait() && FwScriptBase::isScriptsReady(_originalButtonUIs);
}

void ButtonUIScroll::processInitialize() {
    AppAnimUIBase::processInitialize();
    // A count given before the buttons existed could only store numbers, so it is applied again
    // here to seat and fill them. Passing false puts the cursor at the top.
    changeContentCount(_contentCount, false);
}

void ButtonUIScroll::processUpdate() {
    AppAnimUIBase::processUpdate();
    _stateCtrl.update();
}

// Contents.

int ButtonUIScroll::adjustButtonIndex(int index, int contentCount) {
    if (contentCount <= 0)
        return -1;
    // The remainder keeps the sign of the index, so a negative one needs the count added: -3 with
    // 11 gives -3, then 8.
    const int wrapped = index % contentCount;
    return wrapped < 0 ? wrapped + contentCount : wrapped;
}

int ButtonUIScroll::calcShiftCount(int scrollIndex, int dispMarginCount, int contentCount, int dispCount) {
    // A short list keeps every content seated, so the shift never goes below 0.
    const int lastShift = std::max(contentCount - dispCount - 2 * dispMarginCount, 0);
    // The shift waits until the upper margin is used up and stops when the last content is seated.
    // With 20 contents, a window of 7 and a margin of 2, the last shift is 9: scroll index 2 gives
    // 0, 5 gives 3 and 13 gives 9.
    return std::clamp(scrollIndex - dispMarginCount, 0, lastShift);
}

int ButtonUIScroll::calcCurrentShiftCount() const {
    return calcShiftCount(_scrollIndex, _dispMarginCount, _contentCount, _dispCount);
}

// Resets cursor, window and seating to the top, then, if asked, walks back to the old place with
// forced steps. No button is given its selected look and no selection is reported here; startIn or
// forceCurrentSelect does that.
void ButtonUIScroll::changeContentCount(int contentCount, bool isScrollPosContinue) {
    _contentCount = std::max(contentCount, 0);
    // With 5 contents and room for 7 the window becomes 5, which makes isScrollEnable false.
    _dispCount = std::min(_contentCount, _dispMaxCount);
    const int oldScrollIndex = _scrollIndex;
    const int oldButtonIndex = _currentButtonIndex;

    for (int i = 0; i < slotCount(); ++i) {
        const Ref<ButtonUIBase>& button = _originalButtonUIs[static_cast<size_t>(i)];
        button->setSceneObjectActive(_contentCount >= slotCount() || i < _contentCount);
        // Shift 0 means slot order equals the order of making, so the seating has to be undone
        // together with the shift.
        _buttonUIs[static_cast<size_t>(i)] = button;
    }
    // Current and previous values are reset as pairs; a difference left between them would look to
    // stateSelect like a move still to show.
    _currentButtonIndex = _prevButtonIndex = _dispIndex = _prevDispIndex = 0;
    _scrollCurrentPos = _scrollStartPos = _scrollTargetPos = _scrollAdjustPos = 0;
    _scrollIndex = _buttonShiftCount = _prevButtonShiftCount = 0;
    // Must come before the forced steps, which find the button to switch off through these
    // indexes.
    updateButtonIndexes();

    if (isScrollPosContinue) {
        if (oldScrollIndex < 1) {
            forceSelect(oldButtonIndex, true);
        } else {
            // Going to the bottom row first restores the window, then stepping up restores the
            // cursor. With 20 contents, a window of 7, old top 5 and old cursor 8, it steps down
            // to 11, which puts the top at 5, then up 3 to content 8 on row 3.
            const int bottom = oldScrollIndex + _dispCount - 1;
            forceSelect(bottom, true);
            if (oldButtonIndex < bottom)
                forceSelect(bottom - oldButtonIndex, false);
        }
    }
    for (int slot = 0; slot < slotCount(); ++slot) {
        if (isSlotInUse(slot)) {
            _buttonUIs[static_cast<size_t>(slot)]->startOff();
            refreshSlot(slot);
        } else {
            // startOut skips slots without content, yet stateOut waits for every button made, so
            // these are ended here.
            _buttonUIs[static_cast<size_t>(slot)]->forceEnd();
        }
    }
    placeButtons();
}

void ButtonUIScroll::updateButtonIndexes() {
    for (int slot = 0; slot < slotCount(); ++slot) {
        const int content = _buttonShiftCount + slot;
        // With shift 3, slot 0 shows content 3. Slots past the last content get -1.
        _buttonIndexes[static_cast<size_t>(slot)] = content < _contentCount ? content : -1;
    }
}

int ButtonUIScroll::slotOfContent(int contentIndex) const {
    const auto found = std::ranges::find(_buttonIndexes, contentIndex);
    // The check for a negative index matters because empty slots hold -1, and a search for -1
    // would find one of them.
    return contentIndex >= 0 && found != _buttonIndexes.end() ? static_cast<int>(found - _buttonIndexes.begin()) : -1;
}

Ref<ButtonUIBase> ButtonUIScroll::getButtonUI(int slot) const {
    return slot >= 0 && slot < slotCount() ? _buttonUIs[static_cast<size_t>(slot)] : nullptr;
}

int ButtonUIScroll::getSlotContentIndex(int slot) const {
    return slot >= 0 && slot < slotCount() ? _buttonIndexes[static_cast<size_t>(slot)] : -1;
}

void ButtonUIScroll::leadSelectArrows(MenuSelectArrowUI& arrows, ScrollEvent event) const {
    if (!isScrollEnable())
        return;
    switch (event) {
        case ScrollEvent::ScrollEnd: arrows.startIn(); break;
        case ScrollEvent::ScrollPrevStart: arrows.startSelect(MenuSelectArrowUI::ArrowType::UpOrLeft); break;
        case ScrollEvent::ScrollNextStart: arrows.startSelect(MenuSelectArrowUI::ArrowType::DownOrRight); break;
    }
}

void ButtonUIScroll::refreshSlot(int slot) {
    // The wrap keeps the index given to the owner within the contents, even for a slot past the
    // last one: slot 9 of a list of 9 asks for content 0.
    _callbackButtonUpdate(getButtonUI(slot), adjustButtonIndex(_buttonShiftCount + slot, _contentCount));
}

void ButtonUIScroll::forceCallButtonUpdate() {
    for (int slot = 0; slot < std::min(_contentCount, slotCount()); ++slot)
        refreshSlot(slot);
}

// Refills the buttons, shows the selection and reports it even when it has not changed. An empty
// list does nothing.
void ButtonUIScroll::forceCurrentSelect(bool isAnim) {
    if (_contentCount < 1)
        return;
    forceCallButtonUpdate();
    if (const Ref<ButtonUIBase> button = getButtonUI(getCurrentSelectIndex()))
        button->startSelect(isAnim);
    reportSelect();
}

void ButtonUIScroll::reportSelect() {
    _callbackButtonSelect(getButtonUI(getCurrentSelectIndex()), _currentButtonIndex);
}

// Placing and re-seating.

void ButtonUIScroll::placeButtons() {
    for (int slot = 0; slot < slotCount(); ++slot) {
        const Ref<ButtonUIBase>& button = _buttonUIs[static_cast<size_t>(slot)];
        const Vec3 place = button->getLocalPosition();
        // The adjustment cancels the shift, so a content's height depends on its own index and the
        // scroll position alone. With spacing 85, top margin 55, shift 3 and position 425, slot 2
        // holds content 5 and lies at -255 + 425 - 170 - 55 = -55, the top row.
        const float height =
            _scrollAdjustPos + (_scrollCurrentPos - _contentSpacing * static_cast<float>(slot)) - _topMargin;
        button->setLocalPosition(Vec3(place.x, height, place.z));
    }
}

void ButtonUIScroll::updateButton() {
    for (int i = 0; i < slotCount(); ++i) {
        // Seats the buttons as a ring, so a button keeps its content while that content stays
        // seated. With 11 buttons and shift 3, button 3 takes slot 0 and button 0 comes round to
        // slot 8, where it shows content 11.
        const int slot = adjustButtonIndex(i - _buttonShiftCount, slotCount());
        _buttonUIs[static_cast<size_t>(slot)] = _originalButtonUIs[static_cast<size_t>(i)];
    }
    // The buttons that came round to the other end show new contents. A long slide may bring every one round.
    const int moved = _buttonShiftCount - _prevButtonShiftCount;
    // Moving down the list refills from the last slot backwards, moving up from the first slot
    // onwards: a shift from 0 to 1 refreshes only slot 10 of 11. This relies on the previous shift
    // being the one the buttons were last seated for.
    for (int k = 0; k < std::min(std::abs(moved), slotCount()); ++k)
        refreshSlot(moved < 0 ? k : slotCount() - 1 - k);
}

void ButtonUIScroll::storeApplied() {
    // The previous values describe what is on show. Storing them marks the move as done, so it
    // must follow updateButton, which needs the old shift.
    _prevButtonIndex = _currentButtonIndex;
    _prevDispIndex = _dispIndex;
    _prevButtonShiftCount = _buttonShiftCount;
}

// Showing.

void ButtonUIScroll::startIn() {
    const int selected = getCurrentSelectIndex();
    const float delay = rowInDelay();
    for (int slot = 0; slot < slotCount(); ++slot) {
        if (isSlotInUse(slot))
            _buttonUIs[static_cast<size_t>(slot)]->startIn(delay * static_cast<float>(slot), slot == selected);
    }
    forceCallButtonUpdate();
    // The owner hears the first selection here, before the rows have finished coming in.
    if (_contentCount > 0)
        _callbackButtonSelect(getButtonUI(selected), adjustButtonIndex(_currentButtonIndex, _contentCount));
    _repeater.reset();
    _stateCtrl.changeState(State::In);
}

void ButtonUIScroll::stateIn() {
    for (int slot = 0; slot < slotCount(); ++slot) {
        // Input opens only when every button in use has settled.
        if (isSlotInUse(slot) && !_buttonUIs[static_cast<size_t>(slot)]->isStay())
            return;
    }
    _stateCtrl.changeState(State::Select);
}

void ButtonUIScroll::startOut() {
    for (int slot = 0; slot < slotCount(); ++slot) {
        if (isSlotInUse(slot))
            _buttonUIs[static_cast<size_t>(slot)]->startOut(0);
    }
    _stateCtrl.changeState(State::Out);
}

void ButtonUIScroll::stateOut() {
    // Asks all buttons made, not just those in use, unlike isEnd.
    if (std::ranges::all_of(_originalButtonUIs, [](const Ref<ButtonUIBase>& button) { return button->isEnd(); }))
        _stateCtrl.changeState(State::End);
}

void ButtonUIScroll::stateEnd() {
    // End lasts only until the next update. The public isEnd looks at the buttons and not at this
    // state, so an owner waiting on it is not affected.
    _stateCtrl.changeState(State::Select);
}

void ButtonUIScroll::startOff() {
    for (const Ref<ButtonUIBase>& button : _originalButtonUIs)
        button->startOff();
}

bool ButtonUIScroll::isEnd() const {
    // A list without contents has no slot in use and counts as ended at once.
    for (int slot = 0; slot < slotCount(); ++slot) {
        if (isSlotInUse(slot) && !_buttonUIs[static_cast<size_t>(slot)]->isEnd())
            return false;
    }
    return true;
}

bool ButtonUIScroll::isSelecting() const {
    // A move changes the current index at once but the previous one only when it has been shown,
    // so the two differ while a move is pending.
    return isIn(State::Select) && _currentButtonIndex == _prevButtonIndex;
}

float ButtonUIScroll::calcCurrentScrollRate() const {
    const int scrollRange = _contentCount - _dispCount;
    // With 20 contents and a window of 7 the range is 13, so a top content of 13 gives 1.
    return scrollRange > 0 ? static_cast<float>(_scrollIndex) / static_cast<float>(scrollRange) : 0;
}

// The pad.

bool ButtonUIScroll::updateButtonSelecting() {
    using namespace UIInputDef;
    if (!isIn(State::Select))
        return false;
    if (isSelectUp(false) || isSelectDown(false)) {
        // When both directions are pushed in the same frame, up wins.
        selectButton(!isSelectUp(false));
        _repeater.reset();
        return true;
    }
    // A held direction stops at the ends, where a push goes round.
    for (const bool isNext : {false, true}) {
        if (!(isNext ? isSelectDown(true) : isSelectUp(true)))
            continue;
        const bool isAtEnd = isNext ? isLastButtonSelect() : isFirstButtonSelect();
        // The repeater is updated first, so it keeps running even while the cursor is held at an
        // end.
        if (_repeater.update() && !isAtEnd)
            selectButton(isNext);
        // The direction counts as handled even when no step was due or the cursor is at an end.
        return true;
    }
    return false;
}

// Moves the cursor and its row together and answers whether the content changed. At the edge of
// the window the row is held while the content goes on: with a window of 7, row 6 and content 8
// become row 6 and content 9. Callers read an unchanged row with a changed content as a scroll. At
// the ends of the list both stay put and the answer is false.
bool ButtonUIScroll::moveIndices(bool isNext) {
    const int before = _currentButtonIndex;
    const int step = isNext ? 1 : -1;
    _dispIndex += step;
    _currentButtonIndex += step;
    if (_dispIndex < 0) {
        _dispIndex = 0;
        _currentButtonIndex = std::max(_currentButtonIndex, 0);
    } else if (_dispIndex >= _dispCount) {
        _dispIndex = _dispCount - 1;
        _currentButtonIndex = std::min(_currentButtonIndex, _contentCount - 1);
    }
    return _currentButtonIndex != before;
}

void ButtonUIScroll::selectButton(bool isNext) {
    // One move at a time: a second before the first is shown would part the cursor from its row.
    if (!isSelecting() || _contentCount < 2)
        return;
    const bool isAtEnd = isNext ? isLastButtonSelect() : isFirstButtonSelect();
    if (!isAtEnd) {
        moveIndices(isNext);
        return;
    }
    // Next from the last content runs to the first, and previous from the first runs to the last.
    startAutoScroll(!isNext);
    if (!isScrollEnable())
        _scrollTimer.end();
}

// Turns a move already made in the numbers into something visible: it switches the old button off
// and sets up either a slide or an instant change for stateScroll.
void ButtonUIScroll::stateSelect() {
    if (_currentButtonIndex == _prevButtonIndex)
        return;
    // Looked up before the indexes change below, while they still match the seating of the
    // buttons.
    const Ref<ButtonUIBase> previous = getButtonUI(getPrevSelectIndex());
    if (previous && previous->isPlayingAnimation())
        return;
    if (previous)
        previous->startOff();
    // Same row but another content means that the window itself has to move by one.
    if (_dispIndex == _prevDispIndex) {
        const bool isForward = _currentButtonIndex > _prevButtonIndex;
        _scrollIndex += isForward ? 1 : -1;
        // Only the numbers move on here. The buttons and _scrollAdjustPos keep to the old shift
        // until the slide ends, so the rows glide without a jump.
        _buttonShiftCount = calcCurrentShiftCount();
        updateButtonIndexes();
        _scrollStartPos = _scrollCurrentPos;
        // With spacing 85 and the top going from content 2 to 3, the slide runs from 170 to 255.
        _scrollTargetPos = _contentSpacing * static_cast<float>(_scrollIndex);
        _scrollTimer.initTimer(SCROLL_TIME);
        _callbackScrollEvent(isForward ? ScrollEvent::ScrollNextStart : ScrollEvent::ScrollPrevStart);
    } else {
        // A move inside the window shows at once.
        _scrollTimer.initTimer(0);
    }
    _stateCtrl.changeState(State::Scroll);
}

void ButtonUIScroll::stateScroll() {
    _scrollTimer.update();
    _scrollCurrentPos = _scrollStartPos + _scrollTimer.getElapsedRate() * (_scrollTargetPos - _scrollStartPos);
    if (_scrollTimer.isTimerEnd()) {
        if (_buttonShiftCount != _prevButtonShiftCount)
            updateButton();
        // Changes in the same update as the re-seating. Each button that stays moves one slot up
        // while the adjustment drops by one spacing, so its place on screen is unchanged.
        _scrollAdjustPos = -_contentSpacing * static_cast<float>(_buttonShiftCount);
        const Ref<ButtonUIBase> selected = getButtonUI(getCurrentSelectIndex());
        if (selected)
            selected->startSelect(true);
        // The list is still in Scroll during this callback, so decideButton called from it answers
        // -1.
        _callbackButtonSelect(selected, _currentButtonIndex);
        storeApplied();
        // Only a real slide has a time above zero, so ScrollEnd is not sent for a move inside the
        // window, which sent no start event.
        if (_scrollTimer.getLimiTime() > 0)
            _callbackScrollEvent(ScrollEvent::ScrollEnd);
        _scrollTimer.initTimer(0);
        _stateCtrl.changeState(State::Select);
    }
    placeButtons();
}

void ButtonUIScroll::startAutoScroll(bool isToLast) {
    if (const Ref<ButtonUIBase> selected = getButtonUI(getCurrentSelectIndex()))
        selected->startOff();
    // With 20 contents, a window of 7 and spacing 85 this is 13 x 85 = 1105.
    const float wholeRange = _contentSpacing * static_cast<float>(_contentCount - _dispCount);
    _scrollStartPos = isToLast ? 0 : wholeRange;
    _scrollTargetPos = isToLast ? wholeRange : 0;
    _scrollTimer.initTimer(AUTO_SCROLL_TIME);
    // The event follows the push and not the travel: previous on the first content runs down to
    // the last, yet reports ScrollPrevStart.
    _callbackScrollEvent(isToLast ? ScrollEvent::ScrollPrevStart : ScrollEvent::ScrollNextStart);
    _stateCtrl.changeState(State::AutoScroll);
}

void ButtonUIScroll::stateAutoScroll() {
    _scrollTimer.update();
    const float position = _scrollStartPos + _scrollTimer.getElapsedRate() * (_scrollTargetPos - _scrollStartPos);
    // Drops the fraction to find the topmost content: position 300 with spacing 85 gives 3. The
    // check avoids dividing by zero.
    _scrollIndex = _contentSpacing > 0 ? static_cast<int>(position / _contentSpacing) : 0;
    _scrollCurrentPos = position;
    _buttonShiftCount = calcCurrentShiftCount();
    _scrollAdjustPos = -_contentSpacing * static_cast<float>(_buttonShiftCount);
    updateButtonIndexes();
    // Unlike stateScroll, this slide passes many contents, so the buttons are re-seated on each
    // update along the way.
    updateButton();
    placeButtons();
    // Only the shift is stored, so that the next update counts from here; the cursor keeps its old
    // content until endAutoScroll.
    _prevButtonShiftCount = _buttonShiftCount;
    if (_scrollTimer.isTimerEnd())
        endAutoScroll();
}

void ButtonUIScroll::endAutoScroll() {
    // Without scrolling the slide has no length, and the old selection alone says which end to go to.
    if (_currentButtonIndex == 0 || _scrollTargetPos > _scrollStartPos) {
        // With 5 contents in a window of 7 the cursor goes to content 4 on row 4, since the window
        // has shrunk to 5.
        _currentButtonIndex = _contentCount - 1;
        _dispIndex = _dispCount - 1;
    } else {
        _currentButtonIndex = 0;
        _dispIndex = 0;
    }
    // The last step of the slide has already updated the indexes, so the new selection can be
    // found in its slot.
    reportSelect();
    _callbackScrollEvent(ScrollEvent::ScrollEnd);
    storeApplied();
    if (const Ref<ButtonUIBase> selected = getButtonUI(getCurrentSelectIndex()))
        selected->startSelect(true);
    _stateCtrl.changeState(State::Select);
}

// Goes one content at a time so that row, window and shift change just as with single moves. Steps
// past an end change nothing, and a count of zero or less does nothing.
void ButtonUIScroll::forceSelect(int count, bool isNext) {
    for (int step = 0; step < count; ++step)
        forceSelectButton(isNext);
}

void ButtonUIScroll::forceSelectButton(bool isNext) {
    if (_contentCount > 1) {
        // Read before the move, because afterwards the current index names another content.
        const int previousSlot = getCurrentSelectIndex();
        const int previousRow = _dispIndex;
        if (moveIndices(isNext)) {
            if (const Ref<ButtonUIBase> previous = getButtonUI(previousSlot))
                previous->startOff();
            if (_dispIndex == previousRow) {
                _scrollIndex += isNext ? 1 : -1;
                // The target is set along with the position because stateScroll works the position
                // out from the start and target, even for a move inside the window that sets
                // neither.
                _scrollTargetPos = _scrollCurrentPos = _contentSpacing * static_cast<float>(_scrollIndex);
            }
            _buttonShiftCount = calcCurrentShiftCount();
            if (_buttonShiftCount != _prevButtonShiftCount) {
                updateButtonIndexes();
                updateButton();
            }
            _scrollAdjustPos = -_contentSpacing * static_cast<float>(_buttonShiftCount);
            // Leaves no difference for stateSelect to find, so the step is not shown a second time
            // as a slide.
            storeApplied();
        }
    }
    placeButtons();
}

// Deciding.

int ButtonUIScroll::decideButton() {
    if (!isSelecting() || _contentCount < 1)
        return -1;
    const Ref<ButtonUIBase> selected = getButtonUI(getCurrentSelectIndex());
    // A button that refuses the push leaves the list choosing.
    if (!selected || !selected->startPush())
        return -1;
    // The content is answered at once, but isDecided turns true only after stateDecideWait has
    // seen the push finish.
    _stateCtrl.changeState(State::DecideWait);
    return _currentButtonIndex;
}

void ButtonUIScroll::stateDecideWait() {
    const Ref<ButtonUIBase> selected = getButtonUI(getCurrentSelectIndex());
    // Without a button there is no push to wait for, so the decision goes through instead of
    // holding up the owner.
    if (!selected || selected->isPushStay())
        _stateCtrl.changeState(State::Decided);
}

void ButtonUIScroll::cancelDecided() {
    if (!isIn(State::DecideWait) && !isIn(State::Decided))
        return;
    _stateCtrl.changeState(State::Select);
    if (const Ref<ButtonUIBase> selected = getButtonUI(getCurrentSelectIndex()))
        selected->cancelPush();
}

// Touch.

int ButtonUIScroll::selectTouched(uint32_t id) {
    // Ids are the order in which the buttons were made; what a button shows depends on where it is seated now.
    if (id >= _originalButtonUIs.size())
        return -1;
    // The button's present slot gives its content: with 11 buttons and shift 3, id 0 sits in slot
    // 8 and means content 11.
    const auto seated = std::ranges::find(_buttonUIs, _originalButtonUIs[id]);
    const int content = getSlotContentIndex(static_cast<int>(seated - _buttonUIs.begin()));
    if (content < 0)
        return -1;
    if (content != _currentButtonIndex) {
        // The distance becomes single steps: from content 6 to 9 it makes three steps forward,
        // sliding the window only where the cursor meets its edge.
        forceSelect(std::abs(content - _currentButtonIndex), content > _currentButtonIndex);
        // The forced steps neither show nor report the selection, so it is done once here, after
        // the last of them.
        forceCurrentSelect(true);
    }
    return content == _currentButtonIndex ? content : -1;
}

void ButtonUIScroll::callbackButtonEvent(FwUIButtonEvent event, uint32_t id, Ref<ButtonUIBase> button) {
    if (!button)
        return;
    // A finger that leaves is always heard, or its button would stay pressed.
    if (event == FwUIButtonEvent::Exit || event == FwUIButtonEvent::Up)
        return button->startLeave();
    // Presses and clicks during a slide, a pending move or a decision are dropped.
    if (!isSelecting())
        return;
    switch (event) {
        case FwUIButtonEvent::Enter:
            if (selectTouched(id) >= 0)
                button->startPress();
            return;
        // Pressing alone does not move the cursor; Enter and Click do that through selectTouched.
        case FwUIButtonEvent::Down: return button->startPress();
        case FwUIButtonEvent::Click:
            if (const int content = selectTouched(id); content >= 0)
                _callbackButtonClicked(button, content);
            return;
        default: return;
    }
}

bool ButtonUIScroll::forceResumePause() {
    // When the base refuses, the buttons are left untouched and the refusal is passed on.
    if (!AppAnimUIBase::forceResumePause())
        return false;
    for (const Ref<ButtonUIBase>& button : _originalButtonUIs)
        button->forceResumePause();
    return true;
}

}  // namespace tide
