/*
 * Logs the medals that a play earns and spends, and ranks the balance against the stage's table
 * row. Setup comes first, since it clears the logs and sets the stage that the total rank is
 * judged by.
 */
#include "player_data/ingame_result_data.h"

#include "data/tables/play/arcade_rod_tables.h"
#include "data/tables/play/ingame_mission_tables.h"
#include "player_data/packs/ranking_save_data.h"
#include "player_data/save/app_save_data.h"
#include "player_data/save/app_save_data_manager.h"

namespace tide {
namespace {

template <class Log>
int medalsOf(const std::vector<Log>& logs) {
    int medals = 0;
    for (const Log& log : logs)
        medals += log._medal;
    return medals;
}

}  // namespace

void IngameResultData::Setup(ArcadeStageId stageId) {
    Reset();
    _stage_id = stageId;
    AppSaveData* save = AppSaveDataManager::getAppSaveData();
    const RankingSaveData* ranking = save ? save->getRankingData() : nullptr;
    // Read now because the play may raise the stored score; without save data it counts as 0.
    _highScoreBeforePlay = ranking ? ranking->GetHighScore(stageId) : 0;
}

void IngameResultData::Reset() {
    _getFishLogs.clear();
    _rodCostLogs.clear();
    _attackLogs.clear();
}

void IngameResultData::SetGetFishLog(FishId fishId, int medal, ArcadeRodId rodId) {
    _getFishLogs.push_back({medal, fishId, rodId});
    // The catch logs its rod's cost itself, so a caller that logs it again would charge the rod
    // twice.
    SetRodCostLog(rodId, true);
}

void IngameResultData::SetRodCostLog(ArcadeRodId rodId, bool success) {
    const auto* rod = DataTableArcadeRod::find(rodId);
    // A rod missing from the table is still logged, at cost 0.
    _rodCostLogs.push_back({rod ? rod->cost : 0, rodId, success});
}

int IngameResultData::GetFishGetMedal() const {
    return medalsOf(_getFishLogs);
}

int IngameResultData::GetUseRodMedal() const {
    return medalsOf(_rodCostLogs);
}

int IngameResultData::GetUseSkillAttackMedal() const {
    return medalsOf(_attackLogs);
}

IngameResultData::Rank IngameResultData::GetTotalRank(int missionResultMedal) const {
    // Widened before adding, so the sum cannot overflow an int. Catches of 300, rods of 50,
    // attacks of 30 and a mission's 100 give 320.
    return GetScoreRank(_stage_id, int64_t{GetTotalMedal()} + missionResultMedal);
}

IngameResultData::Rank IngameResultData::GetScoreRank(ArcadeStageId stageId, int64_t score) {
    const auto* row = DataTableIngameResult::findRecord(&DataRecordIngameResult::stage_id, stageId);
    if (!row)
        return Rank::DRank;
    // Tested from the top down; a score equal to a threshold earns that rank.
    if (score >= row->rank_s_medal)
        return Rank::SRank;
    if (score >= row->rank_a_medal)
        return Rank::ARank;
    if (score >= row->rank_b_medal)
        return Rank::BRank;
    return score >= row->rank_c_medal ? Rank::CRank : Rank::DRank;
}

}  // namespace tide
