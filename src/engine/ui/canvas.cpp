/*
 * Flattens a tree of UI rectangles into a list in drawing order and paints the items that carry an
 * enabled graphic. collectItems() gathers what the objects above the canvas do to it, then walks a
 * cached flat copy of the tree, each node passing alpha, touch flags and clip down to its
 * children. The caches compare a shape counter when read and are rebuilt when it has changed. A
 * nested canvas that overrides the sorting is left out of that walk and does its own.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <tuple>

#include "engine/render/enabled_list.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask.h"

namespace tide {

TIDE_TYPE(Canvas);
TIDE_TYPE(CanvasScaler);

namespace {

// Alpha multiplies down the tree: two nested groups at 0.04 give 0.0016, below this 0.00195, so
// the branch is left out.
constexpr float LeastVisibleAlpha = 1.f / 512;

template <class T>
const T* ifEnabled(const T* component) {
    return component && component->isEnabled() ? component : nullptr;
}

// Each call can only narrow the item: alpha is multiplied by at most 1, a flag once false stays
// false, and clips intersect. That is why collectTree() may drop a whole branch once it has faded.
void applyGroupAndMask(const SceneObject& object, const CanvasGroup* group, const RectMask* mask, const Camera& viewer,
                       CanvasItem& item) {
    if (ifEnabled(group)) {
        item.alpha *= clamp01(group->alpha);
        item.blocksRaycasts &= group->blocksRaycasts;
        item.interactable &= group->interactable;
    }
    if (object.rect() && ifEnabled(mask)) {
        const Rect bounds = screenBounds(object, viewer);
        item.clip = item.clip ? intersection(*item.clip, bounds) : bounds;
    }
}

bool isClippedAway(const CanvasItem& item, const Camera& viewer) {
    if (!item.clip)
        return false;
    const Rect seen = intersection(*item.clip, screenBounds(*item.object, viewer));
    // Strictly below zero, so a rectangle that only touches the clip still counts as seen. A clip
    // from 0 to 100 and bounds from 120 to 150 give a width of -20.
    return seen.width < 0 || seen.height < 0;
}

// A disabled canvas counts too, so the outer walk leaves out its branch instead of drawing it as
// its own.
bool drawsByItself(const Canvas* canvas) {
    return canvas && (canvas->overrideSorting || !canvas->isEnabled());
}

}  // namespace

std::vector<Canvas*> Canvas::inDrawOrder() {
    // Each key once: finding a canvas's root walks up its parents, too slow to do in every comparison.
    using Key = std::tuple<float, SortingLayer, int>;
    std::vector<std::pair<Key, Canvas*>> keyed;
    for (Canvas* canvas : EnabledList<Canvas>::all()) {
        const Ref<Camera> viewer = canvas->rootCanvas().camera;
        if (viewer && viewer->isActiveAndEnabled() && canvas->isSeenBy(*viewer))
            keyed.emplace_back(Key(viewer->depth, canvas->sortingLayer, canvas->sortingOrder), canvas);
    }
    // Stable, so canvases with equal depth, layer and order keep their order from the enabled
    // list.
    std::ranges::stable_sort(keyed, {}, &std::pair<Key, Canvas*>::first);
    std::vector<Canvas*> canvases;
    canvases.reserve(keyed.size());
    for (const auto& [key, canvas] : keyed)
        canvases.push_back(canvas);
    return canvases;
}

const Canvas& Canvas::rootCanvas() const {
    // The static counter is compared, not the canvas's own, because the answer depends on the
    // objects above it; above() does the same.
    if (_rootShape != SceneObject::treeShape()) {
        const Ref<SceneObject> parent = object().getParent();
        const Ref<Canvas> outer = parent ? parent->getComponentInParent<Canvas>() : nullptr;
        _root = outer ? &outer->rootCanvas() : this;
        _rootShape = SceneObject::treeShape();
    }
    return *_root;
}

const std::vector<Canvas::Node>& Canvas::tree() const {
    if (_treeShape == object().ownTreeShape())
        return _tree;
    _tree.clear();
    // A root with children A and B, where A has one child, is stored as root, A, A's child, B,
    // with ends 4, 3, 3, 4. Going from a node to its end skips its whole branch.
    const auto add = [this](const auto& self, SceneObject& object) -> void {
        const size_t index = _tree.size();
        _tree.push_back({&object, object.getComponent<Graphic>().get(), object.getComponent<CanvasGroup>().get(),
                         object.getComponent<RectMask>().get(), object.getComponent<Canvas>().get()});
        for (const auto& child : object.children())
            self(self, *child);
        // Written through the index, since adding the children may have moved the vector's
        // storage.
        _tree[index].end = _tree.size();
    };
    add(add, object());
    _treeShape = object().ownTreeShape();
    return _tree;
}

const std::vector<Canvas::Node>& Canvas::above() const {
    if (_aboveShape == SceneObject::treeShape())
        return _above;
    _above.clear();
    for (Ref<SceneObject> ancestor = object().getParent(); ancestor; ancestor = ancestor->getParent())
        _above.push_back({ancestor.get(), nullptr, ancestor->getComponent<CanvasGroup>().get(),
                          ancestor->getComponent<RectMask>().get()});
    _aboveShape = SceneObject::treeShape();
    return _above;
}

std::vector<CanvasItem> Canvas::collectItems(const Camera& viewer) const {
    CanvasItem inherited;
    // The walk of an overriding canvas starts at itself, so the fades and clips from above have to
    // be picked up here.
    for (const Node& ancestor : above())
        applyGroupAndMask(*ancestor.object, ancestor.group, ancestor.mask, viewer, inherited);
    std::vector<CanvasItem> items;
    collectTree(tree(), 0, viewer, inherited, items);
    return items;
}

// `item` is a copy, so what a node does to it reaches its descendants but not its siblings.
size_t Canvas::collectTree(std::span<const Node> tree, size_t index, const Camera& viewer, CanvasItem item,
                           std::vector<CanvasItem>& items) {
    const Node& node = tree[index];
    applyGroupAndMask(*node.object, node.group, node.mask, viewer, item);
    if (item.alpha < LeastVisibleAlpha)
        return node.end;
    item.object = node.object;
    item.graphic = node.graphic;
    // A node without a rectangle or outside the clip adds nothing, but its children are still
    // visited: they may reach into the clip.
    if (node.object->rect() && !isClippedAway(item, viewer))
        items.push_back(item);
    for (size_t child = index + 1; child < node.end;) {
        const Node& below = tree[child];
        if (below.object->isActive() && !drawsByItself(below.canvas))
            collectTree(tree, child, viewer, item, items);
        child = below.end;
    }
    return node.end;
}

void Canvas::fitToCamera() {
    if (renderMode != RenderMode::Screen || !camera || !object().rect() || &rootCanvas() != this)
        return;
    const Vec2 pixels = camera->pixelRect().size();
    if (pixels.x <= 0 || pixels.y <= 0)
        return;
    const Ref<CanvasScaler> scaler = object().getComponent<CanvasScaler>();
    const Vec2 size = scaler ? scaler->canvasSize(pixels) : pixels;
    const SceneObject& eye = camera->object();
    const Vec3 position = eye.getPosition() + eye.getTransformForward() * planeDistance;
    // Makes the canvas's height span the view at that distance: a view 450 high and a canvas of
    // 900 units give a scale of 0.5.
    const Vec3 scale(camera->viewSizeAt(planeDistance).y / size.y);

    // Writing the pose marks the whole tree as moved, so it is only written when it differs.
    if (object().rect()->getSizeDelta() != size)
        object().rect()->setSizeDelta(size);
    if (object().getLocalScale() != scale)
        object().setLocalScale(scale);
    // Nor is the rotation written when it would come back as it is, as it mostly does.
    if (object().getRotation() != eye.getRotation() &&
        object().getLocalRotation() != object().toLocalRotation(eye.getRotation()))
        object().setRotation(eye.getRotation());
    if (object().getPosition() != position)
        object().setPosition(position);
}

bool Canvas::isSeenBy(const Camera& viewer) const {
    const Canvas& root = rootCanvas();
    // A nested canvas without its own sorting is drawn in its root's walk, so answering true would
    // draw it twice.
    if (&root != this && !(overrideSorting && root.isEnabled()))
        return false;
    return root.renderMode == RenderMode::Screen ? root.camera == &viewer : Drawable::isSeenBy(viewer);
}

SortKey Canvas::sortKey(const Camera& viewer) const {
    return {sortingLayer, sortingOrder, RenderQueue::Transparent, viewer.distanceTo(object().getPosition())};
}

void Canvas::draw(Painter& painter) {
    GraphicBrush brush(painter, rootCanvas().renderMode == RenderMode::World);
    for (const CanvasItem& item : collectItems(painter.camera())) {
        if (item.graphic && item.graphic->isEnabled())
            brush.paint(*item.graphic, item.alpha, item.clip);
    }
}

void Canvas::describe(Fields& fields) {
    Drawable::describe(fields);
    fields("renderMode", renderMode)("camera", camera)("planeDistance", planeDistance);
    fields("overrideSorting", overrideSorting)("sortingLayer", sortingLayer)("sortingOrder", sortingOrder);
}

void Canvas::onEnable() {
    Drawable::onEnable();
    EnabledList<Canvas>::add(*this);
    fitToCamera();
}

void Canvas::onDisable() {
    EnabledList<Canvas>::remove(*this);
    Drawable::onDisable();
}

// Keeps the reference height and widens, or keeps the reference width and grows taller. With 1600
// by 900, 2400 by 1080 pixels give 2000 by 900, while 1024 by 768 would be only 1200 wide and so
// becomes 1600 by 1200. `pixels.y` must not be 0, which fitToCamera() checks first.
Vec2 CanvasScaler::canvasSize(Vec2 pixels) const {
    const float aspect = pixels.x / pixels.y;
    const float width = pixels.x * referenceResolution.y / pixels.y;
    return width >= referenceResolution.x ? Vec2(width, referenceResolution.y)
                                          : Vec2(referenceResolution.x, referenceResolution.x / aspect);
}

void CanvasScaler::describe(Fields& fields) {
    Component::describe(fields);
    fields("referenceResolution", referenceResolution);
}

Rect screenBounds(const SceneObject& rectangle, const Camera& viewer) {
    // The infinities let the first corner set both ends. A turned rectangle yields the upright box
    // around it.
    Vec2 min(INFINITY);
    Vec2 max(-INFINITY);
    for (const Vec3& corner : rectangle.rect()->getWorldCorners()) {
        const Vec2 point = viewer.worldToScreenPoint(corner);
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::fromMinMax(min, max);
}

Rect intersection(const Rect& a, const Rect& b) {
    return Rect::fromMinMax(glm::max(a.min(), b.min()), glm::min(a.max(), b.max()));
}

}  // namespace tide
