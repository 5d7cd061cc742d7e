/*
 * Turns a named control into the physical buttons that serve it on each player's pad, and asks the
 * input manager about those. The mapping depends on the pad style, since half a pad held alone has
 * to cover the same controls with fewer buttons. isControl looks the style up per player, so one
 * call can serve players with different pads.
 */
#include "ui/ui_input_def.h"

#include "data/sound/sound_acc.h"
#include "framework/input/fw_input_manager.h"

namespace tide::UIInputDef {

using FwInputDef::Button;
using FwInputDef::PadStyle;

Button buttonsOf(Control control, PadStyle style) {
    using enum Button;
    // In the order of Control.
    static constexpr struct {
        // One column for each way of holding the pad. In the first row a whole pad or a right half
        // uses A, and a left half uses Right. None marks a control that the half lacks, as L on a
        // right half.
        Button whole, leftHalf, rightHalf;
    } Buttons[] = {{A, Right, A},
                   {B, Down, B},
                   {StickLUp | Up, StickLUp, StickRUp},
                   {StickLDown | Down, StickLDown, StickRDown},
                   {StickLLeft | Left, StickLLeft, StickRLeft},
                   {StickLRight | Right, StickLRight, StickRRight},
                   {L, L, None},
                   {ZL, ZL, None},
                   {R, None, R},
                   {ZR, None, ZR},
                   {LeftSL, LeftSL, RightSL},
                   {LeftSR, LeftSR, RightSR}};
    // These two mean the same button in every style and have no row in the table, so they must be
    // answered before it is indexed.
    if (control == Control::BtnLeft || control == Control::BtnUp)
        return control == Control::BtnLeft ? Left : Up;
    const auto& buttons = Buttons[toIndex(control)];
    switch (style) {
        // The side buttons lie against the console while the halves are attached to it.
        case PadStyle::Handheld:
        // A desktop's pad is whole, and has no side buttons either.
        case PadStyle::FullKey: return control == Control::SL || control == Control::SR ? None : buttons.whole;
        case PadStyle::JoyDual: return buttons.whole;
        case PadStyle::JoyLeft: return buttons.leftHalf;
        case PadStyle::JoyRight: return buttons.rightHalf;
        default: return None;
    }
}

bool isControl(Control control, int playerIndex, bool isPress) {
    const auto input = FwInputManager::Instance();
    const bool yieldsToMenu = control == Control::Decide || control == Control::Cancel;
    // Without an input manager the loop never starts, and the answer is false.
    for (int player = 0; input && player < FwInputManager::MaxPlayerCount; ++player) {
        if (playerIndex != AnyPlayer && player != playerIndex)
            continue;
        // Decide and Cancel are ignored for a player who is pressing Plus or Minus; the other
        // players are still checked.
        if (yieldsToMenu && input->isPressed(player, Button::Plus | Button::Minus))
            continue;
        const Button buttons = buttonsOf(control, input->getPadStyle(player));
        if (isPress ? input->isPressed(player, buttons) : input->isPushed(player, buttons))
            return true;
    }
    return false;
}

bool isAnyButton(Button buttons, bool isPress) {
    const auto input = FwInputManager::Instance();
    return input && (isPress ? input->isAnyPressed(buttons) : input->isAnyPushed(buttons));
}

bool isCancelAndSE() {
    if (!isCancel())
        return false;
    // Plays in every call that finds the cancel, so ask once for each press that is handled.
    SoundAcc::playSE(SoundSe::se_system_cancel);
    return true;
}

bool isReleaseX() {
    return FwInputManager::Instance()->isAnyReleased(Button::X);
}

bool isReleaseY() {
    return FwInputManager::Instance()->isAnyReleased(Button::Y);
}

}  // namespace tide::UIInputDef
