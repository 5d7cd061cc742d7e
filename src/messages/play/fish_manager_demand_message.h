#pragma once

#include <vector>

#include "data/ids/fish_id.h"
#include "framework/message/fw_message.h"
#include "messages/hud/stage_overlay_messages.h"

namespace tide {

/// What the fish manager and the stage manager ask of each other.
struct AppFishManagerDemandMessage final : FwMessage {
    enum class DemandType { ShowAlert, UpdateBonusFish, MedalCount, KeyFishAppearing, KeyFishForceEscapeFlag };

    DemandType demandType = DemandType::ShowAlert;
    AppAlertUICtrlMessage::AlertType alertType{};  ///< For ShowAlert.
    std::vector<FishId> fishIdArray;               ///< For UpdateBonusFish.
    int medalCount = -1;                           ///< Answer of MedalCount.
    bool booleanValue = false;                     ///< Answer of KeyFishAppearing; the flag of KeyFishForceEscapeFlag.

    explicit AppFishManagerDemandMessage(DemandType demandType, bool booleanValue = false)
        : demandType(demandType), booleanValue(booleanValue) {}
    explicit AppFishManagerDemandMessage(AppAlertUICtrlMessage::AlertType alertType) : alertType(alertType) {}

    explicit AppFishManagerDemandMessage(std::vector<FishId> bonusFish)
        : demandType(DemandType::UpdateBonusFish), fishIdArray(std::move(bonusFish)) {}

    int getBonusFishCount() const { return static_cast<int>(fishIdArray.size()); }
    FishId getBonusFishId(int index) const {
        return index >= 0 && index < getBonusFishCount() ? fishIdArray[index] : FishId::Invalid;
    }
};

}  // namespace tide
