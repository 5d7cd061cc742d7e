/*
 * Turns stick movement or a held button into reel power, one feed() per update. The button wins
 * over the stick. When neither drives the reel, calcDecay() runs out the hold time and then
 * shrinks the power.
 */
#include "play/pad/pad_reel_controll.h"

#include "framework/script/fw_game_time.h"
#include "play/pad/pad_player_manager.h"
#include "tackle/curve_math.h"

namespace tide {

namespace {
constexpr float ReelPowerMax = 2;
constexpr float ReelAccPower = 1.f / 15;
constexpr float ButtonHoldSeconds = 1.f / 12;
constexpr float StickDeadZone = 0.4f;
constexpr float SmallestStep = 0.02f;
constexpr float PowerPerStep = 4;
constexpr float Decay = 0.9f;
constexpr float WeakestPower = 0.15f;
}  // namespace

void PadReelControll::refleshPad() {
    PadAnalogControllBase::refleshPad();
    _leftFlag = PadPlayerManager::getPadStyle(_ctrlPadId) == PadStyle::JoyLeft;
}

void PadReelControll::update() {
    feed(_leftFlag ? PadPlayerManager::getAnalogStickL(_ctrlPadId) : PadPlayerManager::getAnalogStickR(_ctrlPadId),
         PadPlayerManager::isButtonPress(_ctrlPadId, Button::A | Button::Right), FwGameTime::getDeltaTime());
}

void PadReelControll::feed(Vec2 stick, bool isButtonHeld, float seconds) {
    const bool isPushed = glm::length(stick) > StickDeadZone;
    const float step = glm::distance(stick, _lastStick);
    if (isButtonHeld) {
        _reelPower = std::min(_reelPower + ReelAccPower, ReelPowerMax);
        _waitBtnSec = ButtonHoldSeconds;
    } else if (isPushed && math::isZero(_lastStick)) {
        // The first push has no earlier position to measure from, so it only stores one and leaves
        // the power alone.
        _lastStick = stick;
    } else if (isPushed && step > SmallestStep) {
        _lastStick = stick;
        // A step of 0.3 gives 1.2, and from 0.5 on the cap of 2 holds.
        _reelPower = std::min(PowerPerStep * step, ReelPowerMax);
        _waitBtnSec = 0;
    } else {
        calcDecay(seconds);
    }
}

void PadReelControll::calcDecay(float seconds) {
    // Once the hold time is over, the power shrinks per call and not by seconds: from 2 it takes
    // 25 calls to reach 0.
    if (_waitBtnSec > 0)
        _waitBtnSec = std::max(_waitBtnSec - seconds, 0.f);
    else
        _reelPower = _reelPower * Decay > WeakestPower ? _reelPower * Decay : 0;
}

void PadReelControll::resetReel() {
    _reelPower = 0;
    // Otherwise the next push would be measured from the old position and could give power at
    // once.
    _lastStick = Vec2(0);
    _waitBtnSec = 0;
}

}  // namespace tide
