/*
 * Tracks progress on the lasting missions and on a small set of daily ones as fish are caught. The
 * caller first names the stage with setAssessmentParam; each catch then goes to assessmentFish,
 * which marks the fish's kind, updates the missions of that stage and moves on the daily that is
 * running. The fish and stage of the last catch are remembered between calls, for missions that
 * depend on consecutive catches. Loading and saving both pass through a repair that leaves one
 * record per mission, and dailies are drawn again when the date changes or none are there.
 */
#include "player_data/packs/arcade_mission_save_data.h"

#include "framework/util/fw_date_timer.h"
#include "framework/util/fw_random.h"
#include "framework/util/fw_search.h"
#include "player_data/rules/app_arcade_element.h"

namespace tide {
namespace {

using namespace ArcadeMissionUtility;
using Outline = ArcadeMissionOutlineId;
using WorkContent = ArcadeMissionWorkContentId;

/// The set of one outline; one without words for what is no outline.
template <class Sets>
auto setOf(Sets& sets, Outline outline) {
    using Words = decltype(std::span(sets[0]));
    // The element type follows the constness of `sets`, so the same template serves the methods
    // that change flags and the const ones that read them.
    return toIndex(outline) < sets.size() ? Words(sets[toIndex(outline)]) : Words();
}

// Returns exactly `wanted` categories, none of them twice. With 5 categories and 3 wanted, three
// are picked from 0 to 4; with 2 and 3 wanted, the result is 0, 1, 2 in that order. The caller
// fills one slot for each entry and relies on this length.
std::vector<ArcadeMissionWorkCategoryId> drawCategories(int categoryCount, int wanted) {
    std::vector<ArcadeMissionWorkCategoryId> left;
    for (int category = 0; category < std::max(categoryCount, wanted); ++category)
        left.push_back(static_cast<ArcadeMissionWorkCategoryId>(category));
    if (categoryCount <= wanted)
        return left;

    std::vector<ArcadeMissionWorkCategoryId> drawn;
    while (std::ssize(drawn) < wanted) {
        // The modulus is the number of categories still left, and the erase below shrinks it, so
        // no category comes up again.
        const auto pick = left.begin() + FwRandom::random(1000) % std::ssize(left);
        drawn.push_back(*pick);
        left.erase(pick);
    }
    return drawn;
}

}  // namespace

ArcadeMissionSaveData::ArcadeMissionSaveData() {
    OnDeserialization();
    reCreateDaily();
}

void ArcadeMissionSaveData::OnDeserialization() {
    checkMissionItemInfoArr();
    for (auto* sets : {&_FishKindBitFlagMission, &_FishKindBitFlagMissionComp}) {
        for (FlagWords& set : *sets)
            changeArraySummer(set, _FishUintNumMax);
    }
    changeArraySummer(_FishKindBitFlag, _FishUintNumMax);
    // Only a missing time is stamped. Overwriting a stored one would make checkDailyTime take old
    // dailies for today's.
    if (_DailyTime.isMissing())
        _DailyTime.updateData();
}

void ArcadeMissionSaveData::SavePreProcess() {
    checkMissionItemInfoArr();
    drawDailyIfMissing();
}

/// Leaves one record for each mission, in the order of their ids.
void ArcadeMissionSaveData::checkMissionItemInfoArr() {
    // Built in a separate list because the lookups below still search the stored records. A stored
    // record whose id is not among the mission ids is left behind.
    std::vector<MissionItemInfo> records(MissionSaveCountMax);
    for (int index = 0; index < MissionSaveCountMax; ++index) {
        const ArcadeMissionId id = getMissionIndex2ArcadeMission(index);
        if (const MissionItemInfo* stored = getMissionItemInfo(id))
            records[index] = *stored;
        else
            records[index].changeID(rawId(id));
    }
    // Copied into place, so that a screen's pointers to the records outlast a save.
    _MissionItemInfoArr.resize(records.size());
    std::ranges::copy(records, _MissionItemInfoArr.begin());
}

void ArcadeMissionSaveData::assessmentFish(ArcadeAssessmentInfo info) {
    if (!isValidMissionData() || !isValidDailyData())
        return;
    // The last fish counts only on the stage where it was caught. After a move to another stage,
    // the first catch is assessed with Invalid as the old fish.
    if (_stageOldID != _stageID && _stageOldID != ArcadeStageId::Invalid)
        setOldFishInfo(ArcadeStageId::Invalid, FishId::Invalid);
    // `info` was passed by value, so the caller's copy keeps its own old fish.
    info.setOldFishID(_fishOldID);

    // Marked before the missions are assessed, so that countFishKindMission already includes this
    // fish.
    supplyFishKindFlagMissionPack(info.FishID());
    assessMissions(info);
    if (!_DailyItemInfoArr.empty()) {
        assessDaily(info);
        setOldFishInfo(_stageID, info.FishID());
    }
}

void ArcadeMissionSaveData::assessMissions(const ArcadeAssessmentInfo& info) {
    // A Lumotto stage is a variant of a normal one, and its fish count for that stage too.
    const Outline variedOutline = getArcadeStageID2ArcadeMissionOutlineLumottoBaseID(_stageID);
    for (MissionItemInfo& mission : _MissionItemInfoArr) {
        // Records without mission work have nothing to assess.
        if (!mission.getMissionWork())
            continue;
        const Outline outline = mission.getOutlineNumber();
        const bool isOfThisStage = outline == Outline::ALL || outline == _stageOutline;
        if (!isOfThisStage)
            mission.assessmentClearFish(info, 0);
        // On a Lumotto stage, a mission of the base stage first goes through assessmentClearFish
        // and then still gets the fish, but only if it counts a given fish. Its missions with
        // other work get the first call alone.
        if (isOfThisStage || (outline == variedOutline && mission.getWorkContent() == WorkContent::fishID_count))
            mission.assessmentFish(info, 0);
    }
}

void ArcadeMissionSaveData::assessDaily(const ArcadeAssessmentInfo& info) {
    // Set before countFishKind is read below, so a new kind counts for the catch that brought it.
    supplyFishKindFlag(info.FishID(), true);
    // Dailies run one at a time, in slot order. With the first cleared and two open, only the
    // second gets this fish; if that clears it, the third starts with the next catch.
    const auto running =
        std::ranges::find_if(_DailyItemInfoArr, [](const auto& daily) { return daily && !daily->isClear(); });
    if (running == _DailyItemInfoArr.end())
        return;

    DailyItemInfo& daily = **running;
    const int countBefore = daily.Count();
    daily.assessmentFish(info, countFishKind());
    if (daily.Count() != countBefore)
        _dailyDirtyFlag = true;
    // The kinds gathered for this daily must not count towards the one that follows it.
    if (daily.isClear())
        clearArrBitUintFlag(_FishKindBitFlag);
}

void ArcadeMissionSaveData::setAssessmentParam(ArcadeStageId stageId, bool checkStageCount) {
    // Both fields are read by assessmentFish, so this has to run before the first catch on a
    // stage. They are set ahead of checkChangeStage, which passes the new stage on to the
    // missions.
    _stageID = stageId;
    _stageOutline = getArcadeStageID2ArcadeMissionOutlineID(stageId);
    if (checkStageCount)
        checkChangeStage();
}

void ArcadeMissionSaveData::checkChangeStage() {
    for (MissionItemInfo& mission : _MissionItemInfoArr)
        mission.assessmentStage(_stageID);
}

void ArcadeMissionSaveData::setOldFishInfo(ArcadeStageId stageId, FishId fishId) {
    _stageOldID = stageId;
    _fishOldID = fishId;
}

void ArcadeMissionSaveData::checkOldFishData(ArcadeStageId stageId) {
    for (const MissionItemInfo* mission : getMissionCategory(getArcadeStageID2ArcadeMissionOutlineID(stageId))) {
        // Takes up a run of consecutive catches again by making the mission's own fish the last
        // one caught. A mission is passed over only when it is cleared and its count is 0; the
        // first that qualifies wins, and without one the remembered fish stays as it was.
        if (mission->getWorkContent() == WorkContent::challenge_fishcontinuous &&
            (!mission->isClear() || mission->Count() > 0)) {
            setOldFishInfo(stageId, mission->getFishID());
            return;
        }
    }
}

MissionItemInfo* ArcadeMissionSaveData::getMissionItemInfo(ArcadeMissionId missionId) {
    return findBy(_MissionItemInfoArr, &MissionItemInfo::getMissionID, missionId);
}

std::vector<MissionItemInfo*> ArcadeMissionSaveData::getMissionCategory(Outline outline) {
    std::vector<MissionItemInfo*> missions;
    for (MissionItemInfo& mission : _MissionItemInfoArr) {
        // Without the validity test, asking for an invalid outline would match records that have
        // none. The pointers lead into `_MissionItemInfoArr` and last until it is reallocated.
        if (isValidId(outline) && mission.getOutlineNumber() == outline)
            missions.push_back(&mission);
    }
    return missions;
}

int ArcadeMissionSaveData::countClearMissionItemInfo() const {
    return static_cast<int>(std::ranges::count_if(
        _MissionItemInfoArr, [](const MissionItemInfo& mission) { return mission.isValid() && mission.isClear(); }));
}

void ArcadeMissionSaveData::checkDailyTime() {
    // Compares calendar dates, not elapsed time: dailies drawn at 23:59 are replaced at 00:01. A
    // clock set back to an earlier date also causes a new draw.
    if (!isValidDaily() || _DailyTime.getDateTime().date() != FwDateTimer::Now().date())
        reCreateDaily();
}

void ArcadeMissionSaveData::reCreateDaily() {
    if (!isValidDailyData())
        return;
    // The present ids are gathered before the slots are wiped, and are handed to getCategoryRandom
    // along with each newly drawn one.
    std::vector<ArcadeDailymissionId> taken;
    for (const auto& daily : _DailyItemInfoArr) {
        if (daily)
            taken.push_back(ArcadeDailymissionId{daily->MissionLevelID()});
    }

    // Ends any pointer from getDailyItemInfoIndex. When there are no categories, the slots stay
    // empty and the time is left unstamped.
    _DailyItemInfoArr.assign(DailyMissionSaveCountMax, std::nullopt);
    const int categoryCount = getArcadeDailyCategoryCount();
    if (categoryCount == 0)
        return;

    auto slot = _DailyItemInfoArr.begin();
    for (const auto category : drawCategories(categoryCount, DailyMissionSaveCountMax)) {
        taken.push_back(getCategoryRandom(category, taken));
        (slot++)->emplace().changeID(rawId(taken.back()));
    }
    _DailyTime.updateData();
}

void ArcadeMissionSaveData::drawDailyIfMissing() {
    // Looking at the first slot is enough, since reCreateDaily fills the slots from the front.
    if (_DailyItemInfoArr.empty() || !_DailyItemInfoArr.front())
        reCreateDaily();
}

DailyItemInfo* ArcadeMissionSaveData::getDailyItemInfoIndex(int index) {
    // Reading may draw new dailies, so this is not a plain getter. An index of -1 becomes a huge
    // size_t below and gives null.
    drawDailyIfMissing();
    const bool exists = static_cast<size_t>(index) < _DailyItemInfoArr.size() && _DailyItemInfoArr[index];
    return exists ? &*_DailyItemInfoArr[index] : nullptr;
}

bool ArcadeMissionSaveData::isDailyDirtyFlag(bool clearFlag) {
    // With `clearFlag` the flag is read and reset in one step: after a change, the first such call
    // returns true and the next false.
    return clearFlag ? std::exchange(_dailyDirtyFlag, false) : _dailyDirtyFlag;
}

void ArcadeMissionSaveData::supplyFishKindFlagMissionPack(FishId id) {
    std::vector<Outline> outlines = getFishID2ArrIdxTbl(id);
    // Every fish also counts for the missions that span all stages, even if it belongs to no stage
    // with an outline.
    outlines.push_back(Outline::ALL);
    for (const Outline outline : outlines) {
        supplyFishKindFlagMission(id, outline, true);
        // The two groups get the same marks here but are cleared separately, so one can start
        // afresh while the other goes on collecting.
        supplyFishKindFlagMissionComp(id, outline, true);
    }
}

void ArcadeMissionSaveData::supplyFishKindFlagMission(FishId id, Outline outline, bool flag) {
    changeFishFlag(setOf(_FishKindBitFlagMission, outline), id, flag);
}

void ArcadeMissionSaveData::supplyFishKindFlagMissionComp(FishId id, Outline outline, bool flag) {
    changeFishFlag(setOf(_FishKindBitFlagMissionComp, outline), id, flag);
}

bool ArcadeMissionSaveData::isOwnerFishKindMission(FishId id, Outline outline) const {
    return isFishFlag(setOf(_FishKindBitFlagMission, outline), id);
}

bool ArcadeMissionSaveData::isOwnerFishKindMissionComp(FishId id, Outline outline) const {
    return isFishFlag(setOf(_FishKindBitFlagMissionComp, outline), id);
}

int ArcadeMissionSaveData::countFishKindMission(Outline outline) const {
    // Counts kinds, not catches: landing the same fish twice sets the same flag again and adds
    // nothing.
    return countArrBitUintFlag(setOf(_FishKindBitFlagMission, outline));
}

int ArcadeMissionSaveData::countFishKindMissionComp(Outline outline) const {
    return countArrBitUintFlag(setOf(_FishKindBitFlagMissionComp, outline));
}

void ArcadeMissionSaveData::clearFishKindFlagMission(Outline outline) {
    clearArrBitUintFlag(setOf(_FishKindBitFlagMission, outline));
}

void ArcadeMissionSaveData::clearFishKindFlagMissionComp(Outline outline) {
    clearArrBitUintFlag(setOf(_FishKindBitFlagMissionComp, outline));
}

std::vector<Outline> ArcadeMissionSaveData::getFishID2ArrIdxTbl(FishId id) {
    std::vector<Outline> outlines;
    for (const ArcadeStageId stage : AppArcadeElement::getFishID2MemberArcadeStageIDArr(id)) {
        // Stages without an outline are skipped. Two stages may lead to the same outline; the
        // repeat does no harm, as setting a flag twice changes nothing.
        if (const Outline outline = getArcadeStageID2ArcadeMissionOutlineID(stage); outline != Outline::Invalid)
            outlines.push_back(outline);
    }
    return outlines;
}

void ArcadeMissionSaveData::describe(Fields& fields) {
    // The current stage, its outline and the last fish are not among these fields, so
    // setAssessmentParam and checkOldFishData have to supply them after a load. The dirty flag is,
    // so an unread change outlasts a restart.
    fields("_MissionItemInfoArr", _MissionItemInfoArr)("_DailyTime", _DailyTime);
    fields("_DailyItemInfoArr", _DailyItemInfoArr)("_FishKindBitFlag", _FishKindBitFlag);
    fields("_FishKindBitFlagMission", _FishKindBitFlagMission);
    fields("_FishKindBitFlagMissionComp", _FishKindBitFlagMissionComp)("_dailyDirtyFlag", _dailyDirtyFlag);
}

}  // namespace tide
