/*
 * Picks a uniform scale in each late update by testing candidate rectangles against the safe area
 * and a list of controls, all in screen pixels. fit() first works out the bounds the object would
 * have at scale 1, so the result does not depend on the scale left by the previous frame and
 * cannot drift.
 */
#include "framework/ui/fw_ui_shrink_to_clear.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"

namespace tide {

TIDE_TYPE(FwUIShrinkToClear);

namespace {

/// Scales are tried from the largest down by this much.
constexpr float ScaleStep = 0.005f;

// The comparisons are strict, so rectangles that merely share an edge do not meet.
bool meets(const Rect& a, const Rect& b) {
    return a.x < b.max().x && b.x < a.max().x && a.y < b.max().y && b.y < a.max().y;
}

bool holds(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.max().x <= outer.max().x && inner.max().y <= outer.max().y;
}

Rect grown(const Rect& place, float by) {
    return {place.x - by, place.y - by, place.width + 2 * by, place.height + 2 * by};
}

}  // namespace

void FwUIShrinkToClear::describe(Fields& fields) {
    FwUIBase::describe(fields);
    fields("_clearOf", _clearOf)("_gap", _gap)("_minScale", _minScale);
}

void FwUIShrinkToClear::processInitialize() {
    FwUIBase::processInitialize();
    setUpdateFlag(UpdateType::LateUpdate, true);
}

void FwUIShrinkToClear::processLateUpdate() {
    if (object().isActiveInHierarchy())
        fit();
}

void FwUIShrinkToClear::fit() {
    const Ref<Canvas> canvas = object().getComponentInParent<Canvas>();
    const Ref<RectTransform> own = getRectTransform();
    if (!canvas || !canvas->rootCanvas().camera || !own || own->getRect().width <= 0)
        return;
    const Camera& camera = *canvas->rootCanvas().camera;
    // Where it would stand at its own size: the pivot stays where it is as it shrinks.
    const float now = getLocalScale().x;
    // The current scale is divided out below, so zero or less cannot be undone.
    if (now <= 0)
        return;
    const Rect shown = screenBounds(object(), camera);
    const Vec2 pivot(camera.worldToScreenPoint(object().transformPoint(Vec3(0))));
    // With the pivot at 500 and a left edge at 400 under scale 0.8, the edge at full size is 375;
    // trying 0.9 then puts it at 387.5.
    const Vec2 lowest = pivot + (shown.min() - pivot) / now;
    const Vec2 highest = pivot + (shown.max() - pivot) / now;
    // Converts the gap to pixels: 600 pixels across 300 units gives 2, so a gap of 8 becomes 16.
    const float pixelsPerUnit = (highest.x - lowest.x) / own->getRect().width;

    std::vector<Rect> controls;
    for (const Ref<SceneObject>& control : _clearOf)
        if (control && control->rect())
            controls.push_back(grown(screenBounds(*control, camera), _gap * pixelsPerUnit));
    const Rect screen = Screen::safeArea();

    float scale = 1;
    for (; scale > _minScale; scale -= ScaleStep) {
        const Rect place = Rect::fromMinMax(pivot + (lowest - pivot) * scale, pivot + (highest - pivot) * scale);
        if (holds(screen, place) && std::ranges::none_of(controls, [&](const Rect& c) { return meets(place, c); }))
            break;
    }
    // The loop can step past the minimum without finding a fit, so the result is raised back to
    // it.
    _scale = std::max(scale, _minScale);
    // The tolerance is far below ScaleStep, so rounding noise causes no write but a real step
    // does. Depth scale is kept.
    if (std::abs(_scale - now) > 1e-4f) {
        const Vec3 was = getLocalScale();
        setLocalScale(Vec3(_scale, _scale, was.z));
    }
}

}  // namespace tide
