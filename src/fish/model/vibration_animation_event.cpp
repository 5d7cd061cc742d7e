#include "fish/model/vibration_animation_event.h"

#include <charconv>

#include "engine/core/types.h"
#include "services/mobile_vibration_utility.h"

namespace tide {

TIDE_TYPE(VibrationAnimationEvent);

void VibrationAnimationEvent::vibrate(float seconds) {
    if (seconds > 0)
        MobileVibrationUtility::vibrationTime(static_cast<int>(seconds * 1000));
}

void VibrationAnimationEvent::onAnimationEvent(const AnimationEvent& event) {
    if (event.call != "vibrate")
        return;
    // The seconds are written as the event's number, or as its text.
    float seconds = event.number;
    if (seconds == 0 && !event.text.empty())
        std::from_chars(event.text.data(), event.text.data() + event.text.size(), seconds);
    vibrate(seconds);
}

}  // namespace tide
