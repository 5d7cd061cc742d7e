#pragma once

#include <array>
#include <optional>

#include "data/ids/home_ids.h"
#include "data/ids/stage_ids.h"
#include "engine/core/date_time.h"
#include "player_data/packs/app_save_data_pack_base.h"

namespace tide {

/// The player's high score on each board of the hall of fame, and the rows last known for it.
class RankingSaveData final : public AppSaveDataPackBase {
public:
    /// One row of a board.
    struct RankingData {
        int64_t _rank = 0;
        std::string _name;
        int64_t _score = 0;
        std::string _userId;
        int64_t _createdAt = 0;  ///< Of equal scores, the earlier stands higher.

        void describe(Fields& fields);
    };

    /// One board.
    struct Ranking {
        std::optional<std::vector<RankingData>> _rankingDatas;
        std::optional<RankingData> _ownerData;
        int64_t _highScore = 0;
        /// A play's score may be below zero: the first one recorded is the best so far, whatever it is.
        bool _hasHighScore = false;

        /// The best hundred rows, with the player's own in its place.
        std::vector<RankingData> GetRankingData() const;

        void describe(Fields& fields);
    };

    /// Null for what is no board.
    Ranking* GetRanking(RankingTypeId type);
    /// `None` for a stage without a board.
    static RankingTypeId GetStageId2RankingType(ArcadeStageId stageId);
    /// The id 0 for a board without a stage.
    static ArcadeStageId GetRankingType2StageId(RankingTypeId type);

    // High scores. Renewing keeps the higher score and answers it; before any score, 0 is shown and the first score
    // recorded, below zero too, becomes the best.
    int64_t GetHighScore(ArcadeStageId stageId) const;
    /// Whether a play of the stage has recorded a score: a play cut off before its end records none.
    bool HasHighScore(ArcadeStageId stageId) const;
    int64_t RenewHighScore(ArcadeStageId stageId, int64_t score);
    int64_t RenewHighScore(RankingTypeId type, int64_t score);

    // Rows.
    void SetRankingDatas(RankingTypeId type, std::vector<RankingData> rows);
    void SetOwnerRankingData(RankingTypeId type, const RankingData& row);
    DateTime GetLastUpdatedTime() const { return _lastUpdatedTime; }
    void RenewLastUpdatedTime();

    void describe(Fields& fields);
    void OnDeserialization() override;

private:
    DateTime _lastUpdatedTime;
    std::array<Ranking, 9> _boards;  ///< The medal total, the seven home stages, and their sum.
};

}  // namespace tide
