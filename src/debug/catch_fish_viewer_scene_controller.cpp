/*
 * Shows a fish from the fish table lying in a landing net, under a fixed camera that looks down on
 * it. The net's assets load beside the base class's own, and both must be ready before the panel
 * is made, because that step builds the net and keeps its anchor object. Each placement then reads
 * the current model index, fetches that fish's parameters through a small cache, and passes sizes,
 * motion and anchor to the shared net placement calculation. A missing net, view model or record
 * leads to a plainer display.
 */
#include "debug/catch_fish_viewer_scene_controller.h"

#include "data/tables/fish/fish_tables.h"
#include "engine/core/problems.h"
#include "fish/model/fish_animation_type.h"
#include "fish/model/fish_define.h"
#include "fish/units/catch_net_placement.h"
#include "fish_book/model/fish_mv_base.h"
#include "framework/media/render/fw_camera.h"
#include "framework/ui/fw_ui_base.h"

namespace tide {

TIDE_TYPE(CatchFishViewerSceneController);

namespace {
constexpr std::string_view NET_PANEL = "builtin/_res_/ui/debug/Pf_CatchFishViewerNet";
/// The play's camera over the water.
constexpr Vec3 CAMERA_PLACE{0, 10, 0};
constexpr Vec3 CAMERA_ANGLES{90, 0, 0};
constexpr float CAMERA_FAR = 1500;
constexpr float BARE_MODEL_SCALE = 40;
constexpr float NET_DISTANCE = 20;
}  // namespace

std::string_view CatchFishViewerSceneController::panelLabel() const {
    return "builtin/_res_/ui/debug/Pf_CatchFishViewer";
}

void CatchFishViewerSceneController::processPreLoad() {
    FishViewerSceneControllerBase::processPreLoad();
    _netPack.setup({{NET_PANEL}});
}

bool CatchFishViewerSceneController::processPreLoadWait() {
    // The net's pack must be done as well, since onPanelMade instantiates from it without checking
    // again.
    return FishViewerSceneControllerBase::processPreLoadWait() && _netPack.isDone();
}

void CatchFishViewerSceneController::onPanelMade(Ref<SceneObject> /*panel*/) {
    // The net is drawn with the fish, by the camera in front, as in a play.
    if (const Ref<FwUIBase> net = _netPack.instantiateUI<FwUIBase>(0, CanvasType::WorldFront)) {
        // Twenty units in front of the camera, facing it, as the play's anchors stand.
        if (_camera) {
            const Quat facing = _camera->getLocalRotation();
            net->setLocalRotation(facing);
            // The offset follows the camera's own forward axis. With the camera at height 10 and
            // looking straight down, 20 units ahead puts the net at height -10.
            net->setPosition(_camera->getLocalPosition() + NET_DISTANCE * (facing * AxisForward));
        }
        _netPosObj = net->object().find("Net/" + std::string(NET_OBJECT_NAME));
    }
    if (!_netPosObj)
        Problems::report("the catch viewer has no {}: its fish lie where the water's middle is", NET_OBJECT_NAME);
}

void CatchFishViewerSceneController::setUpCamera(FwCamera& camera) {
    camera.setCameraOrthographic(true);
    camera.setCameraPosition(CAMERA_PLACE);
    camera.setCameraRotationByEuler(CAMERA_ANGLES);
    camera.setCameraFar(CAMERA_FAR);
    camera.setCameraRenderPostProcessing(false);
    camera.setCameraRenderShadow(false);
}

void CatchFishViewerSceneController::writeDataTexts(bool hasData) {
    const int n = _modelIndex.getIndex();
    const DataRecordFish* fish = _modelLoader.getFishRecord(n);
    // With no record the two texts keep what they last showed.
    if (!fish)
        return;
    setText(static_cast<int>(TextList::Name), "名前 : " + fishNameText(n));
    setText(static_cast<int>(TextList::Label), hasData ? "Label : " + fish->label : std::string("Label : N/A"));
}

void CatchFishViewerSceneController::playAnime() {
    if (_mvModel && _modelLoader.isExistFishAnime(_modelIndex.getIndex()))
        _mvModel->play(FishAnimationType::Catch);
}

const FishParameter* CatchFishViewerSceneController::fishParameter(int n) {
    // A map's entries stay at their addresses when others are added, so a pointer handed out
    // earlier remains valid. A fish without a record is not stored and is looked up again on the
    // next call.
    if (const auto found = _fishParameters.find(n); found != _fishParameters.end())
        return &found->second;
    const DataRecordFish* fish = _modelLoader.getFishRecord(n);
    return fish ? &_fishParameters.emplace(n, FishParameter(*fish)).first->second : nullptr;
}

void CatchFishViewerSceneController::resetPlacement() {
    if (!_mvModel)
        return;
    SceneObject& body = *_mvModel->getSceneObject();
    const FishParameter* parameter = fishParameter(_modelIndex.getIndex());
    // Without the data for a placement the model is only unturned and enlarged by a fixed factor.
    // Its position is left alone.
    if (!_viewModel || !parameter) {
        body.setLocalRotation(NoRotation);
        body.setLocalScale(Vec3(BARE_MODEL_SCALE));
        return;
    }
    // As the hooked fish lies in the net once it is landed: by its class's size, its storage place, turn and size.
    _fishClassScale = _parameterTable.getFishClassModelScale(parameter->fishClassId);
    const float modelScale = _fishClassScale * _fishScale * FishDefine::FISH_MODEL_BASE_SCALE();
    // storageScale is a percentage: with a modelScale of 2, a value of 150 gives 3. A class row
    // multiplies this further, and a class without a row leaves it as it is.
    float catchScale = modelScale * static_cast<float>(parameter->storageScale) / 100;
    if (const DataRecordFishClass* row = DataTableFishClass::find(parameter->fishClassId))
        catchScale *= row->strage_scale;
    const DataRecordFishMotion* motion = _modelLoader.getMotionRecord(_modelIndex.getIndex());
    const CatchNetPlacement placement =
        calcCatchNetPlacement(parameter, modelScale, catchScale, motion && motion->catch_turn_up, Vec3(0),
                              _netPosObj ? _netPosObj.get() : nullptr);
    // Position and turn are set in world space, but the scale is local, so a scaled parent would
    // still enlarge or shrink the fish.
    body.setPosition(placement.position);
    body.setRotation(placement.rotation);
    body.setLocalScale(Vec3(placement.scale));
}

}  // namespace tide
