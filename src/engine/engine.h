#pragma once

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

private:
    void takeInput();
    void render();

    Platform& _platform;
    bool _isRendering = false;
    bool _isRunning = true;
};

}  // namespace tide
