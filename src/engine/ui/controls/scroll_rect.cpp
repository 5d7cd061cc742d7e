/*
 * Moves a content rectangle inside its parent, the view, and measures how fast it goes. Pointer
 * events set the content's position at once; the late update then turns the drag gathered since
 * the last one into velocity or, with no drag, lets the content coast and spring back. Dragging,
 * coasting and the wheel all ask `correction` how far a move would leave the limits. The scrollbar
 * is brought in line after each of these updates, and its own changes come back through
 * `scrollTo`.
 */
#include "engine/ui/controls/scroll_rect.h"

#include "engine/core/time.h"
#include "engine/ui/layout_group.h"

namespace tide {

TIDE_TYPE(ScrollRect);

namespace {

constexpr float RestingSpeed = 1;
constexpr float RestingDistance = 0.05f;
/// How quickly, per second, the measured speed follows the finger's.
constexpr float SpeedResponse = 14;
constexpr float RubberStiffness = 0.55f;

/// How far the content gives when it is pulled `distance` past its limit; never as far as `viewLength`.
float rubberBand(float distance, float viewLength) {
    // The slope starts at 0.55 and flattens as the pull grows. In a view 550 long, 100 past the
    // limit gives 55 / 1.1 = 50, and 1000 past it gives 550 / 2 = 275.
    return viewLength > 0 ? distance * RubberStiffness / (1 + std::abs(distance) * RubberStiffness / viewLength) : 0;
}

}  // namespace

Vec2 ScrollRect::getNormalizedPosition() const {
    const Rect bounds = contentBounds();
    const Rect view = viewRect();
    const Vec2 travel = bounds.size() - view.size();
    const Vec2 scrolled = view.min() - bounds.min();
    return {travel.x > RestingDistance ? scrolled.x / travel.x : 0,
            travel.y > RestingDistance ? scrolled.y / travel.y : 1};
}

bool ScrollRect::handles(PointerEventType type) const {
    return content && (type == PointerEventType::Drag || type == PointerEventType::Scroll);
}

void ScrollRect::onPointer(const PointerEvent& event) {
    if (!isDragging() && event.type == PointerEventType::BeginDrag)
        beginDrag(event);
    else if (!isDragging() && event.type == PointerEventType::Scroll)
        turnWheel(event.wheelNotches);
    else if (_dragFinger == event.finger && event.type == PointerEventType::Drag)
        drag(event);
    else if (_dragFinger == event.finger && event.type == PointerEventType::EndDrag)
        endDrag();
}

void ScrollRect::describe(Fields& fields) {
    PointerHandler::describe(fields);
    fields.required("content", content);
    fields("horizontal", horizontal)("vertical", vertical)("movementType", movementType)("elasticity", elasticity);
    fields("inertia", inertia)("decelerationRate", decelerationRate)("wheelStep", wheelStep)("scrollbar", scrollbar);
}

void ScrollRect::onAwake() {
    requestFrameCalls();
    if (scrollbar)
        scrollbar->onValueChanged.add({this, &ScrollRect::followScrollbar});
}

void ScrollRect::onDisable() {
    // An EndDrag may still arrive after this. With no finger held, `onPointer` passes over it, so
    // `onDragEnded` is not called for a drag cut short here.
    _dragFinger.reset();
    stopMovement();
}

void ScrollRect::onLateUpdate() {
    if (!content)
        return;
    const float seconds = Time::unscaledDeltaTime();
    const Vec2 dragged = std::exchange(_draggedThisFrame, Vec2(0));
    // The second test catches a drag that ended since the last update, so that its last movement
    // still counts. At 60 frames a second the factor is 14 / 60, about 0.23, which evens out a
    // jerky finger.
    if (seconds > 0 && (isDragging() || dragged != Vec2(0)))
        velocity = inertia ? lerpClamped(velocity, dragged / seconds, seconds * SpeedResponse) : Vec2(0);
    else
        coast(seconds);
    onContentMoved();
    showOnScrollbar();
    onLateUpdated();
}

void ScrollRect::beginDrag(const PointerEvent& event) {
    // Counted from the press, so that the content stays under the finger.
    PointerEvent press = event;
    press.position = event.pressPosition;
    const auto start = press.localPosition(*content->object().getParent());
    if (!start)
        return;
    _dragFinger = event.finger;
    _pointerStartPosition = *start;
    _contentStartPosition = content->getAnchoredPosition();
    stopMovement();
    onDragBegan();
}

void ScrollRect::drag(const PointerEvent& event) {
    const auto point = event.localPosition(*content->object().getParent());
    if (!point)
        return;
    const Vec2 before = content->getAnchoredPosition();
    // Measured from the start of the drag rather than from the last event, so a finger that went
    // past the limit and returns finds the content under it again.
    Vec2 shift = (_contentStartPosition + *point - _pointerStartPosition - before) * axes();
    const Vec2 back = correction(shift);
    shift += back;
    // `back` points away from the overshoot, so subtracting its damped length lets the content
    // hang past the limit that it was just returned to.
    if (movementType == MovementType::Elastic)
        shift -= Vec2(rubberBand(back.x, viewRect().width), rubberBand(back.y, viewRect().height));
    content->setAnchoredPosition(before + shift);
    _draggedThisFrame += shift;
}

void ScrollRect::endDrag() {
    _dragFinger.reset();
    onDragEnded();
}

void ScrollRect::turnWheel(float notches) {
    stopMovement();
    onDragBegan();
    const Vec2 shift = (vertical ? Vec2(0, -notches) : Vec2(notches, 0) * axes()) * wheelStep;
    content->setAnchoredPosition(content->getAnchoredPosition() + shift + correction(shift));
    onDragEnded();
}

void ScrollRect::coast(float seconds) {
    const Vec2 back = correction(Vec2(0));
    const float spring = 1 - std::exp(-seconds / std::max(elasticity, 1e-3f));
    Vec2 shift(0);
    for (int axis = 0; axis < 2; ++axis) {
        const bool isPastLimit = back[axis] != 0;
        // Powers of the elapsed time keep the slowing independent of the frame rate. Past a limit
        // the speed falls with the cube of what the spring leaves, so a fling dies out faster than
        // the content returns.
        velocity[axis] *= isPastLimit ? std::pow(1 - spring, 3.f) : std::pow(decelerationRate, seconds);
        if (!inertia || std::abs(velocity[axis]) < RestingSpeed)
            velocity[axis] = 0;
        shift[axis] = velocity[axis] * seconds + back[axis] * (std::abs(back[axis]) < RestingDistance ? 1 : spring);
    }
    if (movementType == MovementType::Clamped)
        shift += correction(shift);
    if (shift != Vec2(0))
        content->setAnchoredPosition(content->getAnchoredPosition() + shift * axes());
}

void ScrollRect::showOnScrollbar() {
    if (!scrollbar)
        return;
    const int axis = vertical ? 1 : 0;
    const float contentLength = contentBounds().size()[axis];
    const float viewLength = viewRect().size()[axis];
    const bool canScroll = contentLength > viewLength + RestingDistance;
    scrollbar->object().setActive(canScroll);
    if (canScroll) {
        scrollbar->setSize(viewLength / contentLength);
        // Notifying would reach `followScrollbar`, and `scrollTo` would then set the velocity to 0
        // in the middle of a coast.
        scrollbar->setValueWithoutNotify(vertical ? 1 - getNormalizedPosition().y : getNormalizedPosition().x);
    }
}

void ScrollRect::followScrollbar(float value) {
    scrollTo(vertical ? 1 : 0, vertical ? 1 - value : value);
}

void ScrollRect::scrollTo(int axis, float position) {
    if (!content)
        return;
    // The caller may have only just filled the content.
    LayoutController::rebuildNow(content->object());
    const Rect bounds = contentBounds();
    const Rect view = viewRect();
    Vec2 anchored = content->getAnchoredPosition();
    // The current scroll less the wanted one. With 200 of travel, 50 scrolled and a position of 1,
    // the content moves by 50 - 200 = -150, down to where its top shows.
    anchored[axis] += (view.min() - bounds.min() - (bounds.size() - view.size()) * position)[axis];
    content->setAnchoredPosition(anchored);
    velocity[axis] = 0;
}

Rect ScrollRect::viewRect() const {
    const RectTransform* view = content->object().getParent()->rect();
    return view ? view->getRect() : Rect{};
}

Rect ScrollRect::contentBounds() const {
    // Short content is grown about its pivot, which leaves it no travel: 60 in a view of 100 with
    // its pivot at the top gains 40 below, and is held at the top.
    const Vec2 size = glm::max(content->getSize() * Vec2(content->object().getLocalScale()), viewRect().size());
    const Vec2 corner = Vec2(content->object().getLocalPosition()) - size * content->getPivot();
    return {corner.x, corner.y, size.x, size.y};
}

Vec2 ScrollRect::correction(Vec2 shift) const {
    if (movementType == MovementType::Unrestricted)
        return Vec2(0);
    const Rect bounds = contentBounds();
    const Rect view = viewRect();
    // The bounds are at least as long as the view, so at most one term per axis is not 0. With a
    // view from 0 to 100, content from -50 to 150 and a shift of 70, the first gives -20, which
    // leaves a move of 50.
    const Vec2 back =
        glm::min(view.min() - bounds.min() - shift, 0.f) + glm::max(view.max() - bounds.max() - shift, 0.f);
    return back * axes();
}

}  // namespace tide
