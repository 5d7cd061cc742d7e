/*
 * Holds the nine ranking boards in memory and works out what the ranking screen shows from them. A
 * board's rows come from a shipped table through InitRankingData or from a caller through
 * SetRankingDatas, while the player's row and high score are kept beside them. Access by type goes
 * through GetRanking, whose null answer turns the setters into no-ops and the score calls into 0.
 * The free functions at the end read the tables and the save directly and do not touch the boards.
 */
#include "home/ranking/home_ranking_data.h"

#include <algorithm>
#include <array>

#include "engine/core/problems.h"
#include "framework/util/fw_date_timer.h"
#include "player_data/packs/mobile_com_save_data.h"

namespace tide {
namespace {

/// The shipped rows of each kind of board.
struct RankingTable {
    RankingTypeId type;
    // A pointer to the table's getter, so the rows are fetched when a board asks for them and not
    // when this list is built.
    std::span<const DataRecordRankingPlace> (*records)();
    std::string_view name;
};

const std::array<RankingTable, 9>& rankingTables() {
    // Built once, on the first call, and shared after that, so the references handed out by
    // tableOf stay valid.
    static const std::array<RankingTable, 9> tables{{
        {RankingTypeId::TotalGetMedal, &DataTableRankingDataTotalgetmedal::getAllRecord, "ranking_data_totalgetmedal"},
        {RankingTypeId::HighScoreSango, &DataTableRankingDataHighscoresango::getAllRecord,
         "ranking_data_highscoresango"},
        {RankingTypeId::HighScoreBulehole, &DataTableRankingDataHighscorebluehole::getAllRecord,
         "ranking_data_highscorebluehole"},
        {RankingTypeId::HighScoreRuins, &DataTableRankingDataHighscoreruins::getAllRecord,
         "ranking_data_highscoreruins"},
        {RankingTypeId::HighScoreShip, &DataTableRankingDataHighscoreship::getAllRecord, "ranking_data_highscoreship"},
        {RankingTypeId::HighScoreDeepSea, &DataTableRankingDataHighscoredeepsea::getAllRecord,
         "ranking_data_highscoredeepsea"},
        {RankingTypeId::HighScoreRock, &DataTableRankingDataHighscorerock::getAllRecord, "ranking_data_highscorerock"},
        {RankingTypeId::HighScoreOtakara, &DataTableRankingDataHighscoreotakara::getAllRecord,
         "ranking_data_highscoreotakara"},
        {RankingTypeId::HighScoreTotal, &DataTableRankingDataHighscoretotal::getAllRecord,
         "ranking_data_highscoretotal"},
    }};
    return tables;
}

const RankingTable& tableOf(RankingTypeId type) {
    const auto& tables = rankingTables();
    const auto found = std::ranges::find(tables, type, &RankingTable::type);
    // An unknown type falls back to the first entry, so the medal table has to stay at the front
    // of the list.
    return found != tables.end() ? *found : tables.front();
}

/// The seven stages whose high scores make the sum.
constexpr std::array<ArcadeStageId, 7> SummedStages{
    ArcadeStageId::Sango,   ArcadeStageId::Bluehole, ArcadeStageId::Ruins,  ArcadeStageId::Ship,
    ArcadeStageId::DeepSea, ArcadeStageId::Rock,     ArcadeStageId::Otakara};

/// Places that still get a board, and the most boards of one kind.
constexpr int64_t ShownRankMax = 100;
// Higher than 100 because places can be shared: it leaves room for ties at the last place but
// still bounds the list.
constexpr size_t ShownRowMax = 110;

}  // namespace

// A board.

void HomeRankingData::Ranking::InitRankingData(RankingTypeId type, int64_t ownScore) {
    const RankingTable& table = tableOf(type);
    const std::span<const DataRecordRankingPlace> records = table.records();
    if (records.empty())
        Problems::report("ranking: the table {} has no rows", table.name);
    // The old rows go first, so filling a board twice does not double it.
    _rankingDatas.clear();
    // Taking the smaller of the two sizes matters, as first() must not ask for more than the span
    // holds: 250 records give 200 rows, 30 give 30.
    for (const DataRecordRankingPlace& record : records.first(std::min(records.size(), RowMax)))
        _rankingDatas.push_back({record.id, record.player_name, record.score, "", 0});
    // Replaces the whole row, so a place, name or user id from before is lost. The board's high
    // score is not changed here.
    _ownerData = RankingData{._score = ownScore};
}

void HomeRankingData::Ranking::convertOwndata(const RankingSaveData::RankingData& row) {
    _ownerData = {row._rank, row._name, row._score, row._userId, row._createdAt};
}

// The set of boards.

void HomeRankingData::RenewLastUpdatedTime() {
    _lastUpdatedTime = FwDateTimer::Now();
}

const HomeRankingData::Ranking* HomeRankingData::GetRanking(RankingTypeId type) const {
    switch (type) {
        case RankingTypeId::TotalGetMedal: return &_medalRanking;
        case RankingTypeId::HighScoreSango: return &_stage000Ranking;
        case RankingTypeId::HighScoreBulehole: return &_stage001Ranking;
        case RankingTypeId::HighScoreRuins: return &_stage002Ranking;
        case RankingTypeId::HighScoreShip: return &_stage003Ranking;
        case RankingTypeId::HighScoreDeepSea: return &_stage004Ranking;
        case RankingTypeId::HighScoreRock: return &_stage005Ranking;
        case RankingTypeId::HighScoreOtakara: return &_stage006Ranking;
        case RankingTypeId::HighScoreTotal: return &_stageTotalRanking;
        default: return nullptr;
    }
}

HomeRankingData::Ranking* HomeRankingData::GetRanking(RankingTypeId type) {
    // Reuses the const lookup so that the switch exists once. The cast only removes the const that
    // as_const added, since this object is not const.
    return const_cast<Ranking*>(std::as_const(*this).GetRanking(type));
}

void HomeRankingData::SetRankingDatas(RankingTypeId type, std::vector<RankingData> rows) {
    if (Ranking* ranking = GetRanking(type))
        ranking->_rankingDatas = std::move(rows);
}

void HomeRankingData::SetOwnerRankingData(RankingTypeId type, const RankingData& row) {
    Ranking* ranking = GetRanking(type);
    if (!ranking)
        return;
    // The row is replaced even by a lower score, but the high score never drops: with 500 kept, a
    // row of 300 becomes the player's row and the high score stays 500.
    ranking->_ownerData = row;
    ranking->_highScore = std::max(ranking->_highScore, row._score);
}

int64_t HomeRankingData::RenewHighScore(RankingTypeId type, int64_t score) {
    Ranking* ranking = GetRanking(type);
    if (!ranking)
        return 0;
    // With 500 kept, 300 answers 500 and 800 answers 800. The caller gets the best score so far,
    // not the one it passed.
    ranking->_highScore = std::max(ranking->_highScore, score);
    return ranking->_highScore;
}

int64_t HomeRankingData::RenewHighScore(ArcadeStageId stageId, int64_t score) {
    return RenewHighScore(GetStageId2RankingType(stageId), score);
}

int64_t HomeRankingData::GetHighScore(ArcadeStageId stageId) const {
    const Ranking* ranking = GetRanking(GetStageId2RankingType(stageId));
    // A stage that has no board and a board without a score both answer 0.
    return ranking ? ranking->_highScore : 0;
}

RankingTypeId HomeRankingData::GetStageId2RankingType(ArcadeStageId stageId) {
    return RankingSaveData::GetStageId2RankingType(stageId);
}

ArcadeStageId HomeRankingData::GetRankingType2StageId(RankingTypeId type) {
    return RankingSaveData::GetRankingType2StageId(type);
}

// The rules of the screen.

std::span<const DataRecordRankingPlace> rankingRecordsOf(RankingTypeId type) {
    return tableOf(type).records();
}

// The medal total needs only the player's data and the scores need only the ranking data, so
// either pointer may be null when the other kind is asked for.
int64_t rankingOwnScore(RankingTypeId type, const MobileComSaveData* player, const RankingSaveData* ranking) {
    if (type == RankingTypeId::TotalGetMedal)
        return player ? player->getTotalAddMedalNum() : 0;
    if (!ranking)
        return 0;
    // The total is no stage of its own, so it is added up before the type is turned into a stage
    // below.
    if (type == RankingTypeId::HighScoreTotal) {
        int64_t sum = 0;
        for (const ArcadeStageId stage : SummedStages)
            sum += ranking->GetHighScore(stage);
        return sum;
    }
    const ArcadeStageId stage = RankingSaveData::GetRankingType2StageId(type);
    // A type that maps to the zero stage id has no score to look up and answers 0.
    return stage == ArcadeStageId{} ? 0 : ranking->GetHighScore(stage);
}

size_t rankingShownRowCount(std::span<const HomeRankingData::RankingData> rows) {
    size_t count = 0;
    // Counting ends at the first row past place 100, so the rows must be in order of place. With
    // 104 rows up to place 100 and the next at 105, 104 are shown; with 115 rows up to place 100,
    // the limit stops at 110.
    while (count < rows.size() && count < ShownRowMax && rows[count]._rank <= ShownRankMax)
        ++count;
    return count;
}

}  // namespace tide
