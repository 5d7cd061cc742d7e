#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace tide {

class Camera;

/// A finger enters as it comes down and exits as it lifts. A release is Up, then Click, then EndDrag, then Exit.
enum class PointerEventType { Enter, Exit, Down, Up, Click, BeginDrag, Drag, EndDrag, Scroll };

/// Something that a finger or the wheel did. Positions are pixels from the bottom left.
struct PointerEvent {
    PointerEventType type = PointerEventType::Down;
    int finger = 0;
    Vec2 position{0, 0};
    Vec2 pressPosition{0, 0};
    float wheelNotches = 0;
    Ref<Camera> camera;

    /// The position in the x-y plane of an object.
    std::optional<Vec2> localPosition(const SceneObject& plane) const;
};

/// A component that answers touches on its object and on all below it. An object that has one and no graphic is touched
/// by its rectangle.
class PointerHandler : public Component {
public:
    /// An event goes to the nearest object, from the touched one upwards, that handles its type.
    virtual bool handles(PointerEventType type) const = 0;
    virtual void onPointer(const PointerEvent& event) = 0;
    /// Whether a drag begins with the first movement, rather than once the touch is clearly no tap.
    virtual bool dragsAtOnce() const { return false; }

    /// The object that gets an event of this type when `touched` is touched; null when none does.
    static Ref<SceneObject> findReceiver(Ref<SceneObject> touched, PointerEventType type);
    /// The enabled handlers of this type on one object.
    static std::vector<Ref<PointerHandler>> allOn(const SceneObject& object, PointerEventType type);
    /// The same, added to `handlers`.
    static void addAllOn(const SceneObject& object, PointerEventType type, std::vector<Ref<PointerHandler>>& handlers);
    /// Whether one object has any.
    static bool isAnyOn(const SceneObject& object, PointerEventType type);
};

}  // namespace tide
