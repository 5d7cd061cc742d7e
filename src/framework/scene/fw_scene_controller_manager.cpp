/*
 * Takes over scene controllers as connect messages offer them, holding each as a child and in a
 * list. That list answers whether they are all ready and is what clearObject() goes through.
 */
#include "framework/scene/fw_scene_controller_manager.h"

#include "engine/core/problems.h"
#include "framework/scene/fw_scene_controller_base.h"

namespace tide {

TIDE_TYPE(FwSceneControllerManager);

void FwSceneControllerManager::clearObject() {
    for (const Ref<FwSceneControllerBase>& controller : _sceneControllerList) {
        if (controller && !controller->isDontDestroyScript())
            controller->destroySelfSceneObject();
    }
    // Null entries go too. A controller that survives the screen change stays listed, so
    // isSceneControllerReady() still counts it.
    std::erase_if(_sceneControllerList,
                  [](const auto& controller) { return !controller || controller->isBeingDestroyed(); });
}

bool FwSceneControllerManager::isSceneControllerReady() const {
    return isScriptsReady(_sceneControllerList);
}

void FwSceneControllerManager::processAwake() {
    FwScriptSingletonBase::processAwake();
    listen(&FwSceneControllerManager::callbackObjectConnectMessage);
}

void FwSceneControllerManager::callbackObjectConnectMessage(FwSceneControllerConnectMessage& message) {
    const Ref<FwSceneControllerBase> controller = message.getComponent();
    // Nothing is adopted or listed here, so the list gains no null entry from a bad message.
    if (!controller)
        return Problems::report("{} is connected as a scene controller but has none",
                                message.targetSceneObject->getPath());
    addChild(message.targetSceneObject, true);
    _sceneControllerList.push_back(controller);
}

}  // namespace tide
