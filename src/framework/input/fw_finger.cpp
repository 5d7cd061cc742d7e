/*
 * Turns one finger's presses, moves and releases into taps and flicks, and sends a message at each
 * step. A flick is judged at the release itself. A tap is only counted there, and update reports
 * the count once a timer runs out, so that quick taps can add up.
 */
#include "framework/input/fw_finger.h"

#include <fmt/format.h>

#include "engine/platform/screen.h"
#include "framework/input/fw_touch_message.h"

namespace tide {
namespace {

using FwTouchDef::FlickType;
using FwTouchDef::TapType;

/// A double tap does not wait for a third: it is reported at the next update.
constexpr float DoubleTapWindow = 0.0001f;

}  // namespace

void FwFingerResult::setupTap(TapType type) {
    reset();
    // Works by offset: Double is 1, and SingleTap + 1 is DoubleTap. The tap results must therefore
    // stay in the order of TapType, as the flick results must in that of FlickType.
    if (type < TapType::Invalid)
        result = static_cast<Result>(toUnderlying(Result::SingleTap) + toUnderlying(type));
}

void FwFingerResult::setupFlick(FlickType type, Vec2 direction, float sqrDistance) {
    if (type < FlickType::Invalid)
        result = static_cast<Result>(toUnderlying(Result::FlickUp) + toUnderlying(type));
    flickDirection = direction;
    flickSqrDistance = sqrDistance;
}

std::string FwFingerResult::toString() const {
    if (result < Result::FlickUp)
        return fmt::format("Result:{0}", enumName(result));
    return fmt::format("Result:{}, Direction:({:.2f}, {:.2f}), sqrDistance:{}", enumName(result), flickDirection.x,
                       flickDirection.y, flickSqrDistance);
}

void FwFinger::down(Vec2 position, double now) {
    _touchPosition = _touchStartPosition = position;
    _touchStartTime = now;
    _isTouching = true;
    _idlingTime = 0;
    FwTouchMessage::sendMsg_setupTouched(*this);
}

void FwFinger::move(Vec2 position) {
    if (!_isTouching)
        return;
    _touchPosition = position;
    _idlingTime = 0;
    FwTouchMessage::sendMsg_setupMoved(*this);
}

void FwFinger::up(double now) {
    if (!_isTouching)
        return;
    _fingerResult.reset();
    const auto heldSeconds = static_cast<float>(now - _touchStartTime);
    // The flick is tried first, and one that succeeds discards the taps still waiting. Otherwise a
    // hold of up to 0.2 seconds is a tap, even if the finger slid a little; one of 0.3 seconds is
    // neither.
    if (heldSeconds < FwTouchDef::FlickEnableTime && judgeFlick())
        _tapCount = 0;
    else if (heldSeconds <= FwTouchDef::TapEnableTime)
        _tapEnableTime = ++_tapCount == 2 ? DoubleTapWindow : FwTouchDef::TapEnableTime;
    _isTouching = false;
    _idlingTime = 0;
    FwTouchMessage::sendMsg_setupReleased(*this);
}

void FwFinger::update(float seconds) {
    _idlingTime += seconds;
    if (_isTouching)
        _pressTime += seconds;
    // The timer also runs while the finger is down, so a second tap must be released within 0.2
    // seconds of the first release to make a double.
    if (_tapEnableTime > 0 && (_tapEnableTime -= seconds) <= 0)
        judgeTaps();
}

bool FwFinger::judgeFlick() {
    const Vec2 moved = _touchPosition - _touchStartPosition;
    const bool isSideways = std::abs(moved.y) < std::abs(moved.x);
    const float distance = isSideways ? moved.x : moved.y;
    // The longer axis alone is measured, against the screen's width even for vertical moves. At
    // 1920 pixels wide the limit is 144: a move of (150, -40) is a flick to the right, with a
    // squared distance of 24100. Passing this test also means that the vector normalized below is
    // not zero.
    if (std::abs(distance) <= Screen::size().x * FwTouchDef::FlickEnableDistRate)
        return false;

    const FlickType backward = isSideways ? FlickType::Left : FlickType::Down;
    const FlickType forward = isSideways ? FlickType::Right : FlickType::Up;
    _fingerResult.setupFlick(distance < 0 ? backward : forward, glm::normalize(moved), glm::dot(moved, moved));
    // The finger still counts as touching here: up clears the flag and sends the release message
    // afterwards.
    FwTouchMessage::sendMsg_setupFingerResult(_fingerResult);
    return true;
}

void FwFinger::judgeTaps() {
    _tapEnableTime = 0;
    // A flick that came straight after a tap has cancelled the tap, and has been reported already.
    const int count = std::exchange(_tapCount, 0);
    if (count == 0)
        return;
    // One tap gives Single, which is 0. More than three give Invalid or beyond, for which setupTap
    // leaves the result at None.
    _fingerResult.setupTap(static_cast<TapType>(count - 1));
    FwTouchMessage::sendMsg_setupFingerResult(_fingerResult);
}

}  // namespace tide
