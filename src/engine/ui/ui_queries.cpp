#include "engine/ui/ui_queries.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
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
    const Graphic* graphic = nullptr;
    const Camera* camera = nullptr;
    float alpha = 1;  ///< Of the groups above it.
    bool interactable = true;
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
                seen.push_back({item.object, showsWords ? text : nullptr, pixels, item.graphic, &camera, item.alpha,
                                item.interactable});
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

/// How clearly a graphic shows: the groups above it and its own colour.
float opacityOf(const SeenItem& item) {
    return item.graphic && item.graphic->isEnabled() ? item.alpha * item.graphic->color.a : 0;
}

/// Where a text's letters stand, in pixels: the boxes of its characters, spaces left out, within what is seen of it.
std::optional<Rect> inkOf(const SeenItem& item) {
    const Text& text = *item.text;
    const Rect rect = text.getRect();
    const Rect box = screenBounds(*item.object, *item.camera);
    if (rect.width <= 0 || rect.height <= 0)
        return std::nullopt;
    const Vec2 scale = box.size() / rect.size();
    Vec2 low(INFINITY);
    Vec2 high(-INFINITY);
    const std::vector<PlacedCharacter>& characters = text.getLayout().characters;
    for (size_t index = 0; index < characters.size(); ++index) {
        const char32_t code = characters[index].code;
        if (code == U' ' || code == U'\n' || code == 0x3000 || code == 0xA0)
            continue;
        const Rect bounds = text.getCharacterBounds(index);
        low = glm::min(low, box.min() + (bounds.min() - rect.min()) * scale);
        high = glm::max(high, box.min() + (bounds.max() - rect.min()) * scale);
    }
    if (low.x > high.x)
        return std::nullopt;
    const Rect ink = intersection(Rect::fromMinMax(low, high), item.pixels);
    return ink.width > 0 && ink.height > 0 ? std::optional(ink) : std::nullopt;
}

/// Whether an object belongs to the widget that a control is a part of: it lies under the control's own parent.
bool isOfTheSameWidget(const SceneObject& object, const SceneObject& control) {
    const Ref<SceneObject> widget = control.getParent();
    return widget && widget->getParent() && object.isDescendantOf(*widget);
}

/// Whether a place lies inside another, give or take a pixel.
bool isWithin(const Rect& place, const Rect& outer) {
    const Rect common = intersection(place, outer);
    return common.width >= place.width - 1 && common.height >= place.height - 1;
}

/// Whether something opaque drawn between two items covers all of a place, hiding the lower of them there. A window
/// that fades in with its words hides what lies under them as soon as it is as clear as they are.
bool isCoveredBetween(std::span<const SeenItem> between, const Rect& place, float upperOpacity) {
    constexpr float Opaque = 0.9f;
    const float hiding = std::min(Opaque, upperOpacity * Opaque);
    return std::ranges::any_of(between, [&](const SeenItem& item) {
        return dynamic_cast<const Image*>(item.graphic) && opacityOf(item) >= hiding && isWithin(place, item.pixels);
    });
}

/// What a control shows of itself within its reach: the pictures of it and of its parts that can be seen. None for a
/// touch area that draws nothing, which words over it cannot be seen to cover.
std::optional<Rect> faceOf(std::span<const SeenItem> seen, const SceneObject& control, const Rect& reach) {
    constexpr float Seen = 0.3f;
    std::optional<Rect> face;
    for (const SeenItem& item : seen) {
        if (!dynamic_cast<const Image*>(item.graphic) || opacityOf(item) < Seen ||
            (item.object != &control && !item.object->isDescendantOf(control)))
            continue;
        const Rect shown = intersection(item.pixels, reach);
        if (shown.width <= 0 || shown.height <= 0)
            continue;
        face = face ? Rect::fromMinMax(glm::min(face->min(), shown.min()), glm::max(face->max(), shown.max())) : shown;
    }
    return face;
}

}  // namespace

std::vector<TextOverlap> overlappingTexts() {
    // A text that is fading, or letters that only graze another's, are not what a player would call one over another.
    constexpr float Clear = 0.6f;
    constexpr float LeastMeeting = 0.3f;  // of the lower letters' height, and as much of the narrower width
    const std::vector<SeenItem> seen = seenItems();
    const std::vector<RaycastTarget> targets = EventSystem::raycastTargets();
    struct Lower {
        size_t order;
        Rect pixels;
        std::string words;
        const SceneObject* owner;  ///< Whose words are its own: the text's object, or the control.
        bool isControl;
    };
    std::vector<Lower> lowers;
    std::vector<TextOverlap> overlaps;
    for (size_t order = 0; order < seen.size(); ++order) {
        const SeenItem& item = seen[order];
        if (item.text && opacityOf(item) >= Clear) {
            if (const std::optional<Rect> ink = inkOf(item)) {
                const std::string words = item.text->getPlainText();
                // The words of a control count as the control: one overlap for both.
                const auto control = std::ranges::find_if(lowers, [&](const Lower& lower) {
                    return lower.isControl && item.object->isDescendantOf(*lower.owner);
                });
                const SceneObject* owner = control != lowers.end() ? control->owner : item.object;
                std::vector<const SceneObject*> met;
                for (const Lower& lower : lowers) {
                    const Rect meeting = intersection(*ink, lower.pixels);
                    const float least = std::min(ink->height, lower.pixels.height) * LeastMeeting;
                    if (meeting.width < least || meeting.height < least)
                        continue;
                    // A text inside a control, or words within words, belong together; a shadow is its own text again.
                    if (item.object == lower.owner || item.object->isDescendantOf(*lower.owner) ||
                        lower.owner->isDescendantOf(*item.object))
                        continue;
                    // Words printed wholly on a control's face are its own, as a page's figures are, and so are
                    // words of the same widget as the control, as a plaque's name or a fish's under its picture:
                    // only other words that run over its edge, or over another's words, cover it.
                    if (lower.isControl &&
                        (isWithin(*ink, lower.pixels) || isOfTheSameWidget(*item.object, *lower.owner)))
                        continue;
                    if (words == lower.words && meeting.width * meeting.height >= 0.8f * ink->width * ink->height)
                        continue;
                    // Something opaque between them hides the lower one; something opaque over both, as a window
                    // over a held play is over its cut-ins, hides them both.
                    if (isCoveredBetween(std::span(seen).subspan(lower.order + 1, order - lower.order - 1), meeting,
                                         opacityOf(item)) ||
                        isCoveredBetween(std::span(seen).subspan(order + 1), meeting, 1))
                        continue;
                    if (std::ranges::find(met, lower.owner) != met.end())
                        continue;
                    met.push_back(lower.owner);
                    overlaps.push_back({words, lower.words, meeting});
                }
                lowers.push_back({order, *ink, words, owner, false});
            }
        }
        // A control within reach, as the player finds it.
        if (item.interactable && !PointerHandler::allOn(*item.object, PointerEventType::Down).empty() &&
            findTouchPoint(item, targets)) {
            const bool isTouchArea = item.object->getObjectName() == TouchAreaName && item.object->getParent();
            const SceneObject* owner = isTouchArea ? item.object->getParent().get() : item.object;
            if (const std::optional<Rect> face = faceOf(seen, *owner, item.pixels))
                lowers.push_back({order, *face, owner->getObjectName(), owner, true});
        }
    }
    return overlaps;
}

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
