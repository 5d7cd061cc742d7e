#pragma once

#include <set>

#include "data/tables/play/ingame_mission_tables.h"
#include "player_data/missions/ingame_event_manager.h"
#include "player_data/missions/ingame_mission_manager.h"
#include "player_data/save/app_save_data_manager.h"

namespace tide {

/// The medals that the play's missions have paid out.
inline int missionRewards(ArcadeStageId stage) {
    const IngameMissionManager& missions = *AppSaveDataManager::getIngameMissionManager();
    const IngameEventManager& events = *AppSaveDataManager::getIngameEventManager();
    int paid = 0;
    // The monster's mission joins the stage's list once the monster is out: it pays once.
    std::set<const void*> seen;
    for (const auto* list : {&missions.getIngameMissionList(), &missions.getIngameMonsterMissionList()}) {
        for (const auto& mission : *list) {
            if (mission->_isGetReward && seen.insert(mission.get()).second)
                paid += static_cast<int>(events.getMissionRewardNum(stage, mission->_table->get_medal));
        }
    }
    return paid;
}

}  // namespace tide
