#pragma once

#include "engine/render/camera.h"
#include "framework/media/render/fw_camera_parameter.h"
#include "framework/script/fw_script_base.h"
#include "framework/util/fw_timer.h"

namespace tide {

class AnimationClip;
class FwPlayableAnimator;
class RectTransform;

/// One of the five cameras that last for the whole run: its pose and projection, shaking, facing and flights.
class FwCamera final : public FwScriptBase {
public:
    static constexpr float DefaultNear = 0.2f;
    static constexpr float DefaultFar = 1000;
    static constexpr Color DefaultBgColor = Color::rgb(0x314D79);

    Ref<Camera> getCamera() const { return _camera; }

    // The pose, in the world or local. A shake plays around the position last set here.
    void setCameraPosition(Vec3 position, bool isWorld = false);
    void setCameraPosition(float x, float y, float z, bool isWorld = false) { setCameraPosition({x, y, z}, isWorld); }
    Vec3 getCameraPosition(bool isWorld = false) const { return isWorld ? getPosition() : getLocalPosition(); }
    void setCameraRotation(Quat rotation, bool isWorld = false);
    void setCameraRotationByEuler(Vec3 euler, bool isWorld = false) { setCameraRotation(fromEuler(euler), isWorld); }
    void setCameraRotationByEuler(float x, float y, float z, bool isWorld = false) {
        setCameraRotation(fromEuler(x, y, z), isWorld);
    }
    Quat getCameraRotation(bool isWorld = false) const { return isWorld ? getRotation() : getLocalRotation(); }

    // The projection and the picture.
    void setCameraOrthographic(bool isOrthographic) { _camera->orthographic = isOrthographic; }
    bool isCameraOrthographic() const { return _camera->orthographic; }
    void setCameraOrthographicSize(float size) { _camera->orthographicSize = size; }
    float getCameraOrthographicSize() const { return _camera->orthographicSize; }
    void setCameraFOV(float degrees) { _camera->fieldOfView = degrees; }
    float getCameraFOV() const { return _camera->fieldOfView; }
    /// Below this aspect the view keeps the width that it has there, and sees more height (Camera); 0, as every
    /// screen starts, keeps the field of view as it is.
    void setCameraFitWidthBelowAspect(float aspect) { _camera->fitWidthBelowAspect = aspect; }
    void setCameraNear(float distance) { _camera->nearClipPlane = distance; }
    float getCameraNear() const { return _camera->nearClipPlane; }
    void setCameraFar(float distance) { _camera->farClipPlane = distance; }
    float getCameraFar() const { return _camera->farClipPlane; }
    void setCameraCullingMask(int32_t layerMask) { _camera->cullingMask = layerMask; }
    int32_t getCameraCullingMask() const { return _camera->cullingMask; }
    void setCameraViewport(const Rect& viewport) { _camera->viewport = viewport; }
    Rect getCameraViewport() const { return _camera->viewport; }
    void setBackGroundColor(const Color& color) { _camera->backgroundColor = color; }
    Color getBackGrountColor() const { return _camera->backgroundColor; }
    void setCameraRenderTexture(Ref<Texture> texture) { _camera->targetTexture = texture; }
    Ref<Texture> getCameraRenderTexture() const { return _camera->targetTexture; }
    /// Ignored by an overlay camera.
    void setCameraClearFlags(CameraClearFlags flags);
    void setCameraRenderShadow(bool isOn) { _camera->renderShadows = isOn; }
    void setCameraRenderPostProcessing(bool isOn) { _camera->renderPostProcessing = isOn; }

    // The global post-process volume that a scene has handed over. Without one these do nothing.
    void setGlobalPostProcessVolume(Ref<PostProcessVolume> volume) { _globalPostProcessVolume = volume; }
    void setGlobalPostProcessEnable(bool isOn);
    Ref<VolumeProfile> getGlobalPostProcessProfile() const;
    void setGlobalPostProcessProfile(Ref<VolumeProfile> profile);
    /// Destroys the volume's object.
    void clearGlobalPostProcessProfile();
    template <class T>
    Ref<T> getGlobalPostProcessVolumeSetting() const {
        const Ref<VolumeProfile> profile = getGlobalPostProcessProfile();
        return profile ? profile->get<T>() : nullptr;
    }

    // The whole set-up.
    FwCameraParameter createCameraParameter() const;
    void setupCamera(const FwCameraParameter& param);
    /// The clean-up between screens. The pose, field of view, culling mask and viewport stay; the width kept below an
    /// aspect does not.
    void resetCamera();

    // Moving by itself.
    /// The magnitude is along the camera's right, up and forward axes.
    void startCameraShake(float shakeTime, Vec3 shakeMagnitude);
    /// Keeps facing the target; null stops that.
    void setLookAtTarget(Ref<SceneObject> target) { _lookAtTarget = target; }
    void lookAtCamera(Ref<SceneObject> target);
    /// Plays a clip on the camera's object. Ending it, automatically or by the call below, puts the camera back.
    void startCameraAnimation(Ref<AnimationClip> animClip, Action callbackAnimationEnded = {},
                              bool isCameraAnimationAutoEnd = true);
    void endCameraAnimation();

    // Conversions; screen points are pixels from the bottom left.
    Vec3 screenToWorldPoint(Vec3 point) const { return _camera->screenToWorldPoint(point); }
    Vec3 screenToViewportPoint(Vec3 point) const { return _camera->screenToViewportPoint(point); }
    Vec3 worldToScreenPoint(Vec3 position) const { return _camera->worldToScreenPoint(position); }
    Vec2 RectTransformWorldToScreenPoint(Vec3 position) const { return worldToScreenPoint(position); }
    /// Zero when the rectangle is seen edge on.
    Vec2 screenPointToLocalPointInRectangle(Ref<RectTransform> targetRectTransform, Vec2 screenPoint) const;

    void describe(Fields& fields) override;

private:
    /// What the camera was authored with, and goes back to at a reset.
    struct FwRenderPipelineCameraData {
        bool isRenderPostProcessing = false;
        bool isRenderShadows = false;
        CameraClearFlags cameraClearFlags = CameraClearFlags::SolidColor;
    };

    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override;
    void updateShake();
    void callbackCameraAnimationEnded();

    Ref<Camera> _camera;
    Ref<FwPlayableAnimator> _playableAnimator;
    Action _callbackCameraAnimationEnded;
    bool _isCameraAnimationAutoEnd = true;
    std::optional<FwCameraParameter> _cameraParam;  ///< From before the running animation.
    FwTimer _shakeTimer;
    Vec3 _shakeBasePosition{0};
    Vec3 _shakeMagnitude{0};
    Ref<SceneObject> _lookAtTarget;
    Ref<PostProcessVolume> _globalPostProcessVolume;
    FwRenderPipelineCameraData _renderPipelineDefaultCameraData;
};

}  // namespace tide
