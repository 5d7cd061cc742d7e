#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "data/tables/home/shop_tables.h"
#include "engine/core/math.h"

namespace tide {

class AppGameOpenData;

/// The three rows of the shop: rods on sale, the next level of each stage, and what the player owns.
enum class ShopCategoryType { Rod, Stage, Purchase };

/// The highest level that a stage can reach in the shop.
inline constexpr int ShopStageLevelMax = 5;

/// One card of a row: the goods and the select index of its stage (-1 for a rod).
struct ShopCardEntry {
    const DataRecordShop* goods = nullptr;
    int stageId = -1;
};

/// The shop's goods sorted for its rows. Only goods with a price entry are listed; each list keeps table order.
struct ShopGoodsLists {
    /// A home stage's select index with its goods in level order. Every home stage but the treasure one has an entry,
    /// an empty list included.
    using StageGoods = std::vector<std::pair<int, std::vector<const DataRecordShop*>>>;

    std::vector<const DataRecordShop*> _rodList;
    std::vector<const DataRecordShop*> _stageInfoList;
    StageGoods _stageList;
    std::vector<const DataRecordShop*> _purchaseRodList;
    std::vector<const DataRecordShop*> _purchaseStageInfoList;
    StageGoods _purchaseStageList;

    /// Sorts the goods of the shop table by what the open state owns.
    static ShopGoodsLists setShopGoodsData(const AppGameOpenData& open, std::span<const DataRecordShop> shop);
    /// Groups goods by home stage, following the level rows; the first level of the first stage is free and never sold.
    static StageGoods setStageInfo(std::span<const DataRecordShopStageLevelType> levels,
                                   const std::vector<const DataRecordShop*>& goods);

    /// Whether the row of a category is made at all.
    bool checkShopListData(ShopCategoryType type) const;
    /// The cards of a row, in the order they are shown: rods newest first, then a card per stage.
    std::vector<ShopCardEntry> rowGoods(ShopCategoryType type) const;
};

/// A row's width: room for each card with its spacing on both sides, and a margin.
inline float shopRowWidth(float cardWidth, float spacing, size_t cardCount) {
    return (cardWidth + 2 * spacing) * static_cast<float>(cardCount) + 30;
}

/// What a card shows, decided from the goods, its row, the open state and the player's medals.
struct ShopCardLook {
    enum class FrameType { Blue, Gray };
    enum class Picture { Rod, Stage, None };

    FrameType frame = FrameType::Blue;
    Picture picture = Picture::None;
    int pictureIndex = 0;  ///< Of the stage pictures, by select index; 0 for the rod and the unknown picture.
    std::string title, info, condition, addFish, medal, state;
    Color medalColor, stateColor;
    bool lockIcon = false, buyBadge = false, conditionShown = false, bonusUp = false, fishIcon = false,
         medalShown = false, toneDown = false, canBuyMedal = false, buttonIn = false;
};

/// Texts in the colours of the shop: a shortage, something owned, and a price the player can pay.
inline constexpr Color ShopWaitListTextColor{255 / 255.f, 4 / 255.f, 4 / 255.f, 1};
inline constexpr Color ShopSaleTextColor{168 / 255.f, 168 / 255.f, 168 / 255.f, 1};
inline constexpr Color ShopCanPurchaseTextColor{254 / 255.f, 252 / 255.f, 8 / 255.f, 1};

/// The card's three text colours, which its template may change.
struct ShopTextColors {
    Color waitList = ShopWaitListTextColor, sale = ShopSaleTextColor, canPurchase = ShopCanPurchaseTextColor;
};

ShopCardLook makeShopCardLook(ShopCategoryType type, const ShopCardEntry& card, const AppGameOpenData& open,
                              int64_t medals, const ShopTextColors& colors = {});

/// The number of fish that a goods' stage level adds.
int getStageFishNum(const DataRecordShop& goods);

}  // namespace tide
