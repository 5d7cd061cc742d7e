#pragma once

#include <string>
#include <vector>

#include "data/ids/arcade_mission_id.h"
#include "data/ids/mission_ids.h"

namespace tide {

class DailyItemInfo;
class MissionItemInfo;

/// What a screen needs to show one mission. It finds the saved record afresh each time, so it may be kept.
class MissionAccessorBase {
public:
    virtual ~MissionAccessorBase() = default;

    virtual bool isValidData() const = 0;
    virtual int getTargetValue() const = 0;
    virtual std::string getExplanation(int level) const = 0;
    virtual int getRewardMedal(int level) const = 0;
};

/// A long-running mission. A level that it does not have stands for its current one.
class ArcadeMissionAccessor final : public MissionAccessorBase {
public:
    /// Takes the id of the mission or of any of its levels.
    explicit ArcadeMissionAccessor(ArcadeMissionId id);

    ArcadeMissionId MissionID() const { return _missionId; }
    int LevelMax() const;
    int nowLevel() const;
    /// From 0 to 1.
    float AchievementRate() const;

    bool isValidData() const override { return missionInfo() != nullptr; }
    int getTargetValue() const override;
    std::string getExplanation(int level) const override;
    int getRewardMedal(int level) const override;

private:
    const MissionItemInfo* missionInfo() const;
    ArcadeMissionId levelId(int level) const;

    ArcadeMissionId _missionId;
};

/// One of the day's missions. They have no levels.
class ArcadeDailyMissionAccessor final : public MissionAccessorBase {
public:
    explicit ArcadeDailyMissionAccessor(int index);

    int DailyIndex() const { return _dailyIndex; }
    DailyItemInfo* DailyItemWork() const;
    ArcadeDailymissionId getDailyMissionID() const;

    bool isValidData() const override { return DailyItemWork() != nullptr; }
    int getTargetValue() const override;
    std::string getExplanation(int level) const override;
    int getRewardMedal(int level) const override;

private:
    int _dailyIndex;
};

namespace ArcadeMissionUtility {

std::vector<ArcadeMissionAccessor> getArcadeMissionAccessorArr(ArcadeMissionOutlineId outline);
/// Empty until both the daily table and the save are there.
std::vector<ArcadeDailyMissionAccessor> getArcadeDailyMissionAccessorArr();

}  // namespace ArcadeMissionUtility
}  // namespace tide
