#include "engine/ui/ui_queries.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/text.h"

namespace tide {
namespace {

constexpr std::string_view TouchAreaName = "Touch";
constexpr float ProbeFractions[] = {0.5f, 0.15f, 0.85f};

/// A rectangle of which something is on the screen.
struct SeenItem {
    SceneObject* object;
    const Text* text;  ///< Null unless it shows words.
    Rect pixels;
};

std::vector<SeenItem> seenItems() {
    std::vector<SeenItem> seen;
    for (const Canvas* canvas : Canvas::inDrawOrder()) {
        const Camera& camera = *canvas->rootCanvas().camera;
        for (const CanvasItem& item : canvas->collectItems(camera)) {
            const Rect view = intersection(camera.pixelRect(), item.clip.value_or(camera.pixelRect()));
            const Rect pixels = intersection(view, screenBounds(*item.object, camera));
            const auto* text = dynamic_cast<const Text*>(item.graphic);
            const bool showsWords = text && text->isEnabled() && text->color.a > 0 && !text->text.empty();
            if (pixels.width >= 0 && pixels.height >= 0)
                seen.push_back({item.object, showsWords ? text : nullptr, pixels});
        }
    }
    return seen;
}

std::optional<Vec2> findTouchPoint(const SeenItem& control, std::span<const RaycastTarget> targets) {
    for (const float y : ProbeFractions) {
        for (const float x : ProbeFractions) {
            const Vec2 point = glm::round(control.pixels.min() + Vec2(x, y) * control.pixels.size());
            const std::vector<RaycastHit> hits = EventSystem::raycastAll(point, targets);
            if (!hits.empty() && hits.front().interactable &&
                PointerHandler::findReceiver(hits.front().object, PointerEventType::Down) == control.object)
                return point;
        }
    }
    return std::nullopt;
}

}  // namespace

std::vector<ReachableButton> reachableButtons() {
    const std::vector<SeenItem> seen = seenItems();
    // Gathered once: nothing moves while the buttons are looked for.
    const std::vector<RaycastTarget> targets = EventSystem::raycastTargets();
    std::vector<ReachableButton> buttons;
    for (const SeenItem& item : seen) {
        if (PointerHandler::allOn(*item.object, PointerEventType::Down).empty())
            continue;
        const auto point = findTouchPoint(item, targets);
        if (!point)
            continue;
        const bool isTouchArea = item.object->getObjectName() == TouchAreaName && item.object->getParent();
        const SceneObject& owner = isTouchArea ? *item.object->getParent() : *item.object;
        const auto caption = std::ranges::find_if(
            seen, [&](const SeenItem& other) { return other.text && other.object->isDescendantOf(owner); });
        buttons.push_back({owner.getObjectName(), caption != seen.end() ? caption->text->getPlainText() : "", *point});
    }
    return buttons;
}

std::vector<std::string> visibleTexts() {
    std::vector<std::string> texts;
    for (const SeenItem& item : seenItems()) {
        if (item.text)
            texts.push_back(item.text->getPlainText());
    }
    return texts;
}

std::vector<VisibleText> visibleTextsAndPlaces() {
    std::vector<VisibleText> texts;
    for (const SeenItem& item : seenItems()) {
        if (item.text)
            texts.push_back({item.text->getPlainText(), item.pixels.center()});
    }
    return texts;
}

}  // namespace tide
