/*
 * Turns presets, plain durations and animation events into device vibrations. Both public
 * functions ask isEnabled first, so nothing vibrates while the option save is missing or its flag
 * is off.
 */
#include "services/mobile_vibration_utility.h"

#include "engine/platform/device.h"
#include "engine/platform/platform.h"
#include "player_data/save_data.h"

namespace tide {

TIDE_TYPE(VibrationAnimationEvent);

namespace MobileVibrationUtility {

namespace {

bool isEnabled() {
    const OptionComSaveData* options = AppSaveDataManager::GetOptionComSaveData();
    return options && options->getVibrationFlag();
}

}  // namespace

void vibration(playMode mode) {
    // Indexed by playMode, so both orders must match: FishGet is 5 and gives 1000.
    constexpr std::array Milliseconds{250, 1000, 250, 5, 500, 1000, 2000};
    const auto index = static_cast<size_t>(mode);
    if (index < Milliseconds.size() && isEnabled() && platform().device().canVibrate())
        platform().device().vibrate(Milliseconds[index]);
}

void vibrationTime(int milliseconds) {
    if (isEnabled())
        platform().device().vibrate(milliseconds);
}

}  // namespace MobileVibrationUtility

void VibrationAnimationEvent::vibrate(float seconds) {
    // Converts to milliseconds and drops any fraction: 0.5 becomes 500.
    MobileVibrationUtility::vibrationTime(static_cast<int>(seconds * 1000));
}

void VibrationAnimationEvent::onAnimationEvent(const AnimationEvent& event) {
    if (event.call == "vibrate")
        vibrate(event.number);
}

}  // namespace tide
