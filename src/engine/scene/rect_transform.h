#pragma once

#include <array>

#include "engine/scene/scene_object.h"

namespace tide {

/// Makes its object a UI rectangle, placed and stretched by anchors in the parent's rectangle.
///
/// Anchors and the pivot are fractions, (0, 0) at the bottom left. The size is the span between the anchors plus the
/// size delta. The object's own position is the pivot's offset from the anchors: its anchored position.
class RectTransform final : public Component {
public:
    Vec2 getAnchorMin() const { return _anchorMin; }
    Vec2 getAnchorMax() const { return _anchorMax; }
    void setAnchors(Vec2 min, Vec2 max);
    void setAnchorMin(Vec2 min) { setAnchors(min, _anchorMax); }
    void setAnchorMax(Vec2 max) { setAnchors(_anchorMin, max); }
    Vec2 getPivot() const { return _pivot; }
    void setPivot(Vec2 pivot);
    /// Fills the parent exactly.
    void stretch();

    Vec2 getAnchoredPosition() const { return object()._position; }
    void setAnchoredPosition(Vec2 position);
    void setAnchoredPosition(float x, float y) { setAnchoredPosition(Vec2(x, y)); }
    void setAnchoredPositionX(float x) { setAnchoredPosition(x, getAnchoredPosition().y); }
    void setAnchoredPositionY(float y) { setAnchoredPosition(getAnchoredPosition().x, y); }

    // All of these are the size delta, which is the size as long as the anchors coincide.
    Vec2 getSizeDelta() const { return _sizeDelta; }
    void setSizeDelta(Vec2 size);
    float getWidth() const { return _sizeDelta.x; }
    float getHeight() const { return _sizeDelta.y; }
    void setWidth(float width) { setSize(width, _sizeDelta.y); }
    void setHeight(float height) { setSize(_sizeDelta.x, height); }
    void setSize(float width, float height) { setSizeDelta({width, height}); }

    // The corners' offsets from their anchors.
    Vec2 getOffsetMin() const { return getAnchoredPosition() - _sizeDelta * _pivot; }
    Vec2 getOffsetMax() const { return getOffsetMin() + _sizeDelta; }
    void setOffsets(Vec2 min, Vec2 max);
    void setOffsetMin(float left, float bottom) { setOffsets({left, bottom}, getOffsetMax()); }
    void setOffsetMax(float right, float top) { setOffsets(getOffsetMin(), {right, top}); }

    /// The real size, anchors included.
    Vec2 getSize() const;
    void resizeTo(Vec2 size) { setSizeDelta(_sizeDelta + size - getSize()); }
    /// In the object's own space, where the pivot is the origin.
    Rect getRect() const;
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> getWorldCorners() const;

    /// Describes "anchorMin", "anchorMax", "pivot" and "size".
    void describe(Fields& fields) override;
    void onFieldsChanged() override { object().poseChanged(); }

private:
    friend class SceneObject;

    Rect parentRect() const;
    /// Where an anchored position of zero lies in the parent's space.
    Vec2 anchorPoint() const;

    Vec2 _anchorMin{0.5f};
    Vec2 _anchorMax{0.5f};
    Vec2 _pivot{0.5f};
    Vec2 _sizeDelta{100};
};

}  // namespace tide
