#pragma once

#include <memory>

#include "engine/platform/window.h"

namespace tide {

class SdlGraphics;

/// A screen in memory, whose events are whatever is sent to it.
class HeadlessWindow final : public Window {
public:
    HeadlessWindow(int width, int height);
    ~HeadlessWindow() override;

    /// The game sees the event at the start of its next frame.
    void send(WindowEvent event) { _events.push_back(std::move(event)); }
    /// Also resets the safe area. Pictures keep the size at which the first was drawn.
    void resize(int width, int height);
    void setSafeArea(const Rect& area) { _safeArea = area; }
    bool isTakingText() const { return _isTakingText; }

    int width() const override { return _width; }
    int height() const override { return _height; }
    float dpi() const override { return 0; }
    Rect safeArea() const override { return _safeArea; }

    std::vector<WindowEvent> takeEvents() override;
    void setTextInput(bool enabled) override { _isTakingText = enabled; }

    bool openGraphics() override;
    void present() override {}

private:
    int _width = 0;
    int _height = 0;
    Rect _safeArea;
    bool _isTakingText = false;
    std::vector<WindowEvent> _events;
    std::unique_ptr<SdlGraphics> _graphics;
};

}  // namespace tide
