/*
 * Works out what the shop has opened for the player: stage levels, fish, rods and goods. Purchases
 * are kept in _shopItemList as copies of shop rows, added by open and removed by close, and the
 * open tests search that list. Stages, fish and rods that the shop tables do not mention count as
 * open, while those they do mention need a purchase or, for stage levels, a default flag. Prices
 * sit in a separate list keyed by label.
 */
#include "player_data/rules/app_game_open_data.h"

#include "data/tables/home/fishbook_tables.h"
#include "data/tables/play/arcade_stage_tables.h"
#include "framework/util/fw_search.h"

namespace tide {
namespace {

std::vector<const DataRecordShopStageLevelType*> levelsOf(ArcadeStageId stageId) {
    return DataTableShopStageLevelType::findAllRecord([stageId](const auto& row) { return row.stage_id == stageId; });
}

}  // namespace

bool AppGameOpenData::isLevelBought(ShopStageLevelTypeId levelId) const {
    return findBy(_shopItemList, &DataRecordShop::stage_level_id, levelId) != nullptr;
}

bool AppGameOpenData::isStageOpen(ArcadeStageId stageId) const {
    // The empty test is needed because getStageOpenLevel gives -1 both for a stage without levels,
    // which is open, and for one whose levels are all locked.
    return levelsOf(stageId).empty() || getStageOpenLevel(stageId) > 0;
}

int AppGameOpenData::getStageOpenLevel(ArcadeStageId stageId) const {
    int openLevel = -1;
    for (const auto* row : levelsOf(stageId)) {
        // Takes the highest open level even if one below it is locked: with level 1 open by
        // default and level 3 bought, the result is 3. The 1 lifts an open row of level 0, so that
        // isStageOpen still sees a value above 0.
        if (row->default_open || isLevelBought(row->id))
            openLevel = std::max({openLevel, row->level, 1});
    }
    return openLevel;
}

// Counts levels whether bought or not, and gives 1 for a stage without rows.
int AppGameOpenData::getStageLevelMax(ArcadeStageId stageId) {
    int levelMax = 1;
    for (const auto* row : levelsOf(stageId))
        levelMax = std::max(levelMax, row->level);
    return levelMax;
}

// Compares within the level's own stage. Two rows that share the top level both count as the
// maximum.
bool AppGameOpenData::isStageLevelMax(const DataRecordShopStageLevelType& level) {
    return std::ranges::none_of(levelsOf(level.stage_id), [&](const auto* row) { return row->level > level.level; });
}

std::vector<const DataRecordShopStageLevelType*> AppGameOpenData::getStageLevelType(ShopStageLevelTypeId levelId) {
    return DataTableShopStageLevelType::findAllRecord([levelId](const auto& row) { return row.id == levelId; });
}

std::span<const DataRecordShopStageLevelType> AppGameOpenData::getAllRecordShopStageLevelType() {
    return DataTableShopStageLevelType::getAllRecord();
}

// Goes from stage and level to the level row, then to the good that sells it. A level that exists
// but is not sold therefore gives Invalid too.
ShopId AppGameOpenData::getStageIdListByLevel(ArcadeStageId stageId, int level) {
    const auto* levelRow = DataTableShopStageLevelType::findRecord(
        [&](const auto& row) { return row.stage_id == stageId && row.level == level; });
    if (!levelRow)
        return ShopId::Invalid;
    const auto* good = DataTableShop::findRecord([&](const auto& row) { return row.stage_level_id == levelRow->id; });
    return good ? good->id : ShopId::Invalid;
}

bool AppGameOpenData::isFishOpen(FishId fishId) const {
    const auto* lock =
        DataTableShopStageLevelFish::findRecord([fishId](const auto& row) { return row.fish_id == fishId; });
    // A fish without a lock row is open. For the others purchases alone decide; the level's
    // default_open flag is not consulted here.
    return !lock || isLevelBought(lock->stage_level_id);
}

std::vector<FishId> AppGameOpenData::getNotAppearFishIdList() const {
    std::vector<FishId> closed;
    for (const auto& row : getAllRecordShopStageLevelFishList()) {
        // Goes through lock rows, not fish, so a closed fish with two rows is listed twice.
        if (row.fish_id != FishId::Invalid && !isFishOpen(row.fish_id))
            closed.push_back(row.fish_id);
    }
    return closed;
}

std::vector<const DataRecordShopStageLevelFish*> AppGameOpenData::getRecordShopStageLevelFish(
    ShopStageLevelTypeId levelId) {
    return DataTableShopStageLevelFish::findAllRecord(
        [levelId](const auto& row) { return row.stage_level_id == levelId; });
}

std::span<const DataRecordShopStageLevelFish> AppGameOpenData::getAllRecordShopStageLevelFishList() {
    return DataTableShopStageLevelFish::getAllRecord();
}

std::vector<const DataRecordArcadeStageFishEntry*> AppGameOpenData::getFishEntryList(StagePatternId stagePatternId) {
    return DataTableArcadeStageFishEntry::findAllRecord(
        [stagePatternId](const auto& row) { return row.stage_pattern_id == stagePatternId; });
}

// A result of 0 can mean no fishbook entry or an entry whose medal value is 0.
int AppGameOpenData::getFishBookMedal(FishId fishId) {
    const auto* entry =
        DataTableArcadeFishbookFish::findRecord([fishId](const auto& row) { return row.fish_id == fishId; });
    return entry ? entry->get_medal : 0;
}

bool AppGameOpenData::isRodOpen(ArcadeRodId rodId) const {
    // Searches the whole shop table, not the purchases: a rod that no good sells has nothing to be
    // bought and is open.
    const bool isSold = DataTableShop::findRecord([rodId](const auto& row) { return row.rod_id == rodId; }) != nullptr;
    return !isSold || findBy(_shopItemList, &DataRecordShop::rod_id, rodId);
}

// Both conditions must hold. Whether the item itself has been bought already is left to
// IsShopItemBuy.
bool AppGameOpenData::isShopItemActive(ShopId itemId) const {
    const auto* good = getShopGoods(itemId);
    return good && checkOpenCondition(good->open_condition_item0) && checkOpenCondition(good->open_condition_item1);
}

// Zero and Invalid both stand for no condition. A good with one real condition and one zero
// becomes active as soon as the named good is bought.
bool AppGameOpenData::checkOpenCondition(ShopId conditionId) const {
    return conditionId == ShopId{} || conditionId == ShopId::Invalid || IsShopItemBuy(conditionId);
}

bool AppGameOpenData::IsShopItemBuy(ShopId itemId) const {
    return findBy(_shopItemList, &DataRecordShop::id, itemId) != nullptr;
}

const DataRecordShop* AppGameOpenData::getShopGoods(ShopId itemId) {
    return DataTableShop::find(itemId);
}

std::span<const DataRecordShop> AppGameOpenData::getAllRecordShopList() {
    return DataTableShop::getAllRecord();
}

std::span<const DataRecordShopType> AppGameOpenData::getAllRecordShopType() {
    return DataTableShopType::getAllRecord();
}

// Unknown ids and goods already bought are ignored, so repeating a call adds no second copy. The
// conditions are not tested here; a caller who cares asks isShopItemActive first.
void AppGameOpenData::open(ShopId itemId) {
    const auto* good = getShopGoods(itemId);
    if (good && !IsShopItemBuy(itemId))
        _shopItemList.push_back(*good);
}

// Goods that named this one as their condition stay bought; only their isShopItemActive answer can
// change.
void AppGameOpenData::close(ShopId itemId) {
    std::erase_if(_shopItemList, [itemId](const DataRecordShop& good) { return good.id == itemId; });
}

// The pointer leads into the price list, so do not hold it across a call of AddShopItemPrice.
const AppGameOpenData::ShopItemPriceData* AppGameOpenData::GetShopItemPrice(std::string_view label) const {
    return findBy(_shopItemPriceDataList, &ShopItemPriceData::_name, label);
}

// The first price for a label stays: adding the label again with another amount changes nothing.
// The text is the bare number, so 1200 is stored along with "1200".
void AppGameOpenData::AddShopItemPrice(const std::string& label, int64_t price) {
    if (!GetShopItemPrice(label))
        _shopItemPriceDataList.push_back({label, price, std::to_string(price)});
}

}  // namespace tide
