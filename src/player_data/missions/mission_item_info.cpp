/*
 * Carries one long-running mission from level to level. _missionLevelID is the key to everything
 * else: the mission's row, the level's row, the target and the reward are looked up from it on
 * each call. Casts come in through assessmentFish or assessmentClearFish and arrivals through
 * assessmentStage, and they move _count towards target(). Once that is reached, changeLevel raises
 * Level and rebuilds the id from it, so the two have to change together.
 */
#include "player_data/missions/mission_item_info.h"

#include "player_data/rules/app_arcade_element.h"
#include "player_data/save_data.h"

namespace tide {

using namespace ArcadeMissionUtility;
using WorkContent = ArcadeMissionWorkContentId;

bool MissionItemInfo::isValid() const {
    return isValidMissionLevelID(levelId());
}

// Only a record without a valid mission takes the id, so a second call cannot wipe progress
// already made.
void MissionItemInfo::changeID(uint32_t id) {
    if (isValid() || !DataRecordArcadeMission::isValidId(id))
        return;
    Level = 0;
    _missionLevelID = id;
    _count = 0;
}

ArcadeMissionId MissionItemInfo::getMissionID() const {
    return getMissionLevelID2MissionID(levelId());
}

const DataRecordArcadeMission* MissionItemInfo::getMissionWork() const {
    return getArcadeMission(getMissionID());
}

WorkContent MissionItemInfo::getWorkContent() const {
    const auto* mission = getMissionWork();
    return mission ? mission->work_content : WorkContent::Invalid;
}

FishId MissionItemInfo::getFishID() const {
    const auto* mission = getMissionWork();
    return mission ? mission->fishID : FishId::Invalid;
}

ArcadeMissionOutlineId MissionItemInfo::getOutlineNumber() const {
    const auto* mission = getMissionWork();
    return mission ? mission->outline_number : ArcadeMissionOutlineId::Invalid;
}

int MissionItemInfo::getHeadlineNumber() const {
    const auto* mission = getMissionWork();
    return mission ? mission->headline_number : 0;
}

ArcadeStageId MissionItemInfo::getOutline2ArcadeStageID() const {
    return getArcadeMissionOutline2ArcadeStageID(getOutlineNumber(), getHeadlineNumber());
}

int MissionItemInfo::getLevelCountMax() const {
    return getCountMaxArcadeMissionLevel(levelId());
}

int MissionItemInfo::getClearCount() const {
    const auto* level = getArcadeMissionLevel(levelId());
    return level ? level->param : 0;
}

int MissionItemInfo::getClearKindCount() const {
    if (getWorkContent() != WorkContent::stage_fishcomplete)
        return 0;
    return AppArcadeElement::getArcadeFish_StageFishCountMax(getOutline2ArcadeStageID());
}

// Completing a stage is measured by the kinds of fish that the stage has, and the level's own
// param is not used for it. isClear, the gauge and setCountWithinTarget all follow this value.
int MissionItemInfo::target() const {
    return getWorkContent() == WorkContent::stage_fishcomplete ? getClearKindCount() : getClearCount();
}

int MissionItemInfo::getRewardMedal() const {
    const auto* level = getArcadeMissionLevel(levelId());
    return level ? level->reward_medal : 0;
}

std::string MissionItemInfo::getExplanation() const {
    return makeArcadeMissionWorkContextText(levelId());
}

// Level counts from 0, so with 5 levels the last is 4 and the call fails there. Afterwards
// getRewardMedal and getExplanation answer for the new level, so whatever is needed from the
// cleared one must be read before this call.
bool MissionItemInfo::changeLevel() {
    if (!isClear() || Level >= getLevelCountMax() - 1)
        return false;
    ++Level;
    // Level has already been raised, while getMissionID still reads the old id. The mission stays
    // the same and only its level moves on.
    _missionLevelID = rawId(makeMissionID2MissionLevelID(getMissionID(), Level));
    _count = 0;
    _finishReward = false;
    return isValid();
}

// A cleared mission takes no more casts and keeps its count until changeLevel.
void MissionItemInfo::assessmentFish(const ArcadeAssessmentInfo& info, int /*fishKind*/) {
    if (isClear())
        return;
    // A cut line brings no fish, but the rod and the items of that cast were still used, so
    // useComUpdate runs either way.
    if (!info.CutLine()) {
        addCount(checkFishID(info));
        checkFishKind();
    }
    useComUpdate(info);
}

// Kinds are not added up cast by cast: the count is replaced by the number that the mission save
// holds at this moment, cut off at the target. With 15 kinds and a target of 12 the count becomes
// 12. Without a save it stays as it was.
void MissionItemInfo::checkFishKind() {
    const auto* kinds = AppSaveDataManager::GetArcadeMissionSaveData();
    if (!kinds)
        return;
    if (getWorkContent() == WorkContent::type)
        setCountWithinTarget(kinds->countFishKindMission(getOutlineNumber()));
    else if (getWorkContent() == WorkContent::stage_fishcomplete)
        setCountWithinTarget(kinds->countFishKindMissionComp(getOutlineNumber()));
}

// A run has to be unbroken, so even a cast that does not count for the mission sets it back to 0,
// unless the mission is already cleared.
void MissionItemInfo::assessmentClearFish(const ArcadeAssessmentInfo& /*info*/, int /*fishKind*/) {
    if (getWorkContent() == WorkContent::challenge_fishcontinuous && !isClear())
        _count = 0;
}

void MissionItemInfo::assessmentStage(ArcadeStageId stage) {
    using AppArcadeElement::isLumottoArcadeStage;
    const WorkContent content = getWorkContent();
    // This is a range test on the enum, so the transition contents must stay together between
    // these two.
    if (content < WorkContent::stage_transition || content > WorkContent::stage_transition_Join)
        return;
    const ArcadeStageId wanted = getOutline2ArcadeStageID();
    // The Lumotto stages stand in for one another: arriving on one of them counts for a mission
    // that names another.
    if (stage == wanted || (isLumottoArcadeStage(stage) && isLumottoArcadeStage(wanted)))
        addCount(1);
}

void MissionItemInfo::describe(Fields& fields) {
    fields("Level", Level);
    MissionInfoBase::describe(fields);
}

}  // namespace tide
