/*
 * Follows fingers from touch to lift and sends the UI handlers under them their pointer events.
 * `processInput` passes the frame's touches to the global `Pointers`, which keeps one `Pointer`
 * per finger. That asks `topHit` what lies under the finger and remembers who was sent Down, Enter
 * and BeginDrag, so that the matching Up, Exit and EndDrag go to the same handlers. Rectangles are
 * gathered from the canvases in draw order and searched backwards, the topmost first. The wheel
 * goes through a `Pointer` of its own that lasts for one event.
 */
#include "engine/ui/event_system.h"

#include <algorithm>
#include <map>
#include <ranges>

#include "engine/core/global.h"
#include "engine/core/snapshot.h"
#include "engine/core/type_cast.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handler.h"

namespace tide {

TIDE_TYPE(EventSystem);

namespace {

using enum PointerEventType;

/// As a part of the screen's height. A generous allowance for taps must not make lists slow to follow the finger.
constexpr float LongestDragStart = 1.f / 36;

bool takesTouches(const CanvasItem& item) {
    // A graphic answers for itself by its flag, whatever handlers its object has. Other rectangles
    // count if they carry an enabled handler.
    if (item.graphic)
        return item.graphic->isEnabled() && item.graphic->raycastTarget;
    // Asked of every rectangle at every touch, so without gathering the components in a list first.
    return std::ranges::any_of(item.object->components(), [](const std::unique_ptr<Component>& component) {
        const auto* handler = typeCast<const PointerHandler>(component.get());
        return handler && handler->isEnabled();
    });
}

bool isUnder(const CanvasItem& item, const Camera& camera, Vec2 screenPoint) {
    if (!item.blocksRaycasts || (item.clip && !item.clip->contains(screenPoint)) || !takesTouches(item))
        return false;
    const auto local = camera.screenPointToLocalPoint(*item.object, screenPoint);
    return local && item.object->rect()->getRect().contains(*local);
}

/// The rectangle that a touch reaches; its object is null when a group that is not interactable holds the touch.
/// Asked at every movement of a finger, so in lists kept from one frame to the next.
RaycastHit topHit(Vec2 screenPoint) {
    Snapshot<RaycastTarget> targets;
    EventSystem::addRaycastTargets(targets.list());
    RaycastHit hit;
    for (const RaycastTarget& target : std::views::reverse(targets)) {
        if (target.camera && isUnder(target.item, *target.camera, screenPoint)) {
            // The search ends at the first rectangle met, even one that is not interactable, so
            // nothing beneath it receives the touch.
            hit = {target.item.object, target.camera, target.item.interactable};
            break;
        }
    }
    if (!hit.interactable)
        hit.object = nullptr;
    return hit;
}

/// One finger, from its coming down to its lifting.
class Pointer {
public:
    explicit Pointer(const Touch& touch) {
        _event.finger = touch.finger;
        _event.position = _event.pressPosition = touch.position;
    }

    void press() {
        const RaycastHit hit = topHit(_event.position);
        // Set at the press and kept until the lift: the finger's later events carry this camera
        // even when it crosses onto a rectangle shown by another.
        _event.camera = hit.camera;
        hover(hit.object);
        _pressed = receivers(hit.object, Down);
        _clickTarget = PointerHandler::findReceiver(hit.object, Click);
        _draggers = receivers(hit.object, Drag);
        send(Down, _pressed);
    }

    void move(Vec2 position, float dragDistance) {
        _event.position = position;
        hover(topHit(position).object);
        // The first handler decides for all of them whether the drag waits for the distance, which
        // is counted from the press. The movement that starts a drag is also sent as its first
        // Drag.
        if (!_isDragging && !_draggers.empty() && _draggers.front() &&
            (_draggers.front()->dragsAtOnce() || glm::distance(position, _event.pressPosition) >= dragDistance))
            beginDrag();
        if (_isDragging)
            send(Drag, _draggers);
    }

    void release(Vec2 position, bool mayClick) {
        _event.position = position;
        // Decided before Up goes out, as a handler of Up may move or hide what is under the
        // finger. The target is tested again afterwards because that handler may also have
        // destroyed it. A drag has cleared the target, so it ends in no Click.
        const bool isClick =
            mayClick && _clickTarget && PointerHandler::findReceiver(topHit(position).object, Click) == _clickTarget;
        send(Up, _pressed);
        if (isClick && _clickTarget)
            send(Click, PointerHandler::allOn(*_clickTarget, Click));
        if (_isDragging)
            send(EndDrag, _draggers);
        hover(nullptr);
    }

    static void scroll(const WheelTurn& wheel) {
        const RaycastHit hit = topHit(wheel.position);
        Pointer pointer(Touch{.position = wheel.position});
        pointer._event.camera = hit.camera;
        pointer._event.wheelNotches = wheel.notches;
        pointer.send(Scroll, receivers(hit.object, Scroll));
    }

private:
    using Handlers = std::vector<Ref<PointerHandler>>;

    static Handlers receivers(Ref<SceneObject> touched, PointerEventType type) {
        Handlers handlers;
        addReceivers(touched, type, handlers);
        return handlers;
    }
    static void addReceivers(Ref<SceneObject> touched, PointerEventType type, Handlers& handlers) {
        if (const Ref<SceneObject> receiver = PointerHandler::findReceiver(touched, type))
            PointerHandler::addAllOn(*receiver, type, handlers);
    }

    /// Whoever heard of a beginning hears of its end too, even if it has been hidden since.
    void send(PointerEventType type, const Handlers& handlers) {
        _event.type = type;
        const bool isEnding = type == Up || type == Exit || type == EndDrag;
        for (const Ref<PointerHandler>& handler : handlers) {
            if (handler && (isEnding || handler->isActiveAndEnabled()))
                handler->onPointer(_event);
        }
    }

    /// Asked at every movement of a finger, which mostly stays over the same handlers.
    void hover(Ref<SceneObject> touched) {
        Snapshot<Ref<PointerHandler>> hovered;
        // During a drag the new list stays empty, so the old handlers hear Exit and no one hears
        // Enter for the rest of the touch.
        if (!_isDragging)
            addReceivers(touched, Enter, hovered.list());
        if (hovered.list() == _hovered)
            return;
        send(Exit, std::exchange(_hovered, hovered.list()));
        send(Enter, _hovered);
    }

    /// A list that starts to scroll takes the touch away from the button in it.
    void beginDrag() {
        _isDragging = true;
        _clickTarget = nullptr;
        // With a button in a list, the button hears Up now and is forgotten, so that the lift does
        // not send it another. Where the same handlers take both Down and Drag, as on a slider,
        // they stay pressed until the finger lifts.
        if (_pressed != _draggers)
            send(Up, std::exchange(_pressed, {}));
        hover(nullptr);
        send(BeginDrag, _draggers);
    }

    PointerEvent _event;
    Handlers _hovered;
    Handlers _pressed;
    Handlers _draggers;
    Ref<SceneObject> _clickTarget;
    bool _isDragging = false;
};

// State that outlives a frame and any one `EventSystem`. Before a component has been enabled,
// nothing is suspended and the longest drag distance applies.
struct Pointers {
    Ref<EventSystem> settings;
    bool isSuspended = false;
    std::map<int, Pointer> fingers;

    float dragDistance() const {
        // On a screen 1080 pixels high the longest is 30: a threshold of 10 stays 10, and one of
        // 50 becomes 30.
        const float longest = LongestDragStart * Screen::size().y;
        return settings ? std::min(static_cast<float>(settings->pixelDragThreshold), longest) : longest;
    }

    void handle(const Touch& touch) {
        const auto finger = fingers.find(touch.finger);
        if (touch.phase == Touch::Phase::Down) {
            if (!isSuspended)
                fingers.insert_or_assign(touch.finger, Pointer(touch)).first->second.press();
        } else if (finger != fingers.end() && touch.phase == Touch::Phase::Move) {
            finger->second.move(touch.position, dragDistance());
        } else if (finger != fingers.end()) {
            // `extract` takes the finger out of the map first and keeps its `Pointer` alive until
            // `release` returns. Any phase other than Down and Move ends up here. A suspended
            // system still sends the endings, but no Click.
            fingers.extract(finger).mapped().release(touch.position, !isSuspended);
        }
    }
};

}  // namespace

std::vector<RaycastHit> EventSystem::raycastAll(Vec2 screenPoint) {
    return raycastAll(screenPoint, raycastTargets());
}

std::vector<RaycastTarget> EventSystem::raycastTargets() {
    std::vector<RaycastTarget> targets;
    addRaycastTargets(targets);
    return targets;
}

void EventSystem::addRaycastTargets(std::vector<RaycastTarget>& targets) {
    Snapshot<Canvas*> canvases;
    Snapshot<CanvasItem> items;
    Canvas::inDrawOrder(canvases.list());
    for (const Canvas* canvas : canvases) {
        const Ref<Camera> camera = canvas->rootCanvas().camera;
        items.list().clear();
        canvas->collectItems(*camera, items.list());
        for (const CanvasItem& item : items)
            targets.push_back({item, camera});
    }
}

std::vector<RaycastHit> EventSystem::raycastAll(Vec2 screenPoint, std::span<const RaycastTarget> targets) {
    std::vector<RaycastHit> hits;
    for (const RaycastTarget& target : targets) {
        if (target.camera && isUnder(target.item, *target.camera, screenPoint))
            hits.push_back({target.item.object, target.camera, target.item.interactable});
    }
    // The targets come in draw order, the topmost last. Unlike `topHit`, this keeps all the
    // rectangles under the point, those that are not interactable included.
    std::ranges::reverse(hits);
    return hits;
}

void EventSystem::processInput() {
    Pointers& pointers = global<Pointers>();
    for (const Touch& touch : Input::touches())
        pointers.handle(touch);
    if (Input::wheel().notches != 0 && !pointers.isSuspended)
        Pointer::scroll(Input::wheel());
}

void EventSystem::describe(Fields& fields) {
    Component::describe(fields);
    fields("pixelDragThreshold", pixelDragThreshold);
}

void EventSystem::onEnable() {
    global<Pointers>().settings = this;
    global<Pointers>().isSuspended = false;
}

void EventSystem::onDisable() {
    global<Pointers>().isSuspended = true;
}

}  // namespace tide
