#pragma once

#include <array>

#include "data/app_def.h"
#include "data/ids/home_ids.h"
#include "player_data/packs/app_save_data_pack_base.h"
#include "player_data/packs/time_pack.h"

namespace tide {

/// What the player has caught and owns: catch counts, the fish's flags, rods, stages, plays and login days.
class ArcadeComSaveData final : public AppSaveDataPackBase {
public:
    static constexpr size_t FishIDWorkCount = 330;

    enum class ComBitType { NewGreatFish, GoldMonster, Count };

    /// The skill gauges that a stage keeps from one play to the next.
    struct stageSkillData {
        int32_t spValue = 0;
        float spTimer = 0;
        bool isSPTime = false;
        float remainSPGaugeValue = 0;
        int32_t ultraStoneCount = 0;
        int32_t ultraSkillCount = 0;

        void describe(Fields& fields);
    };

    ArcadeComSaveData() { OnDeserialization(); }

    /// Also grants the first two rods and the first three stages, whatever the file held.
    void OnDeserialization() override;

    // Catches.
    /// Registers landed fish everywhere: sheet, book, counts and monster collection.
    void supplyFishID(FishId fishId, int count);
    int getFishCount(FishId fishId) const;
    void addFishCount(FishId fishId, int count);
    void setFishCount(FishId fishId, int count);
    int getTotalFishCount() const { return _TotalFishingCount; }
    void addTotalFishCount(int count);

    // Each fish's flags.
    bool isOwnerFishSheet(FishId id) const { return isFishFlag(_FishSheetBitFlag, id); }
    bool isOwnerFishBook(FishId id) const { return isFishFlag(_FishBookBitFlag, id); }
    bool isOwnerFishBookNew(FishId id) const { return isFishFlag(_FishBookNewBitFlag, id); }
    bool isOwnerFishCard(FishId id) const { return isFishFlag(_FishCardBitFlag, id); }
    bool isOwnerFishCardNew(FishId id) const { return isFishFlag(_FishCardNewBitFlag, id); }
    void supplyFishSheetFlag(FishId id, bool flag) { changeFishFlag(_FishSheetBitFlag, id, flag); }
    void suplyFishBookFlag(FishId id, bool flag) { changeFishFlag(_FishBookBitFlag, id, flag); }
    void suplyFishBookNewFlag(FishId id, bool flag) { changeFishFlag(_FishBookNewBitFlag, id, flag); }
    void suplyFishCardFlag(FishId id, bool flag) { changeFishFlag(_FishCardBitFlag, id, flag); }
    void suplyFishCardNewFlag(FishId id, bool flag) { changeFishFlag(_FishCardNewBitFlag, id, flag); }

    // Rods and gold floats.
    bool isOwnerRod(ArcadeRodId id) const;
    /// Ignores a rod that is not in use.
    void supplyRod(ArcadeRodId id, bool flag);
    /// -1 for what is no rod.
    static int getArcadeRodID2RodIdx(ArcadeRodId id) { return toUnderlying(AppDef::getRodType(id)); }
    int getGoldFloat() const { return _GoldFloatCount; }
    void addGoldFloat(int count);

    // Usable stages. The shop opens stages in another way: see AppGameOpenData.
    bool canUseStage(ArcadeStageId id) const;
    void supplyStage(ArcadeStageId id);
    /// Takes a stage away again.
    void debSupplyStage(ArcadeStageId id);
    bool canUseSpecialStage(ArcadeStageId id) const;
    void supplySpecialStatge(ArcadeStageId id);
    /// Each jewel leads to one legend stage, and drops only when that is usable.
    bool canUseJuwelType(AppDef::JewelType type) const;

    // Plays and skill gauges, kept for the home stages only. A slot is a position in `AppDef::HomeStageIds`.
    int getStagePlayCount(ArcadeStageId id) const;
    void addStagePlayCount(ArcadeStageId id, int add);
    int getTotalPlayCount() const;
    stageSkillData getStageSkillData(int slot) const;
    void setStageSkillData(int slot, const stageSkillData& data);

    // Login days.
    /// Counts a day, unless `now` is the day last counted or the clock has been set back.
    void RenewLoginDayCounter(DateTime now);
    int GetLoginDayCounter() const { return _loginDayCounter; }
    /// The day count when the home screen last showed its daily popups.
    int GetPreHomeLoginDayCounter() const { return _preHomeLoginDayCounter; }
    void UpdatePreHomeLoginDayCounter() { _preHomeLoginDayCounter = _loginDayCounter; }

    // The roulette, card packs and one-off notices.
    TimePack& getRouletteTime() { return _useRouletteLastTime; }
    void setRouletteTimeUpdate() { _useRouletteLastTime.updateData(); }
    /// Moves the time of the last spin.
    void initRouletteTime(float minutes);
    bool getCardPackFlag(ArcadeCardpackId id) const;
    void setCardPackFlag(ArcadeCardpackId id, bool flag);
    bool isComFlag(ComBitType type) const;
    void setComFlag(ComBitType type, bool flag);

    void describe(Fields& fields);

private:
    static constexpr size_t SlotCount = AppDef::HomeStageIds.size();

    int32_t _TotalFishingCount = 0;
    int32_t _TotalFishingKg = 0;
    int32_t _GoldFloatCount = 0;
    uint32_t _RodOwnerBit = 0;
    uint32_t _CanUseStageFlag = 0;
    uint32_t _CanUseSpecialStageFlag = 0;
    FlagWords _FishSheetBitFlag;
    uint32_t _CardPackFlags = 0;
    FlagWords _FishBookBitFlag;
    FlagWords _FishBookNewBitFlag;
    FlagWords _FishCardBitFlag;
    FlagWords _FishCardNewBitFlag;
    std::vector<uint32_t> _NumberOfFish;
    TimePack _useRouletteLastTime;
    uint32_t _ComBitFlag = 0;
    std::array<int32_t, SlotCount> _stagePlayCount{};
    DateTime _lastLoginTime;
    int32_t _loginDayCounter = 0;
    int32_t _preHomeLoginDayCounter = 0;
    std::array<stageSkillData, SlotCount> _stageSkillList{};
};

}  // namespace tide
