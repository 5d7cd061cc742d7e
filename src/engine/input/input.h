#pragma once

#include <span>
#include <string>
#include <variant>

#include "engine/core/callback.h"
#include "engine/platform/window_event.h"

namespace tide {

/// A key pressed, or a piece of text typed.
using Keystroke = std::variant<Key, std::string>;

/// What the player is doing in this frame. Positions are pixels from the bottom left.
class Input {
public:
    static constexpr int MaxPads = 4;

    // Fingers.
    /// This frame's changes, in order.
    static std::span<const Touch> touches();
    /// Raised for each change as it arrives, before anything is updated.
    static Event<const Touch&>& onTouch();
    static bool isTouching(int finger);
    /// Zero for a finger that is not down.
    static Vec2 fingerPosition(int finger);

    /// This frame's turn of the mouse wheel, which stands in for scrolling and pinching; no notches when it is still.
    static WheelTurn wheel();

    // Keys.
    static bool wasPressed(Key key);
    /// This frame's presses in order, with the repeats of a held key.
    static std::span<const Key> pressedKeys();
    /// What was typed in this frame, as UTF-8. Text arrives only while text input is on.
    static const std::string& typedText();
    /// This frame's presses and typed text together, in the order they came: a key and the letter before it in one
    /// frame stay in that order.
    static std::span<const Keystroke> keystrokes();
    static void setTextInput(bool enabled);

    /// 0 for a pad that is not connected.
    static float padValue(int pad, PadControl control);
    /// Whether a pad is plugged in at that place.
    static bool isPadConnected(int pad);
    /// Whether the player is playing by that pad rather than by touch: it has been plugged in or pressed since a
    /// finger last came down. Screens that show pad hints follow this.
    static bool isPadInUse(int pad);

    // For the engine.
    static void beginFrame();
    static void handle(const WindowEvent& event);
};

}  // namespace tide
