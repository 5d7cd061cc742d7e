#pragma once

#include <vector>

#include "engine/platform/window_event.h"

namespace tide {

/// The surface the game is drawn on, and the source of its input.
class Window {
public:
    virtual ~Window() = default;

    // Measures, in pixels from the bottom left.
    virtual int width() const = 0;
    virtual int height() const = 0;
    /// Dots per inch; 0 when unknown.
    virtual float dpi() const = 0;
    /// The part that no notch or rounded corner hides.
    virtual Rect safeArea() const = 0;

    /// What has happened since the last call, in order.
    virtual std::vector<WindowEvent> takeEvents() = 0;
    /// Switches text entry (the input method, or an on-screen keyboard) on or off.
    virtual void setTextInput(bool enabled) = 0;

    /// Makes an OpenGL ES 3.0 context current, creating it on first use; framebuffer 0 is the screen.
    /// False, with a problem reported, when the machine has none.
    virtual bool openGraphics() = 0;
    /// Shows what has been drawn.
    virtual void present() = 0;
};

}  // namespace tide
