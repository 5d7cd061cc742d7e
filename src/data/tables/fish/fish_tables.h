#pragma once

#include "data/ids/fish_class_ids.h"
#include "data/ids/fish_id.h"
#include "data/ids/fish_motion_id.h"
#include "data/ids/fish_shadow_id.h"
#include "data/ids/fish_type_id.h"
#include "data/ids/tackle_ids.h"
#include "data/tables/fish/fish_class_tables.h"
#include "data/tables/fish/fish_movement_tables.h"
#include "framework/data/data_table.h"

namespace tide {

/// A species: its models, texts, behaviour, sizes and prize. "Strage" is the catch net.
struct DataRecordFish : FwDataRecordWithIds<FishId> {
    FishId id{};
    std::string label;                    ///< Names its models and its picture.
    std::string name_label;               ///< Text label of its name.
    FishShadowId shadow_id{};             ///< How it swims free.
    FishStageShadowId stage_shadow_id{};  ///< Which timetable lines bring it.
    FishTypeId type_id{};                 ///< How it fights.
    FishMotionId motion_id{};
    FishClassId class_id{};
    FishSheetClassId sheet_class_id{};
    int32_t strage_scale = 0;  ///< Size in the net, in percent.
    int32_t strage_pos_x = 0;  ///< Offset in the net, in 1/10000 of its size.
    int32_t strage_pos_z = 0;
    int32_t strage_rot_x = 0;  ///< Turn in the net, in degrees.
    int32_t strage_rot_y = 0;
    int32_t strage_rot_z = 0;
    float model_scale = 0;
    float sprite_pos_x = 0;
    float sprite_pos_y = 0;
    FishGradeId grade_id{};
    float strage_hud_offsert_y = 0;  ///< Height of the class banner of its catch presentation.
    int32_t length_min = 0;
    int32_t length_max = 0;
    int32_t weight_min = 0;
    int32_t weight_max = 0;
    int32_t strage_medal_min = 0;  ///< Least medals paid.
    int32_t strage_medal_max = 0;
    int32_t jewel_drop = 0;
    int32_t ultra_stone_drop = 0;  ///< Percent chance of an ultra stone when it cuts the line.
    int32_t fang_drop = 0;         ///< Percent chance of a fang after each skill.
    int32_t sp_gauge_value = 0;    ///< Special gauge points for landing it.
    FishingElementId element_id{};
    std::string explanation_label;  ///< Text label of its entry in the fish book.

    void describe(Fields& fields) {
        fields("id", id)("label", label)("name_label", name_label)("shadow_id", shadow_id);
        fields("stage_shadow_id", stage_shadow_id)("type_id", type_id)("motion_id", motion_id)("class_id", class_id);
        fields("sheet_class_id", sheet_class_id)("strage_scale", strage_scale)("strage_pos_x", strage_pos_x);
        fields("strage_pos_z", strage_pos_z)("strage_rot_x", strage_rot_x)("strage_rot_y", strage_rot_y);
        fields("strage_rot_z", strage_rot_z)("model_scale", model_scale)("sprite_pos_x", sprite_pos_x);
        fields("sprite_pos_y", sprite_pos_y)("grade_id", grade_id)("strage_hud_offsert_y", strage_hud_offsert_y);
        fields("length_min", length_min)("length_max", length_max)("weight_min", weight_min)("weight_max", weight_max);
        fields("strage_medal_min", strage_medal_min)("strage_medal_max", strage_medal_max)("jewel_drop", jewel_drop);
        fields("ultra_stone_drop", ultra_stone_drop)("fang_drop", fang_drop)("sp_gauge_value", sp_gauge_value);
        fields("element_id", element_id)("explanation_label", explanation_label);
    }
};
using DataTableFish = DataTable<DataRecordFish, "fish">;

using DataTableFishLoader =
    DataTableGroup<DataTableFishMotion, DataTableFishShadow, DataTableFishSplash, DataTableFishType, DataTableFishClass,
                   DataTableFishGetClass, DataTableFishSheetClass, DataTableFishScaleClass, DataTableFishStageShadow,
                   DataTableFish>;

}  // namespace tide
