/*
 * Answers questions about one mission by joining its saved progress with its table rows. An
 * accessor looks the save up again at each call instead of holding a pointer into it. Without a
 * saved record, a long-running mission counts as being at level 0, while a daily one has a target
 * and reward of 0.
 */
#include "player_data/missions/mission_accessors.h"

#include "player_data/save_data.h"

namespace tide {

using namespace ArcadeMissionUtility;

// Takes a mission's id or that of one of its levels, as the level byte is stripped here.
ArcadeMissionAccessor::ArcadeMissionAccessor(ArcadeMissionId id) : _missionId(getMissionLevelID2MissionID(id)) {}

const MissionItemInfo* ArcadeMissionAccessor::missionInfo() const {
    auto* missions = AppSaveDataManager::GetArcadeMissionSaveData();
    return missions && _missionId != ArcadeMissionId::Invalid ? missions->getMissionItemInfo(_missionId) : nullptr;
}

// A level outside the range falls back to the current one: with 3 levels, 0 to 2 are used as
// given, while -1 or 3 gives nowLevel.
ArcadeMissionId ArcadeMissionAccessor::levelId(int level) const {
    return offsetId(_missionId, level >= 0 && level < LevelMax() ? level : nowLevel());
}

int ArcadeMissionAccessor::LevelMax() const {
    return getCountMaxArcadeMissionLevel(_missionId);
}

int ArcadeMissionAccessor::nowLevel() const {
    const MissionItemInfo* info = missionInfo();
    return info ? info->getLevel() : 0;
}

float ArcadeMissionAccessor::AchievementRate() const {
    const MissionItemInfo* info = missionInfo();
    const int target = getTargetValue();
    // A target of 0 is caught before the division. The clamp below holds the rate at 1 when the
    // count has passed the target, as 12 of 10 would give 1.2.
    if (!info || target == 0)
        return 0.0f;
    return std::clamp(static_cast<float>(info->Count()) / static_cast<float>(target), 0.0f, 1.0f);
}

int ArcadeMissionAccessor::getTargetValue() const {
    const auto* row = getArcadeMissionLevel(levelId(nowLevel()));
    return row ? row->param : 0;
}

std::string ArcadeMissionAccessor::getExplanation(int level) const {
    return isValidData() ? makeArcadeMissionWorkContextText(levelId(level)) : std::string();
}

int ArcadeMissionAccessor::getRewardMedal(int level) const {
    const auto* row = getArcadeMissionLevel(levelId(level));
    return row ? row->reward_medal : 0;
}

ArcadeDailyMissionAccessor::ArcadeDailyMissionAccessor(int index)
    : _dailyIndex(std::clamp(index, 0, ArcadeMissionSaveData::DailyMissionSaveCountMax)) {}

DailyItemInfo* ArcadeDailyMissionAccessor::DailyItemWork() const {
    auto* missions = AppSaveDataManager::GetArcadeMissionSaveData();
    return missions ? missions->getDailyItemInfoIndex(_dailyIndex) : nullptr;
}

ArcadeDailymissionId ArcadeDailyMissionAccessor::getDailyMissionID() const {
    const DailyItemInfo* daily = DailyItemWork();
    return daily ? ArcadeDailymissionId{daily->MissionLevelID()} : ArcadeDailymissionId::Invalid;
}

// The target comes from the row copied into the save, whereas getExplanation goes by the id to the
// table.
int ArcadeDailyMissionAccessor::getTargetValue() const {
    const DailyItemInfo* daily = DailyItemWork();
    return daily ? daily->getClearCount() : 0;
}

std::string ArcadeDailyMissionAccessor::getExplanation(int /*level*/) const {
    return makeArcadeDailymissionWorkContentText(getDailyMissionID());
}

int ArcadeDailyMissionAccessor::getRewardMedal(int /*level*/) const {
    const DailyItemInfo* daily = DailyItemWork();
    return daily ? daily->getRewardMedal() : 0;
}

std::vector<ArcadeMissionAccessor> ArcadeMissionUtility::getArcadeMissionAccessorArr(ArcadeMissionOutlineId outline) {
    const auto ids = getMissionArcadeOutline2ArcadeMissionIDArr(outline);
    // The vector's range constructor builds one accessor from each id and keeps their order.
    return {ids.begin(), ids.end()};
}

std::vector<ArcadeDailyMissionAccessor> ArcadeMissionUtility::getArcadeDailyMissionAccessorArr() {
    std::vector<ArcadeDailyMissionAccessor> accessors;
    // Both the daily table and the save must be there; otherwise the list is empty.
    if (isValidDailyData() && AppSaveDataManager::GetArcadeMissionSaveData()) {
        for (int index = 0; index < ArcadeMissionSaveData::DailyMissionSaveCountMax; ++index)
            accessors.emplace_back(index);
    }
    return accessors;
}

}  // namespace tide
