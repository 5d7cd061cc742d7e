#pragma once

#include "data/ids/fish_class_ids.h"
#include "data/ids/fish_motion_id.h"
#include "data/ids/fish_shadow_id.h"
#include "data/ids/fish_type_id.h"
#include "framework/data/data_table.h"

namespace tide {

/// A set of fish animations.
struct DataRecordFishMotion : FwDataRecordWithIds<FishMotionId> {
    FishMotionId id{};
    std::string label;             ///< Names the animation list.
    bool catch_turn_up = false;    ///< The landed fish lies turned by half a circle.
    bool catch_loop_long = false;  ///< The last 4/3 s of the catch animation repeat, not the last 5/6 s.
    std::string element_icon_bone_name;
    std::string twinkle_effect_bone_name;

    void describe(Fields& fields) {
        fields("id", id)("label", label)("catch_turn_up", catch_turn_up)("catch_loop_long", catch_loop_long);
        fields("element_icon_bone_name", element_icon_bone_name)("twinkle_effect_bone_name", twinkle_effect_bone_name);
    }
};
using DataTableFishMotion = DataTable<DataRecordFishMotion, "fish_motion">;

/// How a fish swims before it bites. Frames are 1/60 s; speeds are 1/100000 model size a frame.
struct DataRecordFishShadow : FwDataRecordWithIds<FishShadowId> {
    FishShadowId id{};
    std::string label;  ///< Names the swimming model.
    FishMotionId motion_id{};
    int32_t stop_probability = 0;  ///< With low, mid and high: the weights of the speed draw.
    int32_t low_probability = 0;
    int32_t mid_probability = 0;
    int32_t high_probability = 0;
    int32_t stop_min_frame = 0;
    int32_t stop_max_add_frame = 0;  ///< A stretch lasts its minimum plus less than this.
    int32_t low_min_frame = 0;
    int32_t low_max_add_frame = 0;
    int32_t mid_min_frame = 0;
    int32_t mid_max_add_frame = 0;
    int32_t high_min_frame = 0;
    int32_t high_max_add_frame = 0;
    int32_t turn_spin_probability = 0;  ///< With curve and none: the weights of the heading draw.
    int32_t turn_curve_probability = 0;
    int32_t turn_none_probability = 0;
    int32_t turn_interval_frame = 0;  ///< Time between heading draws.
    int32_t low_speed = 0;
    int32_t mid_speed = 0;
    int32_t high_speed = 0;
    int32_t bite_speed = 0;  ///< Speed towards a float.
    int32_t acceleration = 0;
    int32_t deceleration = 0;
    int32_t curve_min_angle = 0;  ///< Degrees.
    int32_t curve_max_angle = 0;
    int32_t curve_speed = 0;
    int32_t curve_frame = 0;
    float model_scale = 0;

    void describe(Fields& fields) {
        fields("id", id)("label", label)("motion_id", motion_id)("stop_probability", stop_probability);
        fields("low_probability", low_probability)("mid_probability", mid_probability);
        fields("high_probability", high_probability)("stop_min_frame", stop_min_frame);
        fields("stop_max_add_frame", stop_max_add_frame)("low_min_frame", low_min_frame);
        fields("low_max_add_frame", low_max_add_frame)("mid_min_frame", mid_min_frame);
        fields("mid_max_add_frame", mid_max_add_frame)("high_min_frame", high_min_frame);
        fields("high_max_add_frame", high_max_add_frame)("turn_spin_probability", turn_spin_probability);
        fields("turn_curve_probability", turn_curve_probability)("turn_none_probability", turn_none_probability);
        fields("turn_interval_frame", turn_interval_frame)("low_speed", low_speed)("mid_speed", mid_speed);
        fields("high_speed", high_speed)("bite_speed", bite_speed)("acceleration", acceleration);
        fields("deceleration", deceleration)("curve_min_angle", curve_min_angle)("curve_max_angle", curve_max_angle);
        fields("curve_speed", curve_speed)("curve_frame", curve_frame)("model_scale", model_scale);
    }
};
using DataTableFishShadow = DataTable<DataRecordFishShadow, "fish_shadow">;

/// A bone at which a hooked fish throws up water.
struct DataRecordFishSplash : FwDataRecord {
    uint32_t id = 0;
    FishMotionId fish_motion_id{};
    std::string target_bone_name;

    void describe(Fields& fields) {
        fields("id", id)("fish_motion_id", fish_motion_id)("target_bone_name", target_bone_name);
    }
};
using DataTableFishSplash = DataTable<DataRecordFishSplash, "fish_splash">;

/// How a hooked fish pulls, with the advantage (adv) and without it (disadv). Frames are 1/60 s.
struct DataRecordFishType : FwDataRecordWithIds<FishTypeId> {
    FishTypeId id{};
    std::string label;
    int32_t adv_center_probability = 0;
    int32_t adv_right_probability = 0;
    int32_t adv_left_probability = 0;
    int32_t disadv_center_probability = 0;
    int32_t disadv_right_probability = 0;
    int32_t disadv_left_probability = 0;
    int32_t center_duration_frame = 0;
    int32_t right_duration_frame = 0;
    int32_t left_duration_frame = 0;
    int32_t param9 = 0;
    int32_t param10 = 0;
    int32_t param11 = 0;
    int32_t adv_motion1_probability = 0;  ///< Weight of Battle1 against Battle1b.
    int32_t adv_motion2_probability = 0;
    int32_t disadv_motion1_probability = 0;  ///< Weight of Battle2 against Battle2b.
    int32_t disadv_motion2_probability = 0;
    int32_t catch_deny_move_percent = 0;
    int32_t catch_allow_move_percent = 0;
    int32_t param18 = 0;
    int32_t param19 = 0;
    int32_t param20 = 0;
    int32_t param21 = 0;
    int32_t param22 = 0;

    void describe(Fields& fields) {
        fields("id", id)("label", label)("adv_center_probability", adv_center_probability);
        fields("adv_right_probability", adv_right_probability)("adv_left_probability", adv_left_probability);
        fields("disadv_center_probability", disadv_center_probability);
        fields("disadv_right_probability", disadv_right_probability);
        fields("disadv_left_probability", disadv_left_probability)("center_duration_frame", center_duration_frame);
        fields("right_duration_frame", right_duration_frame)("left_duration_frame", left_duration_frame);
        fields("param9", param9)("param10", param10)("param11", param11);
        fields("adv_motion1_probability", adv_motion1_probability)("adv_motion2_probability", adv_motion2_probability);
        fields("disadv_motion1_probability", disadv_motion1_probability);
        fields("disadv_motion2_probability", disadv_motion2_probability);
        fields("catch_deny_move_percent", catch_deny_move_percent);
        fields("catch_allow_move_percent", catch_allow_move_percent)("param18", param18)("param19", param19);
        fields("param20", param20)("param21", param21)("param22", param22);
    }
};
using DataTableFishType = DataTable<DataRecordFishType, "fish_type">;

/// A kind of timetable line. Not read by the game.
struct DataRecordFishStageShadow : FwDataRecordWithIds<FishStageShadowId> {
    FishStageShadowId id{};
    std::string label;

    void describe(Fields& fields) { fields("id", id)("label", label); }
};
using DataTableFishStageShadow = DataTable<DataRecordFishStageShadow, "fish_stage_shadow">;

}  // namespace tide
