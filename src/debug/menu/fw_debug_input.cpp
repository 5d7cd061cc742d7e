#include "debug/menu/fw_debug_input.h"

#include "framework/input/fw_input_manager.h"
#include "framework/input/fw_touch_manager.h"

namespace tide::FwDebugInput {

namespace {
constexpr int FirstPlayer = 0;
}

bool isPushed(FwInputDef::Button button) {
    const Ref<FwInputManager> input = FwInputManager::Instance();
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
    return judged.result == result && (fingerIndex < 0 || judged.fingerIndex == fingerIndex);
}

}  // namespace tide::FwDebugInput
