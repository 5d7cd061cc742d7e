/*
 * Starts the game inside a running engine, then answers questions about it by reading the
 * framework's singletons and the save. The application root, the UI manager and the save packs are
 * checked for null, so the queries can be asked early and then give an empty, zero or false
 * answer, or "covered".
 */
#include "app/game.h"

#include <fmt/format.h>

#include "engine/platform/application.h"
#include "engine/scene/template.h"
#include "framework/app/fw_app_manager.h"
#include "framework/scene/fw_scene_loader.h"
#include "framework/script/fw_script_manager.h"
#include "framework/ui/fw_ui_manager.h"
#include "player_data/packs/game_com_save_data.h"
#include "player_data/packs/mobile_com_save_data.h"
#include "player_data/save/app_save_data_manager.h"

namespace tide {

void startGame() {
    const Ref<Template> entryScene = Assets::load<Template>("layouts/entry_point");
    if (!entryScene)
        return Application::fail("Its assets are missing. Start it with ./run, which bakes them.");
    World::get().loadScene(*entryScene->root(), World::LoadMode::Single);
}

bool startOnScreen(std::string_view name) {
    const Ref<FwAppManager> root = FwAppManager::Instance();
    if (!root)
        return false;
    const std::optional<FwSceneDirectorType> type = root->getSceneDirectorDef().findByName(name);
    if (!type)
        return false;
    root->setSceneDirectorTypeForGameStart(*type);
    return true;
}

// Compares the name alone and does not look it up, so an unknown name passes here and is refused
// by startOnScreen().
bool opensAlone(std::string_view name) {
    return name != "FishingArcade";
}

std::string currentScreen() {
    const Ref<FwAppManager> root = FwAppManager::Instance();
    if (!root || !root->isDirectorExist())
        return {};
    return std::string(root->getSceneDirectorDef().getName(root->getCurrentSceneDirectorType()));
}

bool isScreenCovered() {
    const Ref<FwAppManager> root = FwAppManager::Instance();
    const Ref<FwUIManager> ui = FwUIManager::Instance();
    // Anything short of a settled screen counts as covered: no root, no UI, a state other than
    // Update, or a mask that has not ended. During TransitionOut this is true even while
    // isScreenUncovering() is true as well.
    return !root || !ui || root->getAppState() != FwAppManager::AppState::Update || !ui->isEndMask();
}

bool isScreenUncovering() {
    const Ref<FwAppManager> root = FwAppManager::Instance();
    const Ref<FwUIManager> ui = FwUIManager::Instance();
    if (!root || !ui)
        return false;
    const FwAppManager::AppState state = root->getAppState();
    // The mask can lift before the change of screen is over, so both states count.
    return (state == FwAppManager::AppState::TransitionOut || state == FwAppManager::AppState::Update) &&
           ui->isMaskLifting();
}

int playerMedals() {
    const MobileComSaveData* player = AppSaveDataManager::GetMobileComSaveData();
    // Zero also stands for a save that is not there yet.
    return player ? player->getMedalNum() : 0;
}

bool isTutorialDone() {
    const GameComSaveData* progress = AppSaveDataManager::GetGameComSaveData();
    // The flag of this one phase stands for the whole tutorial.
    return progress && progress->isTutorialFlag(TutorialPhase::Phase9);
}

// Gathers three sources: scripts that are not ready, scenes that are not activated, and a change
// of screen under way. An empty list means that none of them is holding the game up.
std::vector<std::string> stillLoading() {
    std::vector<std::string> loading = FwScriptManager::Instance().describeLoadingScripts();
    if (const Ref<FwSceneLoader> loader = FwSceneLoader::Instance()) {
        for (const FwSceneLoadTask& task : loader->getTasks()) {
            if (task.getState() != FwSceneLoadTask::State::Activated)
                loading.push_back(fmt::format("scene {}: {}", task.getSceneName(), enumName(task.getState())));
        }
    }
    const Ref<FwAppManager> root = FwAppManager::Instance();
    // The state is reported only once the root itself is ready.
    if (root && root->isScriptReady() && root->getAppState() != FwAppManager::AppState::Update)
        loading.push_back(fmt::format("screen change: {}", enumName(root->getAppState())));
    return loading;
}

}  // namespace tide
