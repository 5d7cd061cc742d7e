#pragma once

#include <cstdint>

#include "engine/core/named_enum.h"
#include "framework/message/fw_message.h"

namespace tide {

/// A tab tells the option menu that it has opened or closed a window, or that the menu must close.
struct AppMobileOptionMenuUICtrlMessage final : FwMessage {
    enum class CtrlType { Stay, MessageWindow, End };

    CtrlType ctrlType{};

    explicit AppMobileOptionMenuUICtrlMessage(CtrlType ctrlType) : ctrlType(ctrlType) {}

    void setupStay() { ctrlType = CtrlType::Stay; }
    void setupMessageWindow() { ctrlType = CtrlType::MessageWindow; }
    void setupEnd() { ctrlType = CtrlType::End; }

    static void changeStateStay() { AppMobileOptionMenuUICtrlMessage(CtrlType::Stay).send(); }
    static void changeStateMessageWindow() { AppMobileOptionMenuUICtrlMessage(CtrlType::MessageWindow).send(); }
    static void startOut() { AppMobileOptionMenuUICtrlMessage(CtrlType::End).send(); }
};

/// The "tap to go on" screen was tapped.
struct AppTapScreenUIMessage final : FwMessage {
    enum class MsgType { Tapped };

    MsgType msgType = MsgType::Tapped;

    void setupTapped() { msgType = MsgType::Tapped; }

    static void sendMsg_setupTapped() { AppTapScreenUIMessage().send(); }
};

/// A panel's animation has reached its marked moment; the kinds are the panels' names.
struct AppPlayUIAnimationEventMessage final : FwMessage {
    TIDE_MEMBER_ENUM(MsgType, int, Pf_FishGetGeneric_ClassName, Pf_FishDamage, Pf_Mobile_SPGauge_Up_ScreenF,
                     Pf_Mobile_SPGauge_Max_ScreenF, Pf_Mobile_FishHit0_ScreenF, Pf_UltStn,
                     Pf_Mobile_UltraGauge_Max_ScreenF, Pf_Mobile_SP_End_ScreenF, Pf_FishGetNameAndMedal, Count);

    MsgType msgType{};

    explicit AppPlayUIAnimationEventMessage(MsgType msgType) : msgType(msgType) {}

    MsgType getMegType() const { return msgType; }
};

/// The totals of a play.
struct AppFishingResultMessage final : FwMessage {
    uint32_t getCoin = 0;
    uint32_t fishingCount = 0;
    uint32_t fishingPoint = 0;
    bool isLoadComplete = false;
};

}  // namespace tide
