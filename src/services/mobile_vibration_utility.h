#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/scene/component.h"

namespace tide {

// Vibrates the phone, unless the player has switched that off.
namespace MobileVibrationUtility {

enum class playMode { Short, Long, BobfloatHit, ReelHit, Critical, FishGet, StartEventFish };

/// One of the presets, on a device that can vibrate. Any other mode does nothing.
void vibration(playMode mode);
/// For a time of the caller's choosing.
void vibrationTime(int milliseconds);

}  // namespace MobileVibrationUtility

/// Answers "vibrate" from a clip, with the time in seconds: `{time: 0.2, call: "vibrate", number: 0.3}`.
class VibrationAnimationEvent final : public Component, public AnimationEventReceiver {
public:
    void vibrate(float seconds);

private:
    void onAnimationEvent(const AnimationEvent& event) override;
};

}  // namespace tide
