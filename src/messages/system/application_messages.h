#pragma once

#include "framework/message/fw_message.h"

namespace tide {

/// The game goes to the background, comes back, or may be about to end.
struct AppMobileApplicationStateMessage final : FwMessage {
    enum class MsgType { StartSleep, RecoverySleep, QuitApplication };

    MsgType msgType{};

    explicit AppMobileApplicationStateMessage(MsgType msgType) : msgType(msgType) {}

    static void sendMsg_ApplicationStateStartSleep() { AppMobileApplicationStateMessage(MsgType::StartSleep).send(); }
    static void sendMsg_ApplicationStateRecoverySleep() {
        AppMobileApplicationStateMessage(MsgType::RecoverySleep).send();
    }
    static void sendMsg_ApplicationStateQuitApplication() {
        AppMobileApplicationStateMessage(MsgType::QuitApplication).send();
    }
};

/// The texts are now those of another language: whatever keeps localised assets loads them again.
struct AppChangeLangMessage final : FwMessage {};

}  // namespace tide
