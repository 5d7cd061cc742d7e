/*
 * Declares the rows for the machine's development: its steps, and two kinds of reward that point
 * at a step through develop_id. Each record's describe pairs its members with name strings, and a
 * DataTable alias ties the record to a table name. The steps are chained through ids held in the
 * rows, and the group at the end bundles the three tables under one loader type.
 */
#pragma once

#include "data/ids/mission_ids.h"
#include "framework/data/data_table.h"

namespace tide {

/// A step's unique reward: id 1 is a new great fish.
struct DataRecordArcadeMachinedevelopRewardUnique : FwDataRecord {
    int32_t id = 0;
    ArcadeMachinedevelopId develop_id{};

    void describe(Fields& fields) { fields("id", id)("develop_id", develop_id); }
};
using DataTableArcadeMachinedevelopRewardUnique =
    DataTable<DataRecordArcadeMachinedevelopRewardUnique, "arcade_machinedevelop_reward_unique">;

/// A reward of a step.
struct DataRecordArcadeMachinedevelopReward : FwDataRecord {
    int32_t id = 0;
    ArcadeMachinedevelopId develop_id{};
    // A plain number, unlike develop_id, so its type does not tell what it refers to.
    uint32_t reward_id = 0;

    void describe(Fields& fields) { fields("id", id)("develop_id", develop_id)("reward_id", reward_id); }
};
using DataTableArcadeMachinedevelopReward =
    DataTable<DataRecordArcadeMachinedevelopReward, "arcade_machinedevelop_reward">;

/// A step in the machine's development.
struct DataRecordArcadeMachinedevelop : FwDataRecordWithIds<ArcadeMachinedevelopId> {
    ArcadeMachinedevelopId id{};
    int32_t medal_limit = 0;
    // Steps link in both directions. Putting a step B between A and C means changing A's next and
    // C's prev as well as filling in both of B's, or walks forward and back disagree.
    ArcadeMachinedevelopId prev_machinedevelop_id{};
    ArcadeMachinedevelopId next_machinedevelop_id{};
    int32_t save_index = 0;
    bool is_special = false;
    ArcadeMachinedevelopConditionId condition_id{};
    int32_t condition_value = 0;
    ArcadeMachinedevelopTypeId type_id{};
    std::string sprite_name;
    std::string name_label;
    std::string explanation_label;
    std::string after_explanation_label;

    // A new member needs its own pair here, since one left out is never handed to fields. The
    // strings are separate from the member names, so renaming a member does not change its string.
    void describe(Fields& fields) {
        fields("id", id)("medal_limit", medal_limit)("prev_machinedevelop_id", prev_machinedevelop_id);
        fields("next_machinedevelop_id", next_machinedevelop_id)("save_index", save_index)("is_special", is_special);
        fields("condition_id", condition_id)("condition_value", condition_value)("type_id", type_id);
        fields("sprite_name", sprite_name)("name_label", name_label)("explanation_label", explanation_label);
        fields("after_explanation_label", after_explanation_label);
    }
};
using DataTableArcadeMachinedevelop = DataTable<DataRecordArcadeMachinedevelop, "arcade_machinedevelop">;

using DataTableArcadeMachinedevelopLoader =
    DataTableGroup<DataTableArcadeMachinedevelopRewardUnique, DataTableArcadeMachinedevelopReward,
                   DataTableArcadeMachinedevelop>;

}  // namespace tide
