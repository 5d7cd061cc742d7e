/*
 * Decides whether a cast goes off, and with what power and direction. A power fixed by the gauge
 * takes precedence over the pad swing, for the trigger as well as the strength. createAnalogThrow
 * has to make the swing first, or initAnalogThrowParam leaves power and aim as they were.
 */
#include "play/seat/player_ctrl_base.h"

#include "play/pad/controller_support.h"
#include "play/seat/tutorial_queries.h"

namespace tide {

// Each setter passes the other end as it stands. With a range of 2 to 5, a new minimum of 6 gives
// 5 to 6 before clamping.
void PlayerCtrlBase::setThresholds(float first, float second) {
    _throwPowerMin = std::clamp(std::min(first, second), 0.f, AppDef::SwingAnalogPowerMax);
    _throwPowerMax = std::clamp(std::max(first, second), 0.f, AppDef::SwingAnalogPowerMax);
}

bool PlayerCtrlBase::isTutorialThrow() {
    return isTutorialAt({TutorialStep::Phase1_3_2_tap});
}

bool PlayerCtrlBase::isTrigAnalogThrow() const {
    if (isThrowPwoerGauge())
        return true;
    return _isThrowTrig && !isNetPlayer() && (_requestTutorialThrow || !isTutorialThrow());
}

float PlayerCtrlBase::getAnalogThrowParamAll() const {
    if (_powerGauge.decision)
        return lerpClamped(_throwPowerMin, _throwPowerMax, *_powerGauge.decision);
    if (!_padSwing)
        return 0;
    // The second hand's power counts only while the first hand has not triggered.
    return (_padSwing2 && !_padSwing->isThrowTrig() ? _padSwing2 : _padSwing)->getThrowPower();
}

void PlayerCtrlBase::initAnalogThrowParam() {
    if (!_padSwing)
        return;
    constexpr float WeakestCast = 0.1f;
    constexpr int FirstFarSeat = 2;
    _throwPower = std::clamp(getAnalogThrowParamAll(), _throwPowerMin, _throwPowerMax);
    // In a range of 1.5 to 3.5, a power of 2.5 gives 0.5, while 1.5 gives 0 and is raised to 0.1.
    _throwPowerN = std::max(WeakestCast, (_throwPower - _throwPowerMin) / (_throwPowerMax - _throwPowerMin));
    // Far seats have their aim turned by half a circle. The choice of sign keeps it within Pi
    // either way: 0.5 becomes about -2.64.
    if (_playerNumber >= FirstFarSeat)
        _throwSidwPower += _throwSidwPower > 0 ? -Pi : Pi;
}

void PlayerCtrlBase::createAnalogThrow(int padNum) {
    if (padNum < 0 || _padSwing)
        return;
    _padSwing.emplace(FwInputDef::PadId(padNum), false);
    if (isDualPad() || isHandheldPad())
        _padSwing2.emplace(FwInputDef::PadId(padNum), true);
}

void PlayerCtrlBase::resetAnalogThrow() {
    forEachSwing(&PadSwingControll::resetParam);
    // A power that the gauge has fixed is the power of the throw that begins now; the swing forgets it.
    if (!isThrowPwoerGauge())
        initPowerGaugeUI();
    _isThrowTrig = false;
}

void PlayerCtrlBase::refleshPad() {
    forEachSwing(&PadSwingControll::refleshPad);
}

void PlayerCtrlBase::forEachSwing(void (PadSwingControll::*operation)()) {
    for (auto* swing : {&_padSwing, &_padSwing2}) {
        if (*swing)
            (swing->value().*operation)();
    }
}

// A seat without a pad number stays without one.
void PlayerCtrlBase::researchSinglePlayerPad() {
    using FwInputDef::PadStyle;
    const PadStyle style = ControllerSupportManager::getFirstCtrlPadStyle();
    if (_padNum >= 0 && (style == PadStyle::Handheld || style == PadStyle::JoyDual))
        _padNum = int(ControllerSupportManager::changeCtrlPadStyle2CtrlPadId(style));
}

}  // namespace tide
