#pragma once

#include "framework/input/fw_finger.h"
#include "framework/message/fw_message.h"

namespace tide {

/// A finger came down, moved or lifted, or a gesture was judged.
struct FwTouchMessage final : FwMessage {
    enum class MsgType { Touched, Moved, Released, TouchResultJudged };

    MsgType msgType = MsgType::TouchResultJudged;
    /// For a judged result, the finger of the message before.
    const FwFinger* finger = nullptr;
    /// The latest judged result.
    FwFingerResult fingerResult;

    static void sendMsg_setupTouched(const FwFinger& finger);
    static void sendMsg_setupMoved(const FwFinger& finger);
    static void sendMsg_setupReleased(const FwFinger& finger);
    static void sendMsg_setupFingerResult(const FwFingerResult& result);
};

}  // namespace tide
