#pragma once

#include "engine/ui/controls/slider.h"

namespace tide {

/// A scroll view: moves its content by drag, inertia, wheel and scrollbar. A RectMask beside it does the clipping.
class ScrollRect : public PointerHandler {
public:
    TIDE_MEMBER_ENUM(MovementType, uint8_t, Unrestricted, Elastic, Clamped);

    Ref<RectTransform> content;  ///< Its parent is the view.
    bool horizontal = false;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  ///< Roughly the seconds it takes to spring back.
    bool inertia = true;
    float decelerationRate = 0.135f;  ///< The part of the speed that is left after a second.
    float wheelStep = 110;
    Ref<Scrollbar> scrollbar;  ///< Optional; hidden while the content fits. Its value is 0 at the top or the left.

    Vec2 velocity{0, 0};  ///< Units a second.

    /// (0, 0) shows the content's bottom left and (1, 1) its top right.
    Vec2 getNormalizedPosition() const;
    void setHorizontalNormalizedPosition(float position) { scrollTo(0, position); }
    void setVerticalNormalizedPosition(float position) { scrollTo(1, position); }
    void stopMovement() { velocity = Vec2(0); }
    bool isDragging() const { return _dragFinger.has_value(); }

    /// Where the content was when the drag began. Whoever moves the content during a drag moves this with it.
    Vec2 getContentStartPos() const { return _contentStartPosition; }
    void setContentStartPos(Vec2 position) { _contentStartPosition = position; }

    bool handles(PointerEventType type) const override;
    void onPointer(const PointerEvent& event) override;
    void describe(Fields& fields) override;

protected:
    // A turn of the wheel counts as a whole drag.
    virtual void onDragBegan() {}
    virtual void onDragEnded() {}
    /// In the late update, once the content has moved. Moving it again here does not count as speed.
    virtual void onContentMoved() {}
    /// At the end of the late update.
    virtual void onLateUpdated() {}

    // An override calls these.
    void onAwake() override;
    void onDisable() override;

private:
    void onLateUpdate() final;
    void beginDrag(const PointerEvent& event);
    void drag(const PointerEvent& event);
    void endDrag();
    void turnWheel(float notches);
    void coast(float seconds);
    void showOnScrollbar();
    void followScrollbar(float value);
    void scrollTo(int axis, float position);

    Vec2 axes() const { return {horizontal ? 1 : 0, vertical ? 1 : 0}; }
    Rect viewRect() const;
    /// In the view's space, grown to the view's size where it is smaller.
    Rect contentBounds() const;
    /// The move that would bring the content back within its limits after it had moved by `shift`.
    Vec2 correction(Vec2 shift) const;

    std::optional<int> _dragFinger;
    Vec2 _pointerStartPosition{0, 0};
    Vec2 _contentStartPosition{0, 0};
    Vec2 _draggedThisFrame{0, 0};
};

}  // namespace tide
