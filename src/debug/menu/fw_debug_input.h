#pragma once

#include "framework/input/fw_finger.h"
#include "framework/input/fw_input_def.h"

/// What the developers' text menus read: the first player's pad, and the gesture that a touch was judged to be in this
/// frame.
namespace tide::FwDebugInput {

/// The button went down in this frame.
bool isPushed(FwInputDef::Button button);
/// The button is down.
bool isPressed(FwInputDef::Button button);
/// This frame's gesture, by any finger, or by the finger of that index.
bool isTouchResult(FwFingerResult::Result result, int fingerIndex = -1);

}  // namespace tide::FwDebugInput
