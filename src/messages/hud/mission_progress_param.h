#pragma once

#include <cstdint>
#include <string>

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

}  // namespace tide
