/*
 * Carries a finished choice out of the arcade menu and commands into its shop menu. machineIndex
 * decides how a choice is read.
 */
#pragma once

#include <string>

#include "data/app_def.h"
#include "framework/message/fw_message.h"

namespace tide {

/// A stage or a machine was chosen in the arcade menu.
struct AppArcadeGameplayUIStateMessage final : FwMessage {
    enum class State { GameplayDecided };

    State state = State::GameplayDecided;
    int playerCount = 1;
    AppDef::StageIdx stageIdx{};
    int machineIndex = -1;  ///< Below 0, the stage is played instead.
    bool isMaxFishSpotGauge = false;

    // Leaves machineIndex at -1, which marks the choice as a stage.
    AppArcadeGameplayUIStateMessage(int playerCount, AppDef::StageIdx stageIdx)
        : playerCount(playerCount), stageIdx(stageIdx) {}
    // Leaves stageIdx at its zero value, so this form is meant for a machineIndex of 0 or more.
    AppArcadeGameplayUIStateMessage(int playerCount, int machineIndex, bool isMaxFishSpotGauge)
        : playerCount(playerCount), machineIndex(machineIndex), isMaxFishSpotGauge(isMaxFishSpotGauge) {}

    // stageIdx keeps its former value here, so a machine of -1 puts that stage back in force.
    void setupGameplayDecided(int players, int machine, bool isMaxGauge) {
        state = State::GameplayDecided;
        playerCount = players;
        machineIndex = machine;
        isMaxFishSpotGauge = isMaxGauge;
    }
};

/// Drives the arcade's shop menu.
struct AppArcadeShopMenuUICtrlMessage final : FwMessage {
    enum class CtrlType { Show, Hide, MenuDetailIn, MenuDetailSet, MenuDetailOut };

    CtrlType ctrlType{};
    std::string menuDetailText;

    explicit AppArcadeShopMenuUICtrlMessage(CtrlType ctrlType, std::string menuDetailText = {})
        : ctrlType(ctrlType), menuDetailText(std::move(menuDetailText)) {}
};

}  // namespace tide
