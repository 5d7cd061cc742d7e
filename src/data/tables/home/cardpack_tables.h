#pragma once

#include "data/ids/fish_class_ids.h"
#include "data/ids/fish_id.h"
#include "data/ids/home_ids.h"
#include "data/ids/mission_ids.h"
#include "framework/data/data_table.h"

namespace tide {

/// A pack of fish cards.
struct DataRecordArcadeCardpack : FwDataRecordWithIds<ArcadeCardpackId> {
    ArcadeCardpackId id{};
    std::string label;
    std::string cardpack_label;  ///< Names its set of card pictures.
    std::string name_text_label;
    ArcadeMachinedevelopId machine_develop_id{};
    int32_t price = 0;  ///< In fish.
    int32_t MedalPrice = 0;
    std::string explanation;

    void describe(Fields& fields) {
        fields("id", id)("label", label)("cardpack_label", cardpack_label)("name_text_label", name_text_label);
        fields("machine_develop_id", machine_develop_id)("price", price)("MedalPrice", MedalPrice);
        fields("explanation", explanation);
    }
};
using DataTableArcadeCardpack = DataTable<DataRecordArcadeCardpack, "arcade_cardpack">;

/// A card rarity.
struct DataRecordArcadeCardpackRarity : FwDataRecordWithIds<ArcadeCardpackRarityId> {
    ArcadeCardpackRarityId id{};
    int32_t medal_count = 0;  ///< Paid for a card already owned.

    void describe(Fields& fields) { fields("id", id)("medal_count", medal_count); }
};
using DataTableArcadeCardpackRarity = DataTable<DataRecordArcadeCardpackRarity, "arcade_cardpack_rarity">;

/// The rarity of the cards of a fish class.
struct DataRecordArcadeCardpackRarityMap : FwDataRecord {
    uint32_t id = 0;
    FishClassId class_id{};
    ArcadeCardpackRarityId rarity_id{};

    void describe(Fields& fields) { fields("id", id)("class_id", class_id)("rarity_id", rarity_id); }
};
using DataTableArcadeCardpackRarityMap = DataTable<DataRecordArcadeCardpackRarityMap, "arcade_cardpack_rarity_map">;

/// The draw weight of a rarity in a pack.
struct DataRecordArcadeCardpackRarityPercent : FwDataRecord {
    uint32_t id = 0;
    ArcadeCardpackId cardpack_id{};
    ArcadeCardpackRarityId rarity_id{};
    int32_t percent = 0;

    void describe(Fields& fields) {
        fields("id", id)("cardpack_id", cardpack_id)("rarity_id", rarity_id)("percent", percent);
    }
};
using DataTableArcadeCardpackRarityPercent =
    DataTable<DataRecordArcadeCardpackRarityPercent, "arcade_cardpack_rarity_percent">;

/// A pack on sale.
struct DataRecordArcadeCardpackShop : FwDataRecord {
    uint32_t id = 0;
    ArcadeCardpackId cardpack_id{};
    ArcadeCardpackId expansion_cardpack_id{};  ///< Sold in its place unless Invalid.

    void describe(Fields& fields) {
        fields("id", id)("cardpack_id", cardpack_id)("expansion_cardpack_id", expansion_cardpack_id);
    }
};
using DataTableArcadeCardpackShop = DataTable<DataRecordArcadeCardpackShop, "arcade_cardpack_shop">;

/// A card, in album order.
struct DataRecordArcadeCardpackFish : FwDataRecord {
    uint32_t id = 0;
    ArcadeCardpackId cardpack_id{};
    int32_t fish_index_in_cardpack = 0;     ///< Its number in the pack, from 0.
    int32_t fish_index_in_ex_cardpack = 0;  ///< Its picture's number in the pack's set.
    FishId fish_id{};

    void describe(Fields& fields) {
        fields("id", id)("cardpack_id", cardpack_id)("fish_index_in_cardpack", fish_index_in_cardpack);
        fields("fish_index_in_ex_cardpack", fish_index_in_ex_cardpack)("fish_id", fish_id);
    }
};
using DataTableArcadeCardpackFish = DataTable<DataRecordArcadeCardpackFish, "arcade_cardpack_fish">;

using DataTableArcadeCardpackLoader =
    DataTableGroup<DataTableArcadeCardpack, DataTableArcadeCardpackRarity, DataTableArcadeCardpackRarityMap,
                   DataTableArcadeCardpackRarityPercent, DataTableArcadeCardpackShop, DataTableArcadeCardpackFish>;

}  // namespace tide
