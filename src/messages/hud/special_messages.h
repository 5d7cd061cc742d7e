#pragma once

#include <memory>

#include "framework/message/fw_message.h"
#include "messages/hud/hud_params.h"

namespace tide {

/// The full-screen flashes of special time and ultra skills.
struct AppSkillEffectUIMessage final : FwMessage {
    enum class MsgType { SPTime, SPGetAnimationEnd, Ultra, SPTimeEnd };

    MsgType msgType{};

    explicit AppSkillEffectUIMessage(MsgType msgType) : msgType(msgType) {}

    static void sendMsg_setupRequestPlaySPTime() { AppSkillEffectUIMessage(MsgType::SPTime).send(); }
    static void sendMsg_setupRequestSPGetAnimationEnd() { AppSkillEffectUIMessage(MsgType::SPGetAnimationEnd).send(); }
    static void sendMsg_setupRequestPlayUltra() { AppSkillEffectUIMessage(MsgType::Ultra).send(); }
    static void sendMsg_setupRequestPlaySPTimeEnd() { AppSkillEffectUIMessage(MsgType::SPTimeEnd).send(); }
};

/// Sets the level of the special gauge.
struct AppSpecialGaugeUICtrlMessage final : FwMessage {
    enum class Type { Init, Set };

    int playerIndex = 0;
    float targetNormalizedValue = 0;
    Type type = Type::Set;
    bool isCarriedOver = false;  ///< The gauge that the stage's last play left, as this play begins with it.

    AppSpecialGaugeUICtrlMessage(int playerIndex, float targetNormalizedValue, Type type = Type::Set,
                                 bool isCarriedOver = false)
        : playerIndex(playerIndex),
          targetNormalizedValue(targetNormalizedValue),
          type(type),
          isCarriedOver(isCarriedOver) {}
};

/// Brings the special gauge in, or tells it that the play was extended.
struct AppPlayerSpecialGaugeUICtrlMessage final : FwMessage {
    enum class MsgType { In, StageTimeExtension };

    MsgType msgType{};

    explicit AppPlayerSpecialGaugeUICtrlMessage(MsgType msgType) : msgType(msgType) {}

    static void sendMsg_setupIn() { AppPlayerSpecialGaugeUICtrlMessage(MsgType::In).send(); }
    static void sendMsg_setupStageTimeExtension() {
        AppPlayerSpecialGaugeUICtrlMessage(MsgType::StageTimeExtension).send();
    }
};

/// Drives the display of special time.
struct AppSpetialTimeUICtrlMessage final : FwMessage {
    enum class CtrlType {
        SPTimeStart,
        SPTimeDirectStart,
        SPTimeMiddleValue,
        SPTimeLowValue,
        SPTimeEnd,
        SPTimeForceEnd,
        SPTimeTextUpdate
    };

    int playerIndex = 0;
    CtrlType ctrlType{};
    std::shared_ptr<SPGaugeNormalizedValue> spGaugeNormalizedValue;
    float reamainTime = 0;

    AppSpetialTimeUICtrlMessage(int playerIndex, CtrlType ctrlType,
                                std::shared_ptr<SPGaugeNormalizedValue> spGaugeNormalizedValue = {})
        : playerIndex(playerIndex), ctrlType(ctrlType), spGaugeNormalizedValue(std::move(spGaugeNormalizedValue)) {}
};

/// The start or the end of special time has been shown.
struct AppSpetialTimeUIStateMessage final : FwMessage {
    enum class SpecialTimeState { SPTimeStartProductEnd, SPTimeEnd };

    int playerIndex = 0;
    SpecialTimeState specialTimeState{};

    AppSpetialTimeUIStateMessage(int playerIndex, SpecialTimeState specialTimeState)
        : playerIndex(playerIndex), specialTimeState(specialTimeState) {}
};

}  // namespace tide
