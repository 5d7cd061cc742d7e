/*
 * Builds the list of missions shown during a play and keeps its counts and states up to date.
 * createMissionProgressParamGroup turns the manager's missions into display entries, and the
 * constructor at once runs updateProgressStatus, which can be called again as the play goes on. An
 * entry and its mission are matched by position alone, so the entries must keep the order of the
 * manager's list.
 */
#include "player_data/missions/mission_progress_param.h"

#include "data/tables/play/ingame_mission_tables.h"
#include "data/text/data_table_text_manager.h"
#include "data/text/fish_class_text.h"
#include "data/text/labels/text_game_mobile.h"
#include "player_data/missions/ingame_event_manager.h"
#include "player_data/missions/ingame_mission_manager.h"
#include "player_data/save/app_save_data_manager.h"
#include "player_data/tutorial_manager.h"

namespace tide {
namespace {

constexpr int MonsterMissionLevel = 2;

/// A class's name of two words stays on one line of a mission: "Catch 1 / Gold Monster fish", never "Gold / Monster".
std::string keptWhole(std::string_view name) {
    // Swaps each space for a no-break space. Going byte by byte leaves longer UTF-8 characters
    // whole, since the space byte never occurs inside one. In UTF-8, "Gold Monster" grows from 12
    // bytes to 13.
    std::string whole;
    for (const char code : name)
        whole += code == ' ' ? std::string_view("\u00A0") : std::string_view(&code, 1);
    return whole;
}

std::string nameOf(const DataRecordIngameMission& row) {
    using enum TextGameMobile;
    switch (row.type) {
        case IngameMissionTypeId::FishNum: return localText(Mobile_Mission_FishNum, row.condition_num);
        case IngameMissionTypeId::FishClass:
            // The class name goes in before the number, and the localized text has to expect them
            // in that order.
            return localText(Mobile_Mission_FishClass, keptWhole(getFishClassText(row.condition_fish_class_id)),
                             row.condition_num);
        case IngameMissionTypeId::FishKind: return localText(Mobile_Mission_FishKind, row.condition_num);
        case IngameMissionTypeId::SuccessContinueNum:
            return localText(Mobile_Mission_FishSuccessContinueNum, row.condition_num);
        case IngameMissionTypeId::TotalWeight: return localText(Mobile_Mission_TotalWeight, row.condition_num);
        default: return "Not Found";
    }
}

IngameMissionManager::MissionList missionsOn(ArcadeStageId stageId) {
    // The list is held by value, so adding the monster mission below does not change the manager's
    // own list.
    const IngameMissionManager& manager = *AppSaveDataManager::getIngameMissionManager();
    auto missions = manager.getCopyIngameMissionList();
    const auto& monsterMissions = manager.getIngameMonsterMissionList();
    // The current list may already contain the monster mission, recognised by its level. Without
    // this test it would be shown twice.
    const bool hasJoined =
        std::ranges::any_of(missions, [](const auto& m) { return m->_table->level == MonsterMissionLevel; });
    // The monster mission goes to the end, so it falls due after the ordinary ones. The Otakara
    // stage does not get it added.
    if (stageId != ArcadeStageId::Otakara && manager.getIsOpenMonsterMission() && !hasJoined &&
        !monsterMissions.empty())
        missions.push_back(monsterMissions.front());
    return missions;
}

}  // namespace

std::shared_ptr<MissionProgressParamGroup> MissionProgressParamGroup::createMissionProgressParamGroup(
    ArcadeStageId stageId) {
    // Callers must be ready for null, which here means that the tutorial shows no missions.
    if (TutorialManager::checkInstance() && TutorialManager::Instance()->isTutorialMode())
        return nullptr;
    const IngameEventManager& events = *AppSaveDataManager::getIngameEventManager();
    std::vector<MissionProgressParam> params;
    for (const auto& mission : missionsOn(stageId)) {
        const DataRecordIngameMission& row = *mission->_table;
        // params.size() is read before the entry is added, so it is the entry's own position: 0
        // for the first and 1 for the second. The medals pass through the event manager, which
        // gets the stage as well as the row's value.
        params.emplace_back(nameOf(row), mission->_num, row.condition_num, params.size(),
                            events.getMissionRewardNum(stageId, row.get_medal), events.isNowEventStage(stageId));
    }
    return std::make_shared<MissionProgressParamGroup>(std::move(params));
}

MissionProgressParamGroup::MissionProgressParamGroup(std::vector<MissionProgressParam> progressParams)
    : _progressParams(std::move(progressParams)) {
    updateProgressStatus();
}

void MissionProgressParamGroup::updateProgressStatus() {
    using enum MissionProgressParam::Status;
    const auto& missions = AppSaveDataManager::getIngameMissionManager()->getCurrentIngameMissionList();
    // The two lists can differ in length, because the monster mission may have been added to the
    // entries alone. An entry without a partner in the manager's list keeps its count and status.
    for (size_t i = 0; i < std::min(missions.size(), _progressParams.size()); ++i) {
        MissionProgressParam& param = _progressParams[i];
        param.setAchieveCurrentCount(missions[i]->_num);
        // The previous entry has already received its new count in this pass, which is why the
        // loop must run from the front. With the first of three missions cleared and the others
        // open, the states become Achieved, InProgress and NotStart.
        const bool isDue = i == 0 || _progressParams[i - 1].isCleared();
        param.changeStatus(param.isCleared() ? Achieved : isDue ? InProgress : NotStart);
    }
}

const MissionProgressParam* MissionProgressParamGroup::getMissionProgressParam(int index) const {
    return index >= 0 && index < getMissionCount() ? &_progressParams[index] : nullptr;
}

// The result is also the position of the first open mission, and getNotClearedMission uses it as
// an index. For cleared, open, cleared it is 1. When all are cleared it equals the size, so the
// lookup gives null and isAllCleared is true.
int MissionProgressParamGroup::getClearedMissionCount() const {
    return static_cast<int>(std::ranges::find_if_not(_progressParams, &MissionProgressParam::isCleared) -
                            _progressParams.begin());
}

}  // namespace tide
