#pragma once

#include "player_data/missions/mission_info_base.h"

namespace tide {

/// A plain mission to land a number of fish, which rises with its id. No save holds one.
class MobileMissionItemInfo final : public MissionInfoBase {
public:
    bool isValid() const override { return false; }
    void changeID(uint32_t id) override;

    std::string getTitle() const { return "テスト : " + std::to_string(_missionLevelID); }
    int getClearCount() const override;
    int getRewardMedal() const override { return 1000; }

    /// Counts every catch.
    void assessmentClearFish(const ArcadeAssessmentInfo& info, int fishKind) override;
};

}  // namespace tide
