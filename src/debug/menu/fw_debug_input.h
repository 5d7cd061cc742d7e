#pragma once

#include "engine/core/ref.h"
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

namespace tide {

/// The directions the developers' text menus read, the same in each: pushed is a pad direction going down in this frame
/// or a flick that way, pressed is the pad direction held. A game's menu may widen them.
class FwDebugDirectionInput : public Object {
protected:
    virtual bool isLeftStickPushed() const;
    virtual bool isLeftStickPressed() const;
    virtual bool isRightStickPushed() const;
    virtual bool isRightStickPressed() const;
    virtual bool isUpStickPushed() const;
    virtual bool isUpStickPressed() const;
    virtual bool isDownStickPushed() const;
    virtual bool isDownStickPressed() const;
};

}  // namespace tide
