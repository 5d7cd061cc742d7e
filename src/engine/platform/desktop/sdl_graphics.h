#pragma once

#include <string>

struct SDL_Window;

namespace tide {

/// An SDL window with a current OpenGL ES 3.0 context, on the display or in memory.
class SdlGraphics {
public:
    enum class Surface { Display, Offscreen };

    SdlGraphics(Surface surface, int width, int height);
    SdlGraphics(const SdlGraphics&) = delete;
    SdlGraphics& operator=(const SdlGraphics&) = delete;
    ~SdlGraphics();

    bool isOpen() const { return _context != nullptr; }
    /// Why it could not be opened, in words for the player.
    const std::string& error() const { return _error; }

    SDL_Window* window() const { return _window; }

private:
    bool startVideo(Surface surface);
    bool createContext(Surface surface, int width, int height);

    bool _hasVideo = false;
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    std::string _error;
};

}  // namespace tide
