/*
 * Settles rectangles that depend on each other by running the controllers in passes until none
 * reports a change. A group measures its children, lets its subclass arrange them as boxes in a
 * block, aligns that block inside the padding and writes the result to the children. Fitters
 * resize their own rectangle instead, from the group or text beside them or from the parent. Each
 * `rebuild` must report truthfully whether it changed something, since that alone decides whether
 * another pass follows.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>

#include "engine/render/enabled_list.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/text.h"

namespace tide {

TIDE_TYPE(HorizontalLayoutGroup);
TIDE_TYPE(VerticalLayoutGroup);
TIDE_TYPE(GridLayoutGroup);
TIDE_TYPE(ContentSizeFitter);
TIDE_TYPE(CoverFitter);
TIDE_TYPE(IgnoreLayout);

namespace {

/// Widths travel down the tree and heights back up, a level a pass at worst.
constexpr int MaxPasses = 8;
// Smaller differences count as none, so that rounding cannot keep the passes going.
constexpr float SizeTolerance = 0.01f;

bool resize(RectTransform& rect, Vec2 size) {
    const bool differs = glm::distance(rect.getSize(), size) > SizeTolerance;
    if (differs)
        rect.resizeTo(size);
    return differs;
}

}  // namespace

void LayoutController::rebuildAll() {
    const Snapshot<Ref<LayoutController>> enabled(EnabledList<LayoutController>::all());
    settle({enabled.begin(), enabled.end()});
}

void LayoutController::rebuildNow(const SceneObject& root) {
    settle(root.getComponentsInChildren<LayoutController>());
}

void LayoutController::onEnable() {
    EnabledList<LayoutController>::add(*this);
}

void LayoutController::onDisable() {
    EnabledList<LayoutController>::remove(*this);
}

// A settled list costs one pass. One that still changes after the last pass is left as it is until
// the next call.
void LayoutController::settle(std::span<const Ref<LayoutController>> controllers) {
    bool hasChanged = true;
    for (int pass = 0; pass < MaxPasses && hasChanged; ++pass) {
        hasChanged = false;
        for (const Ref<LayoutController>& controller : controllers) {
            // The `rebuild` methods use `object().rect()` unchecked and rely on this test. `|=`
            // still calls `rebuild` after an earlier change, where `||` would skip it.
            if (controller && controller->isEnabled() && controller->object().rect())
                hasChanged |= controller->rebuild();
        }
    }
}

// Overwrites the scratch lists that `rebuild` also uses, but not `_applied`, so asking for the
// size does not hide a pending change.
Vec2 LayoutGroup::getPreferredSize() const {
    return blockSize(placeInBlock()) + padding.total();
}

void LayoutGroup::describe(Fields& fields) {
    LayoutController::describe(fields);
    fields("padding", padding)("alignment", alignment);
}

Vec2 LayoutGroup::innerSize() const {
    return object().rect()->getSize() - padding.total();
}

bool LayoutGroup::rebuild() {
    std::vector<Placement>& placements = _placing;
    placeInBlock();
    // With 300 of inner width, a block of 100 and a factor of 0.5, the block starts 100 after the
    // left padding. A block larger than the room gives a negative offset and spills over.
    const Vec2 corner =
        Vec2(padding.left, padding.top) + (innerSize() - blockSize(placements)) * alignmentFactors(alignment);
    for (Placement& placement : placements) {
        placement.box.x += corner.x;
        placement.box.y += corner.y;
    }
    // Compared with what was last applied, not with where the children are now, so a child moved
    // by other code stays there until the layout itself changes.
    if (placements == _applied)
        return false;

    for (const auto& [child, box] : placements) {
        child->setAnchors({0, 1}, {0, 1});
        child->setSizeDelta(box.size());
        // Boxes run y down and positions y up from the top left, to the child's pivot. A box at y
        // 10 with height 20 and pivot 0.5 gives -30 + 10 = -20, its middle.
        child->setAnchoredPosition(Vec2(box.x, -box.max().y) + box.size() * child->getPivot());
    }
    _applied = placements;
    return true;
}

void LayoutGroup::onEnable() {
    LayoutController::onEnable();
    // Forgetting the old places makes the next `rebuild` write to the children again, even if
    // nothing moved meanwhile.
    _applied.clear();
}

const std::vector<LayoutGroup::Placement>& LayoutGroup::placeInBlock() const {
    _placing.clear();
    _sizes.clear();
    for (const auto& child : object().children()) {
        if (child->isActive() && child->rect() && !child->getComponent<IgnoreLayout>()) {
            _placing.push_back({child->rect(), {}});
            _sizes.push_back(child->rect()->getSize());
        }
    }
    // `arrange` must give one box per size in the same order, because boxes are matched to
    // children by index. The next call overwrites the returned list.
    arrange(_sizes, _boxes);
    for (size_t i = 0; i < _boxes.size(); ++i)
        _placing[i].box = _boxes[i];
    return _placing;
}

Vec2 LayoutGroup::blockSize(const std::vector<Placement>& placements) {
    // Measured from the origin to the farthest edges; without children it is zero, which leaves
    // only the padding.
    Vec2 size(0);
    for (const Placement& placement : placements)
        size = glm::max(size, placement.box.max());
    return size;
}

void LineLayoutGroup::describe(Fields& fields) {
    LayoutGroup::describe(fields);
    fields("spacing", spacing)("stretchChildren", stretchChildren);
}

void LineLayoutGroup::arrange(const std::vector<Vec2>& sizes, std::vector<Rect>& boxes) const {
    const int across = 1 - _axis;
    float thickness = 0;
    for (const Vec2& size : sizes)
        thickness = std::max(thickness, size[across]);

    boxes.clear();
    Vec2 corner(0);
    // Each size is a copy, so stretching does not alter the measured list.
    for (Vec2 size : sizes) {
        if (stretchChildren)
            size[across] = innerSize()[across];
        else
            corner[across] = (thickness - size[across]) * alignmentFactors(alignment)[across];
        boxes.push_back({corner.x, corner.y, size.x, size.y});
        // Widths of 50 and 30 with spacing 10 start at 0 and 60. The spacing after the last child
        // moves only the corner, so the block stays 90 wide.
        corner[_axis] += size[_axis] + spacing;
    }
}

void GridLayoutGroup::describe(Fields& fields) {
    LayoutGroup::describe(fields);
    fields("spacing", spacing)("columns", columns);
}

void GridLayoutGroup::arrange(const std::vector<Vec2>& sizes, std::vector<Rect>& boxes) const {
    Vec2 cell(0);
    for (const Vec2& size : sizes)
        cell = glm::max(cell, size);
    // At least 1, so that empty cells cannot make the division below one by zero.
    const Vec2 step = glm::max(cell + spacing, Vec2(1));
    // A row of n cells has only n - 1 gaps, hence the extra spacing: 320 of room with cells of 100
    // and gaps of 10 gives 330 / 110 = 3 columns.
    const int perRow = columns > 0 ? columns : std::max(1, static_cast<int>((innerSize().x + spacing.x) / step.x));

    boxes.clear();
    for (const Vec2& size : sizes) {
        const int index = static_cast<int>(boxes.size());
        // With three columns, index 4 lands in column 1 of row 1, both counted from 0. Smaller
        // children sit in the middle of their cell.
        const Vec2 corner = Vec2(index % perRow, index / perRow) * step + (cell - size) / 2.f;
        boxes.push_back({corner.x, corner.y, size.x, size.y});
    }
}

void ContentSizeFitter::describe(Fields& fields) {
    LayoutController::describe(fields);
    fields("width", width)("height", height);
}

bool ContentSizeFitter::rebuild() {
    RectTransform& rect = *object().rect();
    // Stays the preferred size when the object has neither a group nor a text, so nothing is
    // resized. A group takes precedence over a text.
    Vec2 preferred = rect.getSize();
    if (const Ref<LayoutGroup> group = object().getComponent<LayoutGroup>())
        preferred = group->getPreferredSize();
    else if (const Ref<Text> text = object().getComponent<Text>())
        preferred = {text->getPreferredWidth(), text->getPreferredHeight()};
    return resize(rect, {width ? preferred.x : rect.getSize().x, height ? preferred.y : rect.getSize().y});
}

bool CoverFitter::rebuild() {
    RectTransform& rect = *object().rect();
    const Ref<SceneObject> parent = object().getParent();
    if (!parent || !parent->rect())
        return false;
    // Taken once, at the first usable size, so that later growth starts from the original and does
    // not add up.
    if (_ownSize.x <= 0 || _ownSize.y <= 0)
        _ownSize = rect.getSize();
    if (_ownSize.x <= 0 || _ownSize.y <= 0)
        return false;
    const Vec2 room = parent->rect()->getSize() / _ownSize;
    // An own size of 1920 by 1080 under a parent of 2400 by 1080 grows by 1.25 to 2400 by 1350.
    // The 1 keeps it from shrinking below its own size.
    return resize(rect, _ownSize * std::max({1.f, room.x, room.y}));
}

}  // namespace tide
