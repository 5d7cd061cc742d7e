#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/drawable.h"

namespace tide {

class CanvasGroup;
class Graphic;
class RectMask;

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

    const Canvas& rootCanvas() const;
    /// The rectangles that this canvas draws, in order, but for those that are faded or clipped away.
    std::vector<CanvasItem> collectItems(const Camera& viewer) const;
    /// Moves and sizes a screen canvas to fill its camera's view.
    void fitToCamera();

    bool isSeenBy(const Camera& viewer) const override;
    SortKey sortKey(const Camera& viewer) const override;
    void draw(Painter& painter) override;
    void describe(Fields& fields) override;

private:
    /// An object of the canvas's tree or above it, with the components that collecting the rectangles asks of it.
    struct Node {
        SceneObject* object = nullptr;
        Graphic* graphic = nullptr;
        const CanvasGroup* group = nullptr;
        const RectMask* mask = nullptr;
        const Canvas* canvas = nullptr;
        size_t end = 0;  ///< The index after the last node below this one.
    };

    void onEnable() override;
    void onDisable() override;
    /// The tree from this canvas down, depth first, and the objects above it, from its parent up; kept while the trees
    /// keep their shape.
    const std::vector<Node>& tree() const;
    const std::vector<Node>& above() const;
    /// Adds the rectangles of a node and those below it; answers the index after them.
    static size_t collectTree(std::span<const Node> tree, size_t node, const Camera& viewer, CanvasItem item,
                              std::vector<CanvasItem>& items);

    mutable const Canvas* _root = nullptr;
    mutable uint64_t _rootShape = UINT64_MAX;
    mutable std::vector<Node> _tree;
    mutable uint64_t _treeShape = UINT64_MAX;
    mutable std::vector<Node> _above;
    mutable uint64_t _aboveShape = UINT64_MAX;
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
