/*
 * Sorts the shop table into goods on sale and goods owned, then decides what each card shows.
 * setShopGoodsData builds the lists from the open state, checkShopListData and rowGoods read them,
 * and makeShopCardLook turns one card into a ShopCardLook of plain values without touching a scene
 * object. Lists and cards hold pointers into the shop span, so the table has to outlive them.
 * Within a stage the goods follow the level rows, which lets rowGoods take the front one as the
 * next level to buy and the back one as the highest level owned.
 */
#include "home/shop/shop_goods_lists.h"

#include <algorithm>

#include "data/text/data_table_text_manager.h"
#include "engine/core/problems.h"
#include "player_data/rules/app_arcade_element.h"
#include "player_data/rules/app_game_open_data.h"
#include "ui/tabs/home_ui_utility.h"

namespace tide {

namespace {

// Compares addresses, not ids. That works because setShopGoodsData pushes the same table address
// into the owned lists and the sale lists.
bool contains(const std::vector<const DataRecordShop*>& list, const DataRecordShop* goods) {
    return std::ranges::find(list, goods) != list.end();
}

// Gives null when the id has no level row, so callers must check. When several rows share the id,
// the first one counts.
const DataRecordShopStageLevelType* firstLevel(ShopStageLevelTypeId levelId) {
    const auto levels = AppGameOpenData::getStageLevelType(levelId);
    return levels.empty() ? nullptr : levels.front();
}

/// The next level as the card and the popup write it: a number, or the max text for the top level.
std::string nextLevelText(int level) {
    // Level 3 gives "4", while level 4 gives the max text because 4 + 1 reaches ShopStageLevelMax.
    return level + 1 == ShopStageLevelMax ? localText("Mobile_ShopGoods_Max") : std::to_string(level + 1);
}

// The price entry of the open state goes before the price in the table, which serves only when the
// label has no entry. Holding exactly the price is enough: 500 medals buy goods at 500.
void setPriceText(ShopCardLook& look, const DataRecordShop& goods, const AppGameOpenData& open, int64_t medals,
                  const ShopTextColors& colors) {
    const AppGameOpenData::ShopItemPriceData* price = open.GetShopItemPrice(goods.label);
    const int64_t amount = price ? price->_price : goods.price;
    look.medalShown = true;
    look.medal = HomeUIUtility::getCommaText(amount);
    look.canBuyMedal = medals >= amount;
    look.medalColor = look.canBuyMedal ? colors.canPurchase : colors.waitList;
}

void setRodLayout(ShopCardLook& look, const DataRecordShop& goods, const AppGameOpenData& open, int64_t medals,
                  const ShopTextColors& colors, bool onSale) {
    look.title = localText("Mobile_RodName_Legend");
    look.info = localText("Mobile_ShopGoods_RodAdd");
    look.frame = ShopCardLook::FrameType::Blue;
    setPriceText(look, goods, open, medals, colors);
    // The badge needs both a sale and enough medals, but the button below depends on the sale
    // alone, so a rod the player can't afford still has its button in.
    look.buyBadge = onSale && look.canBuyMedal;
    look.picture = ShopCardLook::Picture::Rod;
    look.pictureIndex = 0;
    look.buttonIn = onSale;
}

void setStageDataSet(ShopCardLook& look, const ShopCardEntry& card, const AppGameOpenData& open, int64_t medals,
                     const ShopTextColors& colors, bool owned) {
    look.picture = ShopCardLook::Picture::Stage;
    // A card without a stage carries -1, which must not reach the picture index.
    look.pictureIndex = std::max(card.stageId, 0);
    // Done before the level row is looked up, so that a card without a row still has its price,
    // and canBuyMedal is set for the caller's badge.
    setPriceText(look, *card.goods, open, medals, colors);
    const DataRecordShopStageLevelType* level = firstLevel(card.goods->stage_level_id);
    if (!level) {
        Problems::report("shop: goods {} sells a level without a row", toUnderlying(card.goods->id));
        look.info = localText("Mobile_ShopGoods_Stage");
        return;
    }
    look.title = AppArcadeElement::getArcadeStageName(level->stage_id);
    // An owned card shows the step that was bought, not the stage's present level: goods for level
    // 3 give openLevel 2 and the text pair 2 and "3". A card on sale starts from the level the
    // stage has now.
    const int openLevel = owned ? level->level - 1 : open.getStageOpenLevel(level->stage_id);
    if (openLevel < 1) {
        look.info = localText("Mobile_ShopGoods_Stage");
        look.conditionShown = true;
        // Caught before the general case, where level 5 would be written as going up to 6.
        look.condition = localText("Mobile_ShopGoods_NewStage");
    } else if (openLevel == ShopStageLevelMax) {
        look.info = localText("Mobile_ShopGoods_StageLevelMax");
    } else {
        look.info = localText("Mobile_ShopGoods_StageLevel", openLevel, nextLevelText(openLevel));
        look.bonusUp = true;
        look.addFish = localText("Mobile_ShopGoods_FishAdd", getStageFishNum(*card.goods));
        look.fishIcon = true;
    }
}

// The price, badge and button flags are left at their false defaults, so a locked card shows no
// medals whatever the player holds.
void setLockedLayout(ShopCardLook& look, const ShopCardEntry& card, const AppGameOpenData& open,
                     const ShopTextColors& colors) {
    const DataRecordShop& goods = *card.goods;
    look.frame = ShopCardLook::FrameType::Gray;
    look.lockIcon = true;
    look.toneDown = true;
    look.title = HomeUIUtility::getUnknownStageName(card.stageId);
    look.picture = ShopCardLook::Picture::None;
    look.pictureIndex = 0;
    const DataRecordShopStageLevelType* notice = goods.arrival_notice_condition == ShopStageLevelTypeId::Invalid
                                                     ? nullptr
                                                     : firstLevel(goods.arrival_notice_condition);
    // The stage to raise is named as its own card beside this one names it. Without a notice row there is no stage
    // to name but the one before, which is what the player plays towards.
    const std::string name = notice ? HomeUIUtility::getShownStageName(notice->stage_id, &open)
                                    : HomeUIUtility::getUnknownStageName(card.stageId - 1);
    look.conditionShown = true;
    look.condition = localText("Mobile_ShopGoods_OpenCondition", name);
    look.info = localText("Mobile_ShopGoods_Stage");
    look.state = localText("Mobile_ShopGoods_WaitList");
    look.stateColor = colors.waitList;
}

/// What the player owns: the rod or the stage's highest level bought, grey, with no price and no badge.
void setPurchaseLayout(ShopCardLook& look, const ShopCardEntry& card, const AppGameOpenData& open,
                       const ShopTextColors& colors) {
    // The sale layouts run first and the lines below overwrite them. In the other order the rod's
    // blue frame and the price would come back. The medal count passed is 0 because everything
    // worked out from it is cleared again.
    if (card.goods->rod_id != ArcadeRodId::Invalid)
        setRodLayout(look, *card.goods, open, 0, colors, false);
    else
        setStageDataSet(look, card, open, 0, colors, true);
    look.frame = ShopCardLook::FrameType::Gray;
    look.toneDown = true;
    look.medalShown = false;
    look.medal.clear();
    look.canBuyMedal = false;
    look.state = localText("Mobile_ShopGoods_Purchase");
    look.stateColor = colors.sale;
    look.buttonIn = false;
}

}  // namespace

ShopGoodsLists::StageGoods ShopGoodsLists::setStageInfo(std::span<const DataRecordShopStageLevelType> levels,
                                                        const std::vector<const DataRecordShop*>& goods) {
    StageGoods stages;
    for (int selectIndex = 0; selectIndex < HomeUIUtility::getStageCount(); ++selectIndex) {
        const AppDef::StageIdx stage = HomeUIUtility::getStageIdx(selectIndex);
        const ArcadeStageId arcadeId = AppDef::changeStageIdx2ArcadeStageID(stage);
        std::vector<const DataRecordShop*> list;
        for (const DataRecordShopStageLevelType& level : levels) {
            if (level.stage_id != arcadeId || (stage == AppDef::StageIdx::Sango && level.level == 1))
                continue;
            // The level rows form the outer loop, so they set the order: goods listed as level 3
            // then level 2 come out as 2, 3 if the rows list 2 first. Goods whose level id matches
            // no row are dropped.
            for (const DataRecordShop* item : goods) {
                if (item->stage_level_id == level.id)
                    list.push_back(item);
            }
        }
        // The pair keeps the select index itself, so leaving a stage out doesn't shift the numbers
        // of those after it.
        if (stage != AppDef::StageIdx::Otakara)
            stages.emplace_back(selectIndex, std::move(list));
    }
    return stages;
}

ShopGoodsLists ShopGoodsLists::setShopGoodsData(const AppGameOpenData& open, std::span<const DataRecordShop> shop) {
    ShopGoodsLists lists;
    const std::vector<DataRecordShop>& owned = open.getShopItemList();
    for (const DataRecordShop& goods : shop) {
        // Goods without a price entry are left out of every list, even when the player owns them.
        if (!open.GetShopItemPrice(goods.label))
            continue;
        // Matched by id, since the owned rows are records of their own and not addresses in the
        // shop span.
        const bool isOwned = std::ranges::any_of(owned, [&](const DataRecordShop& row) { return row.id == goods.id; });
        if (isOwned)
            (goods.rod_id == ArcadeRodId::Invalid ? lists._purchaseStageInfoList : lists._purchaseRodList)
                .push_back(&goods);
        if (goods.rod_id != ArcadeRodId::Invalid)
            lists._rodList.push_back(&goods);
        if (goods.stage_level_id != ShopStageLevelTypeId::Invalid)
            lists._stageInfoList.push_back(&goods);
    }
    // Owned goods were also pushed into the sale lists above. They have to go before the grouping,
    // or the front of a stage's list could be a level already bought.
    std::erase_if(lists._rodList, [&](const DataRecordShop* goods) { return contains(lists._purchaseRodList, goods); });
    std::erase_if(lists._stageInfoList,
                  [&](const DataRecordShop* goods) { return contains(lists._purchaseStageInfoList, goods); });
    const auto levels = AppGameOpenData::getAllRecordShopStageLevelType();
    // setStageInfo makes an entry per stage even when given no goods. Without this check,
    // checkShopListData would report a row that has no card in it.
    if (!lists._stageInfoList.empty())
        lists._stageList = setStageInfo(levels, lists._stageInfoList);
    if (!lists._purchaseStageInfoList.empty())
        lists._purchaseStageList = setStageInfo(levels, lists._purchaseStageInfoList);
    return lists;
}

bool ShopGoodsLists::checkShopListData(ShopCategoryType type) const {
    switch (type) {
        case ShopCategoryType::Rod: return !_rodList.empty();
        case ShopCategoryType::Stage: return !_stageList.empty();
        case ShopCategoryType::Purchase: return !_purchaseRodList.empty() || !_purchaseStageList.empty();
    }
    return false;
}

std::vector<ShopCardEntry> ShopGoodsLists::rowGoods(ShopCategoryType type) const {
    std::vector<ShopCardEntry> cards;
    const auto addRods = [&](const std::vector<const DataRecordShop*>& rods) {
        // Walks backwards: rods A, B, C in the table give cards C, B, A.
        for (auto it = rods.rbegin(); it != rods.rend(); ++it)
            cards.push_back({*it, -1});
    };
    switch (type) {
        case ShopCategoryType::Rod: addRods(_rodList); break;
        case ShopCategoryType::Stage:
            // With levels 2 and 3 owned and 4 and 5 unsold, this row shows level 4 and the
            // Purchase row shows level 3. A stage with nothing left to buy gets no card here.
            for (const auto& [stageId, goods] : _stageList) {
                if (!goods.empty())
                    cards.push_back({goods.front(), stageId});
            }
            break;
        case ShopCategoryType::Purchase:
            addRods(_purchaseRodList);
            for (const auto& [stageId, goods] : _purchaseStageList) {
                if (!goods.empty())
                    cards.push_back({goods.back(), stageId});
            }
            break;
    }
    return cards;
}

int getStageFishNum(const DataRecordShop& goods) {
    return static_cast<int>(AppGameOpenData::getRecordShopStageLevelFish(goods.stage_level_id).size());
}

ShopCardLook makeShopCardLook(ShopCategoryType type, const ShopCardEntry& card, const AppGameOpenData& open,
                              int64_t medals, const ShopTextColors& colors) {
    ShopCardLook look;
    // A card without goods keeps the default look: blue frame, no picture, empty texts and every
    // flag off.
    if (!card.goods)
        return look;
    switch (type) {
        case ShopCategoryType::Rod: setRodLayout(look, *card.goods, open, medals, colors, true); break;
        case ShopCategoryType::Stage:
            if (open.isShopItemActive(card.goods->id)) {
                look.frame = ShopCardLook::FrameType::Blue;
                setStageDataSet(look, card, open, medals, colors, false);
                // Reads what setStageDataSet has just worked out, so it must come after that call.
                look.buyBadge = look.canBuyMedal;
                look.buttonIn = true;
            } else {
                setLockedLayout(look, card, open, colors);
            }
            break;
        case ShopCategoryType::Purchase: setPurchaseLayout(look, card, open, colors); break;
    }
    return look;
}

}  // namespace tide
