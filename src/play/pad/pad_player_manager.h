#pragma once

#include <array>
#include <optional>

#include "engine/core/math.h"
#include "framework/input/fw_input_def.h"

namespace tide {

/// The play's way to the pads, and what is known of each player's. A player that does not exist presses nothing.
class PadPlayerManager {
public:
    using Button = FwInputDef::Button;
    using PadId = FwInputDef::PadId;
    using PadStyle = FwInputDef::PadStyle;

    static constexpr int BUTTONPLAYERMAX = 4;

    // The pads as they are now.
    static PadStyle getPadStyle(PadId pad);
    static bool isButtonPress(PadId pad, Button buttons);
    static bool isButtonTorigger(PadId pad, Button buttons);
    static bool isButtonRelease(PadId pad, Button buttons);
    static Vec2 getAnalogStickL(PadId pad);
    static Vec2 getAnalogStickR(PadId pad);
    /// Of half a pad, held upright.
    static Vec2 getJoyLRAnalogStick(PadId pad);

    // The same, by player.
    static Button getCurrentFrameButton(int player);
    static Vec2 getCurrentJoyLRAnalogStick(int player);
    static bool isHandheldCurrentStyle(int player);

    // Records by player, which are kept only after create().
    static void create();
    static bool isValidInstance();
    static void setLocalMachinePlayerNumber(int player);
    static int getLocalMachinePlayerNumber();
    static void clearCtrlPadId();
    static void setCtrlPadId(int player, PadId pad);
    static void setCtrlPadStyle(int player, PadStyle style);
    static PadStyle getCtrlPadStyleRaw(int player);
    /// Handheld counts as JoyDual.
    static PadStyle getCtrlPadStyle(int player);
    /// Takes the buttons that are held now, and works out the edges.
    static void setBtPressBufIn(int player, Button held);
    static void clearBufAll();
    static Button getCtrlPadBtPressPlayer(int player);
    static Button getCtrlPadBtTriggerPlayer(int player);
    static Button getCtrlPadBtReleasePlayer(int player);
};

}  // namespace tide
