#pragma once

#include "data/ids/fish_class_ids.h"
#include "data/text/text_id.h"
#include "framework/data/data_table.h"

namespace tide {

/// What the play decides per class of fish: odds, fight and presentation. Row n is class n.
struct DataRecordFishClass : FwDataRecordWithIds<FishClassId> {
    FishClassId id{};
    std::string label;
    std::string name_label;
    std::string short_name_label;
    FishHitClassId hit_class_id{};  ///< Chooses the hook cut-in.
    FishGetClassId get_class_id{};  ///< Chooses the catch presentation.
    FishScaleClassId scale_class_id{};
    bool is_gold = false;
    bool is_great = false;
    bool is_monster = false;       ///< Shown by the monster cut-in, presentation and net.
    float strage_arcade_time = 0;  ///< Seconds that a landed fish rests in the net.
    float strage_tbattle_time = 0;
    float strage_story_time = 0;
    CollaborationId collaboration_id{};
    float fishing_rate = 0;            ///< Factor on the catch chance.
    int32_t force_pull_count_min = 0;  ///< A fish cannot be landed while it has forced pulls left.
    int32_t force_pull_count_max = 0;
    float pull_velocity = 0;  ///< Speed while it pulls, in model sizes a second.
    float force_pull_velocity = 0;
    float force_pull_duration = 0;  ///< Seconds.
    float reel_weight = 0;          ///< Divides the speed at which it is reeled in.
    float strage_scale = 0;         ///< Factor on its size in the net.
    float strage_effect_offset_x = 0;
    float strage_effect_offset_y = 0;
    int32_t normal_rod_notice_percent = 0;
    int32_t normal_rod_hit_percent = 0;
    int32_t super_rod_notice_percent = 0;
    int32_t super_rod_hit_percent = 0;
    int32_t ultra_rod_notice_percent = 0;
    int32_t ultra_rod_hit_percent = 0;
    int32_t legend_rod_notice_percent = 0;
    int32_t legend_rod_hit_percent = 0;
    int32_t devil_rod_notice_percent = 0;
    int32_t devil_rod_hit_percent = 0;

    void describe(Fields& fields) {
        fields("id", id)("label", label)("name_label", name_label)("short_name_label", short_name_label);
        fields("hit_class_id", hit_class_id)("get_class_id", get_class_id)("scale_class_id", scale_class_id);
        fields("is_gold", is_gold)("is_great", is_great)("is_monster", is_monster);
        fields("strage_arcade_time", strage_arcade_time)("strage_tbattle_time", strage_tbattle_time);
        fields("strage_story_time", strage_story_time)("collaboration_id", collaboration_id);
        fields("fishing_rate", fishing_rate)("force_pull_count_min", force_pull_count_min);
        fields("force_pull_count_max", force_pull_count_max)("pull_velocity", pull_velocity);
        fields("force_pull_velocity", force_pull_velocity)("force_pull_duration", force_pull_duration);
        fields("reel_weight", reel_weight)("strage_scale", strage_scale);
        fields("strage_effect_offset_x", strage_effect_offset_x)("strage_effect_offset_y", strage_effect_offset_y);
        fields("normal_rod_notice_percent", normal_rod_notice_percent);
        fields("normal_rod_hit_percent", normal_rod_hit_percent)("super_rod_notice_percent", super_rod_notice_percent);
        fields("super_rod_hit_percent", super_rod_hit_percent)("ultra_rod_notice_percent", ultra_rod_notice_percent);
        fields("ultra_rod_hit_percent", ultra_rod_hit_percent)("legend_rod_notice_percent", legend_rod_notice_percent);
        fields("legend_rod_hit_percent", legend_rod_hit_percent)("devil_rod_notice_percent", devil_rod_notice_percent);
        fields("devil_rod_hit_percent", devil_rod_hit_percent);
    }
};
using DataTableFishClass = DataTable<DataRecordFishClass, "fish_class">;

/// A kind of catch presentation. Not read by the game.
struct DataRecordFishGetClass : FwDataRecordWithIds<FishGetClassId> {
    FishGetClassId id{};
    TextId name_text_id = 0;
    TextId simple_name_text_id = 0;

    void describe(Fields& fields) {
        fields("id", id)("name_text_id", name_text_id)("simple_name_text_id", simple_name_text_id);
    }
};
using DataTableFishGetClass = DataTable<DataRecordFishGetClass, "fish_get_class">;

/// A medal range of the fishing sheet. Not read by the game.
struct DataRecordFishSheetClass : FwDataRecordWithIds<FishSheetClassId> {
    FishSheetClassId id{};
    TextId name_text_id = 0;

    void describe(Fields& fields) { fields("id", id)("name_text_id", name_text_id); }
};
using DataTableFishSheetClass = DataTable<DataRecordFishSheetClass, "fish_sheet_class">;

/// A size factor for the models and speeds of whole classes.
struct DataRecordFishScaleClass : FwDataRecordWithIds<FishScaleClassId> {
    FishScaleClassId id{};
    float model_scale = 0;

    void describe(Fields& fields) { fields("id", id)("model_scale", model_scale); }
};
using DataTableFishScaleClass = DataTable<DataRecordFishScaleClass, "fish_scale_class">;

/// A setting of the catch presentation. Each language may have its own table.
struct DataRecordFishGetSetting : FwDataRecordWithIds<FishGetSettingId> {
    FishGetSettingId id{};
    std::string value;

    void describe(Fields& fields) { fields("id", id)("value", value); }
};
using DataTableFishGetSetting = DataTable<DataRecordFishGetSetting, "fish_get_setting">;

using DataTableFishGetLoader = DataTableGroup<DataTableFishGetSetting>;

}  // namespace tide
