#pragma once

#include "data/ids/stage_ids.h"
#include "framework/message/fw_message.h"

namespace tide {

enum class ArcadeFishingNoticeType { MissionClear, MedalRoulette, CardPack, MachineDevelop, Count };

/// Shows a notice banner during a play.
struct AppArcadeFishingNoticeUICtrlMessage final : FwMessage {
    enum class CtrlType { In };

    CtrlType ctrlType = CtrlType::In;
    ArcadeFishingNoticeType fishingNoticeType{};

    explicit AppArcadeFishingNoticeUICtrlMessage(ArcadeFishingNoticeType fishingNoticeType)
        : fishingNoticeType(fishingNoticeType) {}

    static void sendMsg_setupIn(ArcadeFishingNoticeType type) { AppArcadeFishingNoticeUICtrlMessage(type).send(); }
};

/// The notice banner has left.
struct AppArcadeFishingNoticeUIStateMessage final : FwMessage {
    enum class State { NoticeEnded };

    State state = State::NoticeEnded;

    static void sendMsg_setupEnded() { AppArcadeFishingNoticeUIStateMessage().send(); }
};

/// Shows or hides a seat's tip.
struct AppTipsIconUICtrlMessage final : FwMessage {
    enum class CtrlType { In, Out };

    int playerIndex = 0;
    CtrlType ctrlType{};
    ArcadeTipsId tipsType = ArcadeTipsId::Invalid;

    AppTipsIconUICtrlMessage(int playerIndex, CtrlType ctrlType, ArcadeTipsId tipsType = ArcadeTipsId::Invalid)
        : playerIndex(playerIndex), ctrlType(ctrlType), tipsType(tipsType) {}
};

/// Shows a seat's name tag.
struct AppPlayerTagUICtrlMessage final : FwMessage {
    enum class CtrlType { In };

    int playerIndex = 0;
    CtrlType ctrlType = CtrlType::In;

    explicit AppPlayerTagUICtrlMessage(int playerIndex) : playerIndex(playerIndex) {}
};

/// Drives the board that a seat shows while a monster arrives.
struct AppInfoWaitingCtrlMessage final : FwMessage {
    enum class CtrlType { Start, Shake, End };
    /// What the board says the seat waits for: a monster, a gold monster, or the phantom sea that a key fish opens.
    enum class TextType { Monster, GoldMonster, Maboroshi };

    int playerIndex = 0;
    CtrlType ctrlType{};
    TextType infoType = TextType::Monster;

    AppInfoWaitingCtrlMessage(int playerIndex, CtrlType ctrlType, TextType infoType = TextType::Monster)
        : playerIndex(playerIndex), ctrlType(ctrlType), infoType(infoType) {}
};

/// Drives a rank display.
struct AppRankUICtrlMessage final : FwMessage {
    enum class MessageType { StartIn, StartInAnnounce, SetRank };

    MessageType type{};
    int medalIndex = 0;

    explicit AppRankUICtrlMessage(MessageType type, int medalIndex = 0) : type(type), medalIndex(medalIndex) {}
};

}  // namespace tide
