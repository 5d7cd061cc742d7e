/*
 * Counts landed fish by class and turns the counts into bonus medals. Each medal figure comes from
 * bonusFor, which joins a coefficient of the class with one of the stage; nothing but the counts
 * is stored.
 */
#include "player_data/packs/mobile_monster_stage_save_data.h"

#include "data/app_def.h"
#include "data/tables/home/stage_tables.h"
#include "framework/util/fw_search.h"

namespace tide {
namespace {

int bonusFor(FishClassId fishClass, int count, ArcadeStageId stage) {
    const auto* fishRow = DataTableStageInfoMonsterFishBonusMedal::find(fishClass);
    const auto* stageRow = DataTableStageInfoMonsterStageBonusMedal::find(stage);
    // A class or a stage without a coefficient row earns nothing.
    if (!fishRow || !stageRow)
        return 0;
    const float bonus = fishRow->fish_coefficient * static_cast<float>(count) * stageRow->stage_coefficient;
    // Clamped before the cast, because converting a float beyond the range of int is undefined.
    // The cast drops the fraction: 2.5 * 3 * 1.5 = 11.25 gives 11.
    return static_cast<int>(std::clamp<double>(bonus, 0, AppDef::MAX_MEDAL_COUNT));
}

}  // namespace

// Adds to the count despite its name; it does not replace it.
void MobileMonsterStageSaveData::setFishingClassIndex(FishClassId fishClass, int n) {
    storeAt(_fishingClassIndex, fishClass, addWithin(getFishingClassIndex(fishClass), n));
}

int MobileMonsterStageSaveData::getFishingClassIndex(FishClassId fishClass) const {
    return valueAt(_fishingClassIndex, fishClass);
}

int MobileMonsterStageSaveData::getBonusValueFishClass(FishClassId fishClass, ArcadeStageId stage) {
    return bonusFor(fishClass, 1, stage);
}

// The fraction is dropped once, after multiplying by the count. At 1.5 medals a fish, ten fish
// give 15, while ten times getBonusValueFishClass gives 10.
int MobileMonsterStageSaveData::getBonusMedalFishClass(FishClassId fishClass, ArcadeStageId stage) const {
    return bonusFor(fishClass, getFishingClassIndex(fishClass), stage);
}

MobileMonsterStageSaveData::PerClass MobileMonsterStageSaveData::getBonusMedalAllFishClass(ArcadeStageId stage) const {
    PerClass medals{};
    for (uint32_t fishClass = 0; fishClass < medals.size(); ++fishClass)
        medals[fishClass] = getBonusMedalFishClass(FishClassId{fishClass}, stage);
    return medals;
}

void MobileMonsterStageSaveData::describe(Fields& fields) {
    fields("_fishingClassIndex", _fishingClassIndex);
}

}  // namespace tide
