#pragma once

#include "data/ids/fish_class_ids.h"
#include "framework/data/data_table.h"

namespace tide {

/// One candidate length of a fight.
struct DataRecordArcadeFishBattleTime : FwDataRecord {
    uint32_t id = 0;
    ArcadeFishBattleTypeId fish_battle_type_id{};
    ArcadeFishBattleTimeTypeId fish_battle_time_type_id{};
    float time = 0;       ///< Seconds.
    int32_t percent = 0;  ///< Weight among the rows of the same battle type and time type.

    void describe(Fields& fields) {
        fields("id", id)("fish_battle_type_id", fish_battle_type_id);
        fields("fish_battle_time_type_id", fish_battle_time_type_id)("time", time)("percent", percent);
    }
};
using DataTableArcadeFishBattleTime = DataTable<DataRecordArcadeFishBattleTime, "arcade_fish_battle_time">;

/// The battle type of a fish class.
struct DataRecordArcadeFishClass : FwDataRecord {
    uint32_t id = 0;
    FishClassId fish_class_id{};
    ArcadeFishBattleTypeId fish_battle_type_id{};

    void describe(Fields& fields) {
        fields("id", id)("fish_class_id", fish_class_id)("fish_battle_type_id", fish_battle_type_id);
    }
};
using DataTableArcadeFishClass = DataTable<DataRecordArcadeFishClass, "arcade_fish_class">;

using DataTableArcadeFishLoader = DataTableGroup<DataTableArcadeFishBattleTime, DataTableArcadeFishClass>;

}  // namespace tide
