/*
 * Declares two kinds of balance row, one of fight constants and one of element match-ups, and
 * binds each to the table name it is stored under. A row is plain data: its members start at zero,
 * and its `describe` pairs each member with a field name for the `Fields` object passed in. Each
 * table sits in a loader group of its own, so code can name either one without the other.
 */
#pragma once

#include "data/ids/tackle_ids.h"
#include "framework/data/data_table.h"

namespace tide {

/// Fight constants of the story mode, which no play uses.
struct DataRecordFishing : FwDataRecordWithIds<FishingId> {
    // Has the same type as the base class's template argument; the two must change together if the
    // key type ever does.
    FishingId id{};
    float line_break_gain_rate = 0;
    float line_break_gain_max = 0;
    float line_break_gain_self = 0;
    float line_break_start_safe = 0;
    // The `_percent` members are whole numbers, so 12 fits but 12.5 does not, while the `_rate`
    // members are floats and can hold fractions.
    int32_t line_break_damage_percent = 0;
    int32_t self_line_break_damage_percent = 0;
    // The spelling `infaight` is repeated in the field names given to `describe`, so a rename has
    // to treat the member and its string as two separate things.
    float infaight_gain_rate = 0;
    float infaight_gain_max = 0;
    float infaight_start_safe = 0;
    float skill_gauge_max = 0;
    float tec_gauge_max = 0;
    float tec_gauge_second = 0;
    float powerful_rate = 0;
    float powerful_damage_rate = 0;
    float powerful_lose_speed = 0;
    float guard_rate = 0;
    float guard_lose_speed = 0;
    float special_damage_rate = 0;
    int32_t critical_chance_percent = 0;
    float critical_input_time = 0;
    float critical_damage_rate = 0;
    float critical_pull_distance = 0;
    float critical_chance_ready_time = 0;
    float critical_chance_cool_time = 0;
    float critical_chance_guarantee_rate = 0;
    int32_t damage_min = 0;
    // Bounds are stored as given: the record neither sorts nor clamps a min and max pair.
    int32_t random_damage_min = 0;
    int32_t random_damage_max = 0;
    float player_pull_attack_interval = 0;
    float fish_pull_attack_interval = 0;
    float fish_move_velocity = 0;
    // This and the next three members share their names with members of `DataRecordArcade`, but
    // they are separate values: a change here does not alter the arcade row.
    float notice_interval = 0;
    float hit_lot_interval = 0;
    float pick_duration_max = 0;
    int32_t uki_aim_fish_count_max = 0;
    float swim_fish_stay_time_min = 0;
    float swim_fish_stay_time_max = 0;
    float swim_fish_disappear_interval_time = 0;
    int32_t swim_fish_same_time_disappear_count_max = 0;
    float anger_start_stop_remaining_time = 0;

    // The strings are independent of the member names, and the compiler does not check that they
    // match. A new member needs its own pair here, or `fields` never sees it.
    void describe(Fields& fields) {
        fields("id", id)("line_break_gain_rate", line_break_gain_rate)("line_break_gain_max", line_break_gain_max);
        fields("line_break_gain_self", line_break_gain_self)("line_break_start_safe", line_break_start_safe);
        fields("line_break_damage_percent", line_break_damage_percent);
        fields("self_line_break_damage_percent", self_line_break_damage_percent);
        fields("infaight_gain_rate", infaight_gain_rate)("infaight_gain_max", infaight_gain_max);
        fields("infaight_start_safe", infaight_start_safe)("skill_gauge_max", skill_gauge_max);
        fields("tec_gauge_max", tec_gauge_max)("tec_gauge_second", tec_gauge_second)("powerful_rate", powerful_rate);
        fields("powerful_damage_rate", powerful_damage_rate)("powerful_lose_speed", powerful_lose_speed);
        fields("guard_rate", guard_rate)("guard_lose_speed", guard_lose_speed);
        fields("special_damage_rate", special_damage_rate)("critical_chance_percent", critical_chance_percent);
        fields("critical_input_time", critical_input_time)("critical_damage_rate", critical_damage_rate);
        fields("critical_pull_distance", critical_pull_distance);
        fields("critical_chance_ready_time", critical_chance_ready_time);
        fields("critical_chance_cool_time", critical_chance_cool_time);
        fields("critical_chance_guarantee_rate", critical_chance_guarantee_rate)("damage_min", damage_min);
        fields("random_damage_min", random_damage_min)("random_damage_max", random_damage_max);
        fields("player_pull_attack_interval", player_pull_attack_interval);
        fields("fish_pull_attack_interval", fish_pull_attack_interval)("fish_move_velocity", fish_move_velocity);
        fields("notice_interval", notice_interval)("hit_lot_interval", hit_lot_interval);
        fields("pick_duration_max", pick_duration_max)("uki_aim_fish_count_max", uki_aim_fish_count_max);
        fields("swim_fish_stay_time_min", swim_fish_stay_time_min)("swim_fish_stay_time_max", swim_fish_stay_time_max);
        fields("swim_fish_disappear_interval_time", swim_fish_disappear_interval_time);
        fields("swim_fish_same_time_disappear_count_max", swim_fish_same_time_disappear_count_max);
        fields("anger_start_stop_remaining_time", anger_start_stop_remaining_time);
    }
};
using DataTableFishing = DataTable<DataRecordFishing, "fishing">;

/// How two elements fare against each other. Not read by the game.
struct DataRecordFishingElementEffectiveness : FwDataRecord {
    // A plain number, not a typed id; the match-up itself is given by the two element members
    // below.
    uint32_t id = 0;
    FishingElementId player_fishing_element_id{};
    FishingElementId fish_fishing_element_id{};
    // One row carries both directions of a match-up, the player's attack and the fish's. A rate
    // left unset stays 0, not a neutral 1.
    float player_attack_damage_rate = 0;
    float fish_attack_damage_rate = 0;
    float notice_radius = 0;
    int32_t notice_percent = 0;
    int32_t hit_percent = 0;

    // Each statement continues on the same `fields` object, so the split into several lines only
    // affects layout.
    void describe(Fields& fields) {
        fields("id", id)("player_fishing_element_id", player_fishing_element_id);
        fields("fish_fishing_element_id", fish_fishing_element_id);
        fields("player_attack_damage_rate", player_attack_damage_rate);
        fields("fish_attack_damage_rate", fish_attack_damage_rate)("notice_radius", notice_radius);
        fields("notice_percent", notice_percent)("hit_percent", hit_percent);
    }
};
using DataTableFishingElementEffectiveness =
    DataTable<DataRecordFishingElementEffectiveness, "fishing_element_effectiveness">;

using DataTableFishingLoader = DataTableGroup<DataTableFishing>;
using DataTableFishingElementLoader = DataTableGroup<DataTableFishingElementEffectiveness>;

}  // namespace tide
