#pragma once

#include <span>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

namespace tide {

class Camera;

/// A UI rectangle under a point of the screen.
struct RaycastHit {
    Ref<SceneObject> object;
    Ref<Camera> camera;
    bool interactable = true;  ///< False when the rectangle stops the touch but gives it to no one.
};

/// A UI rectangle that a touch could meet, and the camera that shows it.
struct RaycastTarget {
    CanvasItem item;
    Ref<Camera> camera;
};

/// Turns touches into pointer events for the UI. The component holds the settings; disabling it stops the events.
class EventSystem final : public Component {
public:
    /// How far a finger may move, in pixels, and still have tapped.
    int pixelDragThreshold = 10;

    /// What a touch at this pixel would meet, the topmost first.
    static std::vector<RaycastHit> raycastAll(Vec2 screenPoint);
    /// The same for many points of one frame: the rectangles in the order that they are drawn, gathered once.
    static std::vector<RaycastTarget> raycastTargets();
    /// The same, added to `targets`.
    static void addRaycastTargets(std::vector<RaycastTarget>& targets);
    static std::vector<RaycastHit> raycastAll(Vec2 screenPoint, std::span<const RaycastTarget> targets);
    /// Delivers this frame's touches and wheel turns.
    static void processInput();

    void describe(Fields& fields) override;

private:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace tide
