/*
 * Keeps lights as children of its own object, and an index of those it made by name. Lights made
 * here are in both, while lights that arrive by a connect message become children only, so the
 * calls by name do not reach them but the clearing does.
 */
#include "framework/media/render/fw_light_manager.h"

#include "framework/media/render/fw_model_manager.h"

namespace tide {

TIDE_TYPE(FwLightManager);

Ref<FwLight> FwLightManager::createLight(const std::string& name) {
    if (_createdLightDict.contains(name))
        return nullptr;
    const Ref<SceneObject> holder = SceneObject::create(name);
    addChild(holder, true);
    // The Light is added first because FwLight looks it up when it awakes.
    holder->addComponent<Light>()->cullingMask = 0;
    return _createdLightDict[name] = holder->addComponent<FwLight>();
}

bool FwLightManager::removeLight(const std::string& name) {
    // The object goes before the name, since this look-up needs the entry.
    if (const Ref<FwLight> light = getCreatedLight(name))
        light->destroySelfSceneObject();
    return _createdLightDict.erase(name) > 0;
}

Ref<FwLight> FwLightManager::getCreatedLight(const std::string& name) const {
    const auto found = _createdLightDict.find(name);
    return found == _createdLightDict.end() ? nullptr : found->second;
}

void FwLightManager::setLightEnable(const std::string& name, bool enable) {
    if (const Ref<FwLight> light = getCreatedLight(name))
        light->setSceneObjectActive(enable);
}

void FwLightManager::setAllCreatedLightEnable(bool enable) {
    for (const auto& entry : _createdLightDict)
        setLightEnable(entry.first, enable);
}

void FwLightManager::destroyAllCreatedLight() {
    // Works on the children, not on the index, so a resident light survives but can no longer be
    // found by its name.
    destroyNonResidentChildren(object());
    _createdLightDict.clear();
}

void FwLightManager::processAwake() {
    FwScriptSingletonBase::processAwake();
    listen(&FwLightManager::callbackObjectConnectMessage);
}

void FwLightManager::callbackObjectConnectMessage(FwLightConnectMessage& message) {
    addChild(message.targetSceneObject, true);
}

}  // namespace tide
