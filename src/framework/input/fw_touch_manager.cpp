/*
 * Feeds the engine's touches into a fixed set of fingers, keeps the gesture judged in the current
 * frame, and works out pinches. Touch events change the fingers as they arrive; the update then
 * gives every finger the elapsed real time and measures the pinch. A judged gesture comes back as
 * a message and is dropped in the last update phase.
 */
#include "framework/input/fw_touch_manager.h"

#include "engine/input/input.h"
#include "engine/platform/clock.h"
#include "engine/platform/platform.h"
#include "framework/ui/fw_ui_button.h"

namespace tide {
namespace {

constexpr float PinchPerWheelNotch = 0.2f;

bool isOverUI(Vec2 position) {
    return !EventSystem::raycastAll(position).empty();
}

}  // namespace

TIDE_TYPE(FwTouchManager);

int FwTouchManager::getFingerCount() const {
    return static_cast<int>(std::ranges::count_if(_fingerList, &FwFinger::isTouching));
}

Vec2 FwTouchManager::getFingerPosition(int index) const {
    const bool isDown = index >= 0 && index < MaxFingerCount && _fingerList[index].isTouching();
    return isDown ? _fingerList[index].getTouchPosition() : Vec2(0, 0);
}

// The pinch values are left alone here; the next update works them out again.
void FwTouchManager::forceReset() {
    _fingerResult.reset();
    std::ranges::for_each(_fingerList, &FwFinger::reset);
}

// Ask only about a finger that is down: for any other the ray goes through (0, 0), the bottom left
// corner.
std::vector<RaycastHit> FwTouchManager::getRaycastHitList(int index) const {
    return EventSystem::raycastAll(getFingerPosition(index));
}

bool FwTouchManager::isRaycastButtonHited(int index) const {
    return std::ranges::any_of(getRaycastHitList(index),
                               [](const RaycastHit& hit) { return bool(hit.object->getComponent<FwUIButton>()); });
}

std::string FwTouchManager::toString() const {
    return fmt::format("isTouched: {}, FingerCount: {}\nTouchPosition: ({:.2f}, {:.2f})", isTouched(), getFingerCount(),
                       getTouchPosition().x, getTouchPosition().y);
}

void FwTouchManager::processAwake() {
    FwScriptSingletonBase::processAwake();
    setScriptKind(ScriptKind::Input);
    // The fingers get their numbers before touches are subscribed to, so no touch reaches an
    // unnumbered one.
    for (int index = 0; index < MaxFingerCount; ++index)
        _fingerList[index] = FwFinger(index);
    Input::onTouch().add({this, &FwTouchManager::onTouch});
}

void FwTouchManager::processInitialize() {
    FwScriptSingletonBase::processInitialize();
    setUpdateFlag(UpdateType::Update, true);
    setUpdateFlag(UpdateType::LastUpdate, true);
    listen(&FwTouchManager::onTouchMessage);
}

void FwTouchManager::processUpdate() {
    const double now = platform().clock().realSeconds();
    // Subtracted as doubles and narrowed afterwards, since a float would lose small steps once the
    // clock reads high.
    const auto seconds = static_cast<float>(now - std::exchange(_prevRealTime, now));
    for (FwFinger& finger : _fingerList)
        finger.update(seconds);
    updatePinch();
}

void FwTouchManager::processLastUpdate() {
    _fingerResult.reset();
}

void FwTouchManager::onTouch(const Touch& touch) {
    // A sixth finger has no place in the list, so its touches are dropped.
    if (touch.finger < 0 || touch.finger >= MaxFingerCount)
        return;
    FwFinger& finger = _fingerList[touch.finger];
    const double now = platform().clock().realSeconds();
    switch (touch.phase) {
        case Touch::Phase::Down: finger.down(touch.position, now); break;
        case Touch::Phase::Move: finger.move(touch.position); break;
        case Touch::Phase::Up: finger.up(now); break;
    }
}

void FwTouchManager::onTouchMessage(FwTouchMessage& message) {
    if (message.msgType == FwTouchMessage::MsgType::TouchResultJudged)
        _fingerResult = message.fingerResult;
}

void FwTouchManager::updatePinch() {
    const Vec2 first = getFingerPosition(0);
    const Vec2 second = getFingerPosition(1);
    const float length = glm::distance(first, second);
    // A finger that is up reads as (0, 0), so length means something only when both are down. Once
    // begun, the pinch goes on even off the UI, until one of them lifts.
    if (!_fingerList[0].isTouching() || !_fingerList[1].isTouching()) {
        _pinchStartLength = 0;
    } else if (_pinchStartLength == 0 && (isOverUI(first) || isOverUI(second))) {
        _pinchStartLength = length;
        _pinchRatio = 1;
    }
    // Also taken when both fingers started on the same point, which keeps the divisions below from
    // dividing by 0.
    if (_pinchStartLength == 0)
        return pinchByWheel();

    _pinch = true;
    // The change is taken before the ratio is replaced. Fingers that start 200 apart and move to
    // 300 give ratio 1.5 and delta 0.5; closing to 250 then gives 1.25 and -0.25.
    _pinchDelta = length / _pinchStartLength - _pinchRatio;
    _pinchRatio = length / _pinchStartLength;
}

// One notch over the UI gives delta 0.2 and ratio 1.2. Without a turn this puts the values back to
// no pinch, delta 0 and ratio 1, which also clears what a finished touch pinch left.
void FwTouchManager::pinchByWheel() {
    const WheelTurn wheel = Input::wheel();
    _pinch = wheel.notches != 0 && isOverUI(wheel.position);
    _pinchDelta = _pinch ? wheel.notches * PinchPerWheelNotch : 0;
    _pinchRatio = 1 + _pinchDelta;
}

}  // namespace tide
