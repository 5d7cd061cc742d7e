/*
 * Runs the starting, title and developer menu screens, each as a director that loads its scenes by
 * name and picks up their controllers as they connect. The starting screen initialises its
 * controller on connection, starts it when the mask begins to lift, then polls it each update
 * until it reports its end and hands over to the title. The title loads two scenes and sorts their
 * controllers by type. The developer menu instead waits for a result message that says where to
 * go.
 */
#include "flow/directors/app_scene_directors.h"

#include "engine/render/camera.h"
#include "flow/startup/starting_scene_controller.h"
#include "flow/title/title_scene_controller.h"
#include "framework/media/render/fw_camera.h"
#include "framework/media/render/fw_camera_manager.h"
#include "menus/popups/common_ui_scene_controller.h"

namespace tide {

TIDE_TYPE(AppStartingSceneDirector);
TIDE_TYPE(AppTitleSceneDirector);
TIDE_TYPE(AppDeveloperMenuSceneDirector);

void AppStartingSceneDirector::processLoad() {
    AppSceneDirectorBase::processLoad();
    loadScene("BuildScn_Starting");
}

void AppStartingSceneDirector::callbackConnectedSceneController(Ref<FwSceneControllerBase> controller) {
    AppSceneDirectorBase::callbackConnectedSceneController(controller);
    // The cast gives null for a controller of another type, which is then left to the base class
    // alone.
    if (const Ref<StartingSceneController> starting = controller.as<StartingSceneController>()) {
        _startingSceneController = starting;
        starting->initSceneController();
    }
}

void AppStartingSceneDirector::callbackMaskOutStarted() {
    AppSceneDirectorBase::callbackMaskOutStarted();
    if (_startingSceneController)
        _startingSceneController->start();
}

void AppStartingSceneDirector::processUpdate() {
    AppSceneDirectorBase::processUpdate();
    // `_isStartingEnd` is tested first because the controller may go on reporting its end in later
    // updates, and the director must be ended once.
    if (_isStartingEnd || !_startingSceneController || !_startingSceneController->isStartingEnded())
        return;
    _isStartingEnd = true;
    endSceneDirector(AppTitleSceneDirectorInitParam(FwSysDef::SceneMask::StartingFade));
}

void AppTitleSceneDirector::processLoad() {
    AppSceneDirectorBase::processLoad();
    loadScenes({"BuildScn_Title", "BuildScn_CommonUI"});
}

// Tells the two scenes' controllers apart by type, so they may connect in either order.
void AppTitleSceneDirector::callbackConnectedSceneController(Ref<FwSceneControllerBase> controller) {
    AppSceneDirectorBase::callbackConnectedSceneController(controller);
    if (controller.as<TitleSceneController>()) {
        _titleSceneController = controller;
    } else if (const Ref<CommonUISceneController> common = controller.as<CommonUISceneController>()) {
        _commonUISceneController = controller;
        // The common UI is initialised here through its own type; the member holds it as the base
        // type.
        common->initSceneController(CommonUISceneController::HelpMode::Arcade);
    }
}

void AppDeveloperMenuSceneDirector::processAwake() {
    AppSceneDirectorBase::processAwake();
    listen(&AppDeveloperMenuSceneDirector::onResult);
}

void AppDeveloperMenuSceneDirector::processLoad() {
    AppSceneDirectorBase::processLoad();
    loadScene("BuildScn_DeveloperMenu");
}

void AppDeveloperMenuSceneDirector::callbackMaskOutStarted() {
    AppSceneDirectorBase::callbackMaskOutStarted();
    // The menu is drawn flat, over nothing.
    FwCameraManager& cameras = *FwCameraManager::Instance();
    if (const Ref<FwCamera> main = cameras.getFwCamera(CameraType::Main)) {
        main->setCameraRenderPostProcessing(false);
        main->setCameraRenderShadow(false);
        // With no clearing, the main camera leaves whatever is already in the target instead of
        // painting a background.
        main->getCamera()->clearFlags = CameraClearFlags::Nothing;
    }
    if (const Ref<FwCamera> front = cameras.getFwCamera(CameraType::Front))
        front->getCamera()->object().setActive(false);
}

// A ready-made parameter wins over a type. Without one, a type numbered 0 or above is wrapped in a
// plain parameter, while a negative number names no screen and the menu stays open.
void AppDeveloperMenuSceneDirector::onResult(FwDeveloperMenuResultMessage& message) {
    if (message.nextSceneDirectorInitParam)
        endSceneDirector(message.nextSceneDirectorInitParam);
    else if (message.nextSceneDirectorType.number() >= 0)
        endSceneDirector(FwSceneDirectorInitParam(message.nextSceneDirectorType));
}

}  // namespace tide
