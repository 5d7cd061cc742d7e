#pragma once

#include <optional>
#include <vector>

#include "data/ids/fish_id.h"
#include "data/ids/stage_ids.h"
#include "data/ids/tackle_ids.h"
#include "messages/home/stage_info.h"

namespace tide {

/// What one play earned and spent, and the rank that this makes. It lasts until the next stage is chosen.
class IngameResultData {
public:
    using Rank = ScoreRank;

    /// Starts the record of a play, and notes the stage's best score as it stood before it.
    void Setup(ArcadeStageId stageId);
    /// Empties the logs and keeps the stage.
    void Reset();
    ArcadeStageId getStageId() const { return _stage_id; }
    /// The best score of the play's first stage before this play, which the end of the play may already have raised;
    /// none when no play was set up.
    std::optional<int64_t> getHighScoreBeforePlay() const { return _highScoreBeforePlay; }

    // Logging.
    /// A catch, and with it the cost of its rod.
    void SetGetFishLog(FishId fishId, int medal, ArcadeRodId rodId);
    void SetRodCostLog(ArcadeRodId rodId, bool success);
    void SetSkillAttackLog(int medal) { _attackLogs.push_back({medal}); }
    void SetMedalBonusLog(int medal) { _getFishLogs.push_back({._medal = medal}); }

    // Sums.
    int GetFishGetMedal() const;
    int GetUseRodMedal() const;
    int GetUseSkillAttackMedal() const;
    int GetTotalMedal() const { return GetFishGetMedal() - GetUseRodMedal() - GetUseSkillAttackMedal(); }

    Rank GetTotalRank(int missionResultMedal) const;
    /// D for a stage without a row.
    static Rank GetScoreRank(ArcadeStageId stageId, int64_t score);

private:
    struct GetFishLog {
        int32_t _medal = 0;
        FishId _fish_id{};
        ArcadeRodId _rod_id{};
    };
    struct RodCostLog {
        int32_t _medal = 0;
        ArcadeRodId _rod_id{};
        bool _success = false;
    };
    struct AttackLog {
        int32_t _medal = 0;
    };

    std::vector<GetFishLog> _getFishLogs;
    std::vector<RodCostLog> _rodCostLogs;
    std::vector<AttackLog> _attackLogs;
    ArcadeStageId _stage_id{};
    std::optional<int64_t> _highScoreBeforePlay;
};

}  // namespace tide
