#pragma once

// Vibrates the phone, unless the player has switched that off.
namespace tide::MobileVibrationUtility {

enum class playMode { Short, Long, BobfloatHit, ReelHit, Critical, FishGet, StartEventFish };

void vibration(playMode mode);
void vibrationTime(int milliseconds);

}  // namespace tide::MobileVibrationUtility
