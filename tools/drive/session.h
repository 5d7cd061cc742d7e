#pragma once

#include <functional>
#include <list>

#include "drive/overlap_watch.h"
#include "engine/engine.h"
#include "engine/platform/headless/headless_platform.h"

namespace tide::drive {

/// A game on the headless platform, and the hands that play it. Positions are pixels from the top left.
class Session {
public:
    /// `start` fills the empty world.
    Session(const HeadlessOptions& options, const std::function<void()>& start);

    HeadlessPlatform& platform() { return *_platform; }
    Engine& engine() { return *_engine; }
    /// Starts the game again on the same data folder, at the date that it had reached, as a player does once it has
    /// quit. Nothing of the last run is kept but its files.
    void relaunch();
    /// Starts the game again on a new, empty data folder whose cloud is the one of the last run, as the same player
    /// does on a second device.
    void relaunchOnAnotherDevice();

    // Called around every frame that the session runs, for those who measure it.
    std::function<void()> beforeFrame;
    std::function<void()> afterFrame;

    // Time. No frame runs once the game has quit.
    void wait(int frames = 1);
    /// False when the condition is still not met after `maxFrames`.
    bool waitUntil(const std::function<bool()>& condition, int maxFrames);

    // Each of these runs the frame in which the game sees it.
    void send(const WindowEvent& event);
    void down(Vec2 position);
    void move(Vec2 position);
    void up();
    bool isDown() const { return _finger.has_value(); }
    void turnWheel(Vec2 position, float notches);

    // Gestures, which take a few frames.
    void tap(Vec2 position);
    /// A press and its release that both reach the game in one frame, as a quick mouse click can.
    void click(Vec2 position);
    /// Two fingers about the middle of the screen, whose distance changes by this factor.
    void pinch(float ratio);
    /// Pressed, held for that many frames (none: let go at once) and let go.
    void pressPad(PadControl control, float value, int heldFrames = 0);

private:
    /// Clears what an earlier game or test left behind, before the platform reports its own problems.
    struct FreshStart {
        FreshStart();
    };

    void launch();

    FreshStart _freshStart;
    /// The data folder when none was named, which outlasts each run.
    TemporaryFolder _folder;
    /// The data folders of the other devices, which outlast each run as the first one does.
    std::list<TemporaryFolder> _otherFolders;
    HeadlessOptions _options;
    std::function<void()> _start;
    std::unique_ptr<HeadlessPlatform> _platform;
    std::unique_ptr<Engine> _engine;
    std::optional<Vec2> _finger;
    OverlapWatch _overlaps;
};

/// Turns pixels from the top left into pixels from the bottom left, and back.
Vec2 flipped(Vec2 position);

}  // namespace tide::drive
