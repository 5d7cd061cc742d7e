#pragma once

#include "data/ids/mission_ids.h"
#include "data/ids/stage_ids.h"
#include "framework/data/data_table.h"

namespace tide {

/// How often a stage's monster is the gold one.
struct DataRecordMonsterMissionStageInfo : FwDataRecord {
    ArcadeStageId id{};
    int32_t gold_monster_succession = 0;                  ///< It comes when a draw from 0 to 99 is at most this.
    int32_t gold_monster_succession_max_stage_level = 0;  ///< Used instead, once per stage.
    int32_t monster_mission_max_challenge = 0;

    void describe(Fields& fields) {
        fields("id", id)("gold_monster_succession", gold_monster_succession);
        fields("gold_monster_succession_max_stage_level", gold_monster_succession_max_stage_level);
        fields("monster_mission_max_challenge", monster_mission_max_challenge);
    }
};
using DataTableMonsterMissionStageInfo = DataTable<DataRecordMonsterMissionStageInfo, "monster_mission_stage_info">;

/// A kind of monster timing. Not read by the game.
struct DataRecordMonsterMissionTimeDebugType : FwDataRecordWithIds<MonsterMissionTimeDebugTypeId> {
    MonsterMissionTimeDebugTypeId id{};
    std::string label;

    void describe(Fields& fields) { fields("id", id)("label", label); }
};
using DataTableMonsterMissionTimeDebugType =
    DataTable<DataRecordMonsterMissionTimeDebugType, "monster_mission_time_debug_type">;

/// A monster timing. Not read by the game.
struct DataRecordMonsterMissionTimeDebug : FwDataRecord {
    uint32_t id = 0;
    MonsterMissionTimeDebugTypeId time_type_id{};
    int32_t no = 0;
    std::string label;
    float next_time = 0;

    void describe(Fields& fields) {
        fields("id", id)("time_type_id", time_type_id)("no", no)("label", label)("next_time", next_time);
    }
};
using DataTableMonsterMissionTimeDebug = DataTable<DataRecordMonsterMissionTimeDebug, "monster_mission_time_debug">;

using DataTableMonsterMissionTimeDebugLoader =
    DataTableGroup<DataTableMonsterMissionTimeDebugType, DataTableMonsterMissionTimeDebug>;
using DataTableMonsterMissionStageInfoLoader = DataTableGroup<DataTableMonsterMissionStageInfo>;

}  // namespace tide
