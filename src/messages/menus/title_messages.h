#pragma once

#include "framework/message/fw_message.h"

namespace tide {

/// Gives the back key back to the title screen.
struct AppTitleBackKeyCtrlMessage final : FwMessage {
    enum class MsgType { SetBackKey };

    MsgType msgType = MsgType::SetBackKey;

    void setupSetBackKey() { msgType = MsgType::SetBackKey; }

    static void sendMsg_SetBackKey() { AppTitleBackKeyCtrlMessage().send(); }
};

/// Shows the title's buttons again, or starts as a tap would.
struct AppTitleLogoUICtrlMessage final : FwMessage {
    enum class MsgType { Display, StartLogin };

    MsgType msgType{};

    explicit AppTitleLogoUICtrlMessage(MsgType msgType) : msgType(msgType) {}

    void setupDisplay() { msgType = MsgType::Display; }
    void setupStartLogin() { msgType = MsgType::StartLogin; }

    static void sendMsg_SetStartLogin() { AppTitleLogoUICtrlMessage(MsgType::StartLogin).send(); }
    /// Shows the title's buttons again.
    static void sendMsg_setupDisplay() { AppTitleLogoUICtrlMessage(MsgType::Display).send(); }
};

/// The title was tapped.
struct AppTitleTapMessage final : FwMessage {
    enum class Type { Start, End };

    Type type = Type::Start;

    explicit AppTitleTapMessage(Type type = Type::Start) : type(type) {}

    bool IsStart() const { return type == Type::Start; }
};

}  // namespace tide
