#pragma once

#include "framework/scene/fw_scene_director_message.h"
#include "home/home_ui_scene_controller.h"
#include "messages/screens/director_params.h"
#include "player_data/packs/arcade_com_save_data.h"
#include "player_data/packs/mobile_com_save_data.h"
#include "player_data/save/app_save_data_manager.h"
#include "player_data/tutorial_manager.h"

namespace tide {

/// Sends the game home as a save past the tutorial that has been home before: the lessons done, the save loaded, and
/// the news and today's login notice behind it. The caller waits for home to stand.
inline void goHomePastTheTutorial() {
    TutorialManager::Instance()->setTutorialStep(TutorialStep::Phase9_end);
    TutorialManager::Instance()->setTutorialMode(false);
    AppSaveDataManager::Instance()->SetIsLoadSuccess(true);
    AppSaveDataManager::GetMobileComSaveData()->setNewsWeight(HomeUiSceneController::NewsWeightSeen);
    AppSaveDataManager::GetArcadeComSaveData()->UpdatePreHomeLoginDayCounter();
    FwSceneDirectorMessage::sendMsg_setupEndSceneDirector(AppHomeSceneDirectorInitParam());
}

}  // namespace tide
