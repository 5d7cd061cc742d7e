#pragma once

#include "data/ids/fish_class_ids.h"
#include "data/ids/fish_id.h"
#include "data/ids/stage_ids.h"
#include "framework/data/data_table.h"

namespace tide {

/// A stage that can be fished.
struct DataRecordArcadeStage : FwDataRecordWithIds<ArcadeStageId> {
    ArcadeStageId id{};
    std::string label;
    std::string fish_stage_label;     ///< Names the stage's set of fish pictures.
    int32_t machine_random_rate = 0;  ///< Weight when a machine slot draws its stage.
    std::string name_text_label;

    void describe(Fields& fields) {
        fields("id", id)("label", label)("fish_stage_label", fish_stage_label);
        fields("machine_random_rate", machine_random_rate)("name_text_label", name_text_label);
    }
};
using DataTableArcadeStage = DataTable<DataRecordArcadeStage, "arcade_stage">;

/// The quest name of a stage at one open level.
struct DataRecordArcadeStageStageQuest : FwDataRecord {
    uint32_t id = 0;
    std::string label;
    ArcadeStageId stage_id{};
    int32_t stage_level = 0;
    int32_t max_medal = 0;
    int32_t treasure_drop_rate = 0;
    bool has_premise = false;
    bool is_treasure = false;

    void describe(Fields& fields) {
        fields("id", id)("label", label)("stage_id", stage_id)("stage_level", stage_level)("max_medal", max_medal);
        fields("treasure_drop_rate", treasure_drop_rate)("has_premise", has_premise)("is_treasure", is_treasure);
    }
};
using DataTableArcadeStageStageQuest = DataTable<DataRecordArcadeStageStageQuest, "arcade_stage_stage_quest">;

/// A chart of the fish of a stage pattern.
struct DataRecordArcadeStageFishingSheet : FwDataRecord {
    uint32_t id = 0;
    std::string fish_stage_label;
    std::string fishing_sheet_label;  ///< Names the chart's layout.

    void describe(Fields& fields) {
        fields("id", id)("fish_stage_label", fish_stage_label)("fishing_sheet_label", fishing_sheet_label);
    }
};
using DataTableArcadeStageFishingSheet = DataTable<DataRecordArcadeStageFishingSheet, "arcade_stage_fishing_sheet">;

/// One of the line-ups that a play of a stage picks from.
struct DataRecordArcadeStagePattern : FwDataRecord {
    StagePatternId id{};
    uint32_t fishing_sheet_id = 0;

    void describe(Fields& fields) { fields("id", id)("fishing_sheet_id", fishing_sheet_id); }
};
using DataTableArcadeStagePattern = DataTable<DataRecordArcadeStagePattern, "arcade_stage_pattern">;

/// A fish that a pattern can bring. A negative bound keeps the fish's own.
struct DataRecordArcadeStageFishEntry : FwDataRecord {
    uint32_t id = 0;  ///< Unique within the pattern.
    StagePatternId stage_pattern_id{};
    FishId fish_id{};
    int32_t appear_probability = 0;  ///< Weight among the pattern's entries of the same stage shadow kind.
    int32_t gold_mission_appear_probability = 0;
    FishGradeId grade_id{};
    int32_t length_min = 0;
    int32_t length_max = 0;
    int32_t weight_min = 0;
    int32_t weight_max = 0;
    int32_t strage_medal_min = 0;  ///< Least medals paid.
    int32_t strage_medal_max = 0;

    void describe(Fields& fields) {
        fields("id", id)("stage_pattern_id", stage_pattern_id)("fish_id", fish_id);
        fields("appear_probability", appear_probability);
        fields("gold_mission_appear_probability", gold_mission_appear_probability)("grade_id", grade_id);
        fields("length_min", length_min)("length_max", length_max)("weight_min", weight_min)("weight_max", weight_max);
        fields("strage_medal_min", strage_medal_min)("strage_medal_max", strage_medal_max);
    }
};
using DataTableArcadeStageFishEntry = DataTable<DataRecordArcadeStageFishEntry, "arcade_stage_fish_entry">;

/// A line of a pattern's timetable, in whole seconds from its start.
struct DataRecordArcadeStageFishTime : FwDataRecord {
    uint32_t id = 0;  ///< Unique within the pattern.
    StagePatternId stage_pattern_id{};
    FishStageShadowId fish_stage_shadow_id{};  ///< The kind of fish it brings, or the EXTENSION or END mark.
    int32_t appear_time = 0;
    int32_t appear_random_time = 0;  ///< Up to this many seconds are added to the start.
    int32_t appear_duration = 0;     ///< For this long, a fish that has gone is replaced.
    int32_t appear_percent = 0;      ///< Chance that a GREAT or KEY line takes place.
    int32_t gold_appear_percent = 0;
    int32_t appear_start_point = 0;  ///< Appear point 1 to 25; 0 for any free one.
    int32_t appear_end_point = 0;
    int32_t shoal_appear_type = 0;
    int32_t appear_angle = 0;  ///< Heading in degrees; negative for a random one.

    void describe(Fields& fields) {
        fields("id", id)("stage_pattern_id", stage_pattern_id)("fish_stage_shadow_id", fish_stage_shadow_id);
        fields("appear_time", appear_time)("appear_random_time", appear_random_time);
        fields("appear_duration", appear_duration)("appear_percent", appear_percent);
        fields("gold_appear_percent", gold_appear_percent)("appear_start_point", appear_start_point);
        fields("appear_end_point", appear_end_point)("shoal_appear_type", shoal_appear_type);
        fields("appear_angle", appear_angle);
    }
};
using DataTableArcadeStageFishTime = DataTable<DataRecordArcadeStageFishTime, "arcade_stage_fish_time">;

/// A monster of a pattern. Not read by the game.
struct DataRecordArcadeStageFishMonsterMission : FwDataRecord {
    uint32_t id = 0;
    StagePatternId stage_pattern_id{};
    FishId fish_id{};

    void describe(Fields& fields) { fields("id", id)("stage_pattern_id", stage_pattern_id)("fish_id", fish_id); }
};
using DataTableArcadeStageFishMonsterMission =
    DataTable<DataRecordArcadeStageFishMonsterMission, "arcade_stage_fish_monster_mission">;

using DataTableArcadeStageLoader =
    DataTableGroup<DataTableArcadeStage, DataTableArcadeStageStageQuest, DataTableArcadeStageFishingSheet,
                   DataTableArcadeStagePattern, DataTableArcadeStageFishEntry, DataTableArcadeStageFishTime,
                   DataTableArcadeStageFishMonsterMission>;

}  // namespace tide
