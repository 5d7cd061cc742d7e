#pragma once

#include "data/ids/fish_class_ids.h"
#include "data/ids/fish_id.h"
#include "data/ids/particle_id.h"
#include "data/ids/stage_ids.h"
#include "framework/data/data_table.h"

namespace tide {

/// A fish's part in a stage's event presentation. Its cues are timed in seconds on its own clock.
struct DataRecordFishPerformanceFish : FwDataRecord {
    uint32_t id = 0;
    FishId fish_id{};
    int32_t animation_number = 0;  ///< 2 plays Appear02, anything else Appear01.
    bool use_story = false;
    float length = 0;  ///< Seconds until it leaves.
    float timing = 0;
    float pos_x = 0;  ///< With pos_z and rot_y: added to the place that the stage gives it.
    float pos_z = 0;
    float rot_y = 0;
    float fish_shadow_color_r = 0;  ///< The rim colour of the shadow fades.
    float fish_shadow_color_g = 0;
    float fish_shadow_color_b = 0;
    float fish_shadow_color_rate = 0;
    float model_scale = 0;

    void describe(Fields& fields) {
        fields("id", id)("fish_id", fish_id)("animation_number", animation_number)("use_story", use_story);
        fields("length", length)("timing", timing)("pos_x", pos_x)("pos_z", pos_z)("rot_y", rot_y);
        fields("fish_shadow_color_r", fish_shadow_color_r)("fish_shadow_color_g", fish_shadow_color_g);
        fields("fish_shadow_color_b", fish_shadow_color_b)("fish_shadow_color_rate", fish_shadow_color_rate);
        fields("model_scale", model_scale);
    }
};
using DataTableFishPerformanceFish = DataTable<DataRecordFishPerformanceFish, "fish_performance_fish">;

/// An effect that a performing fish starts.
struct DataRecordFishPerformanceFishParticle : FwDataRecord {
    uint32_t id = 0;
    uint32_t performance_fish_id = 0;
    float timing = 0;
    ParticleId particle_id{};
    std::string parent_bone_name;  ///< Empty for the model's root.
    bool is_attach = false;        ///< The effect follows the bone.
    float pos_x = 0;
    float pos_y = 0;
    float pos_z = 0;
    float rot_y = 0;
    FishPerformanceAdjustTypeId pos_performance_adjust_type_id{};  ///< Invalid for world axes.
    FishPerformanceAdjustTypeId rot_performance_adjust_type_id{};
    FishPerformancePriorityId performance_priority_id{};

    void describe(Fields& fields) {
        fields("id", id)("performance_fish_id", performance_fish_id)("timing", timing)("particle_id", particle_id);
        fields("parent_bone_name", parent_bone_name)("is_attach", is_attach)("pos_x", pos_x)("pos_y", pos_y);
        fields("pos_z", pos_z)("rot_y", rot_y)("pos_performance_adjust_type_id", pos_performance_adjust_type_id);
        fields("rot_performance_adjust_type_id", rot_performance_adjust_type_id);
        fields("performance_priority_id", performance_priority_id);
    }
};
using DataTableFishPerformanceFishParticle =
    DataTable<DataRecordFishPerformanceFishParticle, "fish_performance_fish_particle">;

/// A sound that a performing fish makes.
struct DataRecordFishPerformanceFishSe : FwDataRecord {
    uint32_t id = 0;
    uint32_t performance_fish_id = 0;
    float timing = 0;
    std::string se_label;

    void describe(Fields& fields) {
        fields("id", id)("performance_fish_id", performance_fish_id)("timing", timing)("se_label", se_label);
    }
};
using DataTableFishPerformanceFishSe = DataTable<DataRecordFishPerformanceFishSe, "fish_performance_fish_se">;

/// A change to a performing fish.
struct DataRecordFishPerformanceFishCommand : FwDataRecord {
    uint32_t id = 0;
    uint32_t performance_fish_id = 0;
    float timing = 0;
    FishPerformanceFishCommandTypeId performance_fish_command_type_id{};
    float value = 0;  ///< Seconds that a fade takes.

    void describe(Fields& fields) {
        fields("id", id)("performance_fish_id", performance_fish_id)("timing", timing);
        fields("performance_fish_command_type_id", performance_fish_command_type_id)("value", value);
    }
};
using DataTableFishPerformanceFishCommand =
    DataTable<DataRecordFishPerformanceFishCommand, "fish_performance_fish_command">;

/// A vibration that a performing fish asks for.
struct DataRecordFishPerformanceFishVibration : FwDataRecord {
    uint32_t id = 0;
    uint32_t performance_fish_id = 0;
    float timing = 0;
    uint32_t vibration_id = 0;

    void describe(Fields& fields) {
        fields("id", id)("performance_fish_id", performance_fish_id)("timing", timing)("vibration_id", vibration_id);
    }
};
using DataTableFishPerformanceFishVibration =
    DataTable<DataRecordFishPerformanceFishVibration, "fish_performance_fish_vibration">;

/// A stage's event presentation. Its cues are timed in seconds on its clock.
struct DataRecordFishPerformanceStage : FwDataRecord {
    uint32_t id = 0;
    ArcadeStageId stage_id{};
    float length = 0;
    bool is_gold = false;  ///< Played for the gold monster.

    void describe(Fields& fields) { fields("id", id)("stage_id", stage_id)("length", length)("is_gold", is_gold); }
};
using DataTableFishPerformanceStage = DataTable<DataRecordFishPerformanceStage, "fish_performance_stage">;

/// The entrance of a performing fish.
struct DataRecordFishPerformanceStageFish : FwDataRecord {
    uint32_t id = 0;
    uint32_t performance_stage_id = 0;
    float timing = 0;
    uint32_t performance_fish_id = 0;
    float pos_x = 0;
    float pos_z = 0;
    float rot_y = 0;

    void describe(Fields& fields) {
        fields("id", id)("performance_stage_id", performance_stage_id)("timing", timing);
        fields("performance_fish_id", performance_fish_id)("pos_x", pos_x)("pos_z", pos_z)("rot_y", rot_y);
    }
};
using DataTableFishPerformanceStageFish = DataTable<DataRecordFishPerformanceStageFish, "fish_performance_stage_fish">;

/// An effect of a presentation.
struct DataRecordFishPerformanceStageParticle : FwDataRecord {
    uint32_t id = 0;
    uint32_t performance_stage_id = 0;
    float timing = 0;
    ParticleId particle_id{};
    float pos_x = 0;
    float pos_z = 0;
    float rot_y = 0;
    FishPerformancePriorityId performance_priority_id{};

    void describe(Fields& fields) {
        fields("id", id)("performance_stage_id", performance_stage_id)("timing", timing)("particle_id", particle_id);
        fields("pos_x", pos_x)("pos_z", pos_z)("rot_y", rot_y)("performance_priority_id", performance_priority_id);
    }
};
using DataTableFishPerformanceStageParticle =
    DataTable<DataRecordFishPerformanceStageParticle, "fish_performance_stage_particle">;

/// A sound of a presentation.
struct DataRecordFishPerformanceStageSe : FwDataRecord {
    uint32_t id = 0;
    uint32_t performance_stage_id = 0;
    float timing = 0;
    std::string se_id;  ///< The cue's name.

    void describe(Fields& fields) {
        fields("id", id)("performance_stage_id", performance_stage_id)("timing", timing)("se_id", se_id);
    }
};
using DataTableFishPerformanceStageSe = DataTable<DataRecordFishPerformanceStageSe, "fish_performance_stage_se">;

/// A vibration that a presentation asks for.
struct DataRecordFishPerformanceStageVibration : FwDataRecord {
    uint32_t id = 0;
    uint32_t performance_stage_id = 0;
    float timing = 0;
    uint32_t vibration_id = 0;

    void describe(Fields& fields) {
        fields("id", id)("performance_stage_id", performance_stage_id)("timing", timing)("vibration_id", vibration_id);
    }
};
using DataTableFishPerformanceStageVibration =
    DataTable<DataRecordFishPerformanceStageVibration, "fish_performance_stage_vibration">;

using DataTableFishPerformanceLoader =
    DataTableGroup<DataTableFishPerformanceFish, DataTableFishPerformanceFishParticle, DataTableFishPerformanceFishSe,
                   DataTableFishPerformanceFishCommand, DataTableFishPerformanceFishVibration,
                   DataTableFishPerformanceStage, DataTableFishPerformanceStageFish,
                   DataTableFishPerformanceStageParticle, DataTableFishPerformanceStageSe,
                   DataTableFishPerformanceStageVibration>;

}  // namespace tide
