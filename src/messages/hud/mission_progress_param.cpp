/*
 * Builds a mission's progress record and keeps later counts from passing its target.
 */
#include "messages/hud/mission_progress_param.h"

namespace tide {

// The starting count is stored unclamped, and index 0 becomes mission 1.
MissionProgressParam::MissionProgressParam(std::string name, int current, int target, int index, uint32_t medal,
                                           bool isEvent)
    : _missionName(std::move(name)),
      _achieveCurrentCount(current),
      _achieveMaxCount(target),
      _missionNo(index + 1),
      _getMedal(medal),
      _isEvent(isEvent) {}

bool MissionProgressParam::setAchieveCurrentCount(int count) {
    _achieveCurrentCount = std::min(count, _achieveMaxCount);
    // Tests the raw count: with target 3, a count of 5 stores 3 and answers true, while 3 answers
    // false.
    return count > _achieveMaxCount;
}

}  // namespace tide
