/*
 * Runs one-time steps that give a save what its past play has earned: stage levels, fish book
 * rewards with their crowns, and a rod. Each step first claims its flag through beginOnce, so a
 * second call does nothing. The work then draws on the catch counts and the data tables, and
 * writes through the ordinary setters of the save packs.
 */
#include "data/tables/home/fishbook_tables.h"
#include "data/tables/play/arcade_stage_tables.h"
#include "framework/util/fw_search.h"
#include "messages/home/home_layout_messages.h"
#include "player_data/save_data.h"

namespace tide {
namespace {

using BookFish = DataRecordArcadeFishbookFish;

/// The book's first row for each fish that lives on the stage.
std::vector<const BookFish*> bookFishOf(ArcadeStageId stage) {
    std::vector<const BookFish*> rows;
    for (const auto* entry : AppGameOpenData::getFishEntryList(stage)) {
        // A fish without a row in the book is left out, so it cannot hold back a crown.
        if (const auto* row = DataTableArcadeFishbookFish::findRecord(&BookFish::fish_id, entry->fish_id))
            rows.push_back(row);
    }
    return rows;
}

/// A stage has earned a crown when every one of its fish has.
std::vector<FishBookBonusType> crownsEarnedOn(ArcadeStageId stage, const ArcadeComSaveData& catches) {
    // Pairs each crown with the column that holds its threshold, so that one test serves all
    // three.
    const std::pair<FishBookBonusType, int32_t BookFish::*> thresholds[] = {
        {FishBookBonusType::Bronze, &BookFish::get_num_bronze},
        {FishBookBonusType::Silver, &BookFish::get_num_silver},
        {FishBookBonusType::Gold, &BookFish::get_num_gold},
    };
    const auto fish = bookFishOf(stage);
    std::vector<FishBookBonusType> crowns;
    for (const auto& threshold : thresholds) {
        const auto hasEnough = [&](const BookFish* row) {
            return catches.getFishCount(row->fish_id) >= row->*threshold.second;
        };
        // all_of is true for an empty list, so without the first check a stage with no book fish
        // would earn every crown. With thresholds of 3 and 5 and catches of 4 and 4, the second
        // fish denies the crown.
        if (!fish.empty() && std::ranges::all_of(fish, hasEnough))
            crowns.push_back(threshold.first);
    }
    return crowns;
}

}  // namespace

bool MobileComSaveData::getV2OmmitUpdateFlg(V2OmiitUpdateFlg flg) const {
    return valueAt(_v2OmiitUpdateFlg, flg);
}

void MobileComSaveData::setV2OmmitUpdateFlg(V2OmiitUpdateFlg flg) {
    storeAt(_v2OmiitUpdateFlg, flg, true);
}

// The exchange sets the flag and hands back its old value, so just the first call answers true.
// Without app save data the flag is not touched, and the step can still run later.
bool MobileComSaveData::beginOnce(V2OmiitUpdateFlg step) {
    return AppSaveDataManager::getAppSaveData() && !std::exchange(_v2OmiitUpdateFlg[toIndex(step)], true);
}

void MobileComSaveData::stageGetUpdateV2Omit() {
    if (!beginOnce(V2OmiitUpdateFlg::StageOpenV2Omit))
        return;
    _treasureOpenDirection = true;
    for (const ArcadeStageId stage : AppDef::HomeStageIds)
        AppSaveDataManager::getShopComSaveData()->stageOpenLevelMaxV2OmmitUpdate(stage);
}

void MobileComSaveData::fishBookRewardV2Omit() {
    if (!beginOnce(V2OmiitUpdateFlg::FishBookRewardV2Omit))
        return;
    ArcadeComSaveData& catches = *AppSaveDataManager::GetArcadeComSaveData();
    for (const BookFish& row : DataTableArcadeFishbookFish::getAllRecord()) {
        if (catches.getFishCount(row.fish_id) != 0) {
            catches.suplyFishBookFlag(row.fish_id, true);
            setFishBookRewardFish(row.fish_id);
        }
    }
    for (const ArcadeStageId stage : AppDef::HomeStageIds) {
        const auto* bonus = DataTableArcadeFishbookBonus::findRecord(&DataRecordArcadeFishbookBonus::stage_id, stage);
        // Without a bonus row there is no category to record the crowns under.
        if (!bonus)
            continue;
        for (const FishBookBonusType crown : crownsEarnedOn(stage, catches))
            setFishBookBonusRewardDone(bonus->category_id, crown);
    }
    // Sent last, when the reward marks are already in place.
    AppHomeFooterButtonUICtrlMessage::sendMsg_V2OmitUpdateBadgeFishBook();
}

void MobileComSaveData::legendRodV2Omit(bool isUpdate) {
    // beginOnce has to stand first: the step is used up even when isUpdate is false, and a later
    // call with true grants nothing.
    if (beginOnce(V2OmiitUpdateFlg::LegendRodGetV2Omit) && isUpdate)
        AppSaveDataManager::getShopComSaveData()->legendRodGetV2OmmitUpdate();
}

}  // namespace tide
