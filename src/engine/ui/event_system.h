#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace tide {

class Camera;

/// A UI rectangle under a point of the screen.
struct RaycastHit {
    Ref<SceneObject> object;
    Ref<Camera> camera;
};

/// Turns touches into pointer events for the UI. The component holds the settings; disabling it stops the events.
class EventSystem final : public Component {
public:
    /// How far a finger may move, in pixels, and still have tapped.
    int pixelDragThreshold = 10;

    /// What a touch at this pixel would meet, the topmost first.
    static std::vector<RaycastHit> raycastAll(Vec2 screenPoint);
    /// Delivers this frame's touches and wheel turns.
    static void processInput();

    void describe(Fields& fields) override;

private:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace tide
