#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

namespace tide {

/// One line of the mission board.
struct MissionProgressParam {
    enum class Status { NotStart, InProgress, Achieved };

    std::string missionName;
    int achieveCurrentCount = 0;
    int achieveMaxCount = 0;
    Status status = Status::NotStart;
    int missionNo = 0;      ///< Its place on the board, from 1.
    uint32_t getMedal = 0;  ///< The reward, with any event bonus.
    bool isEvent = false;

    MissionProgressParam(std::string name, int current, int target, int index, uint32_t medal, bool isEvent)
        : missionName(name.empty() ? "Null" : std::move(name)),
          achieveCurrentCount(current),
          achieveMaxCount(target),
          missionNo(index + 1),
          getMedal(medal),
          isEvent(isEvent) {}

    /// The count stops at the target; true when it would have passed it.
    bool setAchieveCurrentCount(int count) {
        achieveCurrentCount = std::min(count, achieveMaxCount);
        return count > achieveMaxCount;
    }
    bool isNotStart() const { return status == Status::NotStart; }
    bool isCleared() const { return achieveCurrentCount >= achieveMaxCount; }
};

}  // namespace tide
