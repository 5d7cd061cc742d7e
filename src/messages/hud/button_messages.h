#pragma once

#include "engine/core/math.h"
#include "framework/message/fw_message.h"
#include "messages/hud/tutorial_hand_param.h"

namespace tide {

/// Requests to the reel button, and its presses.
struct AppFishingReelButtonUIMessage final : FwMessage {
    enum class MsgType {
        RequestShow,
        RequestHide,
        RequestWindReel,
        StateClicked,
        StateReleased,
        SetTutorialCanvas,
        RevartTutorialCanvas,
        HandDispTutorial,
        Enable,
        Disable
    };

    MsgType msgType{};
    int playerIndex = 0;
    float reelAnimeSpeed = -1;

    explicit AppFishingReelButtonUIMessage(MsgType msgType, int playerIndex = 0, float reelAnimeSpeed = -1)
        : msgType(msgType), playerIndex(playerIndex), reelAnimeSpeed(reelAnimeSpeed) {}

    static void sendMsg_setupRequestWindReel(float speed) {
        AppFishingReelButtonUIMessage(MsgType::RequestWindReel, 0, speed).send();
    }
};

/// Asks whether a point of the screen lies on the reel button's place, whether the button is up or not. A touch there
/// is meant for the reel: it neither casts nor aims.
struct AppReelButtonPlaceMessage final : FwMessage {
    Vec2 screenPoint{0, 0};  ///< Pixels from the bottom left.
    bool isOnPlace = false;  ///< The answer.

    explicit AppReelButtonPlaceMessage(Vec2 screenPoint) : screenPoint(screenPoint) {}
};

/// Requests to the skill button, and its presses.
struct AppFishingSkillButtonUIMessage final : FwMessage {
    enum class MsgType {
        RequestShow,
        RequestHide,
        RequestPlayActivatedAnim,
        RequestPlayIdelAnim,
        StateClicked,
        StateReleased,
        SetTutorialCanvas,
        RevartTutorialCanvas,
        SetHand,
        ResumePause
    };

    MsgType msgType{};

    explicit AppFishingSkillButtonUIMessage(MsgType msgType) : msgType(msgType) {}

    static void sendMsg_setupRequestPlayActivatedAnim() {
        AppFishingSkillButtonUIMessage(MsgType::RequestPlayActivatedAnim).send();
    }
    static void sendMsg_setupRequestPlayIdelAnim() {
        AppFishingSkillButtonUIMessage(MsgType::RequestPlayIdelAnim).send();
    }
    static void sendMsg_setupSetTutorialCanvas() { AppFishingSkillButtonUIMessage(MsgType::SetTutorialCanvas).send(); }
    static void sendMsg_setupRevartCanvas() { AppFishingSkillButtonUIMessage(MsgType::RevartTutorialCanvas).send(); }
    static void sendMsg_setupSetHand() { AppFishingSkillButtonUIMessage(MsgType::SetHand).send(); }
    static void sendMsg_setupResumePause() { AppFishingSkillButtonUIMessage(MsgType::ResumePause).send(); }
};

/// Shows or hides the hand that points at the reel button.
struct AppMobileReelHandUIMessage final : FwMessage {
    enum class MsgType { HandIn, HandOut };

    MsgType type{};
    MobileTutorialSetHandUIInitParam handParam;

    explicit AppMobileReelHandUIMessage(MsgType type, MobileTutorialSetHandUIInitParam handParam = {})
        : type(type), handParam(handParam) {}

    static void sendMsg_HandIn(MobileTutorialSetHandUIInitParam hand) {
        AppMobileReelHandUIMessage(MsgType::HandIn, hand).send();
    }
    static void sendMsg_HandOut() { AppMobileReelHandUIMessage(MsgType::HandOut).send(); }
};

}  // namespace tide
