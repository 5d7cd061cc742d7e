/*
 * Tracks one daily mission from the id it is given, through its copied row, to the counting of
 * catches against that row's target. The copy is what makes the mission valid: once it is held,
 * changeID ignores new ids and refreshData keeps the old row.
 */
#include "player_data/missions/daily_item_info.h"

#include "data/text/em_number.h"
#include "player_data/missions/arcade_mission_utility.h"

namespace tide {

void DailyItemInfo::changeID(uint32_t id) {
    if (isValid())
        return;
    _missionLevelID = id;
    _count = 0;
    refreshData();
}

void DailyItemInfo::refreshData() {
    const auto* row = ArcadeMissionUtility::getArcadeDailymission(ArcadeDailymissionId{_missionLevelID});
    if (row && !_dailyPtr)
        _dailyPtr = *row;
}

std::string DailyItemInfo::getTitle() const {
    const std::string count = convEmNumber(static_cast<uint32_t>(getClearCount()));
    return ArcadeMissionUtility::makeArcadeMissionWorkContentText(getWorkContent(), count, "0");
}

ArcadeMissionWorkContentId DailyItemInfo::getWorkContent() const {
    return _dailyPtr ? _dailyPtr->work_content : ArcadeMissionWorkContentId::Invalid;
}

void DailyItemInfo::assessmentFish(const ArcadeAssessmentInfo& info, int fishKind) {
    if (isClear())
        return;
    // A cut line adds nothing to the count, yet useComUpdate below still runs for it.
    if (!info.CutLine()) {
        // Here fishKind is handed over as the count itself, while other contents add what
        // checkFishID returns.
        if (getWorkContent() == ArcadeMissionWorkContentId::type)
            setCountWithinTarget(fishKind);
        else
            addCount(checkFishID(info));
    }
    useComUpdate(info);
}

void DailyItemInfo::describe(Fields& fields) {
    fields("_dailyPtr", _dailyPtr);
    MissionInfoBase::describe(fields);
}

}  // namespace tide
