/*
 * Readies the save's managers for one chosen stage and then ends the current screen into its play.
 * The gold monster is drawn first, because both mission line-ups and the parameters of the play
 * take the same result; the message to the scene director goes last, when the records are set up.
 */
#include "home/select_stage/stage_play_start.h"

#include "framework/scene/fw_scene_director_message.h"
#include "messages/screens/director_params.h"
#include "player_data/ingame_result_data.h"
#include "player_data/missions/ingame_event_manager.h"
#include "player_data/missions/ingame_mission_manager.h"
#include "player_data/packs/mobile_com_save_data.h"
#include "player_data/rules/gold_monster.h"
#include "player_data/save/app_save_data_manager.h"

namespace tide {

void startStagePlay(ArcadeStageId stage, bool isFromDeveloperPages) {
    // The draw for the gold monster is made here, once for each play.
    const bool isGoldMonster = CalcGoldMonsterAppear(stage);
    // A manager that the save data does not give is passed over, and the play still starts.
    if (IngameMissionManager* missions = AppSaveDataManager::getIngameMissionManager()) {
        missions->settingMissionLineup(stage, isGoldMonster);
        missions->settingMonsterMissionLineup(stage, isGoldMonster);
        missions->setOpenMonsterMission(false);
    }
    if (IngameEventManager* events = AppSaveDataManager::getIngameEventManager())
        events->isEventStageCheck(stage);
    if (IngameResultData* record = AppSaveDataManager::getIngameResultData())
        record->Setup(stage);
    if (MobileComSaveData* player = AppSaveDataManager::GetMobileComSaveData()) {
        player->setPrevPlayStage(stage);
        player->setStageBadge(stage, false);
    }
    FwSceneDirectorMessage::sendMsg_setupEndSceneDirector(
        AppFishingArcadeSceneDirectorInitParamExp(stage, isGoldMonster, isFromDeveloperPages));
}

}  // namespace tide
