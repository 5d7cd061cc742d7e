/*
 * Works out a UI rectangle from the anchors, pivot and size delta held here and the anchored
 * position held by the owning object. The setters end in poseChanged() on that object. The real
 * size is not stored: getSize() asks the parent's rectangle, which may ask its own parent in turn.
 */
#include "engine/scene/rect_transform.h"

namespace tide {

TIDE_TYPE(RectTransform);

void RectTransform::setAnchors(Vec2 min, Vec2 max) {
    _anchorMin = min;
    _anchorMax = max;
    object().poseChanged();
}

void RectTransform::setPivot(Vec2 pivot) {
    _pivot = pivot;
    object().poseChanged();
}

void RectTransform::stretch() {
    setAnchors(Vec2(0), Vec2(1));
    setOffsets(Vec2(0), Vec2(0));
}

void RectTransform::setAnchoredPosition(Vec2 position) {
    object()._position = Vec3(position, object()._position.z);
    object().poseChanged();
}

void RectTransform::setSizeDelta(Vec2 size) {
    _sizeDelta = size;
    object().poseChanged();
}

void RectTransform::setOffsets(Vec2 min, Vec2 max) {
    // With a pivot of 0.5, offsets (10, 20) and (110, 70) give a size delta of (100, 50) and an
    // anchored position of (60, 45).
    _sizeDelta = max - min;
    setAnchoredPosition(min + _sizeDelta * _pivot);
}

Vec2 RectTransform::getSize() const {
    // Anchors from 0 to 1 in a parent 800 wide, with a delta of -20, give a width of 780.
    return _anchorMin == _anchorMax ? _sizeDelta : _sizeDelta + parentRect().size() * (_anchorMax - _anchorMin);
}

Rect RectTransform::getRect() const {
    const Vec2 size = getSize();
    return {-size.x * _pivot.x, -size.y * _pivot.y, size.x, size.y};
}

std::array<Vec3, 4> RectTransform::getWorldCorners() const {
    const Rect rect = getRect();
    const auto corner = [&](float x, float y) { return object().transformPoint({x, y, 0}); };
    return {corner(rect.x, rect.y), corner(rect.x, rect.max().y), corner(rect.max().x, rect.max().y),
            corner(rect.max().x, rect.y)};
}

void RectTransform::describe(Fields& fields) {
    fields("anchorMin", _anchorMin)("anchorMax", _anchorMax)("pivot", _pivot)("size", _sizeDelta);
}

Rect RectTransform::parentRect() const {
    const SceneObject* parent = object()._parent;
    return parent && parent->_rect ? parent->_rect->getRect() : Rect{};
}

Vec2 RectTransform::anchorPoint() const {
    const Rect parent = parentRect();
    // The pivot also picks the point between the anchors: with anchors 0.2 and 0.6, a pivot of 0.5
    // means 0.4 of the parent.
    return parent.min() + parent.size() * glm::mix(_anchorMin, _anchorMax, _pivot);
}

}  // namespace tide
