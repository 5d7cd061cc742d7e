/*
 * Builds the messages that show, change and hide control hints, menu explanations and screen
 * titles. A constructor or a setup method chooses the kind and fills in what that kind needs; the
 * setup methods alter a message in place and leave the sending to the caller. The static sendMsg
 * methods build a temporary message and send it at once. The bottom guide's single or multi mode
 * travels in no message: it is shared state that outlives each of them.
 */
#pragma once

#include <string>

#include "engine/core/global.h"
#include "framework/message/fw_message.h"

namespace tide {

/// The motions that the fishing guide can show.
enum class FishingGuideType {
    LR_Gyro,
    LR_Stick,
    UD_Gyro,
    UD_HandheldGyro,
    Button4,
    SwingU,
    SwingUD_0,
    SwingUD_1,
    SwingUDLR,
    Count
};

/// The side on which the fishing guide stands.
struct FishingGuideParam {
    enum class GuideDir { Left, Right };

    // Left applies wherever no side is given, as in a guide message built from a CtrlType.
    GuideDir guideDir = GuideDir::Left;
};

/// The rows of control hints.
enum class TextGuideSetType {
    ArcadeSingle,
    ArcadeMulti,
    StoryCastBefore,
    StoryCastAfter,
    StoryHit,
    MiniGameLineBreak,
    MiniGame04,
    MiniGame02
};

/// Drives the picture that shows how to move the controller.
struct AppFishingGuideUICtrlMessage final : FwMessage {
    enum class CtrlType { Init, In, Change, Out };

    int playerIndex = 0;
    CtrlType ctrlType = CtrlType::Init;
    FishingGuideType fishingGuideType{};
    FishingGuideParam fishingGuideParam;

    // The side stays at Left with this form; to choose another, use the form that takes a
    // FishingGuideParam.
    AppFishingGuideUICtrlMessage(int playerIndex, CtrlType ctrlType, FishingGuideType fishingGuideType = {})
        : playerIndex(playerIndex), ctrlType(ctrlType), fishingGuideType(fishingGuideType) {}
    // Sets no ctrlType, so the message stays an Init, the kind that carries the side.
    AppFishingGuideUICtrlMessage(int playerIndex, FishingGuideParam fishingGuideParam)
        : playerIndex(playerIndex), fishingGuideParam(fishingGuideParam) {}

    // A reused message keeps its old fishingGuideType here, just as setupIn and setupChange keep
    // the old side.
    void setupInit(FishingGuideParam param) {
        ctrlType = CtrlType::Init;
        fishingGuideParam = param;
    }
    void setupIn(FishingGuideType type) {
        ctrlType = CtrlType::In;
        fishingGuideType = type;
    }
    void setupChange(FishingGuideType type) {
        ctrlType = CtrlType::Change;
        fishingGuideType = type;
    }
    // Both the motion and the side stay as they were, so with Out they may be left over from an
    // earlier use.
    void setupOut() { ctrlType = CtrlType::Out; }
};

/// Drives the row of control hints of a play.
struct AppFishingTextGuideUICtrlMessage final : FwMessage {
    enum class CtrlType { ChangeGuideSetType, In, Out };

    CtrlType ctrlType = CtrlType::ChangeGuideSetType;
    TextGuideSetType guideSetType{};

    // The argument's type picks the constructor: a CtrlType leaves guideSetType at its first
    // value, ArcadeSingle, which for In and Out is no request for that row.
    explicit AppFishingTextGuideUICtrlMessage(CtrlType ctrlType) : ctrlType(ctrlType) {}
    // Relies on the default ctrlType, ChangeGuideSetType, to make this a change of row.
    explicit AppFishingTextGuideUICtrlMessage(TextGuideSetType guideSetType) : guideSetType(guideSetType) {}

    void setupChangeGuideSet(TextGuideSetType set) {
        ctrlType = CtrlType::ChangeGuideSetType;
        guideSetType = set;
    }
    // Opening names no row: guideSetType keeps its value, so a change of row needs a message of
    // its own kind.
    void openGuide() { ctrlType = CtrlType::In; }
    void closeGuide() { ctrlType = CtrlType::Out; }
};

/// Drives the row of control hints under a menu; a touch screen shows none.
struct AppBottomGuideUICtrlMessage final : FwMessage {
    enum class CtrlType { In, Out, ResumePause };
    enum class TargetType { Common, Shop };
    enum class Mode { Single, Multi };

    TargetType targetType{};
    CtrlType ctrlType{};
    int preset = -1;  ///< For In: the row of hints, a UIDef::BottomGuidePreset.

    AppBottomGuideUICtrlMessage(TargetType targetType, CtrlType ctrlType, int preset = -1)
        : targetType(targetType), ctrlType(ctrlType), preset(preset) {}

    // Target and preset are untouched, so a reused message still addresses the same guide, Common
    // or Shop.
    void setupOut() { ctrlType = CtrlType::Out; }
    void setupResumePause() { ctrlType = CtrlType::ResumePause; }

    static void sendMsg_setupIn(int preset, TargetType target = TargetType::Common) {
        AppBottomGuideUICtrlMessage(target, CtrlType::In, preset).send();
    }
    // The preset stays at -1 because leaving names no row. The target must match the one used for
    // In, and both default to Common.
    static void sendMsg_setupOut(TargetType target = TargetType::Common) {
        AppBottomGuideUICtrlMessage(target, CtrlType::Out).send();
    }
    static void sendMsg_setupResumePause(TargetType target = TargetType::Common) {
        AppBottomGuideUICtrlMessage(target, CtrlType::ResumePause).send();
    }

    // Stores the mode in the global slot for this Mode type and sends nothing, so a change made
    // here is seen by whoever calls getMode afterwards.
    static void changeMode(Mode mode) { global<Mode>() = mode; }
    static Mode getMode() { return global<Mode>(); }
};

/// Drives the bar that explains the chosen menu item.
struct AppMenuExplainBarUIMessage final : FwMessage {
    enum class MsgType { RequestStartIn, RequestStartOut, RequestStartChange };

    MsgType msgType{};
    std::string explainText;

    explicit AppMenuExplainBarUIMessage(MsgType msgType, std::string explainText = {})
        : msgType(msgType), explainText(std::move(explainText)) {}

    void setupRequestStartIn(std::string text) {
        msgType = MsgType::RequestStartIn;
        explainText = std::move(text);
    }
    // Clears the text so that a message used before for In or Change does not carry its old
    // explanation along.
    void setupRequestStartOut() {
        msgType = MsgType::RequestStartOut;
        explainText.clear();
    }
    void setupRequestStartChange(std::string text) {
        msgType = MsgType::RequestStartChange;
        explainText = std::move(text);
    }

    // The text is taken by value and moved on through the constructor, so a caller that passes a
    // temporary pays for no copy.
    static void sendMsg_setupRequestStartIn(std::string text) {
        AppMenuExplainBarUIMessage(MsgType::RequestStartIn, std::move(text)).send();
    }
    static void sendMsg_setupRequestStartChange(std::string text) {
        AppMenuExplainBarUIMessage(MsgType::RequestStartChange, std::move(text)).send();
    }
    // explainText is empty here through the constructor's default, matching what
    // setupRequestStartOut leaves.
    static void sendMsg_setupRequestStartOut() { AppMenuExplainBarUIMessage(MsgType::RequestStartOut).send(); }
};

/// Drives the title of a menu screen.
struct AppScreenTitleUICtrlMessage final : FwMessage {
    enum class CtrlType { In, Change, Out };

    CtrlType ctrlType{};
    std::string titleText;

    explicit AppScreenTitleUICtrlMessage(CtrlType ctrlType, std::string titleText = {})
        : ctrlType(ctrlType), titleText(std::move(titleText)) {}

    void setupIn(std::string text) {
        ctrlType = CtrlType::In;
        titleText = std::move(text);
    }
    void setupChange(std::string text) {
        ctrlType = CtrlType::Change;
        titleText = std::move(text);
    }
    // titleText is kept, unlike the explain bar's text, so a reused message can still hold the
    // last title when it goes Out.
    void setupOut() { ctrlType = CtrlType::Out; }

    static void sendMsg_setupIn(std::string text) { AppScreenTitleUICtrlMessage(CtrlType::In, std::move(text)).send(); }
    static void sendMsg_setupChange(std::string text) {
        AppScreenTitleUICtrlMessage(CtrlType::Change, std::move(text)).send();
    }
    static void sendMsg_setupOut() { AppScreenTitleUICtrlMessage(CtrlType::Out).send(); }
};

/// Has the loading screen's advice window load its pictures.
struct AppAdviceWindowUICtrlMessage final : FwMessage {
    enum class CtrlType { LoadStart };

    CtrlType ctrlType = CtrlType::LoadStart;

    // LoadStart is the one kind and also the default, so this changes nothing on a fresh message.
    void setupLoadStart() { ctrlType = CtrlType::LoadStart; }
    static void sendMsg_setupLoadStart() { AppAdviceWindowUICtrlMessage().send(); }
};

}  // namespace tide
