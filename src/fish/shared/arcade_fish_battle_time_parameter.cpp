/*
 * Finds the battle type of a fish class, then gathers the battle-time rows of that type and the
 * requested kind into two parallel arrays, times and weights.
 */
#include "fish/shared/arcade_fish_battle_time_parameter.h"

#include "data/tables/fish/fish_battle_tables.h"

namespace tide::ArcadeFishBattleTimeParameter {

ArcadeFishBattleTypeId getArcadeFishBattleTypeId(FishClassId fishClassId) {
    const DataRecordArcadeFishClass* row =
        DataTableArcadeFishClass::findRecord(&DataRecordArcadeFishClass::fish_class_id, fishClassId);
    // The fallback enum is value-initialised to zero, so a class without a row still selects any
    // time rows of type zero.
    return row ? row->fish_battle_type_id : ArcadeFishBattleTypeId{};
}

void getBattleTimeArray(FishClassId fishClassId, ArcadeFishBattleTimeTypeId battleTimeTypeId,
                        std::vector<float>& timeArray, std::vector<int32_t>& percentArray) {
    const ArcadeFishBattleTypeId battleType = getArcadeFishBattleTypeId(fishClassId);
    // Both are emptied first, so reused vectors keep no old entries.
    timeArray.clear();
    percentArray.clear();
    for (const DataRecordArcadeFishBattleTime* row :
         DataTableArcadeFishBattleTime::findAllRecord([&](const DataRecordArcadeFishBattleTime& r) {
             return r.fish_battle_type_id == battleType && r.fish_battle_time_type_id == battleTimeTypeId;
         })) {
        timeArray.push_back(row->time);
        percentArray.push_back(row->percent);
    }
}

}  // namespace tide::ArcadeFishBattleTimeParameter
