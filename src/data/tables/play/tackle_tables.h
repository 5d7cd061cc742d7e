/*
 * Lays out the rows of the story range's rods, reels and floats, along with the prices of a rod's
 * levels and the kinds of reel and float. Each record hands its members to `describe` under string
 * keys, and an alias then binds the record to its table's name. The groups at the end gather the
 * tables by tackle, so prices go with rods, and kinds with their reels or floats. Rods name their
 * texts by id, while reels and floats hold theirs as strings.
 */
#pragma once

#include "data/ids/tackle_ids.h"
#include "data/text/text_id.h"
#include "framework/data/data_table.h"

namespace tide {

/// A rod of the story range, which no play uses.
struct DataRecordRod : FwDataRecordWithIds<RodId> {
    RodId id{};
    int32_t file_number = 0;  ///< Number of the rod's, reel's and float's models.
    // An id, not a string, so it takes a lookup such as DataTableTextManager's to become words in
    // the current language. The default 0 asks for no text, which that lookup doesn't report as a
    // problem.
    TextId name_text_id = 0;
    TextId explanation_text_id = 0;
    FishingElementId element_id{};
    // A plain number, unlike the element above, so the compiler won't notice if an id of another
    // kind is put here.
    uint32_t rod_type_id = 0;
    int32_t list_index = 0;
    // The stats come in pairs that give only the two ends, level 1 and the highest level. The row
    // stores neither the number of that highest level nor any value between.
    int32_t hp_lv1 = 0;
    int32_t hp_lv_max = 0;
    int32_t attack_lv1 = 0;
    int32_t attack_lv_max = 0;
    int32_t defense_lv1 = 0;
    int32_t defense_lv_max = 0;
    int32_t reel_lv1 = 0;
    int32_t reel_lv_max = 0;
    TextId skill_name_text_id = 0;
    TextId skill_explanation_text_id = 0;
    int32_t skill_cool_time = 0;
    float skill_damage_rate_lv1 = 0;
    float skill_damage_rate_lv_max = 0;

    // Each key repeats its member's name as a string, so renaming a member leaves its key
    // unchanged. A member left out of these chains would never reach `fields`.
    void describe(Fields& fields) {
        fields("id", id)("file_number", file_number)("name_text_id", name_text_id);
        fields("explanation_text_id", explanation_text_id)("element_id", element_id)("rod_type_id", rod_type_id);
        fields("list_index", list_index)("hp_lv1", hp_lv1)("hp_lv_max", hp_lv_max)("attack_lv1", attack_lv1);
        fields("attack_lv_max", attack_lv_max)("defense_lv1", defense_lv1)("defense_lv_max", defense_lv_max);
        fields("reel_lv1", reel_lv1)("reel_lv_max", reel_lv_max)("skill_name_text_id", skill_name_text_id);
        fields("skill_explanation_text_id", skill_explanation_text_id)("skill_cool_time", skill_cool_time);
        fields("skill_damage_rate_lv1", skill_damage_rate_lv1)("skill_damage_rate_lv_max", skill_damage_rate_lv_max);
    }
};
using DataTableRod = DataTable<DataRecordRod, "rod">;

/// The price of a story rod's next level. Not read by the game.
struct DataRecordRodUpgrade : FwDataRecord {
    uint32_t id = 0;
    // The rod is named here and not by `id`, so one rod can have a row for each of its levels.
    RodId rod_id{};
    int32_t level = 0;
    int32_t price = 0;
    // Four fixed pairs of item and count. A fifth would need two more members here and two more
    // keys in `describe`.
    uint32_t item0_id = 0;
    int32_t item0_count = 0;
    uint32_t item1_id = 0;
    int32_t item1_count = 0;
    uint32_t item2_id = 0;
    int32_t item2_count = 0;
    uint32_t item3_id = 0;
    int32_t item3_count = 0;

    void describe(Fields& fields) {
        fields("id", id)("rod_id", rod_id)("level", level)("price", price)("item0_id", item0_id);
        fields("item0_count", item0_count)("item1_id", item1_id)("item1_count", item1_count)("item2_id", item2_id);
        fields("item2_count", item2_count)("item3_id", item3_id)("item3_count", item3_count);
    }
};
using DataTableRodUpgrade = DataTable<DataRecordRodUpgrade, "rod_upgrade">;

/// A kind of story reel. Not read by the game.
struct DataRecordReelType : FwDataRecordWithIds<ReelTypeId> {
    ReelTypeId id{};
    std::string label;

    void describe(Fields& fields) { fields("id", id)("label", label); }
};
using DataTableReelType = DataTable<DataRecordReelType, "reel_type">;

/// A reel of the story range, which no play uses.
struct DataRecordReel : FwDataRecordWithIds<ReelId> {
    ReelId id{};
    int32_t file_number = 0;
    // Held as a string, unlike a rod's name, so the row has a single wording and no text id to
    // look up.
    std::string name;
    std::string explanation;
    int32_t hp_lv1 = 0;
    // The upper end is level 10 by name, where a rod has `lv_max`.
    int32_t hp_lv10 = 0;
    int32_t attack_lv1 = 0;
    int32_t attack_lv10 = 0;
    int32_t defense_lv1 = 0;
    int32_t defense_lv10 = 0;
    int32_t reel_lv1 = 0;
    int32_t reel_lv10 = 0;
    int32_t skill_slot_0 = 0;
    int32_t skill_slot_1 = 0;
    int32_t skill_slot_2 = 0;

    void describe(Fields& fields) {
        fields("id", id)("file_number", file_number)("name", name)("explanation", explanation)("hp_lv1", hp_lv1);
        fields("hp_lv10", hp_lv10)("attack_lv1", attack_lv1)("attack_lv10", attack_lv10)("defense_lv1", defense_lv1);
        fields("defense_lv10", defense_lv10)("reel_lv1", reel_lv1)("reel_lv10", reel_lv10);
        fields("skill_slot_0", skill_slot_0)("skill_slot_1", skill_slot_1)("skill_slot_2", skill_slot_2);
    }
};
using DataTableReel = DataTable<DataRecordReel, "reel">;

/// A kind of story float. Not read by the game.
struct DataRecordFloatType : FwDataRecordWithIds<FloatTypeId> {
    FloatTypeId id{};
    std::string label;

    void describe(Fields& fields) { fields("id", id)("label", label); }
};
using DataTableFloatType = DataTable<DataRecordFloatType, "float_type">;

/// A float of the story range, which no play uses.
struct DataRecordFloat : FwDataRecordWithIds<FloatId> {
    FloatId id{};
    int32_t file_number = 0;
    std::string name;
    std::string explanation;
    std::string skill_name;
    std::string skill_explanation;
    int32_t cool_time = 0;
    float damage_rate_lv1 = 0;
    float damage_rate_lv10 = 0;
    // Whole percentages, unlike the damage rates above, which can hold fractions.
    int32_t heal_percent_lv1 = 0;
    int32_t heal_percent_lv10 = 0;
    // An int32_t and not a bool, so the type itself doesn't limit it to 0 and 1.
    int32_t is_heal_badstatus = 0;
    // Rises and falls have separate members, so one row can carry both for the same stat. Neither
    // is split by level.
    int32_t attack_up_percent = 0;
    int32_t defense_up_percent = 0;
    int32_t reel_up_percent = 0;
    int32_t attack_down_percent = 0;
    int32_t defense_down_percent = 0;
    int32_t reel_down_percent = 0;
    float status_time_lv1 = 0;
    float status_time_lv10 = 0;

    // Many neighbours share a type, so a key paired with the wrong member would still compile.
    void describe(Fields& fields) {
        fields("id", id)("file_number", file_number)("name", name)("explanation", explanation);
        fields("skill_name", skill_name)("skill_explanation", skill_explanation)("cool_time", cool_time);
        fields("damage_rate_lv1", damage_rate_lv1)("damage_rate_lv10", damage_rate_lv10);
        fields("heal_percent_lv1", heal_percent_lv1)("heal_percent_lv10", heal_percent_lv10);
        fields("is_heal_badstatus", is_heal_badstatus)("attack_up_percent", attack_up_percent);
        fields("defense_up_percent", defense_up_percent)("reel_up_percent", reel_up_percent);
        fields("attack_down_percent", attack_down_percent)("defense_down_percent", defense_down_percent);
        fields("reel_down_percent", reel_down_percent)("status_time_lv1", status_time_lv1);
        fields("status_time_lv10", status_time_lv10);
    }
};
using DataTableFloat = DataTable<DataRecordFloat, "float">;

using DataTableRodLoader = DataTableGroup<DataTableRod, DataTableRodUpgrade>;
using DataTableReelLoader = DataTableGroup<DataTableReelType, DataTableReel>;
using DataTableFloatLoader = DataTableGroup<DataTableFloatType, DataTableFloat>;

}  // namespace tide
