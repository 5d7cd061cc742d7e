/*
 * Translates between pad vocabularies with fixed tables: the buttons and stick axes of a half pad
 * into those of a whole one, and input actions into the controls of a standard pad. The overloads
 * that take a pad style first turn it into a SingleType, which picks the column. Rows and columns
 * are found by enum position, so a change to the order of SingleButton, SingleStick or SingleType
 * must be made in the tables too.
 */
#include "framework/input/fw_input_def.h"

namespace tide::FwInputDef {

// The style is compared as a whole value, so a pair such as JoyDual gives Invalid, which has a
// column of its own in the tables below.
SingleType convPadStyle2SingleType(PadStyle padStyle, bool isHorizontal) {
    if (padStyle == PadStyle::JoyLeft)
        return isHorizontal ? SingleType::LH : SingleType::LV;
    if (padStyle == PadStyle::JoyRight)
        return isHorizontal ? SingleType::RH : SingleType::RV;
    return SingleType::Invalid;
}

Button convSingleButton2Button(SingleButton button, SingleType type) {
    using enum Button;
    // A row for each SingleButton, a column for each SingleType.
    static constexpr Button SingleButton2ButtonDict[][5] = {
        {Up, Left, B, Y, None},
        {Right, Up, Y, X, None},
        {Down, Right, X, A, None},
        {Left, Down, A, B, None},
        {LeftSL, LeftSL, RightSL, RightSL, None},
        {LeftSR, LeftSR, RightSR, RightSR, None},
        {L, L, R, R, None},
        {ZL, ZL, ZR, ZR, None},
        {StickL, StickL, StickR, StickR, None},
        {StickLUp, StickLLeft, StickRDown, StickRLeft, None},
        {StickLRight, StickLUp, StickRLeft, StickRUp, None},
        {StickLDown, StickLRight, StickRUp, StickRRight, None},
        {StickLLeft, StickLDown, StickRRight, StickRDown, None},
        {Minus, Minus, Plus, Plus, None},
    };
    // Held horizontally, a half is a quarter turn round: Left on the left half is row 0, column 0,
    // the button marked Up. Held vertically it is column 1, plain Left. Neither index is checked,
    // so both values must be declared ones.
    return SingleButton2ButtonDict[toIndex(button)][toIndex(type)];
}

Button convSingleButton2Button(SingleButton button, PadStyle padStyle, bool isHorizontal) {
    return convSingleButton2Button(button, convPadStyle2SingleType(padStyle, isHorizontal));
}

Stick convSingleStickAxis2StickAxis(SingleStick axis, SingleType type) {
    using enum Stick;
    // Turning the half swaps its axes, so X on a horizontal left half is LY. The result names the
    // axis without a sign; by the button table, pushing left there is StickLUp, the positive end
    // of LY.
    static constexpr Stick SingleStickAxis2StickAxisDict[][5] = {{LY, LX, RY, RX, Invalid}, {LX, LY, RX, RY, Invalid}};
    return SingleStickAxis2StickAxisDict[toIndex(axis)][toIndex(type)];
}

Stick convSingleStickAxis2StickAxis(SingleStick axis, PadStyle padStyle, bool isHorizontal) {
    return convSingleStickAxis2StickAxis(axis, convPadStyle2SingleType(padStyle, isHorizontal));
}

std::optional<Binding> getBinding(InputAction action) {
    switch (action) {
        // A is at the bottom here and B on the right, while in the table above an upright right
        // half has them the other way round. X and Y are exchanged in the same manner.
        case InputAction::A: return Binding{PadControl::South};
        case InputAction::B: return Binding{PadControl::East};
        case InputAction::X: return Binding{PadControl::West};
        case InputAction::Y: return Binding{PadControl::North};
        case InputAction::StickL: return Binding{PadControl::LeftStickPress};
        case InputAction::StickR: return Binding{PadControl::RightStickPress};
        case InputAction::L: return Binding{PadControl::LeftShoulder};
        case InputAction::R: return Binding{PadControl::RightShoulder};
        case InputAction::ZL: return Binding{PadControl::LeftTrigger};
        case InputAction::ZR: return Binding{PadControl::RightTrigger};
        case InputAction::Plus: return Binding{PadControl::Start};
        case InputAction::Minus: return Binding{PadControl::Select};
        case InputAction::Left: return Binding{PadControl::Left};
        case InputAction::Up: return Binding{PadControl::Up};
        case InputAction::Right: return Binding{PadControl::Right};
        case InputAction::Down: return Binding{PadControl::Down};
        // The two ends of an axis share one control, and only the direction tells them apart.
        case InputAction::StickLLeft: return Binding{PadControl::LeftStickX, -1};
        case InputAction::StickLDown: return Binding{PadControl::LeftStickY, -1};
        case InputAction::StickRLeft: return Binding{PadControl::RightStickX, -1};
        case InputAction::StickRDown: return Binding{PadControl::RightStickY, -1};
        // A push to the positive end and the whole axis get the same binding, so a caller that
        // treats them differently must go by the action.
        case InputAction::StickLRight:
        case InputAction::StickLX: return Binding{PadControl::LeftStickX};
        case InputAction::StickLUp:
        case InputAction::StickLY: return Binding{PadControl::LeftStickY};
        case InputAction::StickRRight:
        case InputAction::StickRX: return Binding{PadControl::RightStickX};
        case InputAction::StickRUp:
        case InputAction::StickRY: return Binding{PadControl::RightStickY};
        // Count and Invalid end up here too, along with the side buttons.
        default: return std::nullopt;
    }
}

}  // namespace tide::FwInputDef
