#pragma once

#include "data/ids/stage_ids.h"
#include "framework/message/fw_message.h"

namespace tide {

/// Closes every advert, or tells that one covers or has left the screen.
struct AppAdManagerMessage final : FwMessage {
    enum class MsgType { CloseAll, HideUI, ShowUI };

    MsgType messageType{};

    explicit AppAdManagerMessage(MsgType messageType) : messageType(messageType) {}

    static void sendMsg_setupCloseAll() { AppAdManagerMessage(MsgType::CloseAll).send(); }
    static void sendMsg_setupHideUI() { AppAdManagerMessage(MsgType::HideUI).send(); }
    static void sendMsg_setupShowUI() { AppAdManagerMessage(MsgType::ShowUI).send(); }
};

/// The offers of medals (relief) and of more time (extension) for an advert, and how they turn out.
struct AppAdWindowUIMessage final : FwMessage {
    enum class MsgType {
        ReliefIn,
        ExtendIn,
        ExtendGameEnd,
        Extend,
        AddMedal,
        ReliefGameEnd,
        AdEnd,
        EndMedalEffectExtend,
        EndMedalEffectRelief,
        StartPlayAd,
        FinishPlayAd
    };

    MsgType msgType{};
    ArcadeStageId stageId = ArcadeStageId::Sango;
    int getMedalNum = 0;  ///< The medals granted.

    explicit AppAdWindowUIMessage(MsgType msgType, int getMedalNum = 0) : msgType(msgType), getMedalNum(getMedalNum) {}
    AppAdWindowUIMessage(MsgType msgType, ArcadeStageId stageId) : msgType(msgType), stageId(stageId) {}

    static void sendMsg_setupStartPlayAd() { AppAdWindowUIMessage(MsgType::StartPlayAd).send(); }
    static void sendMsg_setupFinishPlayAd() { AppAdWindowUIMessage(MsgType::FinishPlayAd).send(); }
};

/// A home button asks for its advert offer.
struct AppOpenAdStaminaObjUIPopupMessage final : FwMessage {
    bool isEnd = false;

    explicit AppOpenAdStaminaObjUIPopupMessage(bool isEnd) : isEnd(isEnd) {}
};

/// Which buttons of the advert test dialog are held.
struct AppAdDialogMessage final : FwMessage {
    bool decidPress = false;
    bool cancelPress = false;
};

}  // namespace tide
