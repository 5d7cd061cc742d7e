/*
 * Keeps enabled drawables on one shared list, apart from the cameras' own, and tests an object's
 * layer against a camera's mask.
 */
#include "engine/render/drawable.h"

#include "engine/render/camera.h"
#include "engine/render/enabled_list.h"
#include "engine/scene/scene_object.h"

namespace tide {

bool Drawable::isSeenBy(const Camera& camera) const {
    return camera.seesLayer(object().getLayer());
}

void Drawable::onEnable() {
    EnabledList<Drawable>::add(*this);
}

void Drawable::onDisable() {
    EnabledList<Drawable>::remove(*this);
}

}  // namespace tide
