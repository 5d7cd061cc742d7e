#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/scene/component.h"

namespace tide {

/// Answers "vibrate" with a number of seconds: the monsters' clips shake the phone as they strike.
class VibrationAnimationEvent final : public Component, public AnimationEventReceiver {
public:
    void vibrate(float seconds);

private:
    void onAnimationEvent(const AnimationEvent& event) override;
};

}  // namespace tide
