#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace tide {

class FwModelBase;

/// The zoom and turn of the model shown in a fish slot: its limits, its scale, and what the pad's shoulder buttons
/// and left stick do to it in the viewer.
class ViewBoxModelController {
public:
    static constexpr float PadZoomStep = 0.01f;  ///< Per frame, not per second.
    static constexpr float PadTurnSpeed = 90;    ///< Degrees a second.
    static constexpr float DefaultScaleMax = 2;
    static constexpr float DefaultScaleMin = 0.5f;

    void setModel(Ref<FwModelBase> model) { _model = model; }
    Ref<FwModelBase> getModel() const { return _model; }

    void setModelScaleNum(float max, float min);
    float getScaleMax() const { return MODEL_SCALE_MAX; }
    float getScaleMin() const { return MODEL_SCALE_MIN; }

    /// Clamps the zoom to the limits, and scales the model by it.
    void setScale(float scale);
    /// Back to a zoom of 1 on a base of 1; the model itself is not touched.
    void resetScale();
    float getCurrentScale() const { return _currentScale; }
    /// The scale that a zoom of 1 gives: a bare fish is drawn far larger than one in its box.
    void setModelInitScale(Vec3 scale) { _modelInitScale = scale; }
    Vec3 getModelInitScale() const { return _modelInitScale; }

    /// One frame of the pad: L zooms in, R out, the left stick turns the model.
    void viewUpdate();

private:
    void applyScale();

    float MODEL_SCALE_MAX = DefaultScaleMax;
    float MODEL_SCALE_MIN = DefaultScaleMin;
    Ref<FwModelBase> _model;
    float _currentScale = 1;
    Vec3 _modelInitScale{1};
};

/// One frame of the shoulder buttons: each held button moves the zoom a step towards its limit, or onto it.
float padZoomStep(float scale, bool isZoomIn, bool isZoomOut, float max, float min);

}  // namespace tide
