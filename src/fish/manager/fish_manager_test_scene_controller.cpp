/*
 * Runs one fish manager on a fixed stage, driven by the scene's own lifecycle steps. The manager
 * is created on awake, but is asked to load only once the data tables and the two debug prefabs
 * are in. When its loading ends, initialising starts the normal fish time and turns on updates,
 * which poll for the return to the menu. Each use of the manager allows for its being null, so
 * these steps pass without it.
 */
#include "fish/manager/fish_manager_test_scene_controller.h"

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "fish/manager/fish_manager.h"
#include "framework/data/fw_data_table_loader.h"
#include "framework/media/render/fw_camera.h"
#include "framework/media/render/fw_camera_manager.h"
#include "framework/media/render/fw_light.h"
#include "framework/media/render/fw_light_manager.h"
#include "framework/system/fw_layer.h"
#include "framework/ui/fw_ui_base.h"

namespace tide {

TIDE_TYPE(FishManagerTestSceneController);

namespace {
/// The reef: the stage whose fish the scene shows.
constexpr ArcadeStageId TEST_STAGE = ArcadeStageId::Sango;
constexpr std::string_view SEA_FLOOR = "builtin/_res_/ui/debug/Pf_FishTestSeaFloor";
constexpr std::string_view HEADING = "builtin/_res_/ui/debug/Pf_FishTest";
/// As in a play: straight down on the water from this height.
constexpr Vec3 CAMERA_PLACE{0, 10, 0};
constexpr float LOOKING_DOWN = 90;
/// The sea floor stands this far in front of the camera, as the play's backdrop does.
constexpr float FLOOR_DISTANCE = 20;
}  // namespace

void FishManagerTestSceneController::processAwake() {
    FwSceneControllerBase::processAwake();
    _fishManager = addComponent<FishManager>();
}

void FishManagerTestSceneController::processPreLoad() {
    FwSceneControllerBase::processPreLoad();
    // The order here sets the indices that processLoad instantiates by: 0 is the sea floor, 1 the
    // heading.
    _pack.setup({{SEA_FLOOR}, {HEADING}});
}

bool FishManagerTestSceneController::processPreLoadWait() {
    const Ref<FwDataTableLoader> tables = FwDataTableLoader::Instance();
    // A missing table loader counts as ready. The base class is not asked until the tables are in,
    // nor the pack until the base class is done.
    return (!tables || tables->isLoadFinish()) && FwSceneControllerBase::processPreLoadWait() && _pack.isDone();
}

void FishManagerTestSceneController::processLoad() {
    FwSceneControllerBase::processLoad();
    setUpCamerasAndLight();
    if (const Ref<FwUIBase> floor = _pack.instantiateUI<FwUIBase>(0, CanvasType::WorldMain)) {
        // The same rotation as the camera's. Forward then points straight down, so the floor ends
        // up at a height of 10 - 20 = -10.
        const Quat facing = fromEuler(LOOKING_DOWN, 0, 0);
        floor->setLocalRotation(facing);
        floor->setPosition(CAMERA_PLACE + FLOOR_DISTANCE * (facing * AxisForward));
    }
    _pack.instantiateUI<FwUIBase>(1, CanvasType::Main);
    if (_fishManager)
        _fishManager->load(TEST_STAGE);
}

bool FishManagerTestSceneController::processLoadWait() {
    // Holds back processInitialize, which starts the fish time, until the manager has loaded its
    // fish.
    return FwSceneControllerBase::processLoadWait() && (!_fishManager || !_fishManager->isLoading());
}

void FishManagerTestSceneController::processInitialize() {
    FwSceneControllerBase::processInitialize();
    if (_fishManager)
        _fishManager->startNormalFishTime();
    setUpdateFlag(UpdateType::Update, true);
}

void FishManagerTestSceneController::processUpdate() {
    FwSceneControllerBase::processUpdate();
    _menuReturn.update();
}

void FishManagerTestSceneController::setUpCamerasAndLight() {
    // Both cameras get the same place and projection, so that what they draw lines up. One that is
    // not found is skipped.
    for (const CameraType type : {CameraType::Main, CameraType::Front}) {
        if (const Ref<FwCamera> camera = FwCameraManager::findCamera(type)) {
            camera->setCameraOrthographic(true);
            camera->setCameraPosition(CAMERA_PLACE);
            camera->setCameraRotationByEuler(LOOKING_DOWN, 0, 0);
            camera->setCameraFar(1000);
            camera->setCameraRenderPostProcessing(false);
            camera->setCameraRenderShadow(false);
        }
    }
    const Ref<FwLightManager> lights = FwLightManager::Instance();
    // A light already held is kept, so a second call makes no second one. The assignment inside
    // the condition also leaves early when creation gives nothing.
    if (_light || !lights || !(_light = lights->createLight("FishingLight")))
        return;
    _light->setLightType(LightType::Directional);
    _light->setLightShadowType(LightShadows::None);
    _light->setLightColor(Color(1, 1, 1, 1));
    _light->setLocalRotation(fromEuler(LOOKING_DOWN, 0, 0));
    _light->setCullingMask(FwLayer::getLayerMask(FwLayer::Layer::FwMain) |
                           FwLayer::getLayerMask(FwLayer::Layer::FwFront));
}

}  // namespace tide
