#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <optional>

#include "engine/platform/desktop/sdl_graphics.h"
#include "engine/platform/window.h"

union SDL_Event;

namespace tide {

class StoredSettings;

/// A resizable window with the game's icon. The mouse is a finger, Escape the back key, and minimising sends the game
/// to the background. F11 and Alt+Enter switch between the window and the full screen, the size of the desktop; with
/// stored settings, the choice is kept for the next start. Game controllers are the players' pads; while none is
/// plugged in, the keyboard is the first player's.
class DesktopWindow final : public Window {
public:
    static constexpr const char* FullScreenSetting = "fullScreen";

    /// `remembered`, when given, must outlive the window.
    DesktopWindow(int width, int height, StoredSettings* remembered = nullptr);
    ~DesktopWindow() override;

    /// Why there is no window; empty when there is one.
    const std::string& error() const { return _graphics.error(); }

    int width() const override { return _width; }
    int height() const override { return _height; }
    float dpi() const override;
    Rect safeArea() const override;

    std::vector<WindowEvent> takeEvents() override;
    void setTextInput(bool enabled) override;

    bool openGraphics() override { return _graphics.isOpen(); }
    void present() override;

    // The connected pads' motors stand in for the phone's.
    bool canRumble() const;
    void rumble(int milliseconds);

    bool isFullScreen() const;
    /// Keeps the choice when the window has stored settings.
    void setFullScreen(bool isFullScreen);
    /// Whether the window shows the game's own icon.
    bool hasIcon() const { return _hasIcon; }

private:
    static constexpr int MaxFingers = 10;
    static constexpr int MaxPads = 4;
    static constexpr int KeyboardPad = 0;

    void measure();
    Vec2 toPixels(int windowX, int windowY) const;
    /// The baked icon, which the taskbar and the window switcher show.
    void setIcon();

    void translate(const SDL_Event& event);
    void translateMouse(const SDL_Event& event);
    void translateFinger(const SDL_Event& event);
    void translateKey(const SDL_Event& event);
    void translatePad(const SDL_Event& event);
    void translateKeyboardPad(const SDL_Event& event);
    bool isKeyboardPad() const;
    /// Lets go of every pad control that a key holds down.
    void releaseKeyboardPad();
    void addTouch(Touch::Phase phase, int64_t pointer, Vec2 position);

    void connectPad(int deviceIndex);
    void disconnectPad(int32_t instance);

    SdlGraphics _graphics;
    StoredSettings* _remembered = nullptr;
    bool _hasIcon = false;
    int _width = 1;
    int _height = 1;
    std::array<std::optional<int64_t>, MaxFingers> _pointers;  ///< SDL's id of each finger that is down.
    std::array<std::optional<int32_t>, MaxPads> _pads;         ///< SDL's id of each player's pad.
    std::bitset<static_cast<size_t>(PadControl::Count)> _keyboardPadHeld;
    std::vector<WindowEvent> _events;
};

}  // namespace tide
