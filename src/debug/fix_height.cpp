/*
 * Pins an object to a set world height while its x and z follow the parent, rewriting the position
 * when the height is set and again in each late update.
 */
#include "debug/fix_height.h"

#include "engine/scene/scene_object.h"

namespace tide {

TIDE_TYPE(FixHeight);

void FixHeight::describe(Fields& fields) {
    FwScriptBase::describe(fields);
    fields("_height", _height);
}

Ref<FixHeight> FixHeight::create(Ref<SceneObject> parent, float height) {
    const Ref<SceneObject> object = SceneObject::create(std::string(GAME_OBJECT_NAME));
    if (parent) {
        object->setParent(parent, false);
        object->setLayer(parent->getLayer());
    }
    const Ref<FixHeight> fix = object->addComponent<FixHeight>();
    fix->setHeight(height);
    return fix;
}

void FixHeight::setHeight(float height) {
    _height = height;
    apply();
}

void FixHeight::processInitialize() {
    FwScriptBase::processInitialize();
    // Late, so that a parent moved in the ordinary update is followed within the same frame.
    setUpdateFlag(UpdateType::LateUpdate, true);
}

void FixHeight::processLateUpdate() {
    FwScriptBase::processLateUpdate();
    apply();
}

void FixHeight::apply() {
    SceneObject& self = object();
    const Ref<SceneObject> parent = self.getParent();
    // Without a parent the object keeps its own x and z, and only the height is forced.
    const Vec3 over = parent ? parent->getPosition() : self.getPosition();
    self.setPosition({over.x, _height, over.z});
}

}  // namespace tide
