#pragma once

#include "data/ids/arcade_mission_id.h"
#include "player_data/missions/mission_info_base.h"

namespace tide {

struct DataRecordArcadeMission;

/// The progress of one long-running mission through its levels. Without rows, it answers `Invalid` and 0.
class MissionItemInfo final : public MissionInfoBase {
public:
    MissionItemInfo() { _missionLevelID = rawId(ArcadeMissionId::Invalid); }

    bool isValid() const override;
    void changeID(uint32_t id) override;

    // The mission.
    ArcadeMissionId getMissionID() const;
    const DataRecordArcadeMission* getMissionWork() const;
    ArcadeMissionWorkContentId getWorkContent() const override;
    FishId getFishID() const override;
    ArcadeMissionOutlineId getOutlineNumber() const;
    int getHeadlineNumber() const;
    ArcadeStageId getOutline2ArcadeStageID() const;

    // Its current level, counted from 0.
    int getLevel() const { return Level; }
    int getLevelCountMax() const;
    int getClearCount() const override;
    int getClearKindCount() const override;
    int getRewardMedal() const override;
    std::string getExplanation() const;
    /// Goes on to the next level; false unless this one is cleared and there is another.
    bool changeLevel();

    // Counting.
    void assessmentFish(const ArcadeAssessmentInfo& info, int fishKind) override;
    /// Breaks a run of the same fish.
    void assessmentClearFish(const ArcadeAssessmentInfo& info, int fishKind) override;
    /// Counts an arrival on a stage.
    void assessmentStage(ArcadeStageId stage);

    void describe(Fields& fields);

private:
    ArcadeMissionId levelId() const { return ArcadeMissionId{_missionLevelID}; }
    int target() const override;
    void checkFishKind();

    int32_t Level = 0;
};

}  // namespace tide
