#pragma once

#include "engine/core/named_enum.h"
#include "engine/scene/component.h"

namespace tide {

class Camera;
class Painter;

/// The coarsest step of a camera's draw order, first to last.
TIDE_ENUM(SortingLayer, int, Default, Low, Normal, High, Tutorial, System);

/// Render queues: within one sorting layer and order, lower queues are drawn first.
namespace RenderQueue {
inline constexpr int Opaque = 2000;
inline constexpr int AlphaTest = 2450;
inline constexpr int Transparent = 3000;
}  // namespace RenderQueue

/// Where something comes in a camera's draw order: by layer, order and queue, then from far to near.
struct SortKey {
    SortingLayer layer = SortingLayer::Default;
    int order = 0;
    int queue = RenderQueue::Transparent;
    float distance = 0;  ///< See Camera::distanceTo.
};

/// A component that cameras draw while it is enabled: the base of renderers, canvases and particles.
class Drawable : public Component {
public:
    /// By default, whether the camera's culling mask has the object's layer.
    virtual bool isSeenBy(const Camera& camera) const;
    virtual SortKey sortKey(const Camera& camera) const = 0;
    virtual void draw(Painter& painter) = 0;

protected:
    /// Overrides must call these.
    void onEnable() override;
    void onDisable() override;
};

}  // namespace tide
