/*
 * Walks one scene through its states, a step per update(): the request from FwAASManager is polled
 * for loading, activation and destruction, and each answer moves _state on. The request is set by
 * startLoadScene() alone, which is why the states from Loading to UnLoading use it without a
 * check.
 */
#include "framework/scene/fw_scene_load_task.h"

#include "framework/media/assets/fw_aas_manager.h"
#include "framework/media/assets/fw_aas_scene_request.h"
#include "framework/scene/fw_scene_loader.h"

namespace tide {

void FwSceneLoadTask::startLoadScene() {
    if (!isWaiting())
        return;
    _sceneRequest = FwAASManager::Instance()->startLoadScene(FwSceneLoader::getSceneLabel(_sceneName), true, _isSingle);
    _state = State::Loading;
}

void FwSceneLoadTask::unload() {
    _isUnloadWanted = true;
    // Nothing has been requested yet, so the task just ends; startLoadScene() then refuses it, as
    // it no longer waits.
    if (isWaiting())
        _state = State::End;
}

void FwSceneLoadTask::update() {
    switch (_state) {
        case State::Loading:
            if (_sceneRequest->isDone())
                _state = State::Loaded;
            break;
        case State::Loaded: _state = State::Activating; break;
        case State::Activating: finishActivation(); break;
        case State::Activated:
            if (_isUnloadWanted) {
                FwAASManager::Instance()->unloadSceneRequest(_sceneRequest);
                _state = State::UnLoading;
            }
            break;
        case State::UnLoading:
            if (_sceneRequest->isDestroyed())
                _state = State::End;
            break;
        case State::Waiting:
        case State::End: break;
    }
}

void FwSceneLoadTask::setActiveScene() const {
    if (_sceneRequest)
        _sceneRequest->SetActiveScene();
}

void FwSceneLoadTask::finishActivation() {
    // Tested first, so that a request destroyed during activation ends the task instead of holding
    // it in Activating.
    if (_sceneRequest->isDestroyed()) {
        _state = State::End;
    } else if (_sceneRequest->IsActivatedScene()) {
        _state = State::Activated;
        destroyRootObjects();
    }
}

void FwSceneLoadTask::destroyRootObjects() const {
    for (const Ref<SceneObject>& root : _sceneRequest->getRootObjects())
        root->destroy();
}

}  // namespace tide
