#pragma once

#include <cstdint>
#include <vector>

#include "data/app_def.h"
#include "data/ids/fish_id.h"
#include "framework/message/fw_message.h"

namespace tide {

/// A question or a booking for the stage manager.
struct AppStageMngInfoMessage final : FwMessage {
    enum class InfoType {
        InfoJewel,
        ChangeJewel,
        CheckJewel,
        TryKeyFish,
        TryRank,
        DepoditCoin,
        DispenserCoin,
        DispenserGoldFloat,
        UseMedal,
        DilayRewardCoin,
        calcJewel,
        getStageID,
        MissionRewardMeadl
    };

    InfoType infoType{};
    AppDef::JewelType jewelType = AppDef::JewelType::Count;
    int ansNum = 0;  ///< The medals, the count or the seat in question; some requests are answered in it.
    FishId fishID = FishId::Invalid;

    explicit AppStageMngInfoMessage(InfoType infoType, int ansNum = 0) : infoType(infoType), ansNum(ansNum) {}
    AppStageMngInfoMessage(InfoType infoType, AppDef::JewelType jewelType, int ansNum)
        : infoType(infoType), jewelType(jewelType), ansNum(ansNum) {}
    AppStageMngInfoMessage(InfoType infoType, FishId fishID) : infoType(infoType), fishID(fishID) {}
};

/// A lesson's command to the stage manager.
struct AppStageMngCtrlMessage final : FwMessage {
    enum class Ctrl {
        FishTuto,
        PlayerCtrl,
        PlayerAddTecGauge,
        PlayerAddSummonGauge,
        PlayerTutoCriticalUpdate,
        PlayerTutoCutterUpdate,
        StageTimerStop
    };

    Ctrl ctrlType = Ctrl::FishTuto;
    uint32_t param = 0;
    int result = 0;  ///< Answer.

    explicit AppStageMngCtrlMessage(Ctrl ctrlType = Ctrl::FishTuto, uint32_t param = 0)
        : ctrlType(ctrlType), param(param) {}
};

/// A request to the manager of a boss battle.
struct AppBattleStageMngInfoMessage final : FwMessage {
    enum class InfoType {
        AddBossTimer,
        BreakLine,
        DamageTime,
        CaughtBoss,
        CheckBonusSPGauge,
        CHeckTempFinish,
        ChangeBonusSPFish,
        TutoInitStageTimer,
        TutoInitPlayerHP
    };

    InfoType type{};
    int request = 0;
    FishId fishID{};
    bool bonusFishFlag = false;
    bool bossFishFlag = false;
    std::vector<int> scoreArr;
    int scoreArrIdx = -1;
    int scoreAddValue = 0;
    float fishLength = 0;
    float fishWeight = 0;

    AppBattleStageMngInfoMessage(InfoType type, int request, FishId fishID, bool bonusFishFlag, bool bossFishFlag)
        : type(type), request(request), fishID(fishID), bonusFishFlag(bonusFishFlag), bossFishFlag(bossFishFlag) {}
};

/// Has the stage play, stop or report on its jingle.
struct AppSoundCentrallyControlMessage final : FwMessage {
    enum class Type { playJingle, stopJingle, checkJingle, stopAll };

    Type tryType{};
    uint32_t soundID = 0;
    int result = 0;  ///< Answer of checkJingle: 1 while it plays.

    explicit AppSoundCentrallyControlMessage(Type tryType, uint32_t soundID = 0) : tryType(tryType), soundID(soundID) {}
};

}  // namespace tide
