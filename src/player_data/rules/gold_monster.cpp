/*
 * Decides on a gold monster in two stages: first whether the stage has one that the player has
 * opened, then a roll against the odds in the stage's row. The first-draw flag is changed in the
 * loaded save only; nothing here asks for it to be written.
 */
#include "player_data/rules/gold_monster.h"

#include "data/tables/play/arcade_stage_tables.h"
#include "data/tables/play/monster_mission_tables.h"
#include "framework/util/fw_random.h"
#include "player_data/rules/app_fish_element.h"
#include "player_data/save_data.h"

namespace tide {
namespace {

constexpr uint32_t PatternNumberMask = 0xFF;
constexpr int StageLevelMax = 5;
constexpr int SeedRange = 10000;

bool hasOpenGoldMonster(ArcadeStageId stageId, const AppGameOpenData& open) {
    // A pattern's id is its stage's id with a pattern number in the low 8 bits, so masking these
    // finds the stage. The first pattern found stands for the stage; its other patterns are not
    // looked at.
    const auto* pattern = DataTableArcadeStagePattern::findRecord(
        [&](const auto& row) { return (rawId(row.id) & ~PatternNumberMask) == rawId(stageId); });
    if (!pattern)
        return false;
    const std::vector<FishId> closed = open.getNotAppearFishIdList();
    return std::ranges::any_of(AppGameOpenData::getFishEntryList(pattern->id), [&](const auto* entry) {
        return AppFishElement::get_FishClassID(entry->fish_id) == FishClassId::GOLD_MONSTER &&
               std::ranges::find(closed, entry->fish_id) == closed.end();
    });
}

}  // namespace

bool CalcGoldMonsterAppear(ArcadeStageId stageId) {
    const AppGameOpenData* open = AppSaveDataManager::getAppGameOpenData();
    MobileComSaveData* player = AppSaveDataManager::GetMobileComSaveData();
    const auto* odds = DataTableMonsterMissionStageInfo::find(stageId);
    // Leaving here comes before the flag is touched, so a stage whose gold monster is still closed
    // keeps its first-draw odds for later.
    if (!open || !player || !odds || !hasOpenGoldMonster(stageId, *open))
        return false;

    int percent = odds->gold_monster_succession;
    if (open->getStageOpenLevel(stageId) <= StageLevelMax && !player->isPlayStageLevelMaxFlagIndex(stageId)) {
        percent = odds->gold_monster_succession_max_stage_level;
        // Noted before the roll and whatever its outcome, so a failed roll uses up the special
        // odds too.
        player->playStageLevelMaxFlag(stageId, true);
    }
    return percent >= FwRandomGenerator(FwRandom::random(SeedRange)).random(100);
}

}  // namespace tide
