/*
 * Turns roles into button masks and asks PadPlayerManager about them for one pad. Presses and
 * edges are read at the moment of asking, while repeats and long presses come from counters that
 * update() moves on, so they are measured in updates and not in seconds. The masks depend on
 * _bothFlag, which refleshPad() sets from the pad's style.
 */
#include "play/pad/pad_player_controll.h"

#include "play/pad/pad_player_manager.h"

namespace tide {

namespace {
constexpr int RepFrameMax = 20;
constexpr int RepUseCost = 8;
constexpr int PressTimerMax = 20;
constexpr int JustReleased = -1;
}  // namespace

PadPlayerControll::PadPlayerControll(PadId pad) : PadAnalogControllBase(pad) {
    // An Invalid pad stays Invalid; refleshPad() could otherwise move it to the single player's.
    if (isValid())
        refleshPad();
}

void PadPlayerControll::refleshPad() {
    // The base may change _ctrlPadId, so the style is read after it.
    PadAnalogControllBase::refleshPad();
    const PadStyle style = PadPlayerManager::getPadStyle(_ctrlPadId);
    _bothFlag = style == PadStyle::Handheld || style == PadStyle::JoyDual;
}

FwInputDef::Button PadPlayerControll::getPad2CtrlPadButton(Pad role) const {
    using enum FwInputDef::Button;
    const auto either = [&](Button button, Button standIn) { return _bothFlag ? button : button | standIn; };
    switch (role) {
        case Pad::SelLeft: return StickLLeft | StickRLeft;
        case Pad::SelRight: return StickLRight | StickRRight;
        case Pad::RodDecision:
        case Pad::PowerGauge: return either(A, Right);
        case Pad::Attack: return StickL | StickR | ZL | ZR;
        case Pad::Medal: return either(Y, Left);
        case Pad::DepoditMedal: return either(X, Up);
        case Pad::GoldFloat: return L | R;
        case Pad::Cansel: return B | Down;
        case Pad::SummonArcade: return either(R, L);
    }
    return None;
}

bool PadPlayerControll::isPad(Pad role) const {
    return PadPlayerManager::isButtonPress(_ctrlPadId, getPad2CtrlPadButton(role));
}

bool PadPlayerControll::isPadTrig(Pad role) const {
    return PadPlayerManager::isButtonTorigger(_ctrlPadId, getPad2CtrlPadButton(role));
}

bool PadPlayerControll::isPadReleaseTrig(Pad role) const {
    return PadPlayerManager::isButtonRelease(_ctrlPadId, getPad2CtrlPadButton(role));
}

bool PadPlayerControll::isLongPress(Pad role) const {
    // Counts are kept by mask, so RodDecision and PowerGauge share one.
    const auto found = _lPress.find(getPad2CtrlPadButton(role));
    return found != _lPress.end() && (found->second == JustReleased || found->second >= PressTimerMax);
}

void PadPlayerControll::update() {
    driveRepProc();
    driveLongPress();
}

void PadPlayerControll::driveRepProc() {
    // A never repeats.
    uint64_t now = 0;
    for (uint64_t bit = toUnderlying(Button::B); bit <= toUnderlying(Button::RightSR); bit <<= 1) {
        if ((_repeat.keys & bit) != 0 && PadPlayerManager::isButtonPress(_ctrlPadId, Button(bit)))
            now |= bit;
    }
    const uint64_t before = std::exchange(_repeat.held, now);
    _repeat.pulse = now & ~before;
    // A change in the held keys restarts the count for all of them. Held unchanged, it reaches 20,
    // pulses, falls to 12 and needs 8 more updates.
    _repeat.count = now != 0 && now == before ? _repeat.count + 1 : 0;
    if (_repeat.count >= RepFrameMax) {
        _repeat.pulse = now;
        _repeat.count -= RepUseCost;
    }
}

void PadPlayerControll::driveLongPress() {
    for (auto& [buttons, count] : _lPress) {
        if (PadPlayerManager::isButtonPress(_ctrlPadId, buttons))
            count = std::clamp(count + 1, 1, PressTimerMax);
        else
            count = count >= PressTimerMax ? JustReleased : 0;
    }
}

}  // namespace tide
