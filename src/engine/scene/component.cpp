/*
 * Moves a component through waking, going live and retiring. Each change of state ends in
 * refreshLiveness(), which compares the flags with the last known liveness and calls onEnable or
 * onDisable only when it flips.
 */
#include "engine/scene/component.h"

#include <utility>

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace tide {

Ref<SceneObject> Component::getSceneObject() const {
    return _object;
}

void Component::setEnabled(bool enabled) {
    _enabled = enabled;
    refreshLiveness();
}

void Component::destroyComponent() {
    if (!std::exchange(_isDoomed, true))
        World::get()._doomedComponents.push_back(this);
}

bool Component::isBeingDestroyed() const {
    return _isDoomed || _object->isBeingDestroyed();
}

void Component::describe(Fields& fields) {
    fields("enabled", _enabled);
}

void Component::requestFrameCalls() {
    World::get()._frameCallers.push_back(this);
}

void Component::wake() {
    // onAwake may destroy this component, so the reference is tested before any member is touched
    // again.
    const Ref<Component> self = this;
    if (!_isRetired && !std::exchange(_isAwake, true)) {
        _wakeOrder = World::get()._wakeCount++;
        onAwake();
    }
    if (self)
        refreshLiveness();
}

void Component::refreshLiveness() {
    const bool isLive = _isAwake && _enabled && !_isRetired && _object->isActiveInHierarchy();
    // Stored before the callbacks, so a nested call sees the new state.
    if (isLive == std::exchange(_isLive, isLive))
        return;
    if (isLive)
        onEnable();
    else
        onDisable();
}

void Component::retire() {
    if (std::exchange(_isRetired, true))
        return;
    // With _isRetired set this can only switch off, so onDisable comes before onDestroy.
    refreshLiveness();
    if (_isAwake)
        onDestroy();
}

}  // namespace tide
