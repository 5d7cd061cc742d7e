#pragma once

#include "data/ids/fish_class_ids.h"
#include "framework/data/data_table.h"

namespace tide {

/// The machine's balance: one row, read by the fish manager, the seat and the hooked fish.
struct DataRecordArcade : FwDataRecord {
    uint32_t id = 0;
    float medal_rate = 0;   ///< Factor on the rod's cost in the catch chance.
    float payout_rate = 0;  ///< Medals returned per medal spent, before the fish class's own rate.
    float few_payout_rate = 0;
    int32_t few_medal_threshold = 0;
    float cpu_payout_rate = 0;  ///< The same for a computer angler.
    int32_t cpu_medal = 0;
    float notice_radius = 0;      ///< How far away a fish can notice a float, in world units.
    float notice_interval = 0;    ///< Seconds between two notice lotteries.
    float hit_lot_interval = 0;   ///< Seconds between two bite lotteries of a fish that picks at the float.
    float pick_duration_max = 0;  ///< Seconds of picking after which the fish bites anyway.
    float force_hit_time = 0;
    int32_t uki_aim_fish_count_max = 0;     ///< Most fish that swim at one float.
    int32_t fish_shadow_hit_count_max = 0;  ///< Most bites in a row from one stage shadow kind.
    int32_t spgauge_sp_attack_cost = 0;     ///< Gauge points (of 100) that an attack takes in special time.
    int32_t spgauge_sec_cost = 0;           ///< Gauge points that a second of special time takes.
    float sp_attack_extend_time = 0;        ///< Seconds that a special attack adds to a fight.
    float sp_critical_reduce_time = 0;      ///< Seconds that a critical hit takes off the shortest fight.
    float reel_pull_velocity = 0;           ///< World units a second at which the reel draws a fish in.
    float reel_pull_power = 0;              ///< Turns reel input into pulling power.
    float fish_pull_power = 0;
    float fish_force_pull_power = 0;  ///< The fish's power during a forced pull.

    void describe(Fields& fields) {
        fields("id", id)("medal_rate", medal_rate)("payout_rate", payout_rate)("few_payout_rate", few_payout_rate);
        fields("few_medal_threshold", few_medal_threshold)("cpu_payout_rate", cpu_payout_rate)("cpu_medal", cpu_medal);
        fields("notice_radius", notice_radius)("notice_interval", notice_interval);
        fields("hit_lot_interval", hit_lot_interval)("pick_duration_max", pick_duration_max);
        fields("force_hit_time", force_hit_time)("uki_aim_fish_count_max", uki_aim_fish_count_max);
        fields("fish_shadow_hit_count_max", fish_shadow_hit_count_max);
        fields("spgauge_sp_attack_cost", spgauge_sp_attack_cost)("spgauge_sec_cost", spgauge_sec_cost);
        fields("sp_attack_extend_time", sp_attack_extend_time)("sp_critical_reduce_time", sp_critical_reduce_time);
        fields("reel_pull_velocity", reel_pull_velocity)("reel_pull_power", reel_pull_power);
        fields("fish_pull_power", fish_pull_power)("fish_force_pull_power", fish_force_pull_power);
    }
};
using DataTableArcade = DataTable<DataRecordArcade, "arcade">;

/// Five drop rates for each kind of fish that can drop a jewel.
struct DataRecordArcadeJewelDrop : FwDataRecordWithIds<ArcadeJewelDropId> {
    ArcadeJewelDropId id{};
    uint32_t drop_rate0 = 0;
    uint32_t drop_rate1 = 0;
    uint32_t drop_rate2 = 0;
    uint32_t drop_rate3 = 0;
    uint32_t drop_rate4 = 0;

    void describe(Fields& fields) {
        fields("id", id)("drop_rate0", drop_rate0)("drop_rate1", drop_rate1)("drop_rate2", drop_rate2);
        fields("drop_rate3", drop_rate3)("drop_rate4", drop_rate4);
    }
};
using DataTableArcadeJewelDrop = DataTable<DataRecordArcadeJewelDrop, "arcade_jewel_drop">;

/// Starting medals, the treasure stage's odds and the feel of the touch reel: one row.
struct DataRecordMobile : FwDataRecord {
    uint32_t id = 0;
    int32_t user_init_medal = 0;  ///< Medals of a new save.
    int64_t user_max_medal = 0;
    int32_t medal_minimum_guarantee_min = 0;
    int32_t medal_minimum_guarantee_add = 0;
    int32_t stage_play_max_a_day = 0;
    int32_t stage_play_cost_max = 0;
    float otakara_payout_adjust_rate = 0;     ///< Factor on the catch chance on the treasure stage.
    float reel_power_taphold = 0;             ///< Reel power of a resting finger.
    float reel_power_taphold_start_time = 0;  ///< Seconds a finger rests before that power applies in full.
    float reel_power_rate_taprotation = 0;    ///< Reel power per screen size that the finger moves in a frame.
    float reel_power_taprotation_max = 0;     ///< Limit of the moving finger's power.
    int32_t terms_of_service_generation = 0;
    int32_t terms_of_service_generation_jp = 0;

    void describe(Fields& fields) {
        fields("id", id)("user_init_medal", user_init_medal)("user_max_medal", user_max_medal);
        fields("medal_minimum_guarantee_min", medal_minimum_guarantee_min);
        fields("medal_minimum_guarantee_add", medal_minimum_guarantee_add);
        fields("stage_play_max_a_day", stage_play_max_a_day)("stage_play_cost_max", stage_play_cost_max);
        fields("otakara_payout_adjust_rate", otakara_payout_adjust_rate)("reel_power_taphold", reel_power_taphold);
        fields("reel_power_taphold_start_time", reel_power_taphold_start_time);
        fields("reel_power_rate_taprotation", reel_power_rate_taprotation);
        fields("reel_power_taprotation_max", reel_power_taprotation_max);
        fields("terms_of_service_generation", terms_of_service_generation);
        fields("terms_of_service_generation_jp", terms_of_service_generation_jp);
    }
};
using DataTableMobile = DataTable<DataRecordMobile, "mobile">;

using DataTableArcadeLoader = DataTableGroup<DataTableArcadeJewelDrop, DataTableArcade>;
using DataTableMobileLoader = DataTableGroup<DataTableMobile>;

}  // namespace tide
