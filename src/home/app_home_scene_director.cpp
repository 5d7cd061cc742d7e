/*
 * Runs the home scene: the director loads the scenes, keeps the controllers it needs as they
 * connect, and leaves for the arcade once a play is decided. The scene controller drives a small
 * state machine, which holds home back during the first tutorial and then moves to `StayHome`. The
 * two meet when the director is told of a connected controller; the decision to play reaches the
 * director as a message.
 */
#include "home/app_home_scene_director.h"

#include "engine/render/camera.h"
#include "framework/media/render/fw_camera.h"
#include "framework/media/render/fw_camera_manager.h"
#include "framework/scene/fw_scene_director_message.h"
#include "home/home_ui_scene_controller.h"
#include "menus/popups/common_ui_scene_controller.h"
#include "messages/home/select_stage_messages.h"
#include "messages/menus/arcade_menu_messages.h"
#include "messages/screens/director_params.h"
#include "player_data/ingame_result_data.h"
#include "player_data/missions/ingame_event_manager.h"
#include "player_data/missions/ingame_mission_manager.h"
#include "player_data/packs/arcade_machine_stage_info.h"
#include "player_data/packs/mobile_com_save_data.h"
#include "player_data/rules/gold_monster.h"
#include "player_data/save/app_save_data_manager.h"
#include "player_data/tutorial_manager.h"
#include "ui/ui_sd_def.h"

namespace tide {

TIDE_TYPE(HomeSceneController);
TIDE_TYPE(AppHomeSceneDirector);

// The base scene.

void HomeSceneController::processAwake() {
    FwSceneControllerBase::processAwake();
    // Registered on awake, because `processInitialize` already switches to this state.
    _stateCtrl.registerState(State::WaitTutorial, {this, &HomeSceneController::stateWaitTutorial});
}

void HomeSceneController::processInitialize() {
    FwSceneControllerBase::processInitialize();
    _stateCtrl.changeState(State::WaitTutorial);
}

void HomeSceneController::processUpdate() {
    FwSceneControllerBase::processUpdate();
    _stateCtrl.update();
}

void HomeSceneController::stateWaitTutorial(int step) {
    if (step == 0) {
        // The first tutorial's plays come before home.
        const Ref<TutorialManager> tutorial = TutorialManager::Instance();
        // Returning without a step change repeats this check at the next update. `Phase1` up to,
        // but not including, `Phase6` waits; without a tutorial manager there is nothing to wait
        // for.
        if (tutorial && tutorial->isFirstTutorial() && tutorial->getTutorialPhase() >= TutorialPhase::Phase1 &&
            tutorial->getTutorialPhase() < TutorialPhase::Phase6)
            return;
        _stateCtrl.nextStep();
    } else if (step == 1) {
        // This step does no work of its own and only passes on to the one that changes state.
        _stateCtrl.nextStep();
    } else {
        _stateCtrl.changeState(State::StayHome);
    }
}

// The director.

void AppHomeSceneDirector::processAwake() {
    AppSceneDirectorBase::processAwake();
    // The decision to play arrives through this subscription, so without it the director would not
    // react to the chosen stage.
    listen(&AppHomeSceneDirector::callbackGameplayUIStateMessage);
}

void AppHomeSceneDirector::processLoad() {
    AppSceneDirectorBase::processLoad();
    // The tutorial's scene shows the helps, which home asks for too: its lesson, the book and the stamp card.
    loadScenes({"BuildScn_Tutorial", "BuildScn_Home", "BuildScn_HomeUi", "BuildScn_SelectStage", "BuildScn_CommonUI"});
}

// The casts are tried in turn and the first match decides. Three kinds of controller are kept in
// members; the common UI is only set to its arcade helps on the spot, and other kinds are left to
// the base class.
void AppHomeSceneDirector::callbackConnectedSceneController(Ref<FwSceneControllerBase> controller) {
    AppSceneDirectorBase::callbackConnectedSceneController(controller);
    if (const Ref<HomeSceneController> home = controller.as<HomeSceneController>())
        _homeSceneController = home;
    else if (const Ref<HomeUiSceneController> ui = controller.as<HomeUiSceneController>())
        _homeUiSceneController = ui;
    else if (const Ref<SelectStageSceneController> select = controller.as<SelectStageSceneController>())
        _selectStageSceneController = select;
    else if (const Ref<CommonUISceneController> common = controller.as<CommonUISceneController>())
        common->initSceneController(CommonUISceneController::HelpMode::Arcade);
}

void AppHomeSceneDirector::release() {
    AppSceneDirectorBase::release();
    // The UI controller is set only once its scene has connected, so a release before that must
    // skip it.
    if (_homeUiSceneController)
        _homeUiSceneController->release();
}

void AppHomeSceneDirector::callbackGameplayUIStateMessage(AppArcadeGameplayUIStateMessage& message) {
    // Other states of the gameplay UI do not end this scene.
    if (message.state != AppArcadeGameplayUIStateMessage::State::GameplayDecided)
        return;
    // A negative machine index means that no machine was chosen, and the stage then comes from
    // `stageIdx`. With index 0 or above, `stageIdx` is not read.
    if (message.machineIndex >= 0) {
        // The machine's own stage is played; the reef would stand in for every machine otherwise.
        const ArcadeMachineStageInfo* machine = UISDDef::sd_getArcadeStageInfoByIndex(message.machineIndex);
        // The look-up may find no machine for the index; `Sango` is the stage played then.
        AppFishingArcadeSceneDirectorInitParamExp play(machine ? machine->getStageID() : ArcadeStageId::Sango);
        play.playerCount = message.playerCount;
        endSceneDirector(play);
    } else
        endSceneDirector(
            AppFishingArcadeSceneDirectorInitParamExp(AppDef::changeStageIdx2ArcadeStageID(message.stageIdx)));
}

}  // namespace tide
