#pragma once

#include "data/ids/mission_ids.h"
#include "player_data/missions/arcade_assessment_info.h"
#include "player_data/packs/app_save_data_pack_base.h"

namespace tide {

/// The progress of one saved mission, and the rules by which a cast counts for each kind of work.
class MissionInfoBase : public AppSaveDataPackBase {
public:
    /// The id of the mission's current level, or of the daily mission.
    uint32_t MissionLevelID() const { return _missionLevelID; }
    int Count() const { return _count; }
    void setCount(int count) { _count = count; }
    /// Whether the reward of this level has been taken.
    bool FinishReward() const { return _finishReward; }
    void setFinishReward(bool isTaken) { _finishReward = isTaken; }

    virtual bool isValid() const = 0;
    /// Gives a record that is not valid yet its mission.
    virtual void changeID(uint32_t id) = 0;

    // The task.
    virtual ArcadeMissionWorkContentId getWorkContent() const { return ArcadeMissionWorkContentId::Invalid; }
    virtual FishId getFishID() const { return FishId::Invalid; }
    virtual int getClearCount() const = 0;
    /// The number of kinds that a mission to complete a stage asks for.
    virtual int getClearKindCount() const { return 0; }
    virtual int getRewardMedal() const = 0;

    // Progress.
    bool isClear() const { return _count >= target(); }
    /// The count that clears it: for a mission to complete a stage, every kind of that stage.
    int getTargetCount() const { return target(); }
    /// 0 when there is no target.
    float getGaugeRate() const;
    /// `fishKind` is the number of kinds caught while a daily mission has been running.
    virtual void assessmentFish(const ArcadeAssessmentInfo& /*info*/, int /*fishKind*/) {}
    /// A cast that does not count for this mission.
    virtual void assessmentClearFish(const ArcadeAssessmentInfo& /*info*/, int /*fishKind*/) {}

    // What a work content asks for; `Invalid` or false when it does not ask for such a thing.
    static ArcadeRodId getMissionWorkContent2ArcadeRod(ArcadeMissionWorkContentId content);
    static FishGetClassId getMissionWorkContent2FishGetClass(ArcadeMissionWorkContentId content);
    static bool checkFishIDMissionWorkContent(FishId id, ArcadeMissionWorkContentId content);

    void describe(Fields& fields);

protected:
    virtual int target() const { return getClearCount(); }

    /// What a landed catch adds.
    int checkFishID(const ArcadeAssessmentInfo& info) const;
    /// Counts what the cast used, whether or not it landed anything.
    void useComUpdate(const ArcadeAssessmentInfo& info);
    void addCount(int amount);
    void setCountWithinTarget(int count) { _count = addWithin(0, count, target()); }

    uint32_t _missionLevelID = 0;
    int32_t _count = 0;
    bool _finishReward = false;
};

}  // namespace tide
