#pragma once

#include "framework/message/fw_message.h"
#include "framework/system/fw_placement.h"

namespace tide {

/// Dims, or undims, all below the FrontMost or the Main canvas's overlay. An overlay answers EndAnim after each fade.
struct AppHalfFadeMessage final : FwMessage {
    enum class MsgType { RequestIn, RequestOut, EndAnim, RequestAllOut, RequestAllHide };

    MsgType msgType;
    CanvasType canvasType;

    explicit AppHalfFadeMessage(MsgType msgType, CanvasType canvasType = CanvasType::FrontMost)
        : msgType(msgType), canvasType(canvasType) {}

    static void sendMsg_setupRequestIn(CanvasType canvas = CanvasType::FrontMost) {
        AppHalfFadeMessage(MsgType::RequestIn, canvas).send();
    }
    static void sendMsg_setupRequestOut(CanvasType canvas = CanvasType::FrontMost) {
        AppHalfFadeMessage(MsgType::RequestOut, canvas).send();
    }
    static void sendMsg_setupEndAnim(CanvasType canvas) { AppHalfFadeMessage(MsgType::EndAnim, canvas).send(); }
    static void sendMsg_setupRequestAllOut() { AppHalfFadeMessage(MsgType::RequestAllOut).send(); }
    static void sendMsg_setupRequestAllHide() { AppHalfFadeMessage(MsgType::RequestAllHide).send(); }
};

/// Dims the play behind the dark mask, or takes it away.
struct AppDarkMaskUICtrlMessage final : FwMessage {
    enum class CtrlType { In, Out, ForceEnd };

    CtrlType ctrlType;

    explicit AppDarkMaskUICtrlMessage(CtrlType ctrlType) : ctrlType(ctrlType) {}

    static void sendMsg_setupIn() { AppDarkMaskUICtrlMessage(CtrlType::In).send(); }
    static void sendMsg_setupOut() { AppDarkMaskUICtrlMessage(CtrlType::Out).send(); }
    static void sendMsg_setupForceEnd() { AppDarkMaskUICtrlMessage(CtrlType::ForceEnd).send(); }
};

/// The dark mask has finished fading.
struct AppDarkMaskUIStateMessage final : FwMessage {
    enum class State { InEnd, OutEnd };

    State state;

    explicit AppDarkMaskUIStateMessage(State state) : state(state) {}

    static void sendMsg_setupInEnd() { AppDarkMaskUIStateMessage(State::InEnd).send(); }
    static void sendMsg_setupOutEnd() { AppDarkMaskUIStateMessage(State::OutEnd).send(); }
};

/// Raises, or takes down, the "connecting" indicator.
struct AppLoadingBMessage final : FwMessage {
    enum class MsgType { RequestIn, RequestOut };

    MsgType msgType;

    explicit AppLoadingBMessage(MsgType msgType) : msgType(msgType) {}

    static void sendMsg_setupRequestIn() { AppLoadingBMessage(MsgType::RequestIn).send(); }
    static void sendMsg_setupRequestOut() { AppLoadingBMessage(MsgType::RequestOut).send(); }
};

}  // namespace tide
