#pragma once

#include "data/ids/fish_id.h"
#include "data/ids/shop_ids.h"
#include "data/ids/stage_ids.h"
#include "data/ids/tackle_ids.h"
#include "framework/data/data_table.h"

namespace tide {

/// A kind of good. Not read by the game.
struct DataRecordShopType : FwDataRecordWithIds<ShopTypeId> {
    ShopTypeId id{};
    std::string label;

    void describe(Fields& fields) { fields("id", id)("label", label); }
};
using DataTableShopType = DataTable<DataRecordShopType, "shop_type">;

/// One level of a stage.
struct DataRecordShopStageLevelType : FwDataRecordWithIds<ShopStageLevelTypeId> {
    ShopStageLevelTypeId id{};
    std::string label;
    ArcadeStageId stage_id{};
    int32_t level = 0;          ///< 1 to 5.
    bool default_open = false;  ///< Open without any good; this does not open the level's fish rows.

    void describe(Fields& fields) {
        fields("id", id)("label", label)("stage_id", stage_id)("level", level)("default_open", default_open);
    }
};
using DataTableShopStageLevelType = DataTable<DataRecordShopStageLevelType, "shop_stage_level_type">;

/// A fish that stays out of every stage until its level is bought.
struct DataRecordShopStageLevelFish : FwDataRecordWithIds<ShopStageLevelFishId> {
    ShopStageLevelFishId id{};
    std::string label;
    ShopStageLevelTypeId stage_level_id{};
    FishId fish_id{};

    void describe(Fields& fields) {
        fields("id", id)("label", label)("stage_level_id", stage_level_id)("fish_id", fish_id);
    }
};
using DataTableShopStageLevelFish = DataTable<DataRecordShopStageLevelFish, "shop_stage_level_fish">;

/// A good sold for medals.
struct DataRecordShop : FwDataRecordWithIds<ShopId> {
    ShopId id{};
    std::string label;  ///< Key of its price entry.
    int32_t price = 0;
    ShopStageLevelTypeId stage_level_id{};  ///< The level it opens, or Invalid.
    FishId fish_id{};
    ArcadeRodId rod_id{};           ///< The rod it opens, or Invalid.
    ShopId open_condition_item0{};  ///< A good to own first; Invalid and good 0 both mean none.
    ShopId open_condition_item1{};
    ShopStageLevelTypeId arrival_notice_condition{};  ///< The level whose stage the locked good's notice names.
    uint32_t premise_stage_quest_id = 0;

    void describe(Fields& fields) {
        fields("id", id)("label", label)("price", price)("stage_level_id", stage_level_id)("fish_id", fish_id);
        fields("rod_id", rod_id)("open_condition_item0", open_condition_item0);
        fields("open_condition_item1", open_condition_item1)("arrival_notice_condition", arrival_notice_condition);
        fields("premise_stage_quest_id", premise_stage_quest_id);
    }
};
using DataTableShop = DataTable<DataRecordShop, "shop">;

using DataTableShopLoader =
    DataTableGroup<DataTableShopType, DataTableShopStageLevelType, DataTableShopStageLevelFish, DataTableShop>;

}  // namespace tide
