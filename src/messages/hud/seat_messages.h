#pragma once

#include <map>

#include "data/ids/fish_class_ids.h"
#include "data/ids/fish_escape_ids.h"
#include "data/ids/fish_id.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "framework/message/fw_message.h"
#include "messages/hud/hud_params.h"

namespace tide {

class SceneObject;

/// A command or a question to one seat's HUD.
struct AppPlayerUICtrlMessage final : FwMessage {
    enum class CtrlType {
        ShowUI,
        HideUI,
        GetUIPosition,
        GetUIRodPosition,
        ResetStation,
        ShowRodSelect,
        HideRodSelect,
        ShowSkillUI,
        HideSkillUI,
        GetRodButtonPosition,
        ShowSpSkillUI,
        HideSpSkillUI,
        ShowUltraSkillUI,
        HideUltraSkillUI,
        PausePlay,
        SetSpGaugeTutorialCanvas,
        RevartSpGaugeTutorialCanvas,
        SetSpGaugeMaxTutorialCanvas,
        RevartSpGaugeMaxTutorialCanvas,
        SetUltraStoneBoardTutorialCanvas,
        RevartUltraStoneBoardTutorialCanvas,
        AllUltraStoneGet,
        SetUltraStoneMaxTutorialCanvas,
        RevartUltraStoneMaxTutorialCanvas
    };

    int playerIndex = 0;
    CtrlType ctrlType{};
    StationResetParam stationResetParam;       ///< For ResetStation.
    Vec3 playerUIWorldPos{};                   ///< Answer of GetUIPosition.
    Vec3 playerUIRodWorldPos{};                ///< Answer of GetUIRodPosition.
    std::map<int, Vec2> playerUIRod2dPosList;  ///< Answer of GetRodButtonPosition, by rod index.

    AppPlayerUICtrlMessage(int playerIndex, CtrlType ctrlType) : playerIndex(playerIndex), ctrlType(ctrlType) {}
};

/// Plays the cut-in of a bite, or with FishClassId::Invalid that of a fish that got away, saying why.
struct AppFishHitUICtrlMessage final : FwMessage {
    int playerIndex = 0;
    FishClassId fishClassId = FishClassId::Invalid;
    Ref<SceneObject> attachTarget;
    FishEscapeReason escapeReason = FishEscapeReason::None;

    AppFishHitUICtrlMessage(int playerIndex, FishClassId fishClassId, Ref<SceneObject> attachTarget,
                            FishEscapeReason escapeReason = FishEscapeReason::None)
        : playerIndex(playerIndex), fishClassId(fishClassId), attachTarget(attachTarget), escapeReason(escapeReason) {}
};

/// Calls out at the float that the hooked fish is slipping, and why; None takes the call away.
struct AppHookWarningUICtrlMessage final : FwMessage {
    int playerIndex = 0;
    FishEscapeReason reason = FishEscapeReason::None;
    Ref<SceneObject> attachTarget;

    AppHookWarningUICtrlMessage(int playerIndex, FishEscapeReason reason, Ref<SceneObject> attachTarget)
        : playerIndex(playerIndex), reason(reason), attachTarget(attachTarget) {}
};

/// Shows a skill's damage on the hooked fish.
struct AppFishDamageUICtrlMessage final : FwMessage {
    enum class DamageType { Dmg10, Dmg20, Dmg50, Dmg100, Dmg999 };

    int playerIndex = 0;
    DamageType damageType{};
    Vec3 targetPosition{};
    bool isUltraSP = false;

    AppFishDamageUICtrlMessage(int playerIndex, DamageType damageType, Vec3 targetPosition, bool isUltraSP)
        : playerIndex(playerIndex), damageType(damageType), targetPosition(targetPosition), isUltraSP(isUltraSP) {}
};

/// The landing net has reached a step of storing a fish.
struct AppNetStateMessage final : FwMessage {
    enum class NetState {
        StorageInStart,
        StorageInEnd,
        StorageOutStart,
        StorageOutFinish,
        ResultStorageInStart,
        JewelGetTiming
    };

    int playerIndex = 0;
    NetState netState = NetState::StorageOutFinish;
    FishClassId fishClassId = FishClassId::Invalid;
    Ref<SceneObject> netCenterTransform;
    FishId fishId = FishId::Invalid;

    AppNetStateMessage(int playerIndex, NetState netState, FishClassId fishClassId = FishClassId::Invalid,
                       Ref<SceneObject> netCenterTransform = {}, FishId fishId = FishId::Invalid)
        : playerIndex(playerIndex),
          netState(netState),
          fishClassId(fishClassId),
          netCenterTransform(netCenterTransform),
          fishId(fishId) {}
};

/// Starts the presentation of a fang.
struct AppFangGetUICtrlMessage final : FwMessage {
    enum class CtrlType { In };

    int playerIndex = 0;
    CtrlType ctrlType = CtrlType::In;
    int medalCount = 0;
    Vec3 moveStartPos{};

    AppFangGetUICtrlMessage(int playerIndex, int medalCount, Vec3 moveStartPos)
        : playerIndex(playerIndex), medalCount(medalCount), moveStartPos(moveStartPos) {}
};

/// The fang's presentation is over and its medals are due.
struct AppFangGetUIStateMessage final : FwMessage {
    enum class State { GetEnd };

    int playerIndex = 0;
    int medalCount = 0;
    State state = State::GetEnd;

    AppFangGetUIStateMessage(int playerIndex, int medalCount) : playerIndex(playerIndex), medalCount(medalCount) {}
};

}  // namespace tide
