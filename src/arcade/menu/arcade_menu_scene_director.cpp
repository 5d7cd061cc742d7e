/*
 * Runs the arcade's menu screens: it loads a menu prefab, starts it, and leaves either when the
 * menu ends or when a machine is chosen to play. One class serves both the main menu and the
 * mission screen, and the init parameter's director type decides which is built. Loading goes in
 * steps: the pack is requested, instantiated once done, and started once its scripts are ready.
 * Both ways out share _isLeaving, so the director ends only once. Back key presses pass from the
 * input manager to ArcadeMenuInput, where the menus ask for them.
 */
#include "arcade/menu/arcade_menu_scene_director.h"

#include "arcade/extras/cards/card_album_menu_ui.h"
#include "arcade/menu/arcade_menu_input.h"
#include "arcade/menu/main/arcade_main_menu_ui.h"
#include "framework/input/fw_input_manager.h"
#include "framework/scene/fw_scene_director_def.h"
#include "messages/menus/arcade_menu_messages.h"
#include "messages/screens/director_params.h"
#include "player_data/packs/arcade_machine_stage_info.h"
#include "ui/ui_sd_def.h"

namespace tide {

namespace {

// Either prefab becomes _menu; processInitialize tells them apart by the type of their script.
constexpr std::string_view MainMenuLabel = "download/_res_/ui/arcade/menu/prefabs/Pf_ArcadeMainMenu";
constexpr std::string_view MissionLabel = "download/_res_/ui/arcade/menu/prefabs/Pf_ArcadeMissionScreen";
/// The mission menu alone brings its own backdrop; the main menu places it itself.
constexpr std::string_view BackgroundLabel = "download/_res_/ui/arcade/menu/prefabs/Pf_ArcadeMenuBackground";

}  // namespace

void ArcadeMenuSceneDirector::registerIn(FwSceneDirectorDef& directors) {
    directors.add<ArcadeMenuSceneDirector>(ArcadeMenuScreenType::ArcadeMenu);
    directors.add<ArcadeMenuSceneDirector>(ArcadeMenuScreenType::ArcadeMission);
}

// Without an init parameter the answer is false, so the main menu is built.
bool ArcadeMenuSceneDirector::isMissionScreen() const {
    const auto param = getInitParam();
    return param && param->getSceneDirectorType() == FwSceneDirectorType(ArcadeMenuScreenType::ArcadeMission);
}

void ArcadeMenuSceneDirector::processAwake() {
    FwSceneDirectorBase::processAwake();
    listen(&ArcadeMenuSceneDirector::callbackGameplayUIStateMessage);
    if (const Ref<FwInputManager> input = FwInputManager::Instance())
        input->setOnAndroidBackKeyPressedListener({this, &ArcadeMenuSceneDirector::onBackKey});
}

void ArcadeMenuSceneDirector::processPreLoad() {
    FwSceneDirectorBase::processPreLoad();
    // The order matters: processLoad takes the menu from index 0 and the backdrop from index 1.
    if (isMissionScreen())
        _pack.setup({{std::string(MissionLabel)}, {std::string(BackgroundLabel)}});
    else
        _pack.setup({{std::string(MainMenuLabel)}});
}

bool ArcadeMenuSceneDirector::processPreLoadWait() {
    return FwSceneDirectorBase::processPreLoadWait() && _pack.isDone();
}

void ArcadeMenuSceneDirector::processLoad() {
    FwSceneDirectorBase::processLoad();
    // The tutorial's scene shows the help pages that the menu and its sub-menus ask for.
    loadScenes({"BuildScn_Tutorial"});
    if (isMissionScreen())
        _background = _pack.instantiateUI<ArcadeBGUI>(1, CanvasType::Main);
    _menu = _pack.instantiateUI<FwUIBase>(0, CanvasType::Main);
}

// A reference that is null counts as ready. The main menu screen has no _background, so waiting
// for one would never end.
bool ArcadeMenuSceneDirector::processLoadWait() {
    return FwSceneDirectorBase::processLoadWait() && (!_menu || _menu->isScriptReady()) &&
           (!_background || _background->isScriptReady());
}

void ArcadeMenuSceneDirector::processInitialize() {
    FwSceneDirectorBase::processInitialize();
    setUpdateFlag(UpdateType::Update, true);
    const auto param = getInitParam<ArcadeMenuSceneDirectorInitParam>();
    if (_background)
        _background->startIn();
    // The main menu opens on the page asked for, or on GamePlay without a parameter. The mission
    // screen is a content page without a choice of its own.
    if (const auto main = _menu.as<ArcadeMainMenuUI>())
        main->startIn(param ? param->initMenuType : UIDef::ArcadeMenuType::GamePlay);
    else if (const auto content = _menu.as<ArcadeMainMenuContentUIBase>())
        content->startIn();
}

void ArcadeMenuSceneDirector::processUpdate() {
    // Runs before the early return, so a back press lasts for one frame even while the director is
    // leaving or has no menu.
    ArcadeMenuInput::startFrame();
    if (_isLeaving || !_menu)
        return;
    const auto main = _menu.as<ArcadeMainMenuUI>();
    const auto content = _menu.as<ArcadeMainMenuContentUIBase>();
    if ((main && main->isEnd()) || (content && content->isEnd())) {
        // Set before the director is ended, so later frames and a late machine choice are both
        // ignored.
        _isLeaving = true;
        endSceneDirector(AppDeveloperMenuSceneDirectorInitParam());
    }
}

// Only marks the press as pending; it reaches the menus after the next startFrame, whenever in the
// frame the key was heard.
void ArcadeMenuSceneDirector::onBackKey() {
    ArcadeMenuInput::pressBack();
}

// Reacts to the final decision alone and ignores the message's other states. A second decision is
// dropped once the director is leaving.
void ArcadeMenuSceneDirector::callbackGameplayUIStateMessage(AppArcadeGameplayUIStateMessage& message) {
    if (message.state != AppArcadeGameplayUIStateMessage::State::GameplayDecided || _isLeaving)
        return;
    // The decided machine's own stage is played, and the play comes back to the row of machines.
    const ArcadeMachineStageInfo* machine = UISDDef::sd_getArcadeStageInfoByIndex(message.machineIndex);
    // An index without machine info falls back to the Sango stage, so the play still has a stage
    // to start.
    const ArcadeStageId stage = machine ? machine->getStageID() : ArcadeStageId::Sango;
    AppFishingArcadeSceneDirectorInitParamExp play(stage);
    play.playerCount = message.playerCount;
    play.afterPlay = std::make_shared<ArcadeMenuSceneDirectorInitParam>(ArcadeMenuScreenType::ArcadeMenu,
                                                                        UIDef::ArcadeMenuType::DirectMachineSelect);
    _isLeaving = true;
    endSceneDirector(play);
}

}  // namespace tide
