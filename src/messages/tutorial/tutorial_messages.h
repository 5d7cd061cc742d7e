#pragma once

#include <string>

#include "data/ids/system_ids.h"
#include "data/screen_enums.h"
#include "data/tutorial_step.h"
#include "messages/hud/tutorial_hand_param.h"
#include "messages/tutorial/app_mobile_tutorial_message.h"

namespace tide {

/// Drives the guides' message window and the pointing hand, and reports taps on them.
struct AppMobileTutorialUIMessage final : FwMessage {
    enum class MsgType {
        MessageIn,
        MessageOut,
        MessageTutorialSkip,
        MessageTutorialPlay,
        HandIn,
        HandOut,
        HandRingClick,
        ChangeDisplayPriority,
        HandInMenuFishing,
        HandInStageButton
    };

    MsgType type{};
    TutorialWindowTypeId windowType = TutorialWindowTypeId::Invalid;  ///< Who speaks, and from which side.
    std::string text;
    bool isTutorialUIMove = false;  ///< For ChangeDisplayPriority: the window goes in front.
    bool isHint = false;       ///< For MessageIn and MessageOut: words that go with the hand, see `sendMsg_HintIn`.
    bool isLowAtFoot = false;  ///< For a hint's MessageIn: the words stand low at the foot, see `sendMsg_HintIn`.
    MobileTutorialSetHandUIInitParam handParam;

    explicit AppMobileTutorialUIMessage(MsgType type) : type(type) {}

    /// Nothing is sent for an unknown kind of window.
    static void sendMsg_MessageIn(TutorialWindowTypeId windowType, std::string text) {
        if (windowType < TutorialWindowTypeId::System || windowType > TutorialWindowTypeId::elder_l)
            return;
        AppMobileTutorialUIMessage message(MsgType::MessageIn);
        message.windowType = windowType;
        message.text = std::move(text);
        message.send();
    }
    /// Words that say what the hand points at. They take no tap, so that the press they ask for reaches its control,
    /// and they leave with the hand. With `isLowAtFoot` they stand low and wide along the foot of the screen, out of
    /// the way of a screen full of things to see, such as an open book's pages.
    static void sendMsg_HintIn(TutorialWindowTypeId windowType, std::string text, bool isLowAtFoot = false) {
        if (windowType <= TutorialWindowTypeId::System || windowType > TutorialWindowTypeId::elder_l)
            return;
        AppMobileTutorialUIMessage message(MsgType::MessageIn);
        message.windowType = windowType;
        message.text = std::move(text);
        message.isHint = true;
        message.isLowAtFoot = isLowAtFoot;
        message.send();
    }
    /// The words that go with the hand leave once the player has read them and looks on, and the hand stays; the
    /// lesson takes no step for it.
    static void sendMsg_HintOut() {
        AppMobileTutorialUIMessage message(MsgType::MessageOut);
        message.isHint = true;
        message.send();
    }
    static void sendMsg_HandIn(const MobileTutorialSetHandUIInitParam& hand) {
        AppMobileTutorialUIMessage message(MsgType::HandIn);
        message.handParam = hand;
        message.send();
    }
    static void sendMsg_DisplayPriority(bool isMove) {
        AppMobileTutorialUIMessage message(MsgType::ChangeDisplayPriority);
        message.isTutorialUIMove = isMove;
        message.send();
    }
    static void sendMsg_MessageOut() { AppMobileTutorialUIMessage(MsgType::MessageOut).send(); }
    static void sendMsg_MessageTutorialSkip() { AppMobileTutorialUIMessage(MsgType::MessageTutorialSkip).send(); }
    static void sendMsg_MessageTutorialPlay() { AppMobileTutorialUIMessage(MsgType::MessageTutorialPlay).send(); }
    static void sendMsg_HandOut() { AppMobileTutorialUIMessage(MsgType::HandOut).send(); }
    static void sendMsg_HandRingClick() { AppMobileTutorialUIMessage(MsgType::HandRingClick).send(); }
    static void sendMsg_HandIconMenuFishing() { AppMobileTutorialUIMessage(MsgType::HandInMenuFishing).send(); }
    static void sendMsg_HandIconStageButton() { AppMobileTutorialUIMessage(MsgType::HandInStageButton).send(); }
};

/// Lifts a part of the home screens above the tutorial's dimming, puts it back, or asks whether any is lifted.
struct AppMobileTutorialCanvasCtrlMessage final : FwMessage {
    enum class MsgType { SetTutorialCanvas, RevertTutorialCanvas, CheckTutorialCanvas };
    enum class PrefabType { StageButton, FooterButtons, FishBookSango, RouletteStart, Count };

    MsgType msg{};
    PrefabType prefab = PrefabType::Count;
    HomeScreenType homeScreenType = HomeScreenType::Invalid;  ///< Which of the footer's buttons.
    bool drawTutorialCanvas = false;                          ///< Answer of CheckTutorialCanvas.

    explicit AppMobileTutorialCanvasCtrlMessage(MsgType msg, PrefabType prefab = PrefabType::Count,
                                                HomeScreenType homeScreenType = HomeScreenType::Invalid)
        : msg(msg), prefab(prefab), homeScreenType(homeScreenType) {}

    static void sendMsg_setTutorialCanvas(PrefabType part, HomeScreenType screen = HomeScreenType::Invalid) {
        AppMobileTutorialCanvasCtrlMessage(MsgType::SetTutorialCanvas, part, screen).send();
    }
    static void sendMsg_setRevertCanvas(PrefabType part, HomeScreenType screen = HomeScreenType::Invalid) {
        AppMobileTutorialCanvasCtrlMessage(MsgType::RevertTutorialCanvas, part, screen).send();
    }
    static bool sendMsg_checkTutorialCanvas() {
        return ask(AppMobileTutorialCanvasCtrlMessage(MsgType::CheckTutorialCanvas)).drawTutorialCanvas;
    }
};

/// Decides how a lesson's hooked fish end.
struct AppMobileTutorialFishMessage final : FwMessage {
    enum class MsgType { FishNotEscape, FishEscape, FishDefault };

    MsgType type{};

    explicit AppMobileTutorialFishMessage(MsgType type) : type(type) {}
    static void sendMsg_setup(MsgType type) { AppMobileTutorialFishMessage(type).send(); }
};

/// The gift of the first rods has been shown.
struct AppMobileTutorialGetRodUIMessage final : FwMessage {
    static void sendMsg_setupEnd() { AppMobileTutorialGetRodUIMessage().send(); }
};

/// The lesson's purse has been refilled: the seat takes its medals from the save again.
struct AppMobileTutorialPlayerMedalMessage final : FwMessage {
    static void sendMsg_Message() { AppMobileTutorialPlayerMedalMessage().send(); }
};

/// Shows the skip button, and reports that the player has confirmed it.
struct AppMobileTutorialSkipButtonUIMessage final : FwMessage {
    enum class MsgType { In, SkipClick };

    MsgType type{};

    explicit AppMobileTutorialSkipButtonUIMessage(MsgType type) : type(type) {}
    static void sendMsg_MessageTutorialSkipIn() { AppMobileTutorialSkipButtonUIMessage(MsgType::In).send(); }
    static void sendMsg_MessageTutorialSkipClick() { AppMobileTutorialSkipButtonUIMessage(MsgType::SkipClick).send(); }
};

/// Asks whether the harbour's lesson points the player back the way the back key goes: its hand on the open book's
/// back button, or on the harbour's tab from another screen; a fish's page open over the book is always such a way.
/// The key then takes that way, as the press would.
struct AppTutorialWayBackMessage final : FwMessage {
    bool isWayBack = false;  ///< The answer.
};

/// What this step of the tutorial waits for has happened.
struct AppMobileTutorialStepMessage final : FwMessage {
    TutorialStep step{};

    explicit AppMobileTutorialStepMessage(TutorialStep step) : step(step) {}
    static void sendMsg_setup(TutorialStep step) { AppMobileTutorialStepMessage(step).send(); }
};

}  // namespace tide
