#pragma once

#include "data/ids/fish_class_ids.h"
#include "data/ids/fish_id.h"
#include "data/ids/home_ids.h"
#include "data/ids/mission_ids.h"
#include "data/ids/stage_ids.h"
#include "framework/data/data_table.h"

namespace tide {

/// How many fish a page layout holds. The row with the id Invalid is "no right page".
struct DataRecordArcadeFishbookLayout : FwDataRecordWithIds<ArcadeFishbookLayoutId> {
    ArcadeFishbookLayoutId id{};
    std::string label;
    int32_t layout_count = 0;

    void describe(Fields& fields) { fields("id", id)("label", label)("layout_count", layout_count); }
};
using DataTableArcadeFishbookLayout = DataTable<DataRecordArcadeFishbookLayout, "arcade_fishbook_layout">;

/// A book on the shelf.
struct DataRecordArcadeFishbookCategory : FwDataRecordWithIds<ArcadeFishbookCategoryId> {
    ArcadeFishbookCategoryId id{};
    std::string label;
    std::string fish_stage_label;  ///< Names the book's set of fish pictures.
    std::string stage_text_label;
    ArcadeMachinedevelopId machine_develop_id{};
    std::string name;

    void describe(Fields& fields) {
        fields("id", id)("label", label)("fish_stage_label", fish_stage_label)("stage_text_label", stage_text_label);
        fields("machine_develop_id", machine_develop_id)("name", name);
    }
};
using DataTableArcadeFishbookCategory = DataTable<DataRecordArcadeFishbookCategory, "arcade_fishbook_category">;

/// The medals for completing a book in each crown.
struct DataRecordArcadeFishbookBonus : FwDataRecord {
    uint32_t id = 0;
    ArcadeFishbookCategoryId category_id{};
    ArcadeStageId stage_id{};
    int32_t bronze_bonus_medal = 0;
    int32_t silver_bonus_medal = 0;
    int32_t gold_bonus_medal = 0;

    void describe(Fields& fields) {
        fields("id", id)("category_id", category_id)("stage_id", stage_id)("bronze_bonus_medal", bronze_bonus_medal);
        fields("silver_bonus_medal", silver_bonus_medal)("gold_bonus_medal", gold_bonus_medal);
    }
};
using DataTableArcadeFishbookBonus = DataTable<DataRecordArcadeFishbookBonus, "arcade_fishbook_bonus">;

/// A spread of a book, in book order.
struct DataRecordArcadeFishbookPage : FwDataRecord {
    uint32_t id = 0;
    ArcadeFishbookLayoutId layout_id_left{};
    ArcadeFishbookLayoutId layout_id_right{};
    ArcadeFishbookCategoryId category_id{};
    FishClassId class_id_left{};  ///< The classes named in the page's title.
    FishClassId class_sub_id_left{};
    FishClassId class_id_right{};
    FishClassId class_sub_id_right{};

    void describe(Fields& fields) {
        fields("id", id)("layout_id_left", layout_id_left)("layout_id_right", layout_id_right);
        fields("category_id", category_id)("class_id_left", class_id_left)("class_sub_id_left", class_sub_id_left);
        fields("class_id_right", class_id_right)("class_sub_id_right", class_sub_id_right);
    }
};
using DataTableArcadeFishbookPage = DataTable<DataRecordArcadeFishbookPage, "arcade_fishbook_page">;

/// A fish of a book, in book order.
struct DataRecordArcadeFishbookFish : FwDataRecord {
    uint32_t id = 0;  ///< Its number in the book, less one.
    ArcadeFishbookCategoryId category_id{};
    FishId fish_id{};
    int32_t get_medal = 0;       ///< Paid once, for the first catch.
    int32_t get_num_bronze = 0;  ///< Catches needed for each crown.
    int32_t get_num_silver = 0;
    int32_t get_num_gold = 0;
    float model_scale_max = 0;  ///< Zoom limits of the detail view.
    float model_scale_min = 0;

    void describe(Fields& fields) {
        fields("id", id)("category_id", category_id)("fish_id", fish_id)("get_medal", get_medal);
        fields("get_num_bronze", get_num_bronze)("get_num_silver", get_num_silver)("get_num_gold", get_num_gold);
        fields("model_scale_max", model_scale_max)("model_scale_min", model_scale_min);
    }
};
using DataTableArcadeFishbookFish = DataTable<DataRecordArcadeFishbookFish, "arcade_fishbook_fish">;

using DataTableArcadeFishbookLoader =
    DataTableGroup<DataTableArcadeFishbookLayout, DataTableArcadeFishbookCategory, DataTableArcadeFishbookBonus,
                   DataTableArcadeFishbookPage, DataTableArcadeFishbookFish>;

}  // namespace tide
