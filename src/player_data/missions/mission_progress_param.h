#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/ids/stage_ids.h"

namespace tide {

/// One mission of a play, as the player is shown it.
class MissionProgressParam {
public:
    enum class Status { NotStart, InProgress, Achieved };

    MissionProgressParam(std::string name, int current, int target, int index, uint32_t medal, bool isEvent);

    const std::string& getMissionName() const { return _missionName; }
    /// Counts from 1.
    int getMissionNo() const { return _missionNo; }
    /// The reward, with the event's raise if there is one.
    uint32_t getGetMedal() const { return _getMedal; }
    bool isEvent() const { return _isEvent; }

    int getAchieveCurrentCount() const { return _achieveCurrentCount; }
    int getAchieveMaxCount() const { return _achieveMaxCount; }
    /// Held to the target; answers whether the count was above it.
    bool setAchieveCurrentCount(int count);
    bool isCleared() const { return _achieveCurrentCount >= _achieveMaxCount; }

    Status getStatus() const { return _status; }
    void changeStatus(Status status) { _status = status; }
    bool isNotStart() const { return _status == Status::NotStart; }

private:
    std::string _missionName;
    int _achieveCurrentCount;
    int _achieveMaxCount;
    Status _status = Status::NotStart;
    int _missionNo;
    uint32_t _getMedal;
    bool _isEvent;
};

/// The missions of a play, in order. Only the first that is not cleared is in progress.
class MissionProgressParamGroup {
public:
    /// With the monster mission once that is open. Null in the tutorial.
    static std::shared_ptr<MissionProgressParamGroup> createMissionProgressParamGroup(ArcadeStageId stageId);
    explicit MissionProgressParamGroup(std::vector<MissionProgressParam> progressParams);

    /// Takes over the counts of the play.
    void updateProgressStatus();

    const std::vector<MissionProgressParam>& getMissions() const { return _progressParams; }
    int getMissionCount() const { return static_cast<int>(_progressParams.size()); }
    /// Null past the end.
    const MissionProgressParam* getMissionProgressParam(int index) const;
    /// Counts up to the first that is not cleared.
    int getClearedMissionCount() const;
    const MissionProgressParam* getNotClearedMission() const {
        return getMissionProgressParam(getClearedMissionCount());
    }
    bool isAllCleared() const { return !getNotClearedMission(); }

private:
    std::vector<MissionProgressParam> _progressParams;
};

}  // namespace tide
