/*
 * Turns saved mission records into the lists a mission menu shows, orders and pays.
 * createParamAllCategory builds a group for each outline number that has saved missions; a group
 * holds one ArcadeMissionParam per record, takes its name and stage from the outline table, and
 * sorts itself when constructed. The counts, levels and rewards are copies, so a change in a
 * record shows only once ArcadeMissionParam::setup reads it again, as nextLevel does. Paying can
 * change a mission's place, so the group's owner has to call sort afterwards.
 */
#include "arcade/menu/missions/arcade_mission_param.h"

#include <algorithm>

#include "data/tables/fish/fish_tables.h"
#include "player_data/rules/app_game_open_data.h"
#include "player_data/save_data.h"
#include "ui/fish_sprite_loader.h"
#include "ui/ui_def.h"
#include "ui/ui_sd_def.h"

namespace tide {

MissionParamBase::MissionParamBase(uint32_t missionId, std::string title, std::string explanation, int level,
                                   int maxLevel, int curAchievement, int maxAchievement, int reward, bool isReceived) {
    setup(missionId, std::move(title), std::move(explanation), level, maxLevel, curAchievement, maxAchievement, reward,
          isReceived);
}

// A mission without levels: level and last level are both 0.
MissionParamBase::MissionParamBase(uint32_t missionId, std::string title, std::string explanation, int curAchievement,
                                   int maxAchievement, int reward, bool isReceived)
    : MissionParamBase(missionId, std::move(title), std::move(explanation), 0, 0, curAchievement, maxAchievement,
                       reward, isReceived) {}

void MissionParamBase::setup(uint32_t missionId, std::string title, std::string explanation, int level, int maxLevel,
                             int curAchievement, int maxAchievement, int reward, bool isReceived) {
    _missionId = missionId;
    _missionTitle = std::move(title);
    _missionExplanation = std::move(explanation);
    _level = level;
    _maxLevel = maxLevel;
    _curAchievement = curAchievement;
    _maxAchievement = maxAchievement;
    _reward = reward;
    _isReceived = isReceived;
}

float MissionParamBase::getAchievementRate() const {
    // A target of 0 would divide by zero, so it answers 0. Otherwise 3 of 12 gives 0.25, and the
    // clamp holds a count past its target at 1.
    if (_maxAchievement == 0)
        return 0;
    return std::clamp(static_cast<float>(_curAchievement) / static_cast<float>(_maxAchievement), 0.f, 1.f);
}

ArcadeMissionParam::ArcadeMissionParam(uint32_t outlineId, MissionItemInfo* missionItemInfo) {
    setup(outlineId, missionItemInfo);
}

// Also serves as the refresh after a payment. A null record leaves the base fields as they were,
// and nextLevel then refuses the mission. The title is passed empty, so the explanation carries
// the words to show. The last level is an index: a record with 5 levels gives 4. The fish picture
// is not touched, so it outlives a refresh.
void ArcadeMissionParam::setup(uint32_t outlineId, MissionItemInfo* missionItemInfo) {
    _missionItemInfo = missionItemInfo;
    _missionOutlineId = outlineId;
    if (!missionItemInfo)
        return;
    // The mission row and its fish are each allowed to be absent: the category then falls back to
    // NoMissionId and the label to an empty string, which setupFishSprite skips.
    const DataRecordArcadeMission* mission = missionItemInfo->getMissionWork();
    const DataRecordFish* fish = mission ? DataTableFish::find(mission->fishID) : nullptr;
    _workCategoryId = mission ? rawId(mission->work_category) : NoMissionId;
    _fishLabel = fish ? fish->label : std::string();
    // The target is the save's own: a mission to complete a stage asks for every kind of it, not the level's count.
    MissionParamBase::setup(rawId(missionItemInfo->getMissionID()), {}, missionItemInfo->getExplanation(),
                            missionItemInfo->getLevel(), missionItemInfo->getLevelCountMax() - 1,
                            missionItemInfo->Count(), missionItemInfo->getTargetCount(),
                            missionItemInfo->getRewardMedal(), missionItemInfo->FinishReward());
}

bool ArcadeMissionParam::nextLevel() {
    if (!_missionItemInfo || !isCleard())
        return false;
    // The record is marked paid before it changes level, and the copy is read again last, so that
    // the menu's values match the record whether or not there was a next level.
    _missionItemInfo->setFinishReward(true);
    const bool isLevelUp = _missionItemInfo->changeLevel();
    setup(_missionOutlineId, _missionItemInfo);
    return isLevelUp;
}

int ArcadeMissionParamGroup::MissionComparer::Compare(const MissionParamBase& a, const MissionParamBase& b) const {
    // Paid missions go behind all unpaid ones. Past this test both have the same paid state, so
    // looking at a alone is enough below.
    if (a.isReceived() != b.isReceived())
        return a.isReceived() ? 1 : -1;
    if (!a.isReceived()) {
        if (a.isClaimable() && !b.isCleard())
            return -1;
        if (!a.isCleard() && b.isClaimable())
            return 1;
    }
    // Within a run the lower id comes first. With claimable 5, unfinished 2 and paid 1, the order
    // is 5, 2, 1. Equal ids answer 1 both ways, which sort reads as neither coming first.
    return a.getMissionId() < b.getMissionId() ? -1 : 1;
}

ArcadeMissionParamGroup::ArcadeMissionParamGroup(Params missionParams, std::string outlineName, uint32_t arcadeStageId,
                                                 bool isOpend)
    : _missionParams(std::move(missionParams)),
      _outlineName(std::move(outlineName)),
      _arcadeStageId(arcadeStageId),
      _isOpend(isOpend) {
    // The comparison dereferences the entries, so the list handed in must hold no null pointers.
    sort();
}

ArcadeMissionParamGroup::ArcadeMissionParamGroup(Params missionParams)
    : ArcadeMissionParamGroup(std::move(missionParams), {}, MissionParamBase::NoMissionId, false) {}

MissionParamBase* ArcadeMissionParamGroup::getMissionParam(int index) const {
    return index >= 0 && index < getMissionCount() ? _missionParams[index].get() : nullptr;
}

// An index out of range counts as cleared here and as received in isRewardReceived; a caller must
// ask both before paying.
bool ArcadeMissionParamGroup::isMissionCleard(int index) const {
    const MissionParamBase* param = getMissionParam(index);
    return !param || param->isCleard();
}

bool ArcadeMissionParamGroup::isRewardReceived(int index) const {
    const MissionParamBase* param = getMissionParam(index);
    return !param || param->isReceived();
}

// Looks for a reward still to be taken: a mission that is cleared and already paid does not count.
bool ArcadeMissionParamGroup::existsMissionCleared() const {
    return std::ranges::any_of(_missionParams, [](const auto& param) { return param->isClaimable(); });
}

// Only the owning pointers move, so a pointer to a mission stays valid across a sort, while an
// index may afterwards name another mission.
void ArcadeMissionParamGroup::sort() {
    std::ranges::stable_sort(_missionParams,
                             [](const auto& a, const auto& b) { return MissionComparer().Compare(*a, *b) < 0; });
}

void ArcadeMissionParamGroup::setupFishSprite(const FishSpriteLoader* loader) {
    if (!loader)
        return;
    for (const auto& param : _missionParams) {
        // The group stores the base type, and only ArcadeMissionParam names a fish; entries of
        // another type are passed over.
        auto* mission = dynamic_cast<ArcadeMissionParam*>(param.get());
        if (mission && !mission->getFishLabel().empty())
            mission->setFishSprite(loader->getSprite(mission->getFishLabel()));
    }
}

std::unique_ptr<ArcadeMissionParamGroup> ArcadeMissionParamGroup::createArcadeMissionParam(uint32_t outlineNumber) {
    return createArcadeMissionParam(ArcadeMissionOutlineId{outlineNumber});
}

std::unique_ptr<ArcadeMissionParamGroup> ArcadeMissionParamGroup::createArcadeMissionParam(
    ArcadeMissionOutlineId outline) {
    const std::vector<MissionItemInfo*> entries = UISDDef::sd_getMissionItemInfo(outline);
    if (entries.empty())
        return nullptr;
    Params params;
    for (MissionItemInfo* entry : entries)
        params.push_back(std::make_unique<ArcadeMissionParam>(rawId(outline), entry));
    const DataRecordArcadeMissionOutline* row = DataTableArcadeMissionOutline::find(outline);
    // An outline with no row is treated as having no stage, and is therefore open under an empty
    // name. One with a stage stays closed if the open data cannot be had.
    const ArcadeStageId stage = row ? row->arcad_stage_id : ArcadeStageId::Invalid;
    const AppGameOpenData* open = AppSaveDataManager::getAppGameOpenData();
    const bool isOpend = stage == ArcadeStageId::Invalid || (open && open->isStageOpen(stage));
    return std::make_unique<ArcadeMissionParamGroup>(
        std::move(params), row ? UIDef::getDataBaseText(row->name_text_id) : std::string(), rawId(stage), isOpend);
}

ArcadeMissionParamGroup::AllCategories ArcadeMissionParamGroup::createParamAllCategory() {
    AllCategories groups;
    // The place in the array is the outline number itself, so empty places must stay null and not
    // be closed up.
    for (int outline = 0; outline < OutlineCount; ++outline)
        groups[outline] = createArcadeMissionParam(static_cast<uint32_t>(outline));
    return groups;
}

bool ArcadeMissionParamGroup::existsMissionCleared(const AllCategories& groups) {
    return std::ranges::any_of(groups, [](const auto& group) { return group && group->existsMissionCleared(); });
}

}  // namespace tide
