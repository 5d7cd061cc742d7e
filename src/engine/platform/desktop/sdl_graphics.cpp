/*
 * Brings up SDL's video, then a window, then an OpenGL ES context, each step needing the one
 * before. Failure throws nothing: the object stays without a context and holds the reason as text.
 */
#include "engine/platform/desktop/sdl_graphics.h"

#include <SDL.h>

#include <string_view>

#include "engine/platform/application.h"

namespace tide {

SdlGraphics::SdlGraphics(Surface surface, int width, int height) {
    if (!startVideo(surface))
        _error = "There is no display to open a window on. (tidecast-drive plays without one.)";
    else if (!createContext(surface, width, height))
        _error = std::string("OpenGL ES 3.0 is not available: ") + SDL_GetError();
}

// Construction may have stopped after any step, so each part is tested. The order is the reverse
// of creation.
SdlGraphics::~SdlGraphics() {
    if (_context)
        SDL_GL_DeleteContext(_context);
    if (_window)
        SDL_DestroyWindow(_window);
    if (_hasVideo)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlGraphics::startVideo(Surface surface) {
    // Both hints must be set before the video starts, since SDL reads them then.
    const bool isOffscreen = surface == Surface::Offscreen;
    // SIGINT and SIGTERM are the game's own (Application::quitOnSignals), with a display or without.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The override priority beats a driver named in the environment.
    if (isOffscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    _hasVideo = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!_hasVideo)
        return false;

    // Without a display SDL falls back on a driver that shows nothing, which is of use only to one who asked for it.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver that was named, by hint or environment, is accepted whatever it is. On a refusal
    // _hasVideo stays true, so the destructor still shuts the video down.
    return SDL_GetHint(SDL_HINT_VIDEODRIVER) || (driver != "offscreen" && driver != "dummy");
}

bool SdlGraphics::createContext(Surface surface, int width, int height) {
    // These must come before the window is created, because SDL picks its pixel format by them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr size : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(size, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    Uint32 flags = SDL_WINDOW_OPENGL;
    if (surface == Surface::Display)
        flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    _window = SDL_CreateWindow(Application::productName().c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               width, height, flags);
    if (_window)
        _context = SDL_GL_CreateContext(_window);
    return isOpen();
}

}  // namespace tide
