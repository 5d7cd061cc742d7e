#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

namespace tide {

/// The pixels that a UI object covers, through the camera of its canvas; from the bottom left.
inline Rect screenPlaceOf(const SceneObject& object) {
    const Ref<Canvas> canvas = object.getComponentInParent<Canvas>();
    return canvas ? screenBounds(object, *canvas->rootCanvas().camera) : Rect{};
}

/// Whether the first place lies wholly within the second.
inline bool inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.max().x <= outer.max().x && inner.max().y <= outer.max().y;
}

/// Whether two places on the screen share any pixel.
inline bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.max().x && b.x < a.max().x && a.y < b.max().y && b.y < a.max().y;
}

}  // namespace tide
