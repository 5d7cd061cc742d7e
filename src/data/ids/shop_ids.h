#pragma once

#include "framework/data/id_list.h"

namespace tide {

/// The kinds of goods.
TIDE_ENUM(ShopTypeId, uint32_t, Stage, Fish = 0x10000, Rod = 0x20000, Invalid = 0xFFFFFFFF);

/// The goods. The save keeps one flag for each, in this order.
TIDE_ENUM(ShopId, uint32_t, Shop_Item_Stage0000, Shop_Item_Stage0001, Shop_Item_Stage0002, Shop_Item_Stage0003,
          Shop_Item_Stage0010 = 10, Shop_Item_Stage0011, Shop_Item_Stage0012, Shop_Item_Stage0013, Shop_Item_Stage0014,
          Shop_Item_Stage0020 = 20, Shop_Item_Stage0021, Shop_Item_Stage0022, Shop_Item_Stage0023, Shop_Item_Stage0024,
          Shop_Item_Stage0030 = 30, Shop_Item_Stage0031, Shop_Item_Stage0032, Shop_Item_Stage0033, Shop_Item_Stage0034,
          Shop_Item_Stage0040 = 40, Shop_Item_Stage0041, Shop_Item_Stage0042, Shop_Item_Stage0043, Shop_Item_Stage0044,
          Shop_Item_Stage0050 = 50, Shop_Item_Stage0051, Shop_Item_Stage0052, Shop_Item_Stage0053, Shop_Item_Stage0054,
          Shop_Item_Rod0000 = 0x20000, Invalid = 0xFFFFFFFF);

/// The five levels of each home stage, and the one of the treasure stage.
TIDE_ENUM(ShopStageLevelTypeId, uint32_t, Sango01 = 1, Sango02, Sango03, Sango04, Sango05, Bluehole01, Bluehole02,
          Bluehole03, Bluehole04, Bluehole05, Ruins01, Ruins02, Ruins03, Ruins04, Ruins05, Ship01, Ship02, Ship03,
          Ship04, Ship05, DeepSea01, DeepSea02, DeepSea03, DeepSea04, DeepSea05, Rock01, Rock02, Rock03, Rock04, Rock05,
          Otakara, Invalid = 0xFFFFFFFF);

/// The rows that tie a fish to a stage level.
TIDE_ENUM(ShopStageLevelFishId, uint32_t, StageLevelFish_001 = 1, StageLevelFish_002, StageLevelFish_003,
          StageLevelFish_004, StageLevelFish_005, StageLevelFish_006, StageLevelFish_007, StageLevelFish_008,
          StageLevelFish_009, StageLevelFish_010, StageLevelFish_011, StageLevelFish_012, StageLevelFish_013,
          StageLevelFish_014, StageLevelFish_015, StageLevelFish_016, StageLevelFish_017, StageLevelFish_018,
          StageLevelFish_019, StageLevelFish_020, StageLevelFish_021, StageLevelFish_022, StageLevelFish_023,
          StageLevelFish_024, StageLevelFish_025, StageLevelFish_026, StageLevelFish_027, StageLevelFish_028,
          StageLevelFish_029, StageLevelFish_030, StageLevelFish_031, StageLevelFish_032, StageLevelFish_033,
          StageLevelFish_034, StageLevelFish_035, StageLevelFish_036, StageLevelFish_037, StageLevelFish_038,
          StageLevelFish_039, StageLevelFish_040, StageLevelFish_041, StageLevelFish_042, StageLevelFish_043,
          StageLevelFish_044, StageLevelFish_045, StageLevelFish_046, StageLevelFish_047, StageLevelFish_048,
          StageLevelFish_049, StageLevelFish_050, StageLevelFish_051, StageLevelFish_052, StageLevelFish_053,
          StageLevelFish_054, StageLevelFish_055, StageLevelFish_056, StageLevelFish_057, StageLevelFish_058,
          StageLevelFish_059, StageLevelFish_060, StageLevelFish_061, StageLevelFish_062, StageLevelFish_063,
          StageLevelFish_064, StageLevelFish_065, StageLevelFish_066, StageLevelFish_067, StageLevelFish_068,
          StageLevelFish_069, StageLevelFish_070, StageLevelFish_071, StageLevelFish_072, StageLevelFish_073,
          StageLevelFish_074, StageLevelFish_075, StageLevelFish_076, Invalid = 0xFFFFFFFF);

}  // namespace tide
