/*
 * Turns a finger's place on a track into a value, and a value into the anchors of a handle or a
 * fill. `trackFraction` finds the pointer's fraction, the subclass's `onPointer` makes a value of
 * it, and `setValue` passes that through `constrain` and `showValue` before it raises the event
 * for a change. `alongAxis` applies the direction on the way in and on the way out, so subclasses
 * reckon from the track's start.
 */
#include "engine/ui/controls/slider.h"

namespace tide {

TIDE_TYPE(Slider);
TIDE_TYPE(Scrollbar);

void TrackControl::setValue(float value) {
    const float before = _value;
    setValueWithoutNotify(value);
    if (_value != before)
        onValueChanged(_value);
}

void TrackControl::setValueWithoutNotify(float value) {
    _value = constrain(std::isnan(value) ? 0 : value);
    showValue();
}

bool TrackControl::handles(PointerEventType type) const {
    return interactable && (type == PointerEventType::Down || type == PointerEventType::Drag);
}

void TrackControl::describe(Fields& fields) {
    PointerHandler::describe(fields);
    fields("interactable", interactable)("direction", direction)("handle", handle)("value", _value);
}

std::optional<float> TrackControl::trackFraction(const PointerEvent& event) const {
    const SceneObject& track = handle ? *handle->object().getParent() : object();
    const auto point = event.localPosition(track);
    const Rect rect = track.rect() ? track.rect()->getRect() : Rect{};
    const bool isHeld = event.type == PointerEventType::Down || event.type == PointerEventType::Drag;
    // Handlers of Down and Drag are also sent Up, BeginDrag and EndDrag, which are sorted out
    // here. The fraction itself is not limited: a finger beyond the track gives less than 0 or
    // more than 1.
    if (!isHeld || !point || rect.size()[axis()] <= 0)
        return std::nullopt;
    return alongAxis((*point - rect.min())[axis()] / rect.size()[axis()]);
}

void TrackControl::span(Ref<RectTransform> part, float from, float to) const {
    if (!part)
        return;
    Vec2 min(0);
    Vec2 max(1);
    // A reversed direction swaps the ends: 0 and 0.3 become 1 and 0.7, so they are sorted into
    // anchors from 0.7 to 1.
    min[axis()] = std::min(alongAxis(from), alongAxis(to));
    max[axis()] = std::max(alongAxis(from), alongAxis(to));
    part->setAnchors(min, max);
}

float TrackControl::alongAxis(float fraction) const {
    return direction == Direction::RightToLeft || direction == Direction::TopToBottom ? 1 - fraction : fraction;
}

void Slider::setRange(float minValue, float maxValue) {
    _minValue = minValue;
    _maxValue = maxValue;
    // Redraws even if the value stays the same, as its fraction of the range may have changed.
    setValue(getValue());
}

void Slider::onPointer(const PointerEvent& event) {
    if (const auto fraction = trackFraction(event))
        setValue(lerpClamped(_minValue, _maxValue, *fraction));
}

void Slider::describe(Fields& fields) {
    TrackControl::describe(fields);
    fields("fill", fill)("wholeNumbers", wholeNumbers)("minValue", _minValue)("maxValue", _maxValue);
}

float Slider::constrain(float value) const {
    return std::max(_minValue, std::min(wholeNumbers ? std::round(value) : value, _maxValue));
}

void Slider::showValue() {
    const float fraction = _maxValue > _minValue ? (getValue() - _minValue) / (_maxValue - _minValue) : 0;
    span(fill, 0, fraction);
    span(handle, fraction, fraction);
}

void Scrollbar::setSize(float size) {
    _size = clamp01(size);
    showValue();
}

void Scrollbar::onPointer(const PointerEvent& event) {
    const auto fraction = trackFraction(event);
    const float travel = 1 - _size;
    if (!fraction || travel <= 0)
        return;
    if (event.type == PointerEventType::Down) {
        const float fromStart = *fraction - getValue() * travel;
        const bool isOnHandle = fromStart >= 0 && fromStart <= _size;
        // Held where it was touched, the handle does not jump; touched elsewhere, it centres on
        // the finger. With size 0.2 and value 0.5 it covers 0.4 to 0.6: a touch at 0.45 grips at
        // 0.05 and keeps 0.5, one at 0.9 grips at 0.1 and gives 0.8 / 0.8 = 1.
        _grip = isOnHandle ? fromStart : _size / 2;
    }
    setValue((*fraction - _grip) / travel);
}

void Scrollbar::describe(Fields& fields) {
    TrackControl::describe(fields);
    fields("size", _size);
}

void Scrollbar::showValue() {
    const float start = getValue() * (1 - _size);
    span(handle, start, start + _size);
}

}  // namespace tide
