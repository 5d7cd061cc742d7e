#pragma once

#include "engine/core/callback.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/pointer_handler.h"

namespace tide {

/// The plain button. A scroll view can be dragged through it, and then it does not click.
class Button final : public PointerHandler {
public:
    bool interactable = true;
    Ref<SceneObject> pressTarget;  ///< Optional: shrinks a little while the button is held.

    Event<> onClick;

    bool handles(PointerEventType type) const override;
    void onPointer(const PointerEvent& event) override;
    void describe(Fields& fields) override;

private:
    std::optional<Vec3> _restingScale;
};

}  // namespace tide
