/*
 * Counts landed fish towards a target that the mission's id picks from a fixed table.
 */
#include "player_data/missions/mobile_mission_item_info.h"

#include "framework/util/fw_search.h"

namespace tide {

void MobileMissionItemInfo::changeID(uint32_t id) {
    _missionLevelID = id;
    _count = 0;
}

int MobileMissionItemInfo::getClearCount() const {
    // The id is the index: id 0 asks for 5 fish, id 1 for 10 and id 19 for 190.
    constexpr std::array questFishTable{5,   10,  20,  30,  40,  50,  60,  70,  80,  90,
                                        100, 110, 120, 130, 140, 150, 160, 170, 180, 190};
    return valueAt(questFishTable, _missionLevelID);
}

void MobileMissionItemInfo::assessmentClearFish(const ArcadeAssessmentInfo& info, int /*fishKind*/) {
    if (!isClear() && !info.CutLine())
        addCount(1);
}

}  // namespace tide
