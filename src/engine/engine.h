#pragma once

#include <optional>

#include "engine/render/bitmap.h"

namespace tide {

class Platform;

/// Runs one game on a platform. All of the game's state goes with it, so that another can start in the same process.
class Engine {
public:
    /// The platform must outlive the engine. There is one engine at a time.
    explicit Engine(Platform& platform);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    /// Quits, if that has not happened yet, and destroys everything.
    ~Engine();

    /// Whether each frame is drawn. Logic never depends on it.
    void setRendering(bool rendering) { _isRendering = rendering; }
    bool isRendering() const { return _isRendering; }

    /// Waits until a frame is due and runs it. The frame in which the game asks to quit is its last.
    void runFrame();
    bool isRunning() const { return _isRunning; }
    /// Tells the game that it is ending, once, while everything is still there to be saved.
    void quit();

    /// Draws the game as it stands. The window's graphics must be open.
    static void draw();

    /// Whether to keep a picture of each frame in which a screen goes, drawn where the frame is drawn: after that
    /// frame its objects are gone, and what is left was never shown, laid out for them. Drawing costs; logic never
    /// depends on it.
    void setKeepingPicturesOfChanges(bool keeping) { _isKeepingPictures = keeping; }
    bool isKeepingPicturesOfChanges() const { return _isKeepingPictures; }
    /// The picture of the last frame run, when a screen went in it and pictures of changes are kept.
    const std::optional<Bitmap>& pictureOfLastChange() const { return _pictureOfLastChange; }

private:
    void takeInput();
    void render();

    Platform& _platform;
    bool _isRendering = false;
    bool _isKeepingPictures = false;
    std::optional<Bitmap> _pictureOfLastChange;
    bool _isRunning = true;
};

}  // namespace tide
