#pragma once

#include "framework/input/fw_input_def.h"

/// The questions that a menu asks of the pads. With `isPress` a button counts while it is held, otherwise only in the
/// frame it goes down. Nothing repeats by itself.
namespace tide::UIInputDef {

inline constexpr int AnyPlayer = -1;

/// What a control means depends on how its pad is held.
enum class Control { Decide, Cancel, Up, Down, Left, Right, L, ZL, R, ZR, SL, SR, BtnLeft, BtnUp };

/// The buttons that work a control on a pad of this style; None for a style that has no such control.
FwInputDef::Button buttonsOf(Control control, FwInputDef::PadStyle style);
bool isControl(Control control, int playerIndex, bool isPress);
bool isAnyButton(FwInputDef::Button buttons, bool isPress);

// Neither counts while Plus or Minus is held on that pad.
inline bool isDecide(int playerIndex = AnyPlayer) {
    return isControl(Control::Decide, playerIndex, false);
}
inline bool isCancel(int playerIndex = AnyPlayer) {
    return isControl(Control::Cancel, playerIndex, false);
}
bool isCancelAndSE();

// clang-format off
inline bool isSelectUp(bool isPress, int player = AnyPlayer) { return isControl(Control::Up, player, isPress); }
inline bool isSelectDown(bool isPress, int player = AnyPlayer) { return isControl(Control::Down, player, isPress); }
inline bool isSelectLeft(bool isPress, int player = AnyPlayer) { return isControl(Control::Left, player, isPress); }
inline bool isSelectRight(bool isPress, int player = AnyPlayer) { return isControl(Control::Right, player, isPress); }
inline bool isSelectL(bool isPress, int player = AnyPlayer) { return isControl(Control::L, player, isPress); }
inline bool isSelectZL(bool isPress, int player = AnyPlayer) { return isControl(Control::ZL, player, isPress); }
inline bool isSelectR(bool isPress, int player = AnyPlayer) { return isControl(Control::R, player, isPress); }
inline bool isSelectZR(bool isPress, int player = AnyPlayer) { return isControl(Control::ZR, player, isPress); }
inline bool isSelectSL(bool isPress, int player = AnyPlayer) { return isControl(Control::SL, player, isPress); }
inline bool isSelectSR(bool isPress, int player = AnyPlayer) { return isControl(Control::SR, player, isPress); }
inline bool isSelectBtnLeft(bool isPress, int player = AnyPlayer) { return isControl(Control::BtnLeft, player, isPress); }
inline bool isSelectBtnUp(bool isPress, int player = AnyPlayer) { return isControl(Control::BtnUp, player, isPress); }

// On any pad, whatever its style.
inline bool isSelectA(bool isPress) { return isAnyButton(FwInputDef::Button::A, isPress); }
inline bool isSelectB(bool isPress) { return isAnyButton(FwInputDef::Button::B, isPress); }
inline bool isSelectX(bool isPress) { return isAnyButton(FwInputDef::Button::X, isPress); }
inline bool isSelectY(bool isPress) { return isAnyButton(FwInputDef::Button::Y, isPress); }
inline bool isSelectStickL(bool isPress) { return isAnyButton(FwInputDef::Button::StickL, isPress); }
inline bool isSelectStickR(bool isPress) { return isAnyButton(FwInputDef::Button::StickR, isPress); }
inline bool isSelectStickLUp(bool isPress) { return isAnyButton(FwInputDef::Button::StickLUp, isPress); }
inline bool isSelectStickLDown(bool isPress) { return isAnyButton(FwInputDef::Button::StickLDown, isPress); }
inline bool isSelectStickLLeft(bool isPress) { return isAnyButton(FwInputDef::Button::StickLLeft, isPress); }
inline bool isSelectStickLRight(bool isPress) { return isAnyButton(FwInputDef::Button::StickLRight, isPress); }
inline bool isSelectStickRUp(bool isPress) { return isAnyButton(FwInputDef::Button::StickRUp, isPress); }
inline bool isSelectStickRDown(bool isPress) { return isAnyButton(FwInputDef::Button::StickRDown, isPress); }
inline bool isSelectStickRLeft(bool isPress) { return isAnyButton(FwInputDef::Button::StickRLeft, isPress); }
inline bool isSelectStickRRight(bool isPress) { return isAnyButton(FwInputDef::Button::StickRRight, isPress); }
inline bool isSelectPlus() { return isAnyButton(FwInputDef::Button::Plus, false); }
inline bool isSelectMinus() { return isAnyButton(FwInputDef::Button::Minus, false); }
inline bool isSelectPlusMinus() { return isSelectPlus() || isSelectMinus(); }
// clang-format on
bool isReleaseX();
bool isReleaseY();

}  // namespace tide::UIInputDef
