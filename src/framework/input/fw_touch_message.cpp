/*
 * Announces finger events and judged gestures through a single shared message object. Because the
 * next send overwrites it, a receiver that needs the contents later must copy them.
 */
#include "framework/input/fw_touch_message.h"

#include "engine/core/global.h"

namespace tide {
namespace {

/// Every send reuses one message, and changes only the fields that it is about.
FwTouchMessage& touchMessage() {
    return global<FwTouchMessage>();
}

// Only the address of the finger is stored, and it stays in the message after the send, so the
// finger must outlive its use there.
void sendFinger(FwTouchMessage::MsgType type, const FwFinger& finger) {
    touchMessage().msgType = type;
    touchMessage().finger = &finger;
    FwMessage::sendMessage(touchMessage());
}

}  // namespace

void FwTouchMessage::sendMsg_setupTouched(const FwFinger& finger) {
    sendFinger(MsgType::Touched, finger);
}

void FwTouchMessage::sendMsg_setupMoved(const FwFinger& finger) {
    sendFinger(MsgType::Moved, finger);
}

void FwTouchMessage::sendMsg_setupReleased(const FwFinger& finger) {
    sendFinger(MsgType::Released, finger);
}

void FwTouchMessage::sendMsg_setupFingerResult(const FwFingerResult& result) {
    touchMessage().msgType = MsgType::TouchResultJudged;
    touchMessage().fingerResult = result;
    sendMessage(touchMessage());
}

}  // namespace tide
