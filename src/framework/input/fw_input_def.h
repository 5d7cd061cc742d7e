#pragma once

#include <optional>

#include "engine/core/named_enum.h"
#include "engine/platform/window_event.h"

/// The vocabulary of game pads.
namespace tide::FwInputDef {

TIDE_ENUM(InputAction, int32_t, A, B, X, Y, StickL, StickR, L, R, ZL, ZR, Plus, Minus, Left, Up, Right, Down,
          StickLLeft, StickLUp, StickLRight, StickLDown, StickRLeft, StickRUp, StickRRight, StickRDown, LeftSL, LeftSR,
          RightSL, RightSR, StickLX, StickLY, StickRX, StickRY, Count, Invalid);

/// Flags: bit n stands for input action n.
enum class Button : uint64_t {
    None = 0,
    A = 1 << 0,
    B = 1 << 1,
    X = 1 << 2,
    Y = 1 << 3,
    StickL = 1 << 4,
    StickR = 1 << 5,
    L = 1 << 6,
    R = 1 << 7,
    ZL = 1 << 8,
    ZR = 1 << 9,
    Plus = 1 << 10,
    Minus = 1 << 11,
    Left = 1 << 12,
    Up = 1 << 13,
    Right = 1 << 14,
    Down = 1 << 15,
    StickLLeft = 1 << 16,
    StickLUp = 1 << 17,
    StickLRight = 1 << 18,
    StickLDown = 1 << 19,
    StickRLeft = 1 << 20,
    StickRUp = 1 << 21,
    StickRRight = 1 << 22,
    StickRDown = 1 << 23,
    LeftSL = 1 << 24,
    LeftSR = 1 << 25,
    RightSL = 1 << 26,
    RightSR = 1 << 27,
};

constexpr Button operator|(Button a, Button b) {
    return static_cast<Button>(toUnderlying(a) | toUnderlying(b));
}
constexpr bool hasAny(Button word, Button buttons) {
    return (toUnderlying(word) & toUnderlying(buttons)) != 0;
}

enum class Stick { LX, LY, RX, RY, Count, Invalid };

TIDE_ENUM(PadId, int32_t, No1, No2, No3, No4, No5, No6, No7, No8, Handheld = 32, Invalid = 64);
TIDE_ENUM(PadStyle, int32_t, None = 0, FullKey = 1, Handheld = 2, JoyDual = 4, JoyLeft = 8, JoyRight = 16,
          Invalid = 32);
enum class PadHoldType { Vertical, Horizontal };

// Half a pad, held on its own: the left or right half, horizontally or vertically.
enum class SingleType { LH, LV, RH, RV, Invalid };
enum class SingleButton {
    Left,
    Up,
    Right,
    Down,
    SL,
    SR,
    LR,
    ZLR,
    Stick,
    StickLeft,
    StickUp,
    StickRight,
    StickDown,
    PlusMinus
};
enum class SingleStick { X, Y };

inline constexpr int SensorStateCountMax = 32;

SingleType convPadStyle2SingleType(PadStyle padStyle, bool isHorizontal);
/// Button::None, which matches nothing, for a pad that is not a single half.
Button convSingleButton2Button(SingleButton button, SingleType type);
Button convSingleButton2Button(SingleButton button, PadStyle padStyle, bool isHorizontal);
Stick convSingleStickAxis2StickAxis(SingleStick axis, SingleType type);
Stick convSingleStickAxis2StickAxis(SingleStick axis, PadStyle padStyle, bool isHorizontal);

/// The control of a standard pad that works an action, and which way it is pushed to do so.
struct Binding {
    PadControl control;
    float direction = 1;
};

/// Nothing for the side buttons, which a standard pad lacks.
std::optional<Binding> getBinding(InputAction action);

}  // namespace tide::FwInputDef
