/*
 * Keeps a zoom factor and a base scale for one model and turns pad input into changes of its local
 * scale and rotation. Scaling multiplies the two, so the limits bound the zoom and not the final
 * size. The zoom is kept even while no model is set.
 */
#include "fish_book/model/view_box_model_controller.h"

#include <algorithm>

#include "framework/media/render/fw_model_base.h"
#include "framework/script/fw_game_time.h"
#include "ui/ui_input_def.h"

namespace tide {

// With a maximum of 2, a zoom of 1.995 steps to 2.005 and is set to 2 on the next frame. With both
// buttons held the steps run one after the other and cancel out between the limits.
float padZoomStep(float scale, bool isZoomIn, bool isZoomOut, float max, float min) {
    // A step may pass a limit for one frame; the next lands on it.
    if (isZoomIn)
        scale = scale < max ? scale + ViewBoxModelController::PadZoomStep : max;
    if (isZoomOut)
        scale = scale > min ? scale - ViewBoxModelController::PadZoomStep : min;
    return scale;
}

// The current zoom is not clamped again here; new limits take effect at the next setScale or zoom
// step.
void ViewBoxModelController::setModelScaleNum(float max, float min) {
    MODEL_SCALE_MAX = max;
    MODEL_SCALE_MIN = min;
}

void ViewBoxModelController::setScale(float scale) {
    // Below the least is the least; above the most, the most.
    _currentScale = scale < MODEL_SCALE_MIN ? MODEL_SCALE_MIN : std::min(scale, MODEL_SCALE_MAX);
    applyScale();
}

void ViewBoxModelController::resetScale() {
    _currentScale = 1;
    _modelInitScale = Vec3(1);
}

void ViewBoxModelController::applyScale() {
    if (_model)
        _model->getSceneObject()->setLocalScale(_modelInitScale * _currentScale);
}

void ViewBoxModelController::viewUpdate() {
    const bool isZoomIn = UIInputDef::isSelectL(true);
    const bool isZoomOut = UIInputDef::isSelectR(true);
    if (isZoomIn || isZoomOut) {
        _currentScale = padZoomStep(_currentScale, isZoomIn, isZoomOut, MODEL_SCALE_MAX, MODEL_SCALE_MIN);
        applyScale();
    }
    if (!_model)
        return;
    SceneObject& object = *_model->getSceneObject();
    // Scaled by frame time, so the turn is equally fast at any frame rate: 1.5 degrees in a frame
    // of 1/60 second.
    const float degrees = PadTurnSpeed * FwGameTime::getDeltaTime();
    if (UIInputDef::isSelectStickLUp(true) || UIInputDef::isSelectStickLDown(true)) {
        const float angle = UIInputDef::isSelectStickLDown(true) ? degrees : -degrees;
        // The new turn is multiplied on the left, so it goes about the parent's axis and up stays
        // up on screen however the model already faces.
        object.setLocalRotation(glm::angleAxis(glm::radians(angle), Vec3(1, 0, 0)) * object.getLocalRotation());
    }
    if (UIInputDef::isSelectStickLLeft(true) || UIInputDef::isSelectStickLRight(true)) {
        const float angle = UIInputDef::isSelectStickLLeft(true) ? degrees : -degrees;
        object.setLocalRotation(glm::angleAxis(glm::radians(angle), Vec3(0, 1, 0)) * object.getLocalRotation());
    }
}

}  // namespace tide
