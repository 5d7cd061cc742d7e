#pragma once

#include <type_traits>
#include <vector>

#include "data/ids/fish_class_ids.h"

namespace tide {

/// The rows from which a hooked fish draws how long its fight lasts, or when it gets away, by its class.
namespace ArcadeFishBattleTimeParameter {

/// Normal for a class without a row.
ArcadeFishBattleTypeId getArcadeFishBattleTypeId(FishClassId fishClassId);
/// The times and their weights, side by side in table order; both empty when no row matches.
void getBattleTimeArray(FishClassId fishClassId, ArcadeFishBattleTimeTypeId battleTimeTypeId,
                        std::vector<float>& timeArray, std::vector<int32_t>& percentArray);
/// The same by a hooked fish's own kind of battle time, whose values are the table's: Escape, Min, Max.
template <class BattleTimeType>
requires std::is_enum_v<BattleTimeType>
void getBattleTimeArray(FishClassId fishClassId, BattleTimeType battleTimeType, std::vector<float>& timeArray,
                        std::vector<int32_t>& percentArray) {
    getBattleTimeArray(fishClassId, static_cast<ArcadeFishBattleTimeTypeId>(static_cast<uint32_t>(battleTimeType)),
                       timeArray, percentArray);
}

}  // namespace ArcadeFishBattleTimeParameter
}  // namespace tide
