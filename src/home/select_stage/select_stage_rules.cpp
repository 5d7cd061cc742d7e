/*
 * Gathers what the save data, the opening rules and the data tables say about a stage into one
 * StageInfo, and does the index, scroll and size arithmetic of the stage carousel.
 * makeStageInfoList builds the entries through makeStageInfo; the text, fish and best-score
 * helpers then read a finished entry, so they depend on its fields being filled first. The start
 * type and the carousel functions work on their arguments and a constant table alone. Stage data
 * is read anew at each call, so a list shows the state at the time it was built.
 */
#include "home/select_stage/select_stage_rules.h"

#include <algorithm>
#include <cmath>

#include "data/tables/home/fishbook_tables.h"
#include "data/tables/home/shop_tables.h"
#include "data/tables/home/stage_tables.h"
#include "data/tables/play/arcade_stage_tables.h"
#include "data/tables/play/ingame_event_tables.h"
#include "data/text/data_table_text_manager.h"
#include "player_data/ingame_result_data.h"
#include "player_data/missions/ingame_event_manager.h"
#include "player_data/packs/arcade_com_save_data.h"
#include "player_data/packs/mobile_com_save_data.h"
#include "player_data/packs/ranking_save_data.h"
#include "player_data/rules/app_arcade_element.h"
#include "player_data/rules/app_game_open_data.h"
#include "player_data/save/app_save_data.h"
#include "player_data/save/app_save_data_manager.h"
#include "ui/tabs/home_ui_utility.h"

namespace tide {

namespace {

constexpr int StageLevelMax = 5;

int64_t ownRankingPlace(ArcadeStageId stage) {
    AppSaveData* save = AppSaveDataManager::getAppSaveData();
    RankingSaveData* rankings = save ? save->getRankingData() : nullptr;
    // Zero stands for having no place: no save, no ranking type for the stage, or no entry of the
    // player's own.
    if (!rankings)
        return 0;
    const RankingTypeId type = RankingSaveData::GetStageId2RankingType(stage);
    const RankingSaveData::Ranking* ranking = isValidId(type) ? rankings->GetRanking(type) : nullptr;
    return ranking && ranking->_ownerData ? ranking->_ownerData->_rank : 0;
}

/// Draws the event line-up when one is due, and says whether the stage is in it.
bool isEventStage(const StageInfo& info) {
    IngameEventManager* events = AppSaveDataManager::getIngameEventManager();
    const DataRecordIngameEventType* mission = IngameEventManager::getEventType(IngameEventTypeId::Mission);
    // These checks read isEnable, arcadeStage and stageLevel, so the entry must already hold them.
    // They also keep the line-up from being drawn for a stage that cannot be the event stage.
    if (!events || !mission || !info.isEnable || info.arcadeStage != mission->stage_id ||
        info.stageLevel < mission->stage_level || !events->isEventSet())
        return false;
    // The line-up has to be settled before isEvent is asked, since the answer is taken from it.
    events->settingEventLineup();
    return events->isEvent(info.arcadeStage);
}

}  // namespace

StageInfo makeStageInfo(int selectIndex) {
    StageInfo info;
    info.stageIndex = HomeUIUtility::getStageIdx(selectIndex);
    // An index without a stage gives an entry whose other fields keep their defaults; callers can
    // tell it by its Invalid stageIndex.
    if (info.stageIndex == AppDef::StageIdx::Invalid)
        return info;
    info.worldPinIndex = static_cast<int>(info.stageIndex);
    info.machineIndex = selectIndex;
    info.arcadeStage = AppDef::changeStageIdx2ArcadeStageID(info.stageIndex);
    info.name = AppArcadeElement::getArcadeStageName(info.arcadeStage);

    const AppGameOpenData* open = AppSaveDataManager::getAppGameOpenData();
    const MobileComSaveData* player = AppSaveDataManager::GetMobileComSaveData();
    const ArcadeComSaveData* arcade = AppSaveDataManager::GetArcadeComSaveData();
    const bool isTreasure = info.arcadeStage == ArcadeStageId::Otakara;

    const ShopId firstGoods = AppGameOpenData::getStageIdListByLevel(info.arcadeStage, 1);
    // Without opening data the level is -1, below every level counted from 1.
    info.stageLevel = open ? open->getStageOpenLevel(info.arcadeStage) : -1;
    if (const DataRecordStageInfo* row = DataTableStageInfo::findRecord(
            [&](const DataRecordStageInfo& record) { return rawId(record.id) == rawId(info.arcadeStage); })) {
        info.isEnable = open && open->isStageOpen(info.arcadeStage);
        info.noticeText = localText(row->open_terms_text_label, row->open_rank);
    }
    // The treasure stage follows the player's own flag, which replaces whatever the table row gave
    // above. This also works when the stage has no row.
    if (isTreasure)
        info.isEnable = player && player->isTreasureStageEnable();
    // The shop mark depends on the goods of level 1. The treasure stage and Sango never carry it,
    // whatever the shop holds.
    info.isActiveShop = !isTreasure && info.arcadeStage != ArcadeStageId::Sango && open && isValidId(firstGoods) &&
                        open->isShopItemActive(firstGoods);

    const auto entries = AppGameOpenData::getFishEntryList(info.arcadeStage);
    info.fishMax = static_cast<int>(entries.size());
    // Counts kinds of fish, not catches: a fish caught ten times adds one, so fishCount cannot
    // exceed fishMax.
    info.fishCount = arcade ? static_cast<int>(std::ranges::count_if(
                                  entries, [&](const auto* entry) { return arcade->getFishCount(entry->fish_id) > 0; }))
                            : 0;
    if (AppSaveData* save = AppSaveDataManager::getAppSaveData(); save && save->getRankingData()) {
        info.highScore = save->getRankingData()->GetHighScore(info.arcadeStage);
        info.hasHighScore = save->getRankingData()->HasHighScore(info.arcadeStage);
    }
    info.highScoreRank = IngameResultData::GetScoreRank(info.arcadeStage, info.highScore);
    info.rank = ownRankingPlace(info.arcadeStage);
    info.playCount = arcade ? arcade->getStagePlayCount(info.arcadeStage) : 0;
    info.newOpen = player && player->isNewOpenStage(info.arcadeStage);
    // This describes the player, not this stage: it is set alike on the entries of all valid
    // stages while the treasure stage is enabled and its opening has not been shown.
    info.openTreasure = player && player->isTreasureStageEnable() && !player->isTreasureOpenDirection();
    // Comes last because isEventStage reads the fields filled above.
    info.isEventStage = isEventStage(info);
    return info;
}

bool showsBestScore(const StageInfo& info) {
    return info.playCount != 0 && info.hasHighScore;
}

StageInfoList makeStageInfoList() {
    StageInfoList list;
    // An entry is added even for an index without a stage, so a position in the list always equals
    // the index it was made from.
    for (int index = 0; index < HomeUIUtility::getStageCount(); ++index)
        list.push_back(std::make_shared<StageInfo>(makeStageInfo(index)));
    return list;
}

int getStageLevelFishMax(const StageInfo& info) {
    if (info.arcadeStage == ArcadeStageId::Otakara)
        return info.fishMax;
    const auto book = DataTableArcadeFishbookFish::findAllRecord([&](const DataRecordArcadeFishbookFish& row) {
        // Fishbook categories are matched by the stage index, not by the arcade stage id.
        return static_cast<int>(rawId(row.category_id)) == static_cast<int>(info.stageIndex);
    });
    const AppGameOpenData* open = AppSaveDataManager::getAppGameOpenData();
    const int openLevel = open ? open->getStageOpenLevel(info.arcadeStage) : 0;
    // The first level of a stage may be open from the start, with no goods of its own: its fish count from the first.
    int count = static_cast<int>(book.size());
    // Starts from the whole book and takes off the fish of levels not yet open. With 30 fish, open
    // level 3, and levels 4 and 5 listing 4 each, the result is 22. This relies on a fish being
    // listed under one level only.
    for (int level = 1; level <= StageLevelMax; ++level) {
        const DataRecordShop* goods =
            AppGameOpenData::getShopGoods(AppGameOpenData::getStageIdListByLevel(info.arcadeStage, level));
        if (!goods || book.empty())
            continue;
        const auto levelFish = AppGameOpenData::getRecordShopStageLevelFish(goods->stage_level_id);
        if (levelFish.empty() || !isValidId(levelFish.front()->id)) {
            // A level without a usable fish list puts the count back to the whole book, dropping
            // what lower levels took off.
            count = static_cast<int>(book.size());
        } else if (level > openLevel) {
            count -= static_cast<int>(std::ranges::count_if(book, [&](const DataRecordArcadeFishbookFish* fish) {
                return std::ranges::any_of(levelFish, [&](const auto* row) { return row->fish_id == fish->fish_id; });
            }));
        }
    }
    return count;
}

std::string getOpenConditionText(const StageInfo& info) {
    const DataRecordShop* goods =
        AppGameOpenData::getShopGoods(AppGameOpenData::getStageIdListByLevel(info.arcadeStage, 1));
    // An empty text means there is no condition to show; the same holds below when the condition
    // names no stage level.
    if (!goods || !isValidId(goods->arrival_notice_condition))
        return {};
    const auto levels = AppGameOpenData::getStageLevelType(goods->arrival_notice_condition);
    if (levels.empty())
        return {};
    // The stage to play towards is named as its own panel and the shop name it.
    const std::string name =
        HomeUIUtility::getShownStageName(levels.front()->stage_id, AppSaveDataManager::getAppGameOpenData());
    return localText("Mobile_ShopGoods_OpenCondition", name);
}

SelectStageStartType chooseStartType(bool hasNewOpenStages, bool isTreasureStageEnable, bool isTreasureOpenDirection) {
    if (!isTreasureOpenDirection)
        return SelectStageStartType::UnlockTreasureIn;
    // Once the treasure stage is enabled, newly opened stages no longer change the start, and
    // NormalIn follows.
    if (hasNewOpenStages && !isTreasureStageEnable)
        return SelectStageStartType::UnlockNewStageIn;
    return SelectStageStartType::NormalIn;
}

namespace carousel {

int wrapIndex(int firstIndex, int add, int count) {
    // A move backwards may take the index below zero by more than one round.
    int index = firstIndex + add;
    // The remainder keeps the sign of the index, so one correction is enough: with 7 panels, -9
    // gives -2 and then 5. The count must not be zero.
    index %= count;
    return index < 0 ? index + count : index;
}

int centerIndex(int firstIndex, int count) {
    return wrapIndex(firstIndex, CenterPos, count);
}

int firstIndexCentering(int listIndex, int panelCount) {
    // Inverse of centerIndex when panelCount is twice CenterPos plus one. With 7 panels and
    // CenterPos 3, list index 5 gives 9, wrapped to 2, and 2 + 3 is 5 again. One subtraction
    // suffices while listIndex is below panelCount.
    const int first = listIndex + CenterPos + 1;
    return first >= panelCount ? first - panelCount : first;
}

int wrap(float& contentY, float& dragStartY, float step) {
    int steps = 0;
    const float limit = WrapFraction * step;
    // Brings the scroll offset back near zero and returns the signed number of panels passed. With
    // a step of 110 and a limit of 55, an offset of 250 becomes 30 after 2 steps. The step must be
    // positive, or the loop would not end.
    while (contentY > limit) {
        ++steps;
        contentY -= step;
        // The drag start moves along with the content, so the distance dragged stays the same and
        // the panels do not jump under the finger.
        dragStartY -= step;
    }
    while (contentY < -limit) {
        --steps;
        contentY += step;
        dragStartY += step;
    }
    return steps;
}

const std::array<PanelSizeParam, PanelCount>& panelSizeTable() {
    // The panels grow towards the centre and lean out at the ends, as on a wheel seen from its rim.
    static const std::array<PanelSizeParam, PanelCount> table{{
        {-3, {0.8f, 0.8f, 1}, {103, -53, 0}, {470, 107}},
        {-113, {0.9f, 0.9f, 1}, {38, -17, 0}, {470, 107}},
        {-223, {1, 1, 1}, {0, 0, 0}, {470, 107}},
        {-333, {1, 1, 1}, {0, 0, 0}, {551, 123}},
        {-443, {1, 1, 1}, {0, 0, 0}, {470, 107}},
        {-553, {0.9f, 0.9f, 1}, {38, 17, 0}, {470, 107}},
        {-663, {0.8f, 0.8f, 1}, {103, 53, 0}, {470, 107}},
    }};
    return table;
}

PanelSizeParam panelSizeAt(float y) {
    const auto& table = panelSizeTable();
    // Beyond either end the end row is returned unchanged, including its own _posy rather than y.
    if (y >= table.front()._posy)
        return table.front();
    if (y <= table.back()._posy)
        return table.back();
    size_t row = 0;
    // Rows run downwards, so y falls between a higher upper row and a lower one. A y exactly on a
    // row counts as the lower end of its interval, where t is 1 and that row's values result.
    while (row + 1 < table.size() && !(table[row + 1]._posy <= y && y < table[row]._posy))
        ++row;
    const PanelSizeParam& upper = table[row];
    const PanelSizeParam& lower = table[row + 1];
    // Both differences are negative, so t runs from 0 to 1 going down. At y = -278, between -223
    // and -333, t is 0.5 and the image size is 510.5 by 115.
    const float t = (y - upper._posy) / (lower._posy - upper._posy);
    return {y, glm::mix(upper._scale, lower._scale, t), glm::mix(upper._imagePos, lower._imagePos, t),
            glm::mix(upper._imageSize, lower._imageSize, t)};
}

Vec3 defaultPanelPos(int index) {
    // The resting heights match the rows of panelSizeTable: index 3 gives -333, the row with the
    // largest image. Changing the spacing here means changing the table too.
    return {364, -3 - 110 * static_cast<float>(index), 0};
}

}  // namespace carousel

}  // namespace tide
