/*
 * Drives one scene camera: it passes settings to the engine camera and, on each update, turns it
 * towards a target and applies shaking. Starting a camera animation first saves the set-up as a
 * parameter object, and ending it writes that set-up back. Waking must come first, since it
 * records the defaults that resetCamera returns to. The global post-process volume is optional and
 * handed in from outside, so the methods that use it check for it.
 */
#include "framework/media/render/fw_camera.h"

#include "engine/core/problems.h"
#include "engine/scene/rect_transform.h"
#include "framework/media/render/animation/fw_playable_animator.h"
#include "framework/util/fw_random.h"

namespace tide {

TIDE_TYPE(FwCamera);

void FwCamera::setCameraPosition(Vec3 position, bool isWorld) {
    if (isWorld)
        setPosition(position);
    else
        setLocalPosition(position);
    // A shake places the camera around this base on each update, so without this line a move made
    // during a shake would be lost on the next one.
    _shakeBasePosition = getPosition();
}

void FwCamera::setCameraRotation(Quat rotation, bool isWorld) {
    if (isWorld)
        setRotation(rotation);
    else
        setLocalRotation(rotation);
}

void FwCamera::setCameraClearFlags(CameraClearFlags flags) {
    if (_camera->renderType == CameraRenderType::Base)
        _camera->clearFlags = flags;
}

void FwCamera::setGlobalPostProcessEnable(bool isOn) {
    if (_globalPostProcessVolume)
        _globalPostProcessVolume->setEnabled(isOn);
}

Ref<VolumeProfile> FwCamera::getGlobalPostProcessProfile() const {
    return _globalPostProcessVolume ? _globalPostProcessVolume->profile : nullptr;
}

// A null profile is ignored, so this cannot take a profile away. A valid one also switches the
// volume on, even if it was turned off before.
void FwCamera::setGlobalPostProcessProfile(Ref<VolumeProfile> profile) {
    if (!_globalPostProcessVolume || !profile)
        return;
    setGlobalPostProcessEnable(true);
    _globalPostProcessVolume->profile = profile;
}

void FwCamera::clearGlobalPostProcessProfile() {
    // The field is emptied before the object is destroyed, so a second call finds nothing to
    // destroy.
    if (const auto volume = std::exchange(_globalPostProcessVolume, nullptr))
        volume->object().destroy();
}

// Clear flags, background colour, render texture and the aspect for keeping the width are not
// captured, so setupCamera leaves them as they are.
FwCameraParameter FwCamera::createCameraParameter() const {
    FwCameraParameter param;
    param.setup(getLocalPosition(), getLocalRotation(), isCameraOrthographic(), getCameraOrthographicSize(),
                getCameraFOV(), getCameraNear(), getCameraFar(), getCameraViewport(), getGlobalPostProcessProfile());
    param.setCameraCullingMask(getCameraCullingMask());
    return param;
}

void FwCamera::setupCamera(const FwCameraParameter& param) {
    setCameraPosition(param.cameraPosition, false);
    setCameraRotation(param.cameraRotation, false);
    setCameraOrthographic(param.orthographic);
    setCameraOrthographicSize(param.orthographicSize);
    setCameraFOV(param.fieldOfView);
    setCameraNear(param.nearClipPlane);
    setCameraFar(param.farClipPlane);
    setCameraCullingMask(param.getCameraCullingMask());
    setCameraViewport(param.viewportRect);
    setGlobalPostProcessProfile(param.postProcessProfile);
}

void FwCamera::resetCamera() {
    clearGlobalPostProcessProfile();
    setCameraFitWidthBelowAspect(0);
    setCameraNear(DefaultNear);
    setCameraFar(DefaultFar);
    setBackGroundColor(DefaultBgColor);
    setCameraRenderPostProcessing(_renderPipelineDefaultCameraData.isRenderPostProcessing);
    setCameraRenderShadow(_renderPipelineDefaultCameraData.isRenderShadows);
    setCameraClearFlags(_renderPipelineDefaultCameraData.cameraClearFlags);
}

void FwCamera::startCameraShake(float shakeTime, Vec3 shakeMagnitude) {
    _shakeTimer.initTimer(shakeTime);
    _shakeMagnitude = shakeMagnitude;
}

void FwCamera::lookAtCamera(Ref<SceneObject> target) {
    if (target)
        setLocalRotation(lookRotation(target->getPosition() - getPosition()));
}

void FwCamera::startCameraAnimation(Ref<AnimationClip> animClip, Action callbackAnimationEnded,
                                    bool isCameraAnimationAutoEnd) {
    if (!_playableAnimator)
        return Problems::report("{}: this camera has no animator", object().getPath());
    // Taken before the clip plays, because the clip moves the object whose pose is saved here.
    _cameraParam = createCameraParameter();
    _callbackCameraAnimationEnded = std::move(callbackAnimationEnded);
    _isCameraAnimationAutoEnd = isCameraAnimationAutoEnd;
    _playableAnimator->setAnimatorEnable(true);
    _playableAnimator->setAnimClips({animClip});
    _playableAnimator->play(0);
}

// The caller's callback runs before the saved set-up returns. Without the automatic end, that
// set-up waits for a call to endCameraAnimation.
void FwCamera::callbackCameraAnimationEnded() {
    _callbackCameraAnimationEnded();
    if (_isCameraAnimationAutoEnd)
        endCameraAnimation();
}

void FwCamera::endCameraAnimation() {
    // The saved set-up also marks a running animation, so a second call, or one with none started,
    // does nothing.
    if (!_cameraParam)
        return;
    _playableAnimator->clearAnimClips();
    _playableAnimator->setAnimatorEnable(false);
    setupCamera(*_cameraParam);
    _cameraParam.reset();
}

Vec2 FwCamera::screenPointToLocalPointInRectangle(Ref<RectTransform> targetRectTransform, Vec2 screenPoint) const {
    if (!targetRectTransform)
        return Vec2(0);
    return _camera->screenPointToLocalPoint(targetRectTransform->object(), screenPoint).value_or(Vec2(0));
}

void FwCamera::describe(Fields& fields) {
    FwScriptBase::describe(fields);
    fields.required("_camera", _camera)("_playableAnimator", _playableAnimator);
}

void FwCamera::processAwake() {
    FwScriptBase::processAwake();
    setScriptKind(ScriptKind::Camera);
    _shakeBasePosition = getPosition();
    _renderPipelineDefaultCameraData = {_camera->renderPostProcessing, _camera->renderShadows, _camera->clearFlags};
}

void FwCamera::processInitialize() {
    FwScriptBase::processInitialize();
    if (_playableAnimator) {
        _playableAnimator->setAnimationEndedCallback({this, &FwCamera::callbackCameraAnimationEnded});
        _playableAnimator->setAnimatorEnable(false);
    }
    setUpdateFlag(UpdateType::Update, true);
}

// Facing comes before shaking, because updateShake turns its offset by the camera's rotation,
// which must already be this frame's.
void FwCamera::processUpdate() {
    lookAtCamera(_lookAtTarget);
    if (!_shakeTimer.isTimerEnd())
        updateShake();
}

// Each draw scales one axis: draws of 0.5, -1 and 0.2 with a magnitude of 2, 1 and 0 give an
// offset of 1, -1 and 0 along the camera's axes. The update that ends the timer uses the bare base
// position, so no offset remains.
void FwCamera::updateShake() {
    const bool hasEnded = _shakeTimer.update();
    // The braces fix the order of the three draws.
    const Vec3 draws{FwRandom::random(-1.f, 1.f), FwRandom::random(-1.f, 1.f), FwRandom::random(-1.f, 1.f)};
    setLocalPosition(hasEnded ? _shakeBasePosition : _shakeBasePosition + getRotation() * (draws * _shakeMagnitude));
}

}  // namespace tide
