/*
 * Loads a scene's content and brings it into the world in two steps. callbackCompleted fetches the
 * content and activates it at once only if that was wanted; otherwise the request is done but
 * waits for ActivateScene.
 */
#include "framework/media/assets/fw_aas_scene_request.h"

#include "engine/assets/labels.h"
#include "engine/core/async.h"
#include "framework/system/fw_sys_def.h"

namespace tide {

FwAASSceneRequest::FwAASSceneRequest(std::string label, bool isActivateOnLoad, bool isSingle)
    : FwAASRequest(std::move(label)), _isActivateOnLoad(isActivateOnLoad), _isSingle(isSingle) {}

bool FwAASSceneRequest::ActivateScene() {
    if (_isActivateOnLoad || _scene || isDestroyed())
        return false;
    // Asked before the load is done, the flag is enough, since callbackCompleted looks at it;
    // asked after, activation is posted. The exchange keeps a second call from posting it again.
    if (!std::exchange(_isActivationAsked, true) && isDone())
        Async::post({this, &FwAASSceneRequest::activate});
    return true;
}

bool FwAASSceneRequest::IsActivatedScene() const {
    return _scene && World::get().isSceneLoaded(*_scene);
}

void FwAASSceneRequest::SetActiveScene() const {
    if (IsActivatedScene())
        World::get().setActiveScene(*_scene);
}

std::vector<Ref<SceneObject>> FwAASSceneRequest::getRootObjects() const {
    return _scene ? World::get().getRoots(*_scene) : std::vector<Ref<SceneObject>>();
}

float FwAASSceneRequest::getProgressRate() const {
    // Loading and activation count half each: a loaded scene that awaits activation gives 0.5.
    return (FwAASRequest::getProgressRate() + (_scene ? 1.0f : 0.0f)) / 2;
}

void FwAASSceneRequest::callbackCompleted() {
    FwSysDef::LogFormat("Start Load Scene: {}", getLabel());
    if (const std::vector<NamedObject> assets = Labels::load(getLabel()); !assets.empty())
        _content = assets.front().object.as<SceneObject>();
    if (_isActivateOnLoad || _isActivationAsked)
        activate();
}

void FwAASSceneRequest::activate() {
    // A posted activation can arrive after the request was destroyed.
    if (isDestroyed())
        return;
    const SceneObject empty("");
    _status = FwAASRequestStatus::Loaded;
    _scene = World::get().loadScene(_content ? *_content : empty,
                                    _isSingle ? World::LoadMode::Single : World::LoadMode::Additive);
}

void FwAASSceneRequest::release() {
    // A single scene stays until the next one replaces it.
    if (!_isSingle && IsActivatedScene())
        World::get().unloadScene(*_scene);
    _scene.reset();
}

}  // namespace tide
