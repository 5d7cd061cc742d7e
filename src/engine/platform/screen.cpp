/*
 * Asks the current platform's window anew for every measure and keeps none, so a resize shows in
 * the next call.
 */
#include "engine/platform/screen.h"

#include "engine/platform/platform.h"
#include "engine/platform/window.h"

namespace tide {

int Screen::width() {
    return platform().window().width();
}

int Screen::height() {
    return platform().window().height();
}

Vec2 Screen::size() {
    return {static_cast<float>(width()), static_cast<float>(height())};
}

float Screen::aspect() {
    // Divides floats: 1280 by 720 gives about 1.78, not 1.
    return size().x / size().y;
}

float Screen::dpi() {
    return platform().window().dpi();
}

Rect Screen::safeArea() {
    return platform().window().safeArea();
}

}  // namespace tide
