/*
 * Applies shared actions to all the cameras, and hands each post-process volume announced by
 * message to the camera that the message names.
 */
#include "framework/media/render/fw_camera_manager.h"

namespace tide {

TIDE_TYPE(FwCameraManager);

void FwCameraManager::resetCamera() {
    for (const Ref<FwCamera>& camera : _cameras)
        camera->resetCamera();
}

void FwCameraManager::startAllCameraShake(float shakeTime, Vec3 shakeMagnitude) {
    for (const Ref<FwCamera>& camera : _cameras)
        camera->startCameraShake(shakeTime, shakeMagnitude);
}

// Only cameras that are on are switched off and noted. With cameras 0 and 2 on, the first call
// notes both, and a second finds none on and adds nothing.
void FwCameraManager::setInactiveAllCamera() {
    for (size_t type = 0; type < _cameras.size(); ++type) {
        if (_cameras[type]->isSceneObjectActive()) {
            _inactiveList.push_back(CameraType(type));
            _cameras[type]->setSceneObjectActive(false);
        }
    }
}

void FwCameraManager::revertInactiveAllCamera() {
    // Taking the list empties it, so a second revert does not switch on cameras that were turned
    // off since.
    for (CameraType type : std::exchange(_inactiveList, {}))
        getFwCamera(type)->setSceneObjectActive(true);
}

void FwCameraManager::describe(Fields& fields) {
    FwScriptSingletonBase::describe(fields);
    fields.required("_cameras", _cameras);
}

void FwCameraManager::processAwake() {
    FwScriptSingletonBase::processAwake();
    getFwCamera(CameraType::MainReflection)->setSceneObjectActive(true);
    listen(&FwCameraManager::callbackPostProcessConnectMessage);
}

void FwCameraManager::callbackPostProcessConnectMessage(FwPostProcessConnectMessage& message) {
    const Ref<PostProcessVolume> volume = message.getComponent();
    if (!volume || !volume->profile)
        return;
    const Ref<FwCamera> camera = getFwCamera(message.objectConnector->getCameraType());
    // The object joins the camera even when its volume is not global; only a global one becomes
    // the volume that the camera's profile methods act on.
    camera->addChild(message.targetSceneObject, true);
    if (volume->isGlobal)
        camera->setGlobalPostProcessVolume(volume);
}

}  // namespace tide
