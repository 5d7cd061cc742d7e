#pragma once

#include <optional>

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "fish/model/fish_model.h"

namespace tide {

/// The pixels that a UI object covers, through the camera of its canvas; from the bottom left.
inline Rect screenPlaceOf(const SceneObject& object) {
    const Ref<Canvas> canvas = object.getComponentInParent<Canvas>();
    return canvas ? screenBounds(object, *canvas->rootCanvas().camera) : Rect{};
}

/// The pixels that a fish covers on the water, through the camera that draws it; none without one.
inline std::optional<Rect> screenPlaceOfFish(const FishModel& model) {
    const Bounds bounds = model.getLocalBounds().transformed(model.object().localToWorld());
    for (const Camera* camera : Camera::all()) {
        if (!camera->orthographic || !camera->seesLayer(model.object().getLayer()))
            continue;
        const Vec2 centre(camera->worldToScreenPoint(bounds.center));
        Rect place = Rect::fromMinMax(centre, centre);
        for (const Vec3& corner : bounds.corners()) {
            const Vec2 pixel(camera->worldToScreenPoint(corner));
            place = Rect::fromMinMax(glm::min(place.min(), pixel), glm::max(place.max(), pixel));
        }
        return place;
    }
    return std::nullopt;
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
