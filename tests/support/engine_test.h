#pragma once

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/platform/headless/headless_platform.h"

namespace tide {

/// Gives a test an empty game on a headless platform. A problem that the test has not taken fails it.
class EngineTest : public testing::Test {
protected:
    explicit EngineTest(const HeadlessOptions& options = {});
    ~EngineTest() override;

    Engine& engine() { return *_engine; }
    /// For steering the clock, the device and the failure switches.
    HeadlessPlatform& headless() { return *_platform; }
    /// Quits, and starts a new empty game that has the same data folder.
    void restart();

    void runFrames(int count = 1);
    void runSeconds(float seconds);
    /// False when the condition is still not met after `maxFrames`.
    bool runUntil(const std::function<bool()>& condition, int maxFrames = 600);

    // Each of these runs one frame, in which the game sees the event. Positions are pixels from the bottom left.
    void send(const WindowEvent& event);
    void touchDown(Vec2 position, int finger = 0) { send(Touch{Touch::Phase::Down, finger, position}); }
    void touchMove(Vec2 position, int finger = 0) { send(Touch{Touch::Phase::Move, finger, position}); }
    void touchUp(int finger = 0);
    void pressBack() { send(KeyPress{Key::Escape}); }
    /// Two frames: down, then up.
    void tap(Vec2 position);
    /// The words of the buttons in reach, in drawing order.
    static std::vector<std::string> buttonTexts();
    /// Taps the first button in reach that shows these words.
    void tapButton(std::string_view text);

private:
    void start();
    void stop();

    TemporaryFolder _dataFolder;
    HeadlessOptions _options;
    std::map<int, Vec2> _fingers;
    std::optional<HeadlessPlatform> _platform;
    std::optional<Engine> _engine;
};

}  // namespace tide
