/*
 * Answers questions about tackle and texts by finding a table row and reading one value from it.
 * The row finders check an id against its list before they search, and the getters built on them
 * turn a null row into a default, so an unknown id needs no check by the caller. Links between a
 * rod and its reel or float use no table: they swap the category part of the id.
 */
#include "player_data/rules/app_story_element.h"

#include "data/tables/play/fishing_tables.h"
#include "data/tables/play/tackle_tables.h"
#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_cmn.h"
#include "player_data/rules/app_fish_element.h"
#include "player_data/save_data.h"

#include <fmt/format.h>

namespace tide::AppStoryElement {
namespace {

constexpr uint32_t IndexMask = 0xFFFF;
constexpr int DefaultUkiCoolTimeSec = 10;

// Keeps the low 24 bits of the rod's id and puts the new category above them, so number 5 among
// the rods becomes number 5 among the floats or reels. The result is not checked against the
// partner's own list; the row finders do that.
template <class Id>
Id partnerOfRod(RodId rodID, ObjectCategoryId category) {
    return DataRecordRod::isValidId(rodID) ? Id{(rawId(rodID) & IDParamMask) | rawId(category)} : Id::Invalid;
}

int hpAtLevel(int min, int max, uint32_t lv) {
    // Level 0 counts as level 1, and a level above the maximum counts as the maximum.
    const int64_t level = std::clamp<int64_t>(lv, 1, AppDef::FishingToolLevelMax);
    // Worked out in 64 bits, so that the product cannot overflow before it is limited to the `int`
    // range of the table values.
    const int64_t hp = (level - 1) * (int64_t{max} - min) + min;
    return static_cast<int>(hp < min ? min : std::min<int64_t>(hp, max));
}

}  // namespace

const DataRecordRod* getRotParam(RodId id) {
    return DataRecordRod::isValidId(id) ? DataTableRod::find(id) : nullptr;
}

const DataRecordFloat* getUkiParam(FloatId uki) {
    return DataRecordFloat::isValidId(uki) ? DataTableFloat::find(uki) : nullptr;
}

const DataRecordReel* getReelParam(ReelId id) {
    return DataRecordReel::isValidId(id) ? DataTableReel::find(id) : nullptr;
}

const DataRecordFishing* getFishingParam(FishingId id) {
    return DataRecordFishing::isValidId(id) ? DataTableFishing::find(id) : nullptr;
}

int getRodID2Fileindex(RodId id) {
    const auto* rod = getRotParam(id);
    return rod ? rod->file_number : 0;
}

AppDef::FishingElement getRod2FishingElement(RodId id) {
    const auto* rod = getRotParam(id);
    return rod ? AppDef::convFishingElementId2FishingElement(rod->element_id) : AppDef::FishingElement::Rock;
}

RodId getRodGeneralTools(int /*index*/) {
    return RodId::Rod000;
}

std::string getRodName(RodId id) {
    const auto* rod = getRotParam(id);
    return rod ? DataTableTextManager::getDataText(rod->name_text_id) : std::string();
}

int getRodSkillCoolTime(RodId id) {
    const auto* rod = getRotParam(id);
    return rod ? rod->skill_cool_time : 0;
}

int getRodHP(RodId id, uint32_t lv) {
    const auto* rod = getRotParam(id);
    return rod ? hpAtLevel(rod->hp_lv1, rod->hp_lv_max, lv) : 0;
}

FloatId getRodID2UkiID(RodId rodID) {
    return partnerOfRod<FloatId>(rodID, ObjectCategoryId::Float);
}

ReelId getRodID2ReelID(RodId rodID) {
    return partnerOfRod<ReelId>(rodID, ObjectCategoryId::Reel);
}

// The way back from `getRodID2UkiID`, but it keeps 16 bits, not 24, and checks the result: a float
// whose number no rod has gives `Invalid`.
RodId changeFloatID2RodID(FloatId fid) {
    const RodId rod{(rawId(fid) & IndexMask) | rawId(ObjectCategoryId::Rod)};
    return DataRecordRod::isValidId(rod) ? rod : RodId::Invalid;
}

int getReelHP(ReelId id, uint32_t lv) {
    const auto* reel = getReelParam(id);
    return reel ? hpAtLevel(reel->hp_lv1, reel->hp_lv10, lv) : 0;
}

// A float without a row still has a cool time, unlike a rod, whose missing row gives 0.
int getUkiCoolTimeSec(FloatId uki) {
    const auto* row = getUkiParam(uki);
    return row ? row->cool_time : DefaultUkiCoolTimeSec;
}

// Built from the row's file number, padded to three digits: 7 gives "Rod007".
std::string getUkiName(FloatId uki) {
    const auto* row = getUkiParam(uki);
    return row ? fmt::format("Rod{:03}", row->file_number) : "none";
}

// Without a save the help counts as already flagged.
bool browseTutorialHelpFlag(HelpId help) {
    const auto* gameCom = AppSaveDataManager::GetGameComSaveData();
    return !gameCom || gameCom->isHelpFlag(help);
}

std::string getID2Name(uint32_t id) {
    // The whole upper half must equal the fish category, so a fish id with any of bits 16 to 23
    // set beyond it gets no name.
    return (id & ~IndexMask) == rawId(ObjectCategoryId::Fish) ? AppFishElement::getFishName(FishId{id}) : std::string();
}

std::string getTextGameCmn(uint32_t id) {
    return isValidId(TextGameCmn{id}) ? DataTableTextManager::getDataText(id) : std::string();
}

}  // namespace tide::AppStoryElement
