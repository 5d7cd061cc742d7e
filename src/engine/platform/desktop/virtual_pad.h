#pragma once

#include <string_view>

#include "engine/platform/window_event.h"

namespace tide {

/// A game controller that exists only in this program, as though one had been plugged in, and a keyboard that presses
/// keys by name: the desktop's input, tried without hands. A `DesktopWindow` must be open.
class VirtualPad {
public:
    VirtualPad();
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;
    /// As though the pad were unplugged.
    ~VirtualPad();

    bool isAttached() const { return _deviceIndex >= 0; }
    /// A button or the pad's cross; sticks and triggers are left at rest.
    void setButton(PadControl control, bool isDown);

    /// A key of the keyboard by its name on the key ("Z", "Up", "Escape", "F11"), as it goes down or up, with Alt held
    /// or not.
    static void pressKey(std::string_view name, bool isDown, bool withAlt = false);

private:
    int _deviceIndex = -1;
    void* _joystick = nullptr;
};

}  // namespace tide
