#pragma once

#include <array>

#include "data/ids/fish_class_ids.h"
#include "data/ids/stage_ids.h"
#include "player_data/packs/app_save_data_pack_base.h"

namespace tide {

/// How many fish of each class the player has landed.
class MobileMonsterStageSaveData final : public AppSaveDataPackBase {
public:
    static constexpr size_t _FishClassCount = 20;
    using PerClass = std::array<int32_t, _FishClassCount>;

    /// Adds `n` to the class's count.
    void setFishingClassIndex(FishClassId fishClass, int n);
    int getFishingClassIndex(FishClassId fishClass) const;
    const PerClass& getFishingAllClassIndex() const { return _fishingClassIndex; }
    void ResetFishingClassIndex() { _fishingClassIndex.fill(0); }

    // Bonus medals on a stage: for one fish, for all of a class that were landed, and for each class.
    static int getBonusValueFishClass(FishClassId fishClass, ArcadeStageId stage);
    int getBonusMedalFishClass(FishClassId fishClass, ArcadeStageId stage) const;
    PerClass getBonusMedalAllFishClass(ArcadeStageId stage) const;

    void describe(Fields& fields);

private:
    PerClass _fishingClassIndex{};
};

}  // namespace tide
