/*
 * Answers whether a button, gesture or direction is active for the debug menus, asking the input
 * and touch managers anew on each call and keeping no state of its own. The free functions do the
 * asking, and the direction class builds on them, so a derived menu can override one direction and
 * leave the rest alone. Pushed directions accept the pad or a flick, while pressed ones read the
 * pad alone, so a flick gives a single step and cannot keep a repeat going.
 */
#include "debug/menu/fw_debug_input.h"

#include "framework/input/fw_input_manager.h"
#include "framework/input/fw_touch_manager.h"

namespace tide::FwDebugInput {

namespace {
constexpr int FirstPlayer = 0;
}

bool isPushed(FwInputDef::Button button) {
    const Ref<FwInputManager> input = FwInputManager::Instance();
    // Without an input manager the button reads as up, so callers need no check of their own.
    return input && input->isPushed(FirstPlayer, button);
}

bool isPressed(FwInputDef::Button button) {
    const Ref<FwInputManager> input = FwInputManager::Instance();
    return input && input->isPressed(FirstPlayer, button);
}

bool isTouchResult(FwFingerResult::Result result, int fingerIndex) {
    const Ref<FwTouchManager> touch = FwTouchManager::Instance();
    if (!touch)
        return false;
    const FwFingerResult& judged = touch->getTouchResult();
    // A negative index accepts any finger; otherwise the judged finger must match, so a flick by
    // finger 1 fails a query for finger 0.
    return judged.result == result && (fingerIndex < 0 || judged.fingerIndex == fingerIndex);
}

}  // namespace tide::FwDebugInput

namespace tide {

using Button = FwInputDef::Button;
using Result = FwFingerResult::Result;

bool FwDebugDirectionInput::isLeftStickPushed() const {
    return FwDebugInput::isPushed(Button::Left) || FwDebugInput::isTouchResult(Result::FlickLeft);
}
bool FwDebugDirectionInput::isLeftStickPressed() const {
    return FwDebugInput::isPressed(Button::Left);
}
bool FwDebugDirectionInput::isRightStickPushed() const {
    return FwDebugInput::isPushed(Button::Right) || FwDebugInput::isTouchResult(Result::FlickRight);
}
bool FwDebugDirectionInput::isRightStickPressed() const {
    return FwDebugInput::isPressed(Button::Right);
}
bool FwDebugDirectionInput::isUpStickPushed() const {
    return FwDebugInput::isPushed(Button::Up) || FwDebugInput::isTouchResult(Result::FlickUp);
}
bool FwDebugDirectionInput::isUpStickPressed() const {
    return FwDebugInput::isPressed(Button::Up);
}
bool FwDebugDirectionInput::isDownStickPushed() const {
    return FwDebugInput::isPushed(Button::Down) || FwDebugInput::isTouchResult(Result::FlickDown);
}
bool FwDebugDirectionInput::isDownStickPressed() const {
    return FwDebugInput::isPressed(Button::Down);
}

}  // namespace tide
