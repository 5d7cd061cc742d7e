#pragma once

#include <optional>

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "fish/model/fish_model.h"

namespace tide {

/// The pixels that a UI object covers, through the camera of its canvas; from the bottom left.
inline Rect screenPlaceOf(const SceneObject& object) {
    const Ref<Canvas> canvas = object.getComponentInParent<Canvas>();
    return canvas ? screenBounds(object, *canvas->rootCanvas().camera) : Rect{};
}

/// Where a point of a UI object's own rectangle, given as fractions of it from its bottom left, lies on the screen.
inline Vec2 screenPointOf(const SceneObject& object, Vec2 fraction) {
    const Rect own = object.rect()->getRect();
    const Vec3 world = object.transformPoint(Vec3(own.min() + own.size() * fraction, 0));
    return Vec2(object.getComponentInParent<Canvas>()->rootCanvas().camera->worldToScreenPoint(world));
}

/// The pixels that a part of a text's letters covers, given by its box in the text's own space.
inline Rect screenPlaceOfLetters(const Text& text, Rect letters) {
    const SceneObject& object = *text.getSceneObject();
    const Rect own = object.rect()->getRect();
    const Vec2 a = screenPointOf(object, (letters.min() - own.min()) / own.size());
    const Vec2 b = screenPointOf(object, (letters.max() - own.min()) / own.size());
    return Rect::fromMinMax(glm::min(a, b), glm::max(a, b));
}

/// The pixels that one letter of a text covers.
inline Rect letterPlaceOf(const Text& text, size_t index) {
    return screenPlaceOfLetters(text, text.getCharacterBounds(index));
}

/// The pixels that the letters of a text cover, rather than its whole box.
inline Rect lettersPlaceOf(const Text& text) {
    const size_t count = text.getLayout().characters.size();
    Rect letters = text.getCharacterBounds(0);
    for (size_t index = 1; index < count; ++index) {
        const Rect next = text.getCharacterBounds(index);
        letters = Rect::fromMinMax(glm::min(letters.min(), next.min()), glm::max(letters.max(), next.max()));
    }
    return screenPlaceOfLetters(text, letters);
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
