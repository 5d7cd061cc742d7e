#include "services/mobile_vibration_utility.h"

#include "engine/platform/device.h"
#include "engine/platform/platform.h"
#include "player_data/save_data.h"

namespace tide::MobileVibrationUtility {

void vibration(playMode mode) {
    constexpr std::array Milliseconds{250, 1000, 250, 5, 500, 1000, 2000};
    vibrationTime(Milliseconds.at(static_cast<size_t>(mode)));
}

void vibrationTime(int milliseconds) {
    const OptionComSaveData* options = AppSaveDataManager::GetOptionComSaveData();
    if (options && options->getVibrationFlag())
        platform().device().vibrate(milliseconds);
}

}  // namespace tide::MobileVibrationUtility
