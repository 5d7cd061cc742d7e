#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "data/ids/home_ids.h"
#include "data/ids/stage_ids.h"
#include "data/tables/home/ranking_tables.h"
#include "engine/core/date_time.h"
#include "player_data/packs/ranking_save_data.h"

namespace tide {

class MobileComSaveData;

/// The boards of the hall of fame as the screens hold them: the rows that ship with the game, and the player's own
/// row under them. The nine boards together mirror the ranking pack of the save.
class HomeRankingData {
public:
    /// One row of a board.
    struct RankingData {
        int64_t _rank = 0;
        std::string _name;
        int64_t _score = 0;
        std::string _userId;
        int64_t _createdAt = 0;
    };

    /// One board.
    class Ranking {
    public:
        /// A board keeps at most this many rows of its table.
        static constexpr size_t RowMax = 200;

        /// Fills the board from the type's table, and gives the player a row of its own with this score, ranked 0 and
        /// unnamed: the screen names it.
        void InitRankingData(RankingTypeId type, int64_t ownScore);
        /// Takes the player's row from the save.
        void convertOwndata(const RankingSaveData::RankingData& row);

        const std::vector<RankingData>& GetRankingData() const { return _rankingDatas; }
        const RankingData& getOwnerData() const { return _ownerData; }
        RankingData& getOwnerData() { return _ownerData; }
        int64_t getHighScore() const { return _highScore; }

    private:
        friend class HomeRankingData;

        std::vector<RankingData> _rankingDatas;
        RankingData _ownerData;
        int64_t _highScore = 0;
    };

    HomeRankingData() = default;

    DateTime GetLastUpdatedTime() const { return _lastUpdatedTime; }
    void RenewLastUpdatedTime();

    /// Null for what is no board.
    Ranking* GetRanking(RankingTypeId type);
    const Ranking* GetRanking(RankingTypeId type) const;
    /// Replaces the rows of a board; nothing for what is no board.
    void SetRankingDatas(RankingTypeId type, std::vector<RankingData> rows);
    /// Sets the player's row, and raises the board's high score to it.
    void SetOwnerRankingData(RankingTypeId type, const RankingData& row);
    /// Keeps the higher score and answers it; 0 for what is no board.
    int64_t RenewHighScore(RankingTypeId type, int64_t score);
    int64_t RenewHighScore(ArcadeStageId stageId, int64_t score);
    int64_t GetHighScore(ArcadeStageId stageId) const;

    static RankingTypeId GetStageId2RankingType(ArcadeStageId stageId);
    static ArcadeStageId GetRankingType2StageId(RankingTypeId type);

private:
    DateTime _lastUpdatedTime;
    Ranking _medalRanking;
    Ranking _stage000Ranking;
    Ranking _stage001Ranking;
    Ranking _stage002Ranking;
    Ranking _stage003Ranking;
    Ranking _stage004Ranking;
    Ranking _stage005Ranking;
    Ranking _stage006Ranking;
    Ranking _stageTotalRanking;
};

/// The rows that ship for a kind of board; a kind without a table reads the medal board's.
std::span<const DataRecordRankingPlace> rankingRecordsOf(RankingTypeId type);

/// What the player's own board shows for a kind of board: the medals gained in all, a stage's high score, or the sum
/// of the seven stages' high scores. Without a save, 0.
int64_t rankingOwnScore(RankingTypeId type, const MobileComSaveData* player, const RankingSaveData* ranking);

/// How many of these rows get a board: they stop at the first ranked below the hundredth place, and never pass 110, so
/// that places shared around the hundredth still show.
size_t rankingShownRowCount(std::span<const HomeRankingData::RankingData> rows);

}  // namespace tide
