#pragma once

#include "engine/ui/event_system.h"
#include "framework/input/fw_touch_message.h"
#include "framework/script/fw_script_singleton_base.h"

namespace tide {

struct Touch;

/// Turns touches into fingers, taps, flicks and pinches. Listen for FwTouchMessage, or ask each frame.
/// Positions are pixels from the bottom left.
class FwTouchManager final : public FwScriptSingletonBase<FwTouchManager> {
public:
    static constexpr int MaxFingerCount = 5;

    int getFingerCount() const;
    bool isTouched() const { return getFingerCount() > 0; }
    /// (0, 0) for a finger that is not down.
    Vec2 getFingerPosition(int index) const;
    Vec2 getTouchPosition(int index = 0) const { return getFingerPosition(index); }

    /// The gesture that was judged in this frame. It is forgotten early in the last phase.
    const FwFingerResult& getTouchResult() const { return _fingerResult; }
    bool isTouchResultSuccess() const { return _fingerResult.isSuccess(); }
    void forceReset();

    // The UI under a finger, the top first.
    std::vector<RaycastHit> getRaycastHitList(int index) const;
    bool isRaycastButtonHited(int index) const;

    // A pinch begins over the UI. A turn of the mouse wheel is a pinch of one frame.
    bool isPinch() const { return _pinch; }
    /// The distance between the fingers over that at the start, and how much this changed in this frame.
    float getPinchRatio() const { return _pinchRatio; }
    float getPinchDelta() const { return _pinchDelta; }

    std::string toString() const;

private:
    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override;
    void processLastUpdate() override;

    void onTouch(const Touch& touch);
    void onTouchMessage(FwTouchMessage& message);
    void updatePinch();
    void pinchByWheel();

    std::array<FwFinger, MaxFingerCount> _fingerList;
    FwFingerResult _fingerResult;
    double _prevRealTime = 0;
    bool _pinch = false;
    float _pinchRatio = 1;
    float _pinchDelta = 0;
    float _pinchStartLength = 0;  ///< 0 until two fingers have begun a pinch.
};

}  // namespace tide
