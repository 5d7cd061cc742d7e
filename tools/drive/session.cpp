/*
 * Runs a game on the headless platform and plays it by sending window events and running frames.
 * Every input method ends in `send`, which hands the event to the window and runs one frame
 * through `wait`, where the hooks and the overlap watch get their turn. `_finger` remembers the
 * one held touch between calls, in the game's pixels from the bottom left. `launch` builds the
 * platform and then the engine, and a relaunch takes them down in the reverse order.
 */
#include "drive/session.h"

#include <fstream>

#include "engine/core/global.h"
#include "engine/core/problems.h"
#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/platform/settings.h"
#include "engine/serial/json.h"

namespace tide::drive {
namespace {

// Counts the moves only: with the touch and the lift, a pinch takes 12 frames.
constexpr int PinchFrames = 10;
constexpr float PinchStartSpread = 0.08f;  // Of the screen's width, to each side.

}  // namespace

// On a screen 720 high, y 100 becomes 620, and 620 becomes 100 again.
Vec2 flipped(Vec2 position) {
    return {position.x, Screen::size().y - position.y};
}

// Members are built in the order of their declaration, and `_freshStart` is the first. Moved
// further down the class, it would reset the globals after other members were built.
Session::FreshStart::FreshStart() {
    resetGlobals();
}

Session::Session(const HeadlessOptions& options, const std::function<void()>& start)
    : _options(options), _start(start) {
    // The folder's path is stored in the options, so that a relaunch finds the same save.
    if (_options.dataDir.empty())
        _options.dataDir = _folder.path();
    launch();
}

void Session::launch() {
    _platform = std::make_unique<HeadlessPlatform>(_options);
    _engine = std::make_unique<Engine>(*_platform);
    // A problem recorded while the platform and the engine were made keeps the world from being
    // filled.
    if (Problems::all().empty())
        _start();
    else
        Application::fail("Its settings are faulty.");
}

void Session::relaunch() {
    // Both switches live in the engine that is about to go, so they are read here and set again on
    // the new one.
    const bool isRendering = _engine->isRendering();
    const bool isKeepingPictures = _engine->isKeepingPicturesOfChanges();
    _options.date = _platform->clock().utcNow();
    // Another launch is another run, with chances of its own.
    ++_options.seed;
    _finger.reset();
    // The engine was built on a reference to the platform, so it goes first; the globals are reset
    // once both are gone.
    _engine.reset();
    _platform.reset();
    resetGlobals();
    _overlaps.reset();
    launch();
    _engine->setRendering(isRendering);
    _engine->setKeepingPicturesOfChanges(isKeepingPictures);
}

void Session::relaunchOnAnotherDevice() {
    // Read while the old platform still exists. A relative cloud such as "cloud" is tied to the
    // old data folder here, as it would otherwise mean a folder inside the new one.
    std::filesystem::path cloud = _platform->settings().text("cloudDir");
    if (!cloud.empty() && cloud.is_relative())
        cloud = _options.dataDir / cloud;
    const std::filesystem::path& folder = _otherFolders.emplace_back().path();
    // The new device has a settings file of its own, which names the same cloud.
    std::ofstream(folder / "settings.json") << writeJson(Value::Members{{"cloudDir", cloud.string()}}) << '\n';
    // The stream above was a temporary, closed at the end of its statement, so the new run finds
    // the settings file complete.
    _options.dataDir = folder;
    relaunch();
}

void Session::wait(int frames) {
    for (int frame = 0; frame < frames && _engine->isRunning(); ++frame) {
        if (beforeFrame)
            beforeFrame();
        _engine->runFrame();
        // Before the driver's own look at the screen, which is no part of the frame: a bench that times the frame
        // stops its clock here.
        if (afterFrame)
            afterFrame();
        _overlaps.afterFrame();
    }
}

bool Session::waitUntil(const std::function<bool()>& condition, int maxFrames) {
    // The condition is tested before the first frame and after the last: with `maxFrames` 3 that
    // is up to four tests around three frames, and with 0 one test and no frame.
    for (int frame = 0; !condition(); ++frame) {
        if (frame >= maxFrames || !_engine->isRunning())
            return false;
        wait();
    }
    return true;
}

void Session::send(const WindowEvent& event) {
    _platform->window().send(event);
    wait();
}

void Session::down(Vec2 position) {
    // A finger that is still down is lifted first, which takes a frame of its own.
    if (isDown())
        up();
    _finger = flipped(position);
    send(Touch{Touch::Phase::Down, 0, *_finger});
}

void Session::move(Vec2 position) {
    _finger = flipped(position);
    send(Touch{Touch::Phase::Move, 0, *_finger});
}

void Session::up() {
    // Lifts the finger where it last was. `_finger` is emptied before the frame runs, so
    // `isDown()` is already false in that frame's hooks.
    send(Touch{Touch::Phase::Up, 0, std::exchange(_finger, std::nullopt).value_or(Vec2())});
}

void Session::turnWheel(Vec2 position, float notches) {
    send(WheelTurn{notches, flipped(position)});
}

void Session::tap(Vec2 position) {
    down(position);
    up();
}

void Session::click(Vec2 position) {
    if (isDown())
        up();
    // Goes straight to the window, which runs no frame; the `send` below runs the one frame that
    // gets both events.
    _platform->window().send(Touch{Touch::Phase::Down, 0, flipped(position)});
    send(Touch{Touch::Phase::Up, 0, flipped(position)});
}

void Session::pinch(float ratio) {
    // The first finger's event waits in the window until the second's runs the frame, so both move
    // together. On a screen 1280 wide they start 102.4 pixels to each side, and a ratio of 2 ends
    // at 204.8.
    const auto place = [this](Touch::Phase phase, float factor) {
        const Vec2 offset(Screen::size().x * PinchStartSpread * factor, 0);
        _platform->window().send(Touch{phase, 0, Screen::size() / 2.0f - offset});
        send(Touch{phase, 1, Screen::size() / 2.0f + offset});
    };
    if (isDown())
        up();
    place(Touch::Phase::Down, 1);
    for (int frame = 1; frame <= PinchFrames; ++frame)
        place(Touch::Phase::Move, std::lerp(1.0f, ratio, static_cast<float>(frame) / PinchFrames));
    place(Touch::Phase::Up, ratio);
}

void Session::pressPad(PadControl control, float value, int heldFrames) {
    // The press has a frame of its own, and so has the letting go.
    send(PadChange{0, control, value});
    // The press has already had one frame: for 5 held frames 4 more run here, and the release
    // comes in the sixth. Values of 0 and 1 therefore act alike.
    if (heldFrames > 1)
        wait(heldFrames - 1);
    send(PadChange{0, control, 0});
}

}  // namespace tide::drive
