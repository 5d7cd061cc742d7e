/*
 * Keeps size and events in plain members, and opens real graphics only on request.
 */
#include "engine/platform/headless/headless_window.h"

#include <utility>

#include "engine/core/problems.h"
#include "engine/platform/desktop/sdl_graphics.h"

namespace tide {

HeadlessWindow::HeadlessWindow(int width, int height) {
    resize(width, height);
}

// Defined here because the unique_ptr needs the whole SdlGraphics to delete it.
HeadlessWindow::~HeadlessWindow() = default;

void HeadlessWindow::resize(int width, int height) {
    _width = width;
    _height = height;
    _safeArea = {0, 0, static_cast<float>(width), static_cast<float>(height)};
}

std::vector<WindowEvent> HeadlessWindow::takeEvents() {
    return std::exchange(_events, {});
}

// The first attempt is kept even if it failed, so later calls give the same answer without
// recording the problem again.
bool HeadlessWindow::openGraphics() {
    if (!_graphics) {
        _graphics = std::make_unique<SdlGraphics>(SdlGraphics::Surface::Offscreen, _width, _height);
        if (!_graphics->isOpen())
            Problems::record(_graphics->error());
    }
    return _graphics->isOpen();
}

}  // namespace tide
