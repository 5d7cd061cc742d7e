#pragma once

#include "data/ids/fish_class_ids.h"
#include "data/ids/stage_ids.h"
#include "data/text/text_id.h"
#include "framework/data/data_table.h"

namespace tide {

/// A stage of the world map.
struct DataRecordStageInfo : FwDataRecordWithIds<StageInfoId> {
    ArcadeStageId id{};
    int32_t open_rank = 0;   ///< The user rank at which it is announced; the shop is what opens it.
    int32_t save_index = 0;  ///< Its bit, 0 to 31, in the save's per-stage flags.
    std::string label;
    std::string open_terms_text_label;  ///< A format that takes `open_rank`.

    void describe(Fields& fields) {
        fields("id", id)("open_rank", open_rank)("save_index", save_index)("label", label);
        fields("open_terms_text_label", open_terms_text_label);
    }
};
using DataTableStageInfo = DataTable<DataRecordStageInfo, "stage_info">;

/// Bonus medals per fish of a class.
struct DataRecordStageInfoMonsterFishBonusMedal : FwDataRecord {
    FishClassId id{};
    float fish_coefficient = 0;
    std::string label;

    void describe(Fields& fields) { fields("id", id)("fish_coefficient", fish_coefficient)("label", label); }
};
using DataTableStageInfoMonsterFishBonusMedal =
    DataTable<DataRecordStageInfoMonsterFishBonusMedal, "stage_info_monster_fish_bonus_medal">;

/// A stage's factor on those bonus medals.
struct DataRecordStageInfoMonsterStageBonusMedal : FwDataRecord {
    ArcadeStageId id{};
    float stage_coefficient = 0;
    std::string label;

    void describe(Fields& fields) { fields("id", id)("stage_coefficient", stage_coefficient)("label", label); }
};
using DataTableStageInfoMonsterStageBonusMedal =
    DataTable<DataRecordStageInfoMonsterStageBonusMedal, "stage_info_monster_stage_bonus_medal">;

/// A stage of the story range, which no play uses.
struct DataRecordStage : FwDataRecordWithIds<StageId> {
    StageId id{};
    std::string label;
    TextId name_text_id = 0;

    void describe(Fields& fields) { fields("id", id)("label", label)("name_text_id", name_text_id); }
};
using DataTableStage = DataTable<DataRecordStage, "stage">;

/// A set of fish pictures of a story stage.
struct DataRecordStageFishLabel : FwDataRecord {
    uint32_t id = 0;
    StageId stage_id{};
    std::string fish_stage_label;

    void describe(Fields& fields) { fields("id", id)("stage_id", stage_id)("fish_stage_label", fish_stage_label); }
};
using DataTableStageFishLabel = DataTable<DataRecordStageFishLabel, "stage_fish_label">;

/// The experience that a user rank needs. Row n is rank n + 1.
struct DataRecordUserRankEmpiricalValue : FwDataRecord {
    uint32_t id = 0;
    uint16_t needful_empirical_value = 0;

    void describe(Fields& fields) { fields("id", id)("needful_empirical_value", needful_empirical_value); }
};
using DataTableUserRankEmpiricalValue = DataTable<DataRecordUserRankEmpiricalValue, "user_rank_empirical_value">;

using DataTableStageLoader = DataTableGroup<DataTableStage, DataTableStageFishLabel>;
using DataTableUserRankEmpiricalValueLoader = DataTableGroup<DataTableUserRankEmpiricalValue>;
using DataTableStageInfoLoader = DataTableGroup<DataTableStageInfo, DataTableStageInfoMonsterFishBonusMedal,
                                                DataTableStageInfoMonsterStageBonusMedal>;

}  // namespace tide
