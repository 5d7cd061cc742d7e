/*
 * Keeps nine score boards, each with its fetched rows, the player's own row and a best score. The
 * Boards table ties a ranking type to its stage, its stored name and its position in _boards, and
 * lookups by type or stage go through it. Setting the owner's row also renews the best score, and
 * reading a board merges that row into the others without changing what is stored.
 */
#include "player_data/packs/ranking_save_data.h"

#include <utility>

#include "engine/serial/time_fields.h"
#include "framework/util/fw_date_timer.h"
#include "framework/util/fw_search.h"

namespace tide {
namespace {

constexpr size_t RowsShown = 100;
constexpr ArcadeStageId NoStage{};

struct Board {
    RankingTypeId type;
    ArcadeStageId stage;
    std::string_view storedName;
};

// A board's position here is its index in _boards, so both arrays need the same length.
// HighScoreRuins stands fourth and so uses _boards[3]. The names are the keys in the save, and a
// changed one would no longer match existing files.
constexpr std::array<Board, 9> Boards{{
    {RankingTypeId::TotalGetMedal, NoStage, "_medalRanking"},
    {RankingTypeId::HighScoreSango, ArcadeStageId::Sango, "_stage000Ranking"},
    {RankingTypeId::HighScoreBulehole, ArcadeStageId::Bluehole, "_stage001Ranking"},
    {RankingTypeId::HighScoreRuins, ArcadeStageId::Ruins, "_stage002Ranking"},
    {RankingTypeId::HighScoreShip, ArcadeStageId::Ship, "_stage003Ranking"},
    {RankingTypeId::HighScoreDeepSea, ArcadeStageId::DeepSea, "_stage004Ranking"},
    {RankingTypeId::HighScoreRock, ArcadeStageId::Rock, "_stage005Ranking"},
    {RankingTypeId::HighScoreOtakara, ArcadeStageId::Otakara, "_stage006Ranking"},
    {RankingTypeId::HighScoreTotal, NoStage, "_stageTotalRanking"},
}};

template <class Rankings>
auto* rankingOf(Rankings& rankings, RankingTypeId type) {
    const Board* board = findBy(Boards, &Board::type, type);
    // The distance from the start of Boards is the index; a type that is not listed, such as None,
    // gives null.
    return board ? &rankings[static_cast<size_t>(board - Boards.data())] : nullptr;
}

}  // namespace

std::vector<RankingSaveData::RankingData> RankingSaveData::Ranking::GetRankingData() const {
    std::vector<RankingData> rows = _rankingDatas.value_or(std::vector<RankingData>());
    if (!_ownerData)
        return rows;
    const RankingData* stored = findBy(rows, &RankingData::_userId, _ownerData->_userId);
    const bool isCurrent = stored && stored->_score == _ownerData->_score && stored->_rank == _ownerData->_rank;
    // The rows are kept as they are when they already show the player's score and rank, or when
    // the player is not among them and ranks below the last row shown, say at 101. cmp_greater
    // compares the signed rank with the unsigned limit without turning a negative rank into a huge
    // number.
    if (isCurrent || (!stored && std::cmp_greater(_ownerData->_rank, RowsShown)))
        return rows;

    // The old row goes first, so that the player does not appear twice. This invalidates `stored`,
    // which points into the rows.
    std::erase_if(rows, [this](const RankingData& row) { return row._userId == _ownerData->_userId; });
    rows.push_back(*_ownerData);
    std::ranges::stable_sort(rows, [](const RankingData& a, const RankingData& b) {
        return a._score != b._score ? a._score > b._score : a._createdAt < b._createdAt;
    });
    // Cut after sorting, so the lowest row drops out when the player's own makes one too many.
    rows.resize(std::min(rows.size(), RowsShown));
    for (size_t i = 0; i < rows.size(); ++i) {
        const bool isTied = i > 0 && rows[i]._score == rows[i - 1]._score;
        // Equal scores share a rank and the next one skips ahead: 500, 400, 400, 300 become 1, 2,
        // 2, 4.
        rows[i]._rank = isTied ? rows[i - 1]._rank : static_cast<int64_t>(i + 1);
    }
    return rows;
}

RankingSaveData::Ranking* RankingSaveData::GetRanking(RankingTypeId type) {
    return rankingOf(_boards, type);
}

RankingTypeId RankingSaveData::GetStageId2RankingType(ArcadeStageId stageId) {
    const Board* board = findBy(Boards, &Board::stage, stageId);
    // NoStage has to be refused, since the medal and total boards both carry it and the search
    // would answer with one of them.
    return board && stageId != NoStage ? board->type : RankingTypeId::None;
}

ArcadeStageId RankingSaveData::GetRankingType2StageId(RankingTypeId type) {
    const Board* board = findBy(Boards, &Board::type, type);
    return board ? board->stage : NoStage;
}

int64_t RankingSaveData::GetHighScore(ArcadeStageId stageId) const {
    const Ranking* ranking = rankingOf(_boards, GetStageId2RankingType(stageId));
    return ranking ? ranking->_highScore : 0;
}

bool RankingSaveData::HasHighScore(ArcadeStageId stageId) const {
    const Ranking* ranking = rankingOf(_boards, GetStageId2RankingType(stageId));
    return ranking && ranking->_hasHighScore;
}

int64_t RankingSaveData::RenewHighScore(ArcadeStageId stageId, int64_t score) {
    return RenewHighScore(GetStageId2RankingType(stageId), score);
}

int64_t RankingSaveData::RenewHighScore(RankingTypeId type, int64_t score) {
    Ranking* ranking = GetRanking(type);
    if (!ranking)
        return 0;
    // The starting 0 must not compete with a real score: a first score of -50 becomes the best,
    // -20 then replaces it, and -80 leaves it at -20.
    ranking->_highScore = ranking->_hasHighScore ? std::max(ranking->_highScore, score) : score;
    ranking->_hasHighScore = true;
    return ranking->_highScore;
}

void RankingSaveData::SetRankingDatas(RankingTypeId type, std::vector<RankingData> rows) {
    if (Ranking* ranking = GetRanking(type))
        ranking->_rankingDatas = std::move(rows);
}

void RankingSaveData::SetOwnerRankingData(RankingTypeId type, const RankingData& row) {
    // The row is replaced even if its score is lower than before, while the best score below can
    // only rise once one is recorded.
    if (Ranking* ranking = GetRanking(type))
        ranking->_ownerData = row;
    RenewHighScore(type, row._score);
}

void RankingSaveData::RenewLastUpdatedTime() {
    _lastUpdatedTime = FwDateTimer::Now();
}

void RankingSaveData::RankingData::describe(Fields& fields) {
    fields("_rank", _rank)("_name", _name)("_score", _score)("_userId", _userId)("_createdAt", _createdAt);
}

void RankingSaveData::Ranking::describe(Fields& fields) {
    fields("_rankingDatas", _rankingDatas)("_ownerData", _ownerData)("_highScore", _highScore);
    fields("_hasHighScore", _hasHighScore);
}

// The flag is only ever raised here. A best of 0 without it stays unrecorded, so the next score
// replaces it.
void RankingSaveData::OnDeserialization() {
    // A file from before scores below zero were kept holds a best above zero only where a play was recorded.
    for (Ranking& board : _boards)
        board._hasHighScore = board._hasHighScore || board._highScore != 0;
}

void RankingSaveData::describe(Fields& fields) {
    fields("_lastUpdatedTime", _lastUpdatedTime);
    // The types come from Boards itself, so GetRanking cannot give null here.
    for (const Board& board : Boards)
        fields(board.storedName, *GetRanking(board.type));
}

}  // namespace tide
