/*
 * Sets up the scene of a play and decides when its stage manager may load, run and start. The
 * play's parameters open the stage manager's preload; loading then points the cameras and the
 * light down and holds its updates back. Once the stage manager reports ready, initialization
 * releases the movie, starts the stage and lifts the hold. A missing stage manager, camera or
 * light manager is passed over.
 */
#include "play/stage/fishing_arcade_scene_controller.h"

#include "engine/render/camera.h"
#include "framework/media/render/fw_camera.h"
#include "framework/media/render/fw_camera_manager.h"
#include "framework/media/render/fw_light.h"
#include "framework/media/render/fw_light_manager.h"
#include "framework/system/fw_layer.h"
#include "play/stage/bg_movie_manager.h"
#include "play/stage/stage_manager.h"

namespace tide {

TIDE_TYPE(FishingArcadeSceneController);

namespace {

/// The cameras look straight down on the water from this height.
constexpr Vec3 CameraPlace{0, 10, 0};
constexpr float LookingDown = 90;

void pointDown(FwCamera& camera, float far) {
    camera.setCameraOrthographic(true);
    camera.setCameraPosition(CameraPlace);
    camera.setCameraRotationByEuler(LookingDown, 0, 0);
    camera.setCameraFar(far);
}

}  // namespace

void FishingArcadeSceneController::describe(Fields& fields) {
    FwSceneControllerBase::describe(fields);
    fields("_stageManager", _stageManager);
}

// The flag opens StageManager::processPreLoadWait, which stays false without it. With a
// machineSaveDataIndex of 0 or more the stage manager may load too, but keeps the seats, stage and
// gold monster request it already has.
void FishingArcadeSceneController::initSceneStageInfo(const AppFishingArcadeSceneDirectorInitParam* param) {
    if (!param || !_stageManager)
        return;
    _stageManager->setPreLoadWaitFlag(true);
    if (param->machineSaveDataIndex < 0)
        _stageManager->environStageParam(param->playStation, param->playerCount, param->jumpStage,
                                         param->isGoldMonsterAppear);
}

void FishingArcadeSceneController::processAwake() {
    FwSceneControllerBase::processAwake();
    _bgMovieManager = addComponent<BgMovieManager>();
    // Handed over at awake, because the stage manager's preload also waits for this movie
    // manager's preload.
    if (_stageManager)
        _stageManager->setBgMovieManager(_bgMovieManager);
}

void FishingArcadeSceneController::processLoad() {
    FwSceneControllerBase::processLoad();
    setUpCameras();
    setUpLight();
    // While this is set, StageManager::processUpdate stops after its base step, so no state is
    // driven and no seat moves.
    if (_stageManager)
        _stageManager->setProcWaitFlag(true);
}

bool FishingArcadeSceneController::processLoadWait() {
    return FwSceneControllerBase::processLoadWait() && (!_stageManager || _stageManager->isScriptReady());
}

void FishingArcadeSceneController::processInitialize() {
    FwSceneControllerBase::processInitialize();
    setUpdateFlag(UpdateType::Update, true);
    if (_bgMovieManager)
        _bgMovieManager->setEndSceneLoaded();
    if (_stageManager) {
        // The stage is started before the hold is lifted, so the medal counts at the start are
        // noted before a seat can update.
        _stageManager->startStage();
        _stageManager->setProcWaitFlag(false);
    }
}

void FishingArcadeSceneController::processOnDestroy() {
    FwSceneControllerBase::processOnDestroy();
    // This camera was turned to the water in setUpCameras; it goes back to the origin, unrotated,
    // with a far plane of 1000 instead of 1500.
    if (const Ref<FwCamera> system = FwCameraManager::findCamera(CameraType::SystemUI)) {
        system->setCameraOrthographic(true);
        system->setCameraPosition(Vec3(0));
        system->setCameraRotation(Quat());
        system->setCameraFar(1000);
    }
}

void FishingArcadeSceneController::setUpCameras() {
    // The main camera doubles as the mark that the setup is done; if none is found, a later call
    // goes through all the cameras again.
    if (_camera)
        return;
    _camera = FwCameraManager::findCamera(CameraType::Main);
    if (_camera) {
        pointDown(*_camera, 1000);
        _camera->setCameraNear(0.2f);
        _camera->setCameraRenderPostProcessing(false);
        _camera->setCameraRenderShadow(false);
        // Without clearing, the main camera draws over what is already in the picture.
        _camera->setCameraClearFlags(CameraClearFlags::Nothing);
    }
    if (const Ref<FwCamera> front = FwCameraManager::findCamera(CameraType::Front)) {
        pointDown(*front, 1500);
        front->setCameraRenderPostProcessing(false);
        front->setCameraRenderShadow(false);
    }
    if (const Ref<FwCamera> system = FwCameraManager::findCamera(CameraType::SystemUI))
        pointDown(*system, 1500);
}

void FishingArcadeSceneController::setUpLight() {
    const Ref<FwLightManager> lights = FwLightManager::Instance();
    if (_stageLight || !lights)
        return;
    _stageLight = lights->createLight("FishingLight");
    if (!_stageLight)
        return;
    _stageLight->setLightType(LightType::Directional);
    _stageLight->setLightShadowType(LightShadows::None);
    _stageLight->setLightColor(Color(1, 1, 1, 1));
    _stageLight->setLocalRotation(fromEuler(LookingDown, 0, 0));
    // The mask joins two layers, so the light falls on objects of the main and the front layer
    // alone.
    _stageLight->setCullingMask(FwLayer::getLayerMask(FwLayer::Layer::FwMain) |
                                FwLayer::getLayerMask(FwLayer::Layer::FwFront));
}

}  // namespace tide
