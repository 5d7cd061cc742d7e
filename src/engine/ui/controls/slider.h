#pragma once

#include "engine/core/callback.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/pointer_handler.h"

namespace tide {

/// A value that is dragged along a track: the base of sliders and scrollbars. The track is the handle's parent.
class TrackControl : public PointerHandler {
public:
    TIDE_MEMBER_ENUM(Direction, uint8_t, LeftToRight, RightToLeft, BottomToTop, TopToBottom);

    bool interactable = true;
    Direction direction = Direction::LeftToRight;
    Ref<RectTransform> handle;

    /// Raised at once by every change, whether a finger or code made it.
    Event<float> onValueChanged;

    float getValue() const { return _value; }
    void setValue(float value);
    void setValueWithoutNotify(float value);

    bool handles(PointerEventType type) const override;
    bool dragsAtOnce() const override { return true; }
    void describe(Fields& fields) override;

protected:
    void onEnable() override { showValue(); }
    /// The nearest value that the control can have.
    virtual float constrain(float value) const = 0;
    virtual void showValue() = 0;

    /// How far along the track the pointer is: 0 at its start, 1 at its end.
    std::optional<float> trackFraction(const PointerEvent& event) const;
    /// Anchors a part between two fractions of its parent, and across the whole of it.
    void span(Ref<RectTransform> part, float from, float to) const;

private:
    int axis() const { return direction >= Direction::BottomToTop ? 1 : 0; }
    float alongAxis(float fraction) const;

    float _value = 0;
};

/// Chooses a value in a range, or, when it is not interactable, shows one as a gauge.
class Slider final : public TrackControl {
public:
    Ref<RectTransform> fill;
    bool wholeNumbers = false;

    void setRange(float minValue, float maxValue);
    float getMinValue() const { return _minValue; }
    float getMaxValue() const { return _maxValue; }

    void onPointer(const PointerEvent& event) override;
    void describe(Fields& fields) override;

private:
    float constrain(float value) const override;
    void showValue() override;

    float _minValue = 0;
    float _maxValue = 1;
};

/// Shows which part of something long is in view. Its value and its size run from 0 to 1.
class Scrollbar final : public TrackControl {
public:
    Scrollbar() { direction = Direction::TopToBottom; }

    float getSize() const { return _size; }
    void setSize(float size);

    void onPointer(const PointerEvent& event) override;
    void describe(Fields& fields) override;

private:
    float constrain(float value) const override { return clamp01(value); }
    void showValue() override;

    float _size = 0.2f;
    float _grip = 0;  ///< From the handle's start to the finger, as a fraction of the track.
};

}  // namespace tide
