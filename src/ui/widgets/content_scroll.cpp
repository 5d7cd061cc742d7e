/*
 * Moves three window records over a looping list and reports each position to the owner through
 * callbacks. A start call advances the list index and sets the targets; update then runs
 * stateScroll, which slides the windows, settles them and swings the centre. The window records
 * change only when the move settles, so until then the centre content read from them is the old
 * one, while the list index is already the new one.
 */
#include "ui/widgets/content_scroll.h"

#include <cmath>
#include <numbers>

namespace tide {

const std::array<ContentScroll::ScrollPosInfo, ContentScroll::MAX_DISP_COUNT> ContentScroll::DISP_POS_INFOS{{
    {-SPACING, -1, 1},
    {0, 0, 2},
    {SPACING, 1, 0},
}};

namespace {

int wrapWindow(int window) {
    // The remainder of a negative number is negative in C++, so the count is added and the
    // remainder taken again: -1 becomes 2, and 3 becomes 0.
    return (window % ContentScroll::MAX_DISP_COUNT + ContentScroll::MAX_DISP_COUNT) % ContentScroll::MAX_DISP_COUNT;
}

}  // namespace

ContentScroll::ContentScroll(int contentCount, int initialContentIndex, float boundTime,
                             ScrollingCallback callbackScrolling, ScrollEndedCallback callbackScrollEnded,
                             BoundEndedCallback callbackBoundEnded)
    : _BOUND_TIME(boundTime),
      _scrollIndex(contentCount, true),
      _callbackScrolling(std::move(callbackScrolling)),
      _callbackScrollEnded(std::move(callbackScrollEnded)),
      _callbackBoundEnded(std::move(callbackBoundEnded)) {
    _stateCtrl.registerState(State::Scroll, Action::unowned([this] { stateScroll(); }));
    _stateCtrl.registerState(State::ScrollEnd, {});
    _scrollIndex.jumpTo(_scrollIndex.calcIndex(initialContentIndex));
    for (int window = 0; window < MAX_DISP_COUNT; ++window) {
        const ScrollPosInfo& rest = DISP_POS_INFOS[window];
        // The table's index is an offset from the centre, wrapped into the list. With five
        // contents and 0 in the centre, the windows show 4, 0 and 1.
        _posInfos[window] = {rest._posX, _scrollIndex.calcIndex(_scrollIndex.getIndex() + rest._index),
                             rest._dispIndex};
        _targetPosInfos[window] = _posInfos[window];
    }
}

void ContentScroll::begin(bool isScrollRight) {
    _scrollIndex.next(isScrollRight ? 1 : -1);
    _isScrollRight = isScrollRight;
    for (int window = 0; window < MAX_DISP_COUNT; ++window) {
        // Each window heads for the resting place of a neighbour. Moving right, window 1 goes from
        // 0 to -1600 and window 2 from 1600 to 0, while window 0 goes from -1600 to 1600.
        const int from = wrapWindow(window + (isScrollRight ? -1 : 1));
        _targetPosInfos[window] = _posInfos[window];
        _targetPosInfos[window]._posX = DISP_POS_INFOS[from]._posX;
    }
    _scrollTimer.initTimer(SCROLL_TIME);
    _isSettled = false;
    _stateCtrl.changeState(State::Scroll);
}

void ContentScroll::startScroll(bool isScrollRight) {
    begin(isScrollRight);
}

void ContentScroll::startSimulateScroll(bool isScrollRight) {
    begin(isScrollRight);
    _scrollTimer.end();
    for (int window = 0; window < MAX_DISP_COUNT; ++window)
        _callbackScrolling(window, _targetPosInfos[window]._posX, 0);
    // Settling comes before the callbacks so that the centre index they are given is the new
    // content.
    settle();
    _boundTimer.end();
    _callbackScrollEnded(_isScrollRight, getCenterContentIndex());
    _callbackBoundEnded(getCenterContentIndex());
    _stateCtrl.changeState(State::ScrollEnd);
}

void ContentScroll::settle() {
    // Moving right, the window on the left wraps round to the right: each window takes its right-hand neighbour's
    // place in the array, so that the array stays in order from left to right.
    std::array<ScrollPosInfo, MAX_DISP_COUNT> rotated;
    for (int window = 0; window < MAX_DISP_COUNT; ++window)
        rotated[window] = _posInfos[wrapWindow(window + (_isScrollRight ? 1 : -1))];
    for (int window = 0; window < MAX_DISP_COUNT; ++window) {
        const ScrollPosInfo& rest = DISP_POS_INFOS[window];
        // Place and content are set afresh, and only the display index is carried over from the
        // neighbour. After the first move right from the start, the display indices 1, 2, 0 become
        // 2, 0, 1.
        _posInfos[window] = {rest._posX, _scrollIndex.calcIndex(_scrollIndex.getIndex() + rest._index),
                             rotated[window]._dispIndex};
        _targetPosInfos[window] = _posInfos[window];
    }
    _isSettled = true;
}

void ContentScroll::stateScroll() {
    if (!_isSettled) {
        const bool ended = _scrollTimer.update();
        if (!ended) {
            const float rate = _scrollTimer.getElapsedRate();
            for (int window = 0; window < MAX_DISP_COUNT; ++window) {
                const float from = _posInfos[window]._posX;
                const float to = _targetPosInfos[window]._posX;
                // An ordinary step is 1600 wide and the wrapping one 3200, so the limit of 2000
                // picks out only the window that crosses the whole row.
                const float y = std::abs(to - from) > 2000 ? WRAP_HIDDEN_Y : 0;
                _callbackScrolling(window, from + rate * (to - from), y);
            }
            return;
        }
        settle();
        _boundTimer.initTimer(_BOUND_TIME);
        _callbackScrollEnded(_isScrollRight, getCenterContentIndex());
        // Without a swing, the move is over in the frame it ends.
        if (_BOUND_TIME > 0)
            return;
    }
    if (!_boundTimer.update()) {
        // Half a sine wave: the offset leaves 0, reaches 50 halfway through the bound time and
        // returns towards 0.
        const float swing = BOUND_DISTANCE * std::sin(std::numbers::pi_v<float> * _boundTimer.getElapsedRate());
        _callbackScrolling(CENTER_INDEX, _isScrollRight ? swing : -swing, 0);
        return;
    }
    // Without anyone to tell, the scroller stays where it is.
    if (_callbackBoundEnded) {
        _callbackBoundEnded(getCenterContentIndex());
        _stateCtrl.changeState(State::ScrollEnd);
    }
}

void ContentScroll::forceUpdateScrollPosition() {
    // During a slide these are still the places it started from, because the records change only
    // in settle.
    for (int window = 0; window < MAX_DISP_COUNT; ++window)
        _callbackScrolling(window, _posInfos[window]._posX, 0);
}

int ContentScroll::getContentIndex(int window) const {
    return window >= 0 && window < MAX_DISP_COUNT ? _posInfos[window]._index : 0;
}

}  // namespace tide
