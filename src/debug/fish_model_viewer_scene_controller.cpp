/*
 * Fills in what the shared viewer leaves open for the fish model viewer: the panel, the camera,
 * the texts and the way an animation is played. The base class calls these methods as it loads,
 * steps and places a fish, and they read its current indices and models. Texts are reached by
 * their place in TextList, so that enum and the list of names must stay in step.
 */
#include "debug/fish_model_viewer_scene_controller.h"

#include <fmt/format.h>

#include "data/tables/fish/fish_tables.h"
#include "fish/model/fish_animation_type.h"
#include "fish_book/model/fish_mv_base.h"
#include "framework/media/render/fw_camera.h"

namespace tide {

TIDE_TYPE(FishModelViewerSceneController);

namespace {
// The camera stands 35 along z and is turned half round about y.
constexpr Vec3 CAMERA_PLACE{0, 0, 35};
constexpr Vec3 CAMERA_ANGLES{0, 180, 0};
constexpr float CAMERA_FIELD_OF_VIEW = 40;
/// A fish without a box is shown at this size.
constexpr float BARE_MODEL_SCALE = 40;
}  // namespace

std::string_view FishModelViewerSceneController::panelLabel() const {
    return "builtin/_res_/ui/debug/Pf_FishModelViewer";
}

std::vector<std::string_view> FishModelViewerSceneController::textNames() const {
    // In the order of TextList, since setText uses the enum's value as the position in the array
    // built from these names. A new text has to go in the same place in both.
    return {"Title", "Pram", "Name", "Page", "Label", "Motion", "Shadow", "Anime", "Class"};
}

void FishModelViewerSceneController::setUpCamera(FwCamera& camera) {
    camera.setCameraOrthographic(false);
    camera.setCameraPosition(CAMERA_PLACE);
    camera.setCameraRotationByEuler(CAMERA_ANGLES);
    camera.setCameraFOV(CAMERA_FIELD_OF_VIEW);
    // The base calls this after it has gathered the texts, so the title can already be written.
    setText(TextList::Title, std::string(TITLE));
}

void FishModelViewerSceneController::writeDataTexts(bool hasData) {
    // Called with false as soon as a fish is chosen and with true once its model is made. In
    // between, the name and page are already right and the rest reads N/A.
    const int n = _modelIndex.getIndex();
    const DataRecordFish* fish = _modelLoader.getFishRecord(n);
    if (!fish)
        return;
    setText(TextList::Name, "名前 : " + fishNameText(n));
    // Both numbers count from 0: the third of 120 fish shows "2 : 119".
    setText(TextList::Page, fmt::format("{} : {}", n, _modelLoader.getFishCount() - 1));
    setText(TextList::Pram, "モデルデーター");
    if (!hasData) {
        setText(TextList::Label, "Label    : N/A");
        setText(TextList::Shadow, "ShadowId : N/A");
        setText(TextList::Motion, "MotionId : N/A");
        setText(TextList::Class, "ClassId  : N/A");
        setText(TextList::Anime, "再生中のアニメ N/A");
        return;
    }
    const DataRecordFishShadow* shadow = _modelLoader.getShadowRecord(n);
    const DataRecordFishMotion* motion = _modelLoader.getMotionRecord(n);
    setText(TextList::Label, "Label    : " + fish->label);
    setText(TextList::Shadow, "ShadowId : " + (shadow ? shadow->label : std::string("N/A")));
    setText(TextList::Motion, "MotionId : " + (motion ? motion->label : std::string("N/A")));
    // The animation's line is not written here; playAnime fills it in when a clip starts.
    setText(TextList::Class, "ClassId  : " + std::string(enumName(fish->class_id)));
}

void FishModelViewerSceneController::writeAnimeName() {
    const auto type = static_cast<FishAnimationType>(_animeIndex.getIndex());
    setText(TextList::Anime, "再生中のアニメ " + std::string(enumName(type)));
}

void FishModelViewerSceneController::onAnimeChanged() {
    writeAnimeName();
}

void FishModelViewerSceneController::playAnime() {
    if (!_mvModel || !_modelLoader.isExistFishAnime(_modelIndex.getIndex()))
        return;
    writeAnimeName();
    _mvModel->play(static_cast<FishAnimationType>(_animeIndex.getIndex()));
    // Marks the animation as the one playing, so that stateSelect does not see a pending change
    // and start it again.
    _nowAnimeIndex = _animeIndex.getIndex();
}

void FishModelViewerSceneController::resetPlacement() {
    if (!_modelBase)
        return;
    SceneObject& model = *_modelBase->getSceneObject();
    model.setLocalRotation(NoRotation);
    // _modelBase is the box when there is one, and the box is shown at its own size; a bare fish
    // is enlarged.
    model.setLocalScale(Vec3(_viewModel ? 1 : BARE_MODEL_SCALE));
}

}  // namespace tide
