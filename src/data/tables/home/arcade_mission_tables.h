#pragma once

#include "data/ids/arcade_mission_id.h"
#include "data/ids/fish_id.h"
#include "data/ids/mission_ids.h"
#include "data/ids/stage_ids.h"
#include "data/text/text_id.h"
#include "framework/data/data_table.h"

namespace tide {

/// The text of a task. Row n is task n.
struct DataRecordArcadeMissionWorkContent : FwDataRecordWithIds<ArcadeMissionWorkContentId> {
    ArcadeMissionWorkContentId id{};
    TextId explanation_text_id = 0;

    void describe(Fields& fields) { fields("id", id)("explanation_text_id", explanation_text_id); }
};
using DataTableArcadeMissionWorkContent = DataTable<DataRecordArcadeMissionWorkContent, "arcade_mission_work_content">;

/// A group of missions: those of one stage.
struct DataRecordArcadeMissionOutline : FwDataRecordWithIds<ArcadeMissionOutlineId> {
    ArcadeMissionOutlineId id{};
    ArcadeMachinedevelopId machine_develop_id{};
    ArcadeStageId arcad_stage_id{};
    TextId name_text_id = 0;

    void describe(Fields& fields) {
        fields("id", id)("machine_develop_id", machine_develop_id)("arcad_stage_id", arcad_stage_id);
        fields("name_text_id", name_text_id);
    }
};
using DataTableArcadeMissionOutline = DataTable<DataRecordArcadeMissionOutline, "arcade_mission_outline">;

/// One step of a mission.
struct DataRecordArcadeMissionLevel : FwDataRecord {
    ArcadeMissionId id{};  ///< The mission's id plus the step's index.
    uint32_t level = 0;
    int32_t param = 0;  ///< The count that clears it.
    int32_t reward_medal = 0;

    void describe(Fields& fields) { fields("id", id)("level", level)("param", param)("reward_medal", reward_medal); }
};
using DataTableArcadeMissionLevel = DataTable<DataRecordArcadeMissionLevel, "arcade_mission_level">;

/// A long-running mission.
struct DataRecordArcadeMission : FwDataRecordWithIds<ArcadeMissionId> {
    ArcadeMissionId id{};
    ArcadeMissionOutlineId outline_number{};
    int32_t headline_number = 0;  ///< Chooses among the tournament stages.
    ArcadeMissionWorkCategoryId work_category{};
    ArcadeMissionWorkContentId work_content{};
    FishId fishID{};  ///< The fish that the task names.

    void describe(Fields& fields) {
        fields("id", id)("outline_number", outline_number)("headline_number", headline_number);
        fields("work_category", work_category)("work_content", work_content)("fishID", fishID);
    }
};
using DataTableArcadeMission = DataTable<DataRecordArcadeMission, "arcade_mission">;

/// A mission that a day can draw, one from each category.
struct DataRecordArcadeDailymission : FwDataRecordWithIds<ArcadeDailymissionId> {
    ArcadeDailymissionId id{};
    ArcadeMissionWorkCategoryId work_category{};
    ArcadeMissionWorkContentId work_content{};
    ArcadeMachinedevelopId machine_level{};  ///< Only NORMAL00 rows are drawn.
    int32_t param = 0;                       ///< The count that clears it.
    int32_t reward_medal = 0;
    int32_t reward_gold_Float = 0;

    void describe(Fields& fields) {
        fields("id", id)("work_category", work_category)("work_content", work_content)("machine_level", machine_level);
        fields("param", param)("reward_medal", reward_medal)("reward_gold_Float", reward_gold_Float);
    }
};
using DataTableArcadeDailymission = DataTable<DataRecordArcadeDailymission, "arcade_dailymission">;

using DataTableArcadeMissionLoader = DataTableGroup<DataTableArcadeMissionWorkContent, DataTableArcadeMissionOutline,
                                                    DataTableArcadeMissionLevel, DataTableArcadeMission>;
using DataTableArcadeDailymissionLoader = DataTableGroup<DataTableArcadeDailymission>;

}  // namespace tide
