#pragma once

#include "data/ids/fish_class_ids.h"
#include "data/ids/ingame_mission_id.h"
#include "data/ids/mission_ids.h"
#include "data/ids/stage_ids.h"
#include "framework/data/data_table.h"

namespace tide {

/// A way of counting catches for a mission.
struct DataRecordIngameMissionType : FwDataRecordWithIds<IngameMissionTypeId> {
    IngameMissionTypeId id{};
    std::string label;

    void describe(Fields& fields) { fields("id", id)("label", label); }
};
using DataTableIngameMissionType = DataTable<DataRecordIngameMissionType, "ingame_mission_type">;

/// A mission that a play can draw.
struct DataRecordIngameMission : FwDataRecordWithIds<IngameMissionId> {
    IngameMissionTypeId type{};
    IngameMissionId id{};
    std::string label;
    ArcadeStageId stage_id{};
    int32_t stage_level = 0;                ///< The open level that the stage must have, exactly.
    int32_t level = 0;                      ///< The slot: 0 and 1 are the regular missions, 2 is the monster mission.
    FishClassId condition_fish_class_id{};  ///< The class that a FishClass mission counts.
    uint32_t condition_num = 0;             ///< The target, in fish, classes or weight.
    uint32_t get_medal = 0;

    void describe(Fields& fields) {
        fields("type", type)("id", id)("label", label)("stage_id", stage_id)("stage_level", stage_level);
        fields("level", level)("condition_fish_class_id", condition_fish_class_id)("condition_num", condition_num);
        fields("get_medal", get_medal);
    }
};
using DataTableIngameMission = DataTable<DataRecordIngameMission, "ingame_mission">;

/// The lowest score of each result rank on a stage.
struct DataRecordIngameResult : FwDataRecordWithIds<IngameResultId> {
    IngameResultId id{};
    std::string label;
    ArcadeStageId stage_id{};
    int32_t rank_c_medal = 0;
    int32_t rank_b_medal = 0;
    int32_t rank_a_medal = 0;
    int32_t rank_s_medal = 0;

    void describe(Fields& fields) {
        fields("id", id)("label", label)("stage_id", stage_id)("rank_c_medal", rank_c_medal);
        fields("rank_b_medal", rank_b_medal)("rank_a_medal", rank_a_medal)("rank_s_medal", rank_s_medal);
    }
};
using DataTableIngameResult = DataTable<DataRecordIngameResult, "ingame_result">;

using DataTableIngameMissionLoader = DataTableGroup<DataTableIngameMissionType, DataTableIngameMission>;
using DataTableIngameResultLoader = DataTableGroup<DataTableIngameResult>;

}  // namespace tide
