/*
 * Turns one player's raw pad values into held buttons, their edges, stick positions and a style.
 * An update settles the style first, because a change of style wipes the stored buttons and
 * sticks, and then reads both afresh through getInputAction. The button and stick queries answer
 * from what the last update stored.
 */
#include "framework/input/fw_player_input.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"

namespace tide {

using FwInputDef::InputAction;
using FwInputDef::Stick;

void FwPlayerInput::update() {
    updatePadStyle();
    updateButtons();
    // Stick 0 is read from the action StickLX, stick 1 from the action after it, and so on, so the
    // stick actions must follow the order of Stick.
    for (size_t stick = 0; stick < _sticks.size(); ++stick)
        _sticks[stick] =
            adjustStickAxis(getInputAction(static_cast<InputAction>(toIndex(InputAction::StickLX) + stick)));
}

void FwPlayerInput::clearInputInfo() {
    _buttonsValues = {};
    _buttonEvents = {};
    _sticks = {};
}

float FwPlayerInput::getStick(Stick stick) const {
    return stick < Stick::Count ? _sticks[toIndex(stick)] : 0;
}

float FwPlayerInput::getStick(FwInputDef::SingleStick axis, bool isHorizontal) const {
    const float value = getStick(convSingleStickAxis2StickAxis(axis, _padStyle, isHorizontal));
    return isHorizontal ? -value : value;
}

// With the present limits 0.0005 becomes 0, 0.5 stays as it is, and -0.97 becomes -1.
float FwPlayerInput::adjustStickAxis(float value) {
    if (std::abs(value) <= MinStickThreshHold)
        return 0;
    return std::abs(value) >= MaxStickThreshHold ? std::copysign(1.0f, value) : value;
}

// The direction picks the half of an axis that counts: a control at -0.8 with direction -1 gives
// 0.8. An action without a binding gives 0.
float FwPlayerInput::getInputAction(InputAction action) const {
    const auto binding = getBinding(action);
    return binding ? Input::padValue(_playerIndex, binding->control) * binding->direction : 0;
}

std::string FwPlayerInput::toString() const {
    return fmt::format("{0}, {1}, {2}, L({3},{4}), R({5},{6})", enumName(_padId), enumName(_padStyle),
                       toUnderlying(getLatestButton()), getStick(Stick::LX), getStick(Stick::LY), getStick(Stick::RX),
                       getStick(Stick::RY));
}

void FwPlayerInput::updatePadStyle() {
    const auto ownId = static_cast<PadId>(_playerIndex);
    // A pad of the desktop is a whole pad while the player plays by it; the phone's touch has no style.
    const PadStyle style =
        _reportedStyle.value_or(Input::isPadInUse(_playerIndex) ? PadStyle::FullKey : PadStyle::None);
    const PadId previousId = std::exchange(_padId, ownId);
    const PadStyle previous = std::exchange(_padStyle, style);
    if (previousId == ownId && previous == style)
        return;
    // The press that brought the style is still read as a press, in this same update.
    clearInputInfo();
    _onChangedPadStyle(_playerIndex, _padId, previous, style);
}

// The style is stored at once, so the next update finds it unchanged and does not announce it a
// second time.
void FwPlayerInput::setPadStyle(PadStyle style) {
    _reportedStyle = style;
    const PadStyle previous = std::exchange(_padStyle, style);
    if (previous != style)
        _onChangedPadStyle(_playerIndex, _padId, previous, style);
}

void FwPlayerInput::updateButtons() {
    uint64_t now = 0;
    for (int action = 0; action <= toUnderlying(InputAction::StickLX); ++action) {
        if (getInputAction(static_cast<InputAction>(action)) > 0)
            now |= uint64_t{1} << action;
    }
    // Must be read before the newest entry is overwritten below, or no edge would ever be found.
    const uint64_t before = toUnderlying(getLatestButton());
    std::shift_right(_buttonsValues.begin(), _buttonsValues.end(), 1);
    _buttonsValues.front() = Button{now};
    // With before 0b110 and now 0b011, pushed is 0b001, released is 0b100 and held is 0b011.
    _buttonEvents = {Button{now & ~before}, Button{before & ~now}, Button{now}};
}

FwPlayerInput::Button FwPlayerInput::convert(SingleButton button, bool isHorizontal) const {
    return convSingleButton2Button(button, _padStyle, isHorizontal);
}

}  // namespace tide
