/*
 * Decides which objects and handlers a pointer event reaches. `findReceiver` climbs from the
 * touched object to the nearest one that takes the event, and `allOn` or `addAllOn` then list the
 * handlers there. They share one test, so a receiver that was found has at least one handler to
 * list as long as nothing changes in between.
 */
#include "engine/ui/pointer_handler.h"

#include <algorithm>

#include "engine/core/type_cast.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace tide {

// Gives nothing when the event has no camera.
std::optional<Vec2> PointerEvent::localPosition(const SceneObject& plane) const {
    return camera ? camera->screenPointToLocalPoint(plane, position) : std::nullopt;
}

namespace {

/// Asked at every touch and every movement of a finger, so without gathering the components in a list first.
PointerHandler* handlerOf(const std::unique_ptr<Component>& component, PointerEventType type) {
    // Null for components of other kinds. `handles` is asked only of handlers that are active and
    // enabled.
    auto* handler = typeCast<PointerHandler>(component.get());
    return handler && handler->isActiveAndEnabled() && handler->handles(type) ? handler : nullptr;
}

}  // namespace

Ref<SceneObject> PointerHandler::findReceiver(Ref<SceneObject> touched, PointerEventType type) {
    // The touched object itself is tried first. The result is empty when no ancestor takes this
    // type, or when nothing was touched.
    while (touched && !isAnyOn(*touched, type))
        touched = touched->getParent();
    return touched;
}

std::vector<Ref<PointerHandler>> PointerHandler::allOn(const SceneObject& object, PointerEventType type) {
    std::vector<Ref<PointerHandler>> handlers;
    addAllOn(object, type, handlers);
    return handlers;
}

// Appends in component order without clearing, so a caller can gather from several objects into
// one list.
void PointerHandler::addAllOn(const SceneObject& object, PointerEventType type,
                              std::vector<Ref<PointerHandler>>& handlers) {
    for (const std::unique_ptr<Component>& component : object.components()) {
        if (PointerHandler* handler = handlerOf(component, type))
            handlers.emplace_back(handler);
    }
}

bool PointerHandler::isAnyOn(const SceneObject& object, PointerEventType type) {
    return std::ranges::any_of(object.components(),
                               [type](const auto& component) { return handlerOf(component, type) != nullptr; });
}

}  // namespace tide
