/*
 * Carries requests to the half fade, the dark mask and the connecting indicator, and brings back
 * word of finished fades. The static senders build a message on the stack, fill it and send it at
 * once, so callers keep nothing. The half fade reports its end through the same type as its
 * requests, the dark mask through a second type, and the indicator has requests only.
 */
#pragma once

#include "framework/message/fw_message.h"
#include "framework/system/fw_placement.h"

namespace tide {

/// Dims, or undims, all below the FrontMost or the Main canvas's overlay. An overlay answers EndAnim after each fade.
struct AppHalfFadeMessage final : FwMessage {
    enum class MsgType { RequestIn, RequestOut, EndAnim, RequestAllOut, RequestAllHide };

    // A message sent without any set-up is a request to dim the FrontMost overlay.
    MsgType msgType = MsgType::RequestIn;
    CanvasType canvasType = CanvasType::FrontMost;  ///< Not read by the two that concern every overlay.

    void setupRequestIn(CanvasType canvas) { setup(MsgType::RequestIn, canvas); }
    void setupRequestOut(CanvasType canvas) { setup(MsgType::RequestOut, canvas); }
    void setupRequestEndAnim(CanvasType canvas) { setup(MsgType::EndAnim, canvas); }
    // The canvas keeps its earlier value here, FrontMost in a fresh message, so a receiver must
    // look at the type before it reads the canvas.
    void setupRequestAllOut() { msgType = MsgType::RequestAllOut; }
    void setupRequestAllHide() { msgType = MsgType::RequestAllHide; }
    MsgType getMessageType() const { return msgType; }
    CanvasType getCanvasType() const { return canvasType; }

    static void sendMsg_setupRequestIn(CanvasType canvas = CanvasType::FrontMost) {
        sendMade(&AppHalfFadeMessage::setupRequestIn, canvas);
    }
    static void sendMsg_setupRequestOut(CanvasType canvas = CanvasType::FrontMost) {
        sendMade(&AppHalfFadeMessage::setupRequestOut, canvas);
    }
    static void sendMsg_setupEndAnim(CanvasType canvas) { sendMade(&AppHalfFadeMessage::setupRequestEndAnim, canvas); }
    static void sendMsg_setupRequestAllOut() { sendMade(&AppHalfFadeMessage::setupRequestAllOut); }
    static void sendMsg_setupRequestAllHide() { sendMade(&AppHalfFadeMessage::setupRequestAllHide); }

private:
    void setup(MsgType type, CanvasType canvas) {
        msgType = type;
        canvasType = canvas;
    }
    // Shares the make, fill and send steps among the static senders.
    // `sendMsg_setupRequestOut(CanvasType::Main)` passes `setupRequestOut` and Main, which leaves
    // RequestOut and Main in the message; the two requests for all overlays pass an empty pack.
    // `Args` is deduced from the method and from the arguments, so both must name exactly the same
    // types.
    template <class... Args>
    static void sendMade(void (AppHalfFadeMessage::*setupMessage)(Args...), Args... args) {
        AppHalfFadeMessage message;
        (message.*setupMessage)(args...);
        message.send();
    }
};

/// Dims the play behind the dark mask, or takes it away.
struct AppDarkMaskUICtrlMessage final : FwMessage {
    // ForceEnd has no state of its own among the answers, which know only InEnd and OutEnd.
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

    // InEnd is also the default, so an OutEnd must be set before sending or it reads as the end of
    // a fade in.
    State state = State::InEnd;

    void setupInEnd() { state = State::InEnd; }
    void setupOutEnd() { state = State::OutEnd; }
    State getState() const { return state; }

    static void sendMsg_setupInEnd() {
        AppDarkMaskUIStateMessage message;
        message.setupInEnd();
        message.send();
    }
    static void sendMsg_setupOutEnd() {
        AppDarkMaskUIStateMessage message;
        message.setupOutEnd();
        message.send();
    }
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
