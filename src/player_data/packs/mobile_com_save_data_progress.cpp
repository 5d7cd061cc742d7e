/*
 * Keeps the player's progress: opened stages, shown help, treasure stamps, monsters, and fish book
 * and roulette records. Ids are first turned into a bit number, a slot or a list entry, through
 * the data tables or a search, and the record found there is then read or changed. Readers of the
 * lists answer false for an id without an entry, and setters pass over it. Shop goods reach the
 * stage list by way of the level that they sell.
 */
#include "data/tables/fish/fish_tables.h"
#include "data/tables/home/shop_tables.h"
#include "data/tables/home/stage_tables.h"
#include "framework/util/fw_search.h"
#include "player_data/packs/game_com_save_data.h"
#include "player_data/packs/mobile_com_save_data.h"

namespace tide {
namespace {

constexpr int FullStampCard = AppDef::HOME_OPEN_TREASURE_STAMP_NUM;

// Goes from the good to its level row by stage_level_id; null when the shop lacks the good or the
// good sells no stage level.
const DataRecordShopStageLevelType* levelSoldBy(ShopId itemId) {
    const auto* good = DataTableShop::find(itemId);
    return good ? DataTableShopStageLevelType::find(good->stage_level_id) : nullptr;
}

// The conversion takes two steps, stage index to arcade id to home slot, and the slot number
// becomes the HomeStage that indexes the book flags.
HomeStage homeStageOf(AppDef::StageIdx stage) {
    return HomeStage{AppDef::getHomeSlot(AppDef::changeStageIdx2ArcadeStageID(stage))};
}

// The list's type is a parameter so that const readers and the setter share one search. Category
// and type must both match, since a category can hold a bonus of several types.
template <class Bonuses>
auto* findBonus(Bonuses& bonuses, ArcadeFishbookCategoryId categoryId, FishBookBonusType type) {
    const auto keyOf = [](const auto& bonus) { return std::pair(bonus._categoryId, bonus._type); };
    return findBy(bonuses, keyOf, std::pair(categoryId, type));
}

}  // namespace

// The raw id is checked before the table is asked, so an id out of range gives null just as a
// missing row does.
const DataRecordStageInfo* MobileComSaveData::getDataRecordStageInfoPtr(ArcadeStageId id) {
    return DataRecordStageInfo::isValidId(rawId(id)) ? DataTableStageInfo::find(id) : nullptr;
}

// The bit number is the row's save_index, not the id, so a changed save_index in the table would
// make saved bits stand for another stage. An id without a row gives -1.
int MobileComSaveData::getStageInfoID2Index(ArcadeStageId id) {
    const auto* stage = getDataRecordStageInfoPtr(id);
    return stage ? stage->save_index : -1;
}

void MobileComSaveData::openStageFlag(ArcadeStageId id, bool flag) {
    changeArrFlag(_stageOpenBitFlag, getStageInfoID2Index(id), flag);
}

void MobileComSaveData::playStageLevelMaxFlag(ArcadeStageId id, bool flag) {
    changeArrFlag(_firstStageLevelMaxMonsterEventBitFlg, getStageInfoID2Index(id), flag);
}

bool MobileComSaveData::isPlayStageLevelMaxFlagIndex(ArcadeStageId id) const {
    const int idx = getStageInfoID2Index(id);
    return idx < _StageCountMax && isArrFlag(_firstStageLevelMaxMonsterEventBitFlg, idx);
}

// GameComSaveData supplies the numbering here and in isHelpFlag, so both reach the same bit.
void MobileComSaveData::supplyHelpFlag(HelpId id, bool flag) {
    changeArrFlag(_HelpBitFlag, GameComSaveData::getHelpID2Index(id), flag);
}

bool MobileComSaveData::isHelpFlag(HelpId id) const {
    return isHelpFlagIndex(GameComSaveData::getHelpID2Index(id));
}

// The enum's own value is the bit number, so renumbering the conditions would change what saved
// bits mean.
void MobileComSaveData::supplyAdviceFlag(AdviceConditiontypeId type, bool flag) {
    changeArrFlag(_AdviceBitFlag, static_cast<int>(type), flag);
}

// Only a level 1 good marks its stage as opened; buying a later level leaves the list as it is.
void MobileComSaveData::checkNewOpenStage(ShopId itemId) {
    const auto* level = levelSoldBy(itemId);
    if (!level || level->level != 1)
        return;
    for (StageNewOpenData& stage : _stageNewOpenList) {
        if (stage._arcadeStage == level->stage_id)
            stage._isOpen = true;
    }
}

// True between checkNewOpenStage, which sets _isOpen, and directionNewOpenStage, which sets
// _isDirection. Once the latter is set, opening the stage again does not make it new.
bool MobileComSaveData::isNewOpenStage(ArcadeStageId id) const {
    const auto* stage = findBy(_stageNewOpenList, &StageNewOpenData::_arcadeStage, id);
    return stage && stage->_isOpen && !stage->_isDirection;
}

void MobileComSaveData::directionNewOpenStage(ArcadeStageId id) {
    for (StageNewOpenData& stage : _stageNewOpenList) {
        if (stage._arcadeStage == id)
            stage._isDirection = true;
    }
}

bool MobileComSaveData::isStageBadge() const {
    return std::ranges::any_of(_stageNewOpenList, &StageNewOpenData::_isBadge);
}

bool MobileComSaveData::isStageBadge(ArcadeStageId id) const {
    const auto* stage = findBy(_stageNewOpenList, &StageNewOpenData::_arcadeStage, id);
    return stage && stage->_isBadge;
}

void MobileComSaveData::setStageBadge(ArcadeStageId id, bool flag) {
    if (auto* stage = findBy(_stageNewOpenList, &StageNewOpenData::_arcadeStage, id))
        stage->_isBadge = flag;
}

// Unlike checkNewOpenStage, this accepts a good of whatever level and passes its stage on to the
// other overload.
void MobileComSaveData::setStageBadge(ShopId itemId, bool flag) {
    if (const auto* level = levelSoldBy(itemId))
        setStageBadge(level->stage_id, flag);
}

// The last stamp, which brings the count to FullStampCard, also clears _treasureOpenDirection.
void MobileComSaveData::addUserTreasureStamp() {
    _userTreasureStamp = addWithin(_userTreasureStamp, 1, FullStampCard);
    if (_userTreasureStamp == FullStampCard)
        _treasureOpenDirection = false;
}

// Counts apart from _userTreasureStamp; it is this counter, not the user's, that enables the
// treasure stage when full.
void MobileComSaveData::addStampedTreasureStamp() {
    _stampedTreasureStamp = addWithin(_stampedTreasureStamp, 1, FullStampCard);
    if (_stampedTreasureStamp == FullStampCard)
        _treasureStageEnable = true;
}

// A number outside 1 to FullStampCard, 0 included, is ignored and the old count stays. Setting a
// full card here does not enable the stage; addStampedTreasureStamp does that.
void MobileComSaveData::setStampedTreasureStamp(int num) {
    if (num >= 1 && num <= FullStampCard)
        _stampedTreasureStamp = num;
}

// The stage stays enabled while the user's card is full, so _userTreasureStamp has to drop below
// FullStampCard before this call has an effect.
void MobileComSaveData::clrTreasureStageEnable() {
    if (_userTreasureStamp < FullStampCard)
        _treasureStageEnable = false;
}

bool MobileComSaveData::getUserMonster(Monsters monster) const {
    return valueAt(_userMonster, monster);
}

void MobileComSaveData::setUserMonster(bool isGet, Monsters monster) {
    storeAt(_userMonster, monster, isGet);
}

bool MobileComSaveData::getCollectedMonster(Monsters monster) const {
    return valueAt(_collectedMonster, monster);
}

void MobileComSaveData::setCollectedMonster(bool isGet, Monsters monster) {
    storeAt(_collectedMonster, monster, isGet);
}

void MobileComSaveData::resetUserMonster() {
    _userMonster.fill(false);
    _collectedMonster.fill(false);
}

// Looks for a slot that is still false, so one uncollected monster is enough to answer no.
// _userMonster plays no part.
bool MobileComSaveData::isCompleteMonster() const {
    return !isListed(_collectedMonster, false);
}

bool MobileComSaveData::isCompleteBook(HomeStage stage) const {
    return valueAt(_completeBookFlag, stage);
}

bool MobileComSaveData::isCompleteBook(AppDef::StageIdx stage) const {
    return isCompleteBook(homeStageOf(stage));
}

void MobileComSaveData::setCompleteBook(HomeStage stage) {
    storeAt(_completeBookFlag, stage, true);
}

void MobileComSaveData::setCompleteBook(AppDef::StageIdx stage) {
    setCompleteBook(homeStageOf(stage));
}

int MobileComSaveData::getCompleteBookNum() const {
    return static_cast<int>(std::ranges::count(_completeBookFlag, true));
}

bool MobileComSaveData::isOpenFishBookFishRewardDone(FishId id) const {
    const auto* fish = findBy(_fishBookRewardList, &FishBookData::_fishID, id);
    return fish && fish->_isReward;
}

// The mark is also skipped while the fish table is not loaded, so a caller such as
// fishBookRewardV2Omit gets no mark before then.
void MobileComSaveData::setFishBookRewardFish(FishId id) {
    auto* fish = findBy(_fishBookRewardList, &FishBookData::_fishID, id);
    if (fish && DataTableFish::isLoaded())
        fish->_isReward = true;
}

bool MobileComSaveData::isFishBookBonusRewardDone(ArcadeFishbookCategoryId categoryId, FishBookBonusType type) const {
    const auto* bonus = findBonus(_fishBookBonusRewardDoneList, categoryId, type);
    return bonus && bonus->isRewrad;
}

void MobileComSaveData::setFishBookBonusRewardDone(ArcadeFishbookCategoryId categoryId, FishBookBonusType type) {
    if (auto* bonus = findBonus(_fishBookBonusRewardDoneList, categoryId, type))
        bonus->isRewrad = true;
}

// Replaces the count rather than adding to it, and leaves _medalRouletteFirstExecCount alone.
void MobileComSaveData::setMedalRouletteParameter(DateTime enableTime, int count) {
    _medalRouletteEnableTime = enableTime;
    _medalRouletteExecCount = count;
}

void MobileComSaveData::addMedalRouletteExecCount(int maxVal) {
    _medalRouletteExecCount = addWithin(_medalRouletteExecCount, 1, maxVal);
}

void MobileComSaveData::addMedalRouletteFirstExecCount(int maxVal) {
    _medalRouletteFirstExecCount = addWithin(_medalRouletteFirstExecCount, 1, maxVal);
}

// The span views the stored list without copying it, so it must not be used after the list is
// replaced or resized. Without a list it is empty.
std::span<const ArcadeStageId> MobileComSaveData::getEventList() const {
    return _eventStageList ? *_eventStageList : std::span<const ArcadeStageId>();
}

}  // namespace tide
