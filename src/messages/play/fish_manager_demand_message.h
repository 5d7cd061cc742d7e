#pragma once

#include <vector>

#include "data/ids/fish_id.h"
#include "framework/message/fw_message.h"
#include "messages/hud/stage_overlay_messages.h"

namespace tide {

/// What the fish manager and the stage manager ask of each other: an appearance alert, the player's medals, and the
/// key fish. The sender fills a fresh message, sends it, and reads any answer from it afterwards; with nobody
/// listening, a medal count stays -1 and a key fish is not there.
struct AppFishManagerDemandMessage final : FwMessage {
    enum class DemandType { ShowAlert, UpdateBonusFish, MedalCount, KeyFishAppearing, KeyFishForceEscapeFlag, Count };

    DemandType demandType = DemandType::ShowAlert;
    AppAlertUICtrlMessage::AlertType alertType{};  ///< For ShowAlert.
    std::vector<FishId> fishIdArray;               ///< For UpdateBonusFish.
    int medalCount = -1;                           ///< Answer of MedalCount.
    bool booleanValue = false;                     ///< Answer of KeyFishAppearing; the flag of KeyFishForceEscapeFlag.

    AppFishManagerDemandMessage() = default;
    explicit AppFishManagerDemandMessage(DemandType demandType, bool booleanValue = false)
        : demandType(demandType), booleanValue(booleanValue) {}
    explicit AppFishManagerDemandMessage(AppAlertUICtrlMessage::AlertType alertType) : alertType(alertType) {}
    explicit AppFishManagerDemandMessage(std::vector<FishId> bonusFish)
        : demandType(DemandType::UpdateBonusFish), fishIdArray(std::move(bonusFish)) {}

    DemandType getDemandType() const { return demandType; }

    // Setting up each kind.
    void setupShowAlertMessage(AppAlertUICtrlMessage::AlertType type) {
        demandType = DemandType::ShowAlert;
        alertType = type;
    }
    void setupUpdateBonusFishMessage(std::vector<FishId> fishIds) {
        demandType = DemandType::UpdateBonusFish;
        fishIdArray = std::move(fishIds);
    }
    void setupMedalCountMessage() {
        demandType = DemandType::MedalCount;
        medalCount = -1;
    }
    void setupKeyFishAppearingMessage() {
        demandType = DemandType::KeyFishAppearing;
        booleanValue = false;
    }
    void setupKeyFishForceEscapeFlagMessage(bool forceEscapeFlag) {
        demandType = DemandType::KeyFishForceEscapeFlag;
        booleanValue = forceEscapeFlag;
    }

    // Reading and answering.
    AppAlertUICtrlMessage::AlertType getAlertType() const { return alertType; }
    int getBonusFishCount() const { return static_cast<int>(fishIdArray.size()); }
    /// Invalid outside the list.
    FishId getBonusFishId(int index) const {
        return index >= 0 && index < getBonusFishCount() ? fishIdArray[index] : FishId::Invalid;
    }
    int getMedalCount() const { return medalCount; }
    void setMedalCount(int count) { medalCount = count; }
    bool getKeyFishAppearing() const { return booleanValue; }
    void setKeyFishAppearing(bool appearing) { booleanValue = appearing; }
    bool getKeyFishForceEscapeFlag() const { return booleanValue; }
};

}  // namespace tide
