/*
 * Records which shop goods the player owns and hands them out, for medals or free of charge. Both
 * ways end in grant, the one place that marks a good as purchased.
 */
#include "player_data/packs/shop_com_save_data.h"

#include "framework/util/fw_search.h"
#include "player_data/save_data.h"

namespace tide {

ShopComSaveData::ShopComSaveData() {
    for (int index = 0; index < _ShopItemNumMax; ++index)
        _items.push_back({DataRecordShop::getIdByIndex(index)});
}

bool ShopComSaveData::IsShopItemBuy(ShopId id) const {
    const Item* item = findBy(_items, &Item::_id, id);
    return item && item->_purchased;
}

bool ShopComSaveData::grant(ShopId id) {
    Item* item = findBy(_items, &Item::_id, id);
    if (!item || item->_purchased || !DataTableShop::find(id))
        return false;
    // Marked before GetAllItems is called, so that the good already counts as owned there.
    item->_purchased = true;
    AppSaveDataManager::GetAllItems();
    return true;
}

void ShopComSaveData::BuyItem(ShopId id) {
    const auto* good = DataTableShop::find(id);
    auto* player = AppSaveDataManager::GetMobileComSaveData();
    // grant comes last in the test, so a good that is refused costs nothing. Medals equal to the
    // price are enough: 500 at a price of 500 leaves 0.
    if (good && player && player->getMedalNum() >= good->price && grant(id))
        player->addMedalNum(-good->price);
}

void ShopComSaveData::stageOpenLevelMaxV2OmmitUpdate(ArcadeStageId stageId) {
    const auto* arcade = AppSaveDataManager::GetArcadeComSaveData();
    if (!arcade || arcade->getStagePlayCount(stageId) < 1)
        return;
    for (const Item& item : _items) {
        const auto* good = DataTableShop::find(item._id);
        const auto* level = good ? DataTableShopStageLevelType::find(good->stage_level_id) : nullptr;
        // Levels that are already owned are refused by grant and stay as they are.
        if (level && level->stage_id == stageId)
            grant(item._id);
    }
}

void ShopComSaveData::Item::describe(Fields& fields) {
    fields("_id", _id)("_purchased", _purchased);
}

void ShopComSaveData::describe(Fields& fields) {
    fields("_items", _items);
}

}  // namespace tide
