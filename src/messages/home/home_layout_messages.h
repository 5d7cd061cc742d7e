/*
 * Carries requests to the home screen's frame, tabs, footer and rankings as small message objects.
 * A static helper builds a temporary message, fills the fields its kind needs and sends it, so
 * callers rarely handle kinds or fields themselves. Two helpers ask instead of tell: they hand the
 * message to ask() and read the answer from a field of what comes back. Where one type serves
 * several kinds, fields that a kind doesn't use keep their defaults, so a receiver has to look at
 * msgType before it reads them.
 */
#pragma once

#include "data/ids/home_ids.h"
#include "data/screen_enums.h"
#include "framework/message/fw_message.h"

namespace tide {

/// Switches the home screen's buttons on or off.
struct AppHomeLayoutButtonsMessage final : FwMessage {
    bool enable = true;

    explicit AppHomeLayoutButtonsMessage(bool enable) : enable(enable) {}

    static void sendMsg_ButtonEnable(bool enable) { AppHomeLayoutButtonsMessage(enable).send(); }
};

/// Drives the frame around the tabs: medal counter, title bar, menu button and footer.
struct AppHomeLayoutCtrlMessage final : FwMessage {
    enum class MsgType {
        DispMedal,
        HideMedal,
        IsDispMedal,
        UpdateMedal,
        AddMedal,
        EndAddMedal,
        DispTitle,
        HideTitle,
        DispMenuButton,
        HideMenuButton,
        DispFooterButtons,
        HideFooterButtons,
        TutorialMedalSet,
        TutorialMedalCanvasSet,
        TutorialMedalCanvasRevert,
        ChangeTitle,
        ChangeTitleRanking,
        ChangeTitleNow
    };

    // Both constructors demand a kind, so the zero value, DispMedal, never goes out because a
    // sender forgot to choose.
    MsgType msgType{};
    // The helpers fill this for AddMedal alone; with other kinds it is 0 and says nothing about
    // the medal count.
    int addMedal = 0;
    bool tutorialMedalUpdate = false;
    // Set by the second constructor only. Under kinds other than ChangeTitle the helpers leave the
    // enum's zero value here, which must not be read as a chosen screen.
    HomeScreenType screentype{};
    bool isDispMedal = false;  ///< Answer of IsDispMedal.

    explicit AppHomeLayoutCtrlMessage(MsgType msgType, int addMedal = 0, bool tutorialMedalUpdate = false)
        : msgType(msgType), addMedal(addMedal), tutorialMedalUpdate(tutorialMedalUpdate) {}
    // The type of the second argument picks the constructor: a number goes to addMedal, a screen
    // type comes here and leaves both medal fields at their defaults.
    AppHomeLayoutCtrlMessage(MsgType msgType, HomeScreenType screentype) : msgType(msgType), screentype(screentype) {}

    static void sendMsg_DispMedal() { AppHomeLayoutCtrlMessage(MsgType::DispMedal).send(); }
    static void sendMsg_HideMedal() { AppHomeLayoutCtrlMessage(MsgType::HideMedal).send(); }
    static void sendMsg_UpdateMedal() { AppHomeLayoutCtrlMessage(MsgType::UpdateMedal).send(); }
    static void sendMsg_EndAddMedal() { AppHomeLayoutCtrlMessage(MsgType::EndAddMedal).send(); }
    static void sendMsg_DispTitle() { AppHomeLayoutCtrlMessage(MsgType::DispTitle).send(); }
    static void sendMsg_HideTitle() { AppHomeLayoutCtrlMessage(MsgType::HideTitle).send(); }
    static void sendMsg_DispMenuButton() { AppHomeLayoutCtrlMessage(MsgType::DispMenuButton).send(); }
    static void sendMsg_HideMenuButton() { AppHomeLayoutCtrlMessage(MsgType::HideMenuButton).send(); }
    static void sendMsg_DispFooterButtons() { AppHomeLayoutCtrlMessage(MsgType::DispFooterButtons).send(); }
    static void sendMsg_HideFooterButtons() { AppHomeLayoutCtrlMessage(MsgType::HideFooterButtons).send(); }
    static void sendMsg_TutorialMedalCanvasSet() { AppHomeLayoutCtrlMessage(MsgType::TutorialMedalCanvasSet).send(); }
    static void sendMsg_TutorialMedalCanvasRevert() {
        AppHomeLayoutCtrlMessage(MsgType::TutorialMedalCanvasRevert).send();
    }
    static void sendMsg_ChangeTitleRanking() { AppHomeLayoutCtrlMessage(MsgType::ChangeTitleRanking).send(); }
    static void sendMsg_ChangeTitleNow() { AppHomeLayoutCtrlMessage(MsgType::ChangeTitleNow).send(); }
    static void sendMsg_AddMedal(int medals) { AppHomeLayoutCtrlMessage(MsgType::AddMedal, medals).send(); }
    // The 0 is needed to reach the third parameter. Without it, update would convert to int and
    // land in addMedal: true would travel as 1 medal, with tutorialMedalUpdate still false.
    static void sendMsg_TutorialMedalSet(bool update) {
        AppHomeLayoutCtrlMessage(MsgType::TutorialMedalSet, 0, update).send();
    }
    static void sendMsg_ChangeTitle(HomeScreenType screen) {
        AppHomeLayoutCtrlMessage(MsgType::ChangeTitle, screen).send();
    }

    // The receiver answers by writing isDispMedal; if the field is left as it was built, the
    // result is false.
    static bool sendMsg_IsDispMedal() { return ask(AppHomeLayoutCtrlMessage(MsgType::IsDispMedal)).isDispMedal; }
};

/// Switches to another tab.
struct AppHomeTransitionScreenUIMessage final : FwMessage {
    HomeScreenType nextScreenType = HomeScreenType::Invalid;

    explicit AppHomeTransitionScreenUIMessage(HomeScreenType nextScreenType) : nextScreenType(nextScreenType) {}

    static void sendMsg_transition(HomeScreenType screen) { AppHomeTransitionScreenUIMessage(screen).send(); }
};

/// Gives the footer the back key, refreshes its badges or switches its sparkle.
struct AppHomeFooterButtonUICtrlMessage final : FwMessage {
    enum class MsgType { SetBackKey, UpdateBadge, SetParticleActive, V2OmitUpdateBadgeFishBook, Wait };

    // Wait is only the initial value: the constructor replaces it, and no helper sends it.
    MsgType msgType = MsgType::Wait;
    // Counts with SetParticleActive only. The other helpers carry the default true, which is no
    // request to turn the particles on.
    bool isParticleActive = true;

    explicit AppHomeFooterButtonUICtrlMessage(MsgType msgType, bool isParticleActive = true)
        : msgType(msgType), isParticleActive(isParticleActive) {}

    static void sendMsg_SetBackKey() { AppHomeFooterButtonUICtrlMessage(MsgType::SetBackKey).send(); }
    static void sendMsg_UpdateBadge() { AppHomeFooterButtonUICtrlMessage(MsgType::UpdateBadge).send(); }
    static void sendMsg_V2OmitUpdateBadgeFishBook() {
        AppHomeFooterButtonUICtrlMessage(MsgType::V2OmitUpdateBadgeFishBook).send();
    }
    static void sendMsg_SetParticleActive(bool isActive) {
        AppHomeFooterButtonUICtrlMessage(MsgType::SetParticleActive, isActive).send();
    }
};

/// Counts the reasons for which the current screen refuses input.
struct AppHomeScreenUICtrlMessage final : FwMessage {
    enum class MsgType { AddProhibitInputCount, SubProhibitInputCount, IsInputable };

    MsgType msgType{};
    // Starts at 0, so a question whose counter nobody fills in reads as input being allowed.
    int prohibitInputCounter = 0;  ///< Answer of IsInputable.

    explicit AppHomeScreenUICtrlMessage(MsgType msgType) : msgType(msgType) {}

    // Pair each call with one sendMsg_SubProhibitInputCount, on early exits too, since a count
    // left over keeps input refused.
    static void sendMsg_AddProhibitInputCount() { AppHomeScreenUICtrlMessage(MsgType::AddProhibitInputCount).send(); }
    static void sendMsg_SubProhibitInputCount() { AppHomeScreenUICtrlMessage(MsgType::SubProhibitInputCount).send(); }

    // Input is allowed at a count of 0 or below. With two reasons added and one taken back the
    // count is 1, and the answer is still false.
    static bool sendMsg_IsInputable() {
        return ask(AppHomeScreenUICtrlMessage(MsgType::IsInputable)).prohibitInputCounter < 1;
    }
};

/// Shows another ranking.
struct AppHomeRankingUICtrlMessage final : FwMessage {
    enum class MsgType { ChangeRankingType };

    MsgType msgType = MsgType::ChangeRankingType;
    RankingTypeId rankingType = RankingTypeId::Invalid;

    explicit AppHomeRankingUICtrlMessage(RankingTypeId rankingType) : rankingType(rankingType) {}

    static void sendMsg_changeRankingType(RankingTypeId type) { AppHomeRankingUICtrlMessage(type).send(); }
};

}  // namespace tide
