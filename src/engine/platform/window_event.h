#pragma once

#include <string>
#include <variant>

#include "engine/core/math.h"
#include "engine/core/named_enum.h"

namespace tide {

/// One change of one finger. The mouse's left button is finger 0.
struct Touch {
    enum class Phase { Down, Move, Up };

    Phase phase = Phase::Down;
    int finger = 0;   ///< The lowest index that was free when the finger came down.
    Vec2 position{};  ///< Pixels from the bottom left.
};

/// The keys that mean something to the game. Escape is the phone's back key.
TIDE_ENUM(Key, uint8_t, Escape, Enter, Backspace, Delete, Left, Right, Home, End);

/// The controls of a game pad. Buttons and triggers read 0 to 1; stick axes -1 to 1, right and up being positive.
enum class PadControl {
    South,
    East,
    West,
    North,
    LeftStickPress,
    RightStickPress,
    LeftShoulder,
    RightShoulder,
    LeftTrigger,
    RightTrigger,
    Start,
    Select,
    Left,
    Up,
    Right,
    Down,
    LeftStickX,
    LeftStickY,
    RightStickX,
    RightStickY,
    Count
};

/// A turn of the mouse wheel.
struct WheelTurn {
    float notches = 0;  ///< Positive away from the player.
    Vec2 position{};    ///< Where the pointer is.
};

struct KeyPress {
    Key key = Key::Escape;
};

struct TextEntry {
    std::string text;  ///< UTF-8.
};

struct PadChange {
    int pad = 0;
    PadControl control = PadControl::South;
    float value = 0;
};

/// A pad that was plugged in or taken away. The keyboard, standing in for the first pad, is never connected.
struct PadConnection {
    int pad = 0;
    bool isConnected = false;
};

enum class LifeCycleEvent { Background, Foreground, Quit };

/// Something that happened to the window since the last frame.
using WindowEvent = std::variant<Touch, WheelTurn, KeyPress, TextEntry, PadChange, PadConnection, LifeCycleEvent>;

}  // namespace tide
