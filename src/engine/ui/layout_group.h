#pragma once

#include <span>
#include <vector>

#include "engine/scene/component.h"
#include "engine/text/text_layout.h"

namespace tide {

class RectTransform;

/// Something that sizes its own rectangle or places its children, after the late update of every frame.
class LayoutController : public Component {
public:
    /// Settles all that are enabled.
    static void rebuildAll();
    /// Settles those on and below an object now, for code that needs the result at once.
    static void rebuildNow(const SceneObject& root);

protected:
    /// True when it changed anything.
    virtual bool rebuild() = 0;

    void onEnable() override;
    void onDisable() override;

private:
    static void settle(std::span<const Ref<LayoutController>> controllers);
};

/// The room kept free inside a rectangle's edges.
struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    Vec2 total() const { return {left + right, top + bottom}; }
    void describe(Fields& fields) { fields("left", left)("right", right)("top", top)("bottom", bottom); }
};

/// Places the active child rectangles, anchored to its top left. They are moved only when their places change, so a
/// clip or code may move one in between.
class LayoutGroup : public LayoutController {
public:
    Padding padding;
    Alignment alignment = Alignment::Center;

    /// The size that just holds the children and the padding.
    Vec2 getPreferredSize() const;

    void describe(Fields& fields) override;

protected:
    /// The children's boxes in a block whose top left is the origin, y down, written over `boxes`.
    virtual void arrange(const std::vector<Vec2>& sizes, std::vector<Rect>& boxes) const = 0;
    Vec2 innerSize() const;

private:
    struct Placement {
        Ref<RectTransform> child;
        Rect box;
        bool operator==(const Placement&) const = default;
    };

    bool rebuild() override;
    void onEnable() override;
    /// The children's places, in `_placing`: every enabled group is settled each frame, so the lists are kept.
    const std::vector<Placement>& placeInBlock() const;
    static Vec2 blockSize(const std::vector<Placement>& placements);

    std::vector<Placement> _applied;
    mutable std::vector<Placement> _placing;
    mutable std::vector<Vec2> _sizes;
    mutable std::vector<Rect> _boxes;
};

/// A row or a column.
class LineLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool stretchChildren = false;  ///< Across the line, to the group's own size.

    void describe(Fields& fields) override;

protected:
    explicit LineLayoutGroup(int axis) : _axis(axis) {}

private:
    void arrange(const std::vector<Vec2>& sizes, std::vector<Rect>& boxes) const override;

    int _axis;
};

/// Left to right.
class HorizontalLayoutGroup final : public LineLayoutGroup {
public:
    HorizontalLayoutGroup() : LineLayoutGroup(0) {}
};

/// Top to bottom.
class VerticalLayoutGroup final : public LineLayoutGroup {
public:
    VerticalLayoutGroup() : LineLayoutGroup(1) {}
};

/// Rows of cells, each as large as the largest child.
class GridLayoutGroup final : public LayoutGroup {
public:
    Vec2 spacing{0, 0};
    int columns = 0;  ///< 0: as many as fit.

    void describe(Fields& fields) override;

private:
    void arrange(const std::vector<Vec2>& sizes, std::vector<Rect>& boxes) const override;
};

/// Sizes its rectangle to the layout group or the text on the same object.
class ContentSizeFitter final : public LayoutController {
public:
    bool width = false;
    bool height = false;

    void describe(Fields& fields) override;

private:
    bool rebuild() override;
};

/// A backdrop that reaches every edge of the screen at every shape: it grows its rectangle, keeping its shape, as
/// little as it takes to cover the parent's rectangle from the parent's centre, and keeps the size it was given where
/// that covers it already (so a backdrop drawn larger than the screen for its moves looks the same at 16:9). Its own
/// size is the one it has when it is first settled.
class CoverFitter final : public LayoutController {
private:
    bool rebuild() override;

    Vec2 _ownSize{0};
};

/// Keeps its object out of the parent's layout group.
class IgnoreLayout final : public Component {};

}  // namespace tide
