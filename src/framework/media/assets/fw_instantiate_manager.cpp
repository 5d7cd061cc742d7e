#include "framework/media/assets/fw_instantiate_manager.h"

namespace tide {

TIDE_TYPE(FwInstantiateManager);

Ref<SceneObject> FwInstantiateManager::instantiate(Ref<SceneObject> source) {
    // The manager sits at the origin, so the template's own placement becomes the clone's place in the world.
    return source ? source->instantiate(getSceneObject()) : nullptr;
}

}  // namespace tide
