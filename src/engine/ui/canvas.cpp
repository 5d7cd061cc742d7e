#include "engine/ui/canvas.h"

#include <algorithm>
#include <tuple>

#include "engine/core/snapshot.h"
#include "engine/render/enabled_list.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask.h"

namespace tide {

TIDE_TYPE(Canvas);
TIDE_TYPE(CanvasScaler);

namespace {

constexpr float LeastVisibleAlpha = 1.f / 512;

template <class T>
T* enabledComponent(const SceneObject& object) {
    T* component = object.getComponent<T>().get();
    return component && component->isEnabled() ? component : nullptr;
}

void applyGroupAndMask(const SceneObject& object, const Camera& viewer, CanvasItem& item) {
    if (const CanvasGroup* group = enabledComponent<CanvasGroup>(object)) {
        item.alpha *= clamp01(group->alpha);
        item.blocksRaycasts &= group->blocksRaycasts;
        item.interactable &= group->interactable;
    }
    if (object.rect() && enabledComponent<RectMask>(object)) {
        const Rect bounds = screenBounds(object, viewer);
        item.clip = item.clip ? intersection(*item.clip, bounds) : bounds;
    }
}

bool isClippedAway(const CanvasItem& item, const Camera& viewer) {
    if (!item.clip)
        return false;
    const Rect seen = intersection(*item.clip, screenBounds(*item.object, viewer));
    return seen.width < 0 || seen.height < 0;
}

bool drawsByItself(const SceneObject& object) {
    const Ref<Canvas> canvas = object.getComponent<Canvas>();
    return canvas && (canvas->overrideSorting || !canvas->isEnabled());
}

void collectTree(SceneObject& object, const Camera& viewer, CanvasItem item, std::vector<CanvasItem>& items) {
    applyGroupAndMask(object, viewer, item);
    if (item.alpha < LeastVisibleAlpha)
        return;
    item.object = &object;
    item.graphic = object.getComponent<Graphic>().get();
    if (object.rect() && !isClippedAway(item, viewer))
        items.push_back(item);
    for (const auto& child : object.children()) {
        if (child->isActive() && !drawsByItself(*child))
            collectTree(*child, viewer, item, items);
    }
}

}  // namespace

std::vector<Canvas*> Canvas::inDrawOrder() {
    std::vector<Canvas*> canvases;
    inDrawOrder(canvases);
    return canvases;
}

void Canvas::inDrawOrder(std::vector<Canvas*>& canvases) {
    // Each key once: finding a canvas's root walks up its parents, too slow to do in every comparison. The place in
    // the list of enabled canvases breaks ties, as a stable sort would, without the room that one asks for.
    using Key = std::tuple<float, SortingLayer, int, size_t>;
    Snapshot<std::pair<Key, Canvas*>> keyed;
    for (Canvas* canvas : EnabledList<Canvas>::all()) {
        const Ref<Camera> viewer = canvas->rootCanvas().camera;
        if (viewer && viewer->isActiveAndEnabled() && canvas->isSeenBy(*viewer))
            keyed.list().emplace_back(Key(viewer->depth, canvas->sortingLayer, canvas->sortingOrder, keyed.size()),
                                      canvas);
    }
    std::ranges::sort(keyed.list(), {}, &std::pair<Key, Canvas*>::first);
    canvases.clear();
    for (const auto& [key, canvas] : keyed)
        canvases.push_back(canvas);
}

const Canvas& Canvas::rootCanvas() const {
    const Ref<SceneObject> parent = object().getParent();
    const Ref<Canvas> outer = parent ? parent->getComponentInParent<Canvas>() : nullptr;
    return outer ? outer->rootCanvas() : *this;
}

std::vector<CanvasItem> Canvas::collectItems(const Camera& viewer) const {
    std::vector<CanvasItem> items;
    collectItems(viewer, items);
    return items;
}

void Canvas::collectItems(const Camera& viewer, std::vector<CanvasItem>& items) const {
    CanvasItem inherited;
    for (Ref<SceneObject> ancestor = object().getParent(); ancestor; ancestor = ancestor->getParent())
        applyGroupAndMask(*ancestor, viewer, inherited);
    collectTree(object(), viewer, inherited, items);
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
    const Vec3 scale(camera->viewSizeAt(planeDistance).y / size.y);

    // Writing the pose marks the whole tree as moved, so it is only written when it differs.
    if (object().rect()->getSizeDelta() != size)
        object().rect()->setSizeDelta(size);
    if (object().getLocalScale() != scale)
        object().setLocalScale(scale);
    if (object().getRotation() != eye.getRotation())
        object().setRotation(eye.getRotation());
    if (object().getPosition() != position)
        object().setPosition(position);
}

bool Canvas::isSeenBy(const Camera& viewer) const {
    const Canvas& root = rootCanvas();
    if (&root != this && !(overrideSorting && root.isEnabled()))
        return false;
    return root.renderMode == RenderMode::Screen ? root.camera == &viewer : Drawable::isSeenBy(viewer);
}

SortKey Canvas::sortKey(const Camera& viewer) const {
    return {sortingLayer, sortingOrder, RenderQueue::Transparent, viewer.distanceTo(object().getPosition())};
}

void Canvas::draw(Painter& painter) {
    GraphicBrush brush(painter, rootCanvas().renderMode == RenderMode::World);
    Snapshot<CanvasItem> items;
    collectItems(painter.camera(), items.list());
    for (const CanvasItem& item : items) {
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
