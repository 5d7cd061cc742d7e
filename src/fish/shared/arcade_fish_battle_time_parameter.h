#pragma once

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

}  // namespace ArcadeFishBattleTimeParameter
}  // namespace tide
