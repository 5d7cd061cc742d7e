/*
 * Works out where each visible slot of an endless row of machines stands while the row moves by
 * one place. A scroll picks a goal for each slot, update blends the slots from their rest poses to
 * these goals and reports them through a callback, and finishScroll then shifts the poses so that
 * slot and rest pose match again. It draws nothing itself: whoever owns the panels places them
 * from the callbacks.
 */
#include "arcade/menu/machines/machine_scroll.h"

#include <algorithm>
#include <cmath>

namespace tide {

namespace {

/// Further apart than this, a slot's way along the row is the wrap from one end to the other.
constexpr float WRAP_DISTANCE = 2000;

// To the right, the first entry goes to the end: 0 1 2 3 4 becomes 1 2 3 4 0. To the left, the
// last comes to the front: 4 0 1 2 3.
template <class T, size_t N>
void rotate(std::array<T, N>& entries, bool isRight) {
    if (isRight)
        std::ranges::rotate(entries, entries.begin() + 1);
    else
        std::ranges::rotate(entries, entries.end() - 1);
}

float blend(float from, float to, float ratio) {
    return from + ratio * (to - from);
}

}  // namespace

MachineScroll::MachineScroll(int maxContentCount, int initContentIndex, DelegateCallbackScrolling scrolling,
                             DelegateCallbackScrollEnded scrollEnded)
    : _scrollIndex(std::max(maxContentCount, 0), true),
      callbackScrolling(std::move(scrolling)),
      callbackScrollEnded(std::move(scrollEnded)) {
    _scrollIndex.jumpTo(initContentIndex);
    _posInfos = DISP_POS_INFOS;
    renumber(_posInfos);
    _targetPosInfos = _posInfos;
    _scrollAfterPosInfos = _posInfos;
}

int MachineScroll::wrapped(int index) const {
    const int count = _scrollIndex.getIndexCount();
    // The remainder of a negative number is negative in C++, so the count is added once more: with
    // 5 machines, -1 gives -1, then 4. An empty row gives 0 and avoids a division by zero.
    return count > 0 ? ((index % count) + count) % count : 0;
}

void MachineScroll::renumber(std::array<MachinePosInfo, MAX_DISP_COUNT>& infos) const {
    // Every slot shows a machine of the row, even when there are fewer machines than slots.
    for (int slot = 0; slot < MAX_DISP_COUNT; ++slot)
        infos[slot].index = wrapped(_scrollIndex.getIndex() + DISP_POS_INFOS[slot].index);
}

int MachineScroll::getContentIndex(int slot) const {
    return slot >= 0 && slot < MAX_DISP_COUNT ? _posInfos[slot].index : 0;
}

bool MachineScroll::isScrolling() const {
    return _state == State::Scroll && !_scrollTimer.isTimerEnd();
}

void MachineScroll::forceUpdateScrollPosition() {
    if (!callbackScrolling)
        return;
    for (int slot = 0; slot < MAX_DISP_COUNT; ++slot) {
        const MachinePosInfo& pose = _posInfos[slot];
        callbackScrolling(slot, pose.posX, pose.posY, pose.scale, pose.color);
    }
}

void MachineScroll::startTargets(bool isRight) {
    // The index moves as the scroll starts, not as it ends, so it already names the new centre
    // while the machines are on their way.
    _scrollIndex.next(isRight ? 1 : -1);
    _isScrollRight = isRight;
    rotate(_scrollAfterPosInfos, isRight);
    renumber(_scrollAfterPosInfos);
    // A scroll to the right moves every machine one place to the left.
    for (int slot = 0; slot < MAX_DISP_COUNT; ++slot) {
        // Adding one less than the count is a step back that can't go negative. With 5 slots and a
        // scroll to the right, slot 3 heads for place 2, and slot 0 for place 4.
        const MachinePosInfo& goal = DISP_POS_INFOS[(slot + (isRight ? MAX_DISP_COUNT - 1 : 1)) % MAX_DISP_COUNT];
        _targetPosInfos[slot].posX = goal.posX;
        _targetPosInfos[slot].posY = goal.posY;
        _targetPosInfos[slot].scale = goal.scale;
        _targetPosInfos[slot].color = goal.color;
    }
}

void MachineScroll::startScroll(bool isRight) {
    startTargets(isRight);
    _scrollTimer.initTimer(SCROLL_TIME);
    _state = State::Scroll;
}

// Does a whole scroll within the call: the slots go straight to their goals, and the end callback
// has run before this returns.
void MachineScroll::startSimulateScroll(bool isRight) {
    startTargets(isRight);
    _scrollTimer.initTimer(SCROLL_TIME);
    _scrollTimer.end();
    place(1, false);
    finishScroll();
    _state = State::ScrollEnd;
}

void MachineScroll::update(float deltaTime) {
    // The state stays Scroll after the last frame; it is the ended timer that keeps further
    // updates out.
    if (_state != State::Scroll || _scrollTimer.isTimerEnd())
        return;
    const bool isOver = _scrollTimer.update(deltaTime);
    // The last frame puts every machine where it comes to rest, the one that wrapped round included.
    place(_scrollTimer.getElapsedRate(), !isOver);
    if (isOver)
        finishScroll();
}

void MachineScroll::place(float ratio, bool isHidingWraps) {
    for (int slot = 0; slot < MAX_DISP_COUNT; ++slot) {
        const MachinePosInfo& home = DISP_POS_INFOS[slot];
        const MachinePosInfo& goal = _targetPosInfos[slot];
        MachinePosInfo& pose = _posInfos[slot];
        // Blended from the fixed rest pose, not from the last frame, so no error builds up: from
        // 100 to 300 at a ratio of 0.25 gives 150.
        pose.posX = blend(home.posX, goal.posX, ratio);
        pose.posY = blend(home.posY, goal.posY, ratio);
        pose.scale = blend(home.scale, goal.scale, ratio);
        pose.color = {blend(home.color.r, goal.color.r, ratio), blend(home.color.g, goal.color.g, ratio),
                      blend(home.color.b, goal.color.b, ratio), blend(home.color.a, goal.color.a, ratio)};
        // A slot going from -1200 to 1200 covers 2400 and counts as wrapping. It would sweep
        // across the whole row, so the callback gets HIDDEN_Y for it until the last frame.
        const bool isWrapping = std::abs(home.posX - goal.posX) > WRAP_DISTANCE;
        if (callbackScrolling)
            callbackScrolling(slot, pose.posX, isHidingWraps && isWrapping ? HIDDEN_Y : pose.posY, pose.scale,
                              pose.color);
    }
}

void MachineScroll::finishScroll() {
    // After a scroll to the right, slot 1 stands at place 0. Turning the list makes it slot 0, and
    // an owner with one panel per slot must turn its panels the same way before the next scroll.
    rotate(_posInfos, _isScrollRight);
    renumber(_posInfos);
    if (callbackScrollEnded)
        callbackScrollEnded(_isScrollRight, CENTER_INDEX, getCenterContentIndex());
}

}  // namespace tide
