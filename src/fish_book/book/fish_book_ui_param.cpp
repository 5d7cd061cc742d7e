/*
 * Builds each usable stage's book from the fishbook tables and the save, and answers queries on
 * the result. createFishBookStageData goes through the categories, createStagePageData deals a
 * category's fish rows out over its spreads, and createFishData fills one entry. Catch counts, new
 * marks and shop flags are copied in at that point, so later changes in the save do not reach a
 * book already built. Paid crown bonuses are the exception: isBonusCompleteReward asks the save on
 * each call.
 */
#include "fish_book/book/fish_book_ui_param.h"

#include <algorithm>

#include "data/tables/fish/fish_class_tables.h"
#include "data/tables/fish/fish_tables.h"
#include "data/tables/home/fishbook_tables.h"
#include "data/tables/home/shop_tables.h"
#include "data/tables/home/stage_tables.h"
#include "data/text/data_table_text_manager.h"
#include "engine/core/problems.h"
#include "player_data/packs/arcade_com_save_data.h"
#include "player_data/packs/mobile_com_save_data.h"
#include "player_data/rules/app_fish_element.h"
#include "player_data/rules/app_game_open_data.h"
#include "player_data/save/app_save_data_manager.h"
#include "ui/tabs/home_ui_utility.h"
#include "ui/ui_sd_def.h"

namespace tide {

using FishData = FishBookUIParam::FishBookFishData;
using PageData = FishBookUIParam::FishBookPageData;
using StageData = FishBookUIParam::FishBookStageData;
using BonusType = FishBookUIParam::FishBookBonusType;

// Indexed by the raw fish class id, so the order is fixed by those ids and several classes share
// one text. A new class needs its entry at its own id, or fishBookClassName returns an empty name
// for an id past the end.
const std::array<TextGameCmn, 19> FishBookUIParam::FISH_CLASS_TEXT_IDS{
    TextGameCmn::FishClass_Normal_001,   TextGameCmn::FishClass_Normal_001,   TextGameCmn::FishClass_Super_001,
    TextGameCmn::FishClass_Gold_001,     TextGameCmn::FishClass_Rare_001,     TextGameCmn::FishClass_Great_001,
    TextGameCmn::FishClass_Monster_001,  TextGameCmn::FishClass_Goldmons_001, TextGameCmn::FishClass_Normal_001,
    TextGameCmn::FishClass_Legend_001,   TextGameCmn::FishClass_Goldlege_001, TextGameCmn::FishClass_Rare_001,
    TextGameCmn::FishClass_Maborosi_001, TextGameCmn::FishClass_Super_001,    TextGameCmn::FishClass_Rare_001,
    TextGameCmn::FishClass_Rare_001,     TextGameCmn::FishClass_Great_001,    TextGameCmn::FishClass_Goldmons_001,
    TextGameCmn::FishClass_Goldmons_001};

const std::array<std::string_view, 3> FishBookUIParam::JELL_LABELS{"jell01", "jell02", "jell03"};

namespace {

constexpr int ShopLevelMax = 5;

// An invalid right layout is a normal state, a spread with only a left page, and so is kept away
// from layoutCount, which would report it as a problem.
bool hasNoRightPage(ArcadeFishbookLayoutId id) {
    return id == ArcadeFishbookLayoutId::Invalid;
}

int layoutCount(ArcadeFishbookLayoutId id) {
    const auto* layout = DataTableArcadeFishbookLayout::find(id);
    if (!layout) {
        // A missing layout counts as 0 slots, so its page takes no fish and the following pages
        // take up the rows it would have used.
        Problems::report("fish book: no page layout {}", enumName(id));
        return 0;
    }
    return layout->layout_count;
}

/// The shop level (1 to 5) whose goods bring a fish to the stage; 0 when none does.
int shopLevelOf(ArcadeStageId stage, FishId fishId) {
    // Levels are tried from the lowest up, so a fish sold at levels 2 and 4 gives 2. Levels
    // without valid goods are passed over and do not end the search.
    for (int level = 1; level <= ShopLevelMax; ++level) {
        const DataRecordShop* goods =
            AppGameOpenData::getShopGoods(AppGameOpenData::getStageIdListByLevel(stage, level));
        if (!goods || !isValidId(goods->stage_level_id))
            continue;
        for (const auto* row : AppGameOpenData::getRecordShopStageLevelFish(goods->stage_level_id)) {
            if (row->fish_id == fishId)
                return level;
        }
    }
    return 0;
}

// Crowns are cumulative: a gold fish counts for bronze and silver too. From zero, a gold fish
// makes the list 1, 1, 1 and a bronze one after it makes 2, 1, 1. The list gets its three zeros
// even for a fish without a crown, so an empty list means that no slot was filled at all.
void countCrown(BonusType crown, std::array<int, 3>& counters, std::vector<int>& list) {
    if (list.empty())
        list.assign(3, 0);
    const int reached = crown == BonusType::Gold     ? 3
                        : crown == BonusType::Silver ? 2
                        : crown == BonusType::Bronze ? 1
                                                     : 0;
    for (int i = 0; i < reached; ++i)
        list[static_cast<size_t>(i)] = ++counters[static_cast<size_t>(i)];
}

}  // namespace

BonusType fishBookBonusType(uint32_t catchCount, const DataRecordArcadeFishbookFish& row) {
    // Widened to a signed 64-bit value so that even the largest catch count stays positive when
    // compared. With limits of 1, 5 and 10, a count of 0 gives no crown, 4 bronze, 5 silver and 10
    // gold: reaching a limit is enough.
    const auto count = static_cast<int64_t>(catchCount);
    if (count < row.get_num_bronze)
        return BonusType::None;
    if (count < row.get_num_silver)
        return BonusType::Bronze;
    if (count < row.get_num_gold)
        return BonusType::Silver;
    return BonusType::Gold;
}

// Maps by name and not by value, so it does not depend on how the enum is numbered, unlike
// getBonusCount.
int crownsWon(FishBookUIParam::FishBookBonusType crown) {
    using Crown = FishBookUIParam::FishBookBonusType;
    switch (crown) {
        case Crown::Bronze: return 1;
        case Crown::Silver: return 2;
        case Crown::Gold: return 3;
        case Crown::None: break;
    }
    return 0;
}

std::string fishBookClassName(FishClassId classId) {
    const auto index = static_cast<size_t>(rawId(classId));
    // Both checks are needed: a class can have a table row and still lie past the end of the text
    // array.
    if (!DataTableFishClass::find(classId) || index >= FishBookUIParam::FISH_CLASS_TEXT_IDS.size())
        return {};
    return localText(FishBookUIParam::FISH_CLASS_TEXT_IDS[index]);
}

// A fish entry.

BonusType FishData::getBookBonusType() const {
    // The crown is not stored but derived from the current _catchCount on each call, so changing
    // the count changes the crown. A fish without a fishbook row has none.
    const auto* row = DataTableArcadeFishbookFish::findRecord(&DataRecordArcadeFishbookFish::fish_id, _fishId);
    return row ? fishBookBonusType(_catchCount, *row) : BonusType::None;
}

FishData::State FishData::getState() const {
    // The order decides. A fish must be both open and caught to show as normal; a caught fish that
    // is not open falls through to the shop states. NotYetShop is tested before NotBuy, and NotGet
    // remains for a fish that neither shop flag covers.
    if (_openFish && _catchCount > 0)
        return State::Normal;
    if (_notYetShop)
        return State::NotYetShop;
    return _enableShop ? State::NotBuy : State::NotGet;
}

// A spread.

FishData* PageData::getFishData(int slot) {
    // The pointer leads into the spread's own array, so it holds only while that array is neither
    // resized nor destroyed. A slot out of range gives null.
    return slot >= 0 && slot < std::ssize(_fishDataArray) ? &_fishDataArray[static_cast<size_t>(slot)] : nullptr;
}

const FishData* PageData::getFishData(int slot) const {
    // Casting const away is harmless here, since the other overload only computes an address and
    // the result is const again.
    return const_cast<PageData*>(this)->getFishData(slot);
}

int PageData::getFishIndex(FishId fishId) const {
    const auto found = std::ranges::find(_fishDataArray, fishId, &FishData::_fishId);
    return found == _fishDataArray.end() ? -1 : static_cast<int>(found - _fishDataArray.begin());
}

// Overwrites each count with 1, higher ones included, and only in this book. The open and
// registered flags stay as they are, so getState still does not return Normal for a fish that is
// not open.
void PageData::fishAllGetFlag() {
    for (FishData& fish : _fishDataArray)
        fish._catchCount = 1;
}

// A stage's book.

StageData::FishBookStageData(std::vector<PageData> pages, int collectCount, int stageMaxCount,
                             ArcadeFishbookCategoryId stageId, std::string textStageLabel,
                             std::vector<int> bonusTypeList)
    : _pageDataArray(std::move(pages)),
      _collectCount(collectCount),
      _stageMaxCount(stageMaxCount),
      _stageId(stageId),
      _textStageLabel(std::move(textStageLabel)),
      _bonusTypeList(std::move(bonusTypeList)) {
    // The category's raw id leads to a stage index and from there to the arcade stage. An invalid
    // index is caught before the second conversion and becomes an invalid stage.
    // createStagePageData repeats this derivation, so the two must change together.
    _stageIndex = HomeUIUtility::getStageIdx(static_cast<int>(rawId(stageId)));
    _arcadeStage = _stageIndex == AppDef::StageIdx::Invalid ? ArcadeStageId::Invalid
                                                            : AppDef::changeStageIdx2ArcadeStageID(_stageIndex);
    const AppGameOpenData* open = AppSaveDataManager::getAppGameOpenData();
    // A stage without an info row leaves _enable at its initial value.
    if (DataTableStageInfo::find(_arcadeStage))
        _enable = open && open->isStageOpen(_arcadeStage);
    const ArcadeComSaveData* arcade = AppSaveDataManager::GetArcadeComSaveData();
    const int playCount = arcade ? arcade->getStagePlayCount(_arcadeStage) : 0;
    // These stage cases come after the general open check because one of them replaces its result:
    // there, the play count alone decides _enable. Both named stages have no shop; for the others,
    // the goods of level 1 decide.
    if (_arcadeStage == ArcadeStageId::Sango) {
        _shop = false;
    } else if (_arcadeStage == ArcadeStageId::Otakara) {
        // The treasure stage's book opens with its first play.
        _enable = playCount > 0;
        _shop = false;
    } else {
        _shop = open && open->isShopItemActive(AppGameOpenData::getStageIdListByLevel(_arcadeStage, 1));
    }
}

PageData* StageData::getFishBookPageData(int spread) {
    return spread >= 0 && spread < std::ssize(_pageDataArray) ? &_pageDataArray[static_cast<size_t>(spread)] : nullptr;
}

int StageData::getBonusCount(BonusType type) const {
    // The crown's enum value is the index, and countCrown stores bronze at 0, silver at 1 and gold
    // at 2, so the enum must be numbered the same way. A value outside the list, or an empty list,
    // gives 0.
    const auto index = static_cast<size_t>(type);
    return index < _bonusTypeList.size() ? _bonusTypeList[index] : 0;
}

bool StageData::isNewIcon() const {
    return std::ranges::any_of(_pageDataArray, [](const PageData& page) {
        return std::ranges::any_of(page._fishDataArray, &FishData::_isNew);
    });
}

// Takes a book number, which createFishData sets to the record id plus 1, and not a FishId. The
// first spread with that number wins, and -1 means the book does not have it.
int StageData::getRegisterFishPage(int bookNumber) const {
    for (size_t spread = 0; spread < _pageDataArray.size(); ++spread) {
        if (std::ranges::find(_pageDataArray[spread]._fishDataArray, bookNumber, &FishData::_bookNumber) !=
            _pageDataArray[spread]._fishDataArray.end())
            return static_cast<int>(spread);
    }
    return -1;
}

int StageData::getRegisterFishPagePoint(int bookNumber) const {
    const int spread = getRegisterFishPage(bookNumber);
    if (spread < 0)
        return -1;
    const auto& fish = _pageDataArray[static_cast<size_t>(spread)]._fishDataArray;
    // The search cannot fail here, because getRegisterFishPage has just found the number on this
    // very spread.
    return static_cast<int>(std::ranges::find(fish, bookNumber, &FishData::_bookNumber) - fish.begin());
}

bool StageData::isStageFish(int bookNumber) const {
    return getRegisterFishPage(bookNumber) >= 0;
}

// Asks for more than isStageFish: the fish must be in the book and also be registered. An unknown
// number is turned away before the spread index is used.
bool StageData::isRegisterFish(int bookNumber) const {
    const int spread = getRegisterFishPage(bookNumber);
    if (spread < 0)
        return false;
    return _pageDataArray[static_cast<size_t>(spread)]
        ._fishDataArray[static_cast<size_t>(getRegisterFishPagePoint(bookNumber))]
        ._isRegistered;
}

// Searches by FishId over the spreads in order and returns the first match. The pointer leads into
// this book's pages, so edits through it change the book itself.
FishData* StageData::getFishData(FishId fishId) {
    for (PageData& page : _pageDataArray) {
        if (const int slot = page.getFishIndex(fishId); slot >= 0)
            return page.getFishData(slot);
    }
    return nullptr;
}

bool StageData::canGetReward() const {
    // A book that is not enabled offers no reward, even when one of its fish has one waiting.
    if (!_enable)
        return false;
    return std::ranges::any_of(_pageDataArray, [](const PageData& page) {
        return std::ranges::any_of(page._fishDataArray, &FishData::canGetReward);
    });
}

// Unlike canGetReward, this ignores _enable, so waiting fish are finished in a closed book too. No
// medals are added here.
void StageData::setRewardDoneV2Omit() {
    for (PageData& page : _pageDataArray) {
        for (FishData& fish : page._fishDataArray) {
            if (fish.canGetReward())
                fish.finishGetReward();
        }
    }
}

bool StageData::isBonusCompleteReward() const {
    const MobileComSaveData* player = AppSaveDataManager::GetMobileComSaveData();
    for (const BonusType crown : {BonusType::Bronze, BonusType::Silver, BonusType::Gold}) {
        const bool paid = player && player->isFishBookBonusRewardDone(
                                        _stageId, static_cast<::tide::FishBookBonusType>(static_cast<int>(crown)));
        // The empty list is ruled out first because a book without slots has a count of 0 and a
        // maximum of 0, which would look complete. In a book from createStagePageData a crown's
        // count grows by at most one per fish row, so the maximum is also the highest it can
        // reach.
        if (!paid && !_bonusTypeList.empty() && getBonusCount(crown) == _stageMaxCount)
            return true;
    }
    return false;
}

// Building.

std::vector<StageData> FishBookUIParam::createFishBookStageData() const {
    std::vector<StageData> books;
    for (const auto& category : DataTableArcadeFishbookCategory::getAllRecord()) {
        if (!UISDDef::sd_canUseArcadeFishBook(category.id))
            continue;
        StagePageCounts counts;
        // Has to be its own statement before the book is made, because it fills the counts that
        // the next call reads.
        std::vector<PageData> pages = createStagePageData(category.id, counts);
        books.emplace_back(std::move(pages), counts.collectCount, counts.stageMaxCount, category.id,
                           category.stage_text_label, std::move(counts.bonusTypeList));
    }
    return books;
}

std::vector<PageData> FishBookUIParam::createStagePageData(ArcadeFishbookCategoryId categoryId,
                                                           StagePageCounts& counts) const {
    const auto pages =
        DataTableArcadeFishbookPage::findAllRecord(&DataRecordArcadeFishbookPage::category_id, categoryId);
    const auto fishRows =
        DataTableArcadeFishbookFish::findAllRecord(&DataRecordArcadeFishbookFish::category_id, categoryId);
    // Counts the category's fish rows and not the slots. A crown is complete only when its count
    // gets this far, so the pages must offer a slot for each row.
    counts.stageMaxCount = static_cast<int>(fishRows.size());

    const AppDef::StageIdx stageIndex = HomeUIUtility::getStageIdx(static_cast<int>(rawId(categoryId)));
    const ArcadeStageId stage = stageIndex == AppDef::StageIdx::Invalid
                                    ? ArcadeStageId::Invalid
                                    : AppDef::changeStageIdx2ArcadeStageID(stageIndex);
    const AppGameOpenData* open = AppSaveDataManager::getAppGameOpenData();
    const int openLevel = open ? open->getStageOpenLevel(stage) : -1;
    // The level after the one already open. Without open data the open level is -1 and this is 0,
    // so a fish from any shop level ends up as notYetShop.
    const int nextLevel = openLevel + 1;
    const ArcadeComSaveData* arcade = AppSaveDataManager::GetArcadeComSaveData();

    std::array<int, 3> crownCounters{};
    std::vector<PageData> spreads;
    // Runs on across the spreads, so the order of the fish rows alone decides who sits where. If
    // the first spread has layouts of 4 and 3 slots, it takes rows 0 to 6 and the next spread
    // begins at row 7.
    size_t cursor = 0;
    for (const auto* page : pages) {
        PageData spread;
        spread._layOutIdLeft = page->layout_id_left;
        spread._layOutIdRight = page->layout_id_right;
        spread._infoData = {page->category_id, page->class_id_left, page->class_id_right, page->class_sub_id_left,
                            page->class_sub_id_right};
        spread._dataCount = layoutCount(page->layout_id_left) +
                            (hasNoRightPage(page->layout_id_right) ? 0 : layoutCount(page->layout_id_right));
        for (int slot = 0; slot < spread._dataCount; ++slot) {
            // Fish run out in the middle of a spread: that spread and the later ones are left out.
            if (cursor >= fishRows.size()) {
                Problems::report("fish book: the pages of book {} have more slots than it has fish",
                                 enumName(categoryId));
                return spreads;
            }
            const DataRecordArcadeFishbookFish& row = *fishRows[cursor++];
            if (!(row.get_num_bronze < row.get_num_silver && row.get_num_silver < row.get_num_gold))
                Problems::report("fish book: the crowns of {} do not need more catches each", enumName(row.fish_id));
            // Fish picked by isJellOwanFishID share one total, the sum over JELL_LABELS, so they
            // reach their crowns together if their limits agree. Other counts are raised to at
            // least 0 before the cast, since a negative one would turn into a huge unsigned
            // number.
            const uint32_t catches = !arcade ? 0
                                     : AppFishElement::isJellOwanFishID(row.fish_id)
                                         ? jellAllCatch()
                                         : static_cast<uint32_t>(std::max(0, arcade->getFishCount(row.fish_id)));
            const bool registered = arcade && arcade->isOwnerFishBook(row.fish_id);
            const bool isNew = arcade && arcade->isOwnerFishBookNew(row.fish_id);
            const int level = shopLevelOf(stage, row.fish_id);
            // Level 0: no shop level brings the fish.
            const bool enableShop = level > 0 && level > openLevel && level == nextLevel;
            const bool notYetShop = level > 0 && level > openLevel && level > nextLevel;
            FishData fish = createFishData(row.fish_id, row.id, catches, registered, isNew, enableShop, notYetShop);
            if (fish._isRegistered)
                ++counts.collectCount;
            // Must follow createFishData, because the crown is worked out from the entry's fish id
            // and catch count.
            countCrown(fish.getBookBonusType(), crownCounters, counts.bonusTypeList);
            spread._fishDataArray.push_back(std::move(fish));
        }
        spreads.push_back(std::move(spread));
    }
    return spreads;
}

FishData FishBookUIParam::createFishData(FishId fishId, uint32_t recordId, uint32_t catchCount, bool isRegistered,
                                         bool isNew, bool enableShop, bool notYetShop) const {
    FishData fish;
    fish._fishId = fishId;
    // Book numbers start at 1 for record id 0; the lookups by book number depend on this offset.
    fish._bookNumber = static_cast<int32_t>(recordId) + 1;
    // A fish without a row keeps its slot with empty texts, so the fish after it do not move up.
    if (const auto* row = DataTableFish::find(fishId)) {
        fish._fishName = localText(row->name_label);
        fish._explanation = localText(row->explanation_label);
        if (const auto* fishClass = DataTableFishClass::find(row->class_id))
            fish._fishClass = fishClass->label;
    } else {
        // Shown as an empty slot.
        Problems::report("fish book: no fish row for {}", enumName(fishId));
    }
    const MobileComSaveData* player = AppSaveDataManager::GetMobileComSaveData();
    const AppGameOpenData* open = AppSaveDataManager::getAppGameOpenData();
    // Payment and opening are read from two different sources, and each counts as false when its
    // source is absent.
    fish._getReward = player && player->isOpenFishBookFishRewardDone(fishId);
    fish._openFish = open && open->isFishOpen(fishId);
    fish._catchCount = catchCount;
    fish._isRegistered = isRegistered;
    fish._isNew = isNew;
    fish._enableShop = enableShop;
    fish._notYetShop = notYetShop;
    return fish;
}

// Adds up the catches of the JELL_LABELS fish, looked up by label. A label without a fish row, or
// a negative count, adds nothing, and without a save the sum is 0.
uint32_t FishBookUIParam::jellAllCatch() {
    const ArcadeComSaveData* arcade = AppSaveDataManager::GetArcadeComSaveData();
    uint32_t sum = 0;
    for (const std::string_view label : JELL_LABELS) {
        const auto* row = DataTableFish::findRecord(&DataRecordFish::label, std::string(label));
        if (arcade && row)
            sum += static_cast<uint32_t>(std::max(0, arcade->getFishCount(row->id)));
    }
    return sum;
}

// A fixed list that is independent of the tables, so changes to the page layouts do not show up in
// it.
std::vector<std::string> FishBookUIParam::fishBookPageDummyData() {
    return {"FourFish", "ThreeFish", "OneFishC", "ThreeFishC"};
}

std::vector<std::string> FishBookUIParam::allLavelDummy() {
    return {"akae00", "akae01", "anko00", "anko50", "blem01", "cira00", "hata02", "hirm01", "hirm52",
            "hugu02", "hugu04", "kakr00", "nyoh00", "ruri00", "ruri50", "shrk00", "shrk01", "shrk50"};
}

}  // namespace tide
