#pragma once

#include <optional>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/drawable.h"

namespace tide {

class Graphic;

/// A UI rectangle as a camera finds it, with what its ancestors do to it.
struct CanvasItem {
    SceneObject* object = nullptr;
    Graphic* graphic = nullptr;  ///< It may be missing, or disabled.
    float alpha = 1;
    bool blocksRaycasts = true;
    bool interactable = true;  ///< False when a group above it lets none of its touches through to a handler.
    std::optional<Rect> clip;  ///< In screen pixels.
};

/// The surface of a tree of UI rectangles, which it draws parents first and siblings in order. A canvas inside another
/// is part of the outer one unless it overrides the sorting.
class Canvas final : public Drawable {
public:
    /// A screen canvas keeps itself in front of its camera and fills the view; a world canvas stays where it is put.
    TIDE_MEMBER_ENUM(RenderMode, uint8_t, Screen, World);

    RenderMode renderMode = RenderMode::Screen;
    Ref<Camera> camera;  ///< Draws a screen canvas; touches on either kind are seen through it.
    float planeDistance = 100;
    bool overrideSorting = false;
    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;

    /// The canvases that are on the screen, from the one drawn first to the one drawn last.
    static std::vector<Canvas*> inDrawOrder();
    /// The same, in place of what `canvases` held: a list kept from frame to frame is filled without allocating.
    static void inDrawOrder(std::vector<Canvas*>& canvases);

    const Canvas& rootCanvas() const;
    /// The rectangles that this canvas draws, in order, but for those that are faded or clipped away.
    std::vector<CanvasItem> collectItems(const Camera& viewer) const;
    /// The same, added to `items`.
    void collectItems(const Camera& viewer, std::vector<CanvasItem>& items) const;
    /// Moves and sizes a screen canvas to fill its camera's view.
    void fitToCamera();

    bool isSeenBy(const Camera& viewer) const override;
    SortKey sortKey(const Camera& viewer) const override;
    void draw(Painter& painter) override;
    void describe(Fields& fields) override;

private:
    void onEnable() override;
    void onDisable() override;
};

/// Gives a screen canvas its units: it is at least as large as the reference resolution, and grows along one side to
/// take the screen's shape. Without one, a unit is a pixel.
class CanvasScaler final : public Component {
public:
    Vec2 referenceResolution{1600, 900};

    Vec2 canvasSize(Vec2 pixels) const;
    void describe(Fields& fields) override;
};

/// The pixels that a UI rectangle covers, from the bottom left.
Rect screenBounds(const SceneObject& rectangle, const Camera& viewer);
/// Has a negative side when the two do not meet.
Rect intersection(const Rect& a, const Rect& b);

}  // namespace tide
