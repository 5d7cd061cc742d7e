#include "engine/ui/pointer_handler.h"

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace tide {

std::optional<Vec2> PointerEvent::localPosition(const SceneObject& plane) const {
    return camera ? camera->screenPointToLocalPoint(plane, position) : std::nullopt;
}

Ref<SceneObject> PointerHandler::findReceiver(Ref<SceneObject> touched, PointerEventType type) {
    while (touched && allOn(*touched, type).empty())
        touched = touched->getParent();
    return touched;
}

std::vector<Ref<PointerHandler>> PointerHandler::allOn(const SceneObject& object, PointerEventType type) {
    std::vector<Ref<PointerHandler>> handlers = object.getComponents<PointerHandler>();
    std::erase_if(handlers, [type](const Ref<PointerHandler>& handler) {
        return !handler->isActiveAndEnabled() || !handler->handles(type);
    });
    return handlers;
}

}  // namespace tide
