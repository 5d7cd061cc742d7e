/*
 * Builds an engine on a headless platform for each test and drives it frame by frame. Events go to
 * the platform's window and are followed by a frame; stop turns every problem still recorded into
 * a test failure.
 */
#include "support/engine_test.h"

#include "engine/core/global.h"
#include "engine/core/problems.h"
#include "engine/core/time.h"
#include "engine/ui/ui_queries.h"

namespace tide {

EngineTest::EngineTest(const HeadlessOptions& options) : _options(options) {
    // The folder belongs to the fixture and not to the engine, so its files outlast a restart.
    if (_options.dataDir.empty())
        _options.dataDir = _dataFolder.path();
    start();
}

EngineTest::~EngineTest() {
    stop();
}

void EngineTest::restart() {
    stop();
    start();
}

void EngineTest::start() {
    resetGlobals();
    Problems::setEcho(false);
    // The engine is built on the platform, so the platform comes first here and goes last in stop.
    _engine.emplace(_platform.emplace(_options));
}

void EngineTest::stop() {
    _engine->quit();
    // Taken after quitting, so that problems raised by the quit count as well.
    for (const std::string& problem : Problems::take())
        ADD_FAILURE() << "problem: " << problem;
    _engine.reset();
    _platform.reset();
}

void EngineTest::runFrames(int count) {
    for (int frame = 0; frame < count; ++frame)
        _engine->runFrame();
}

void EngineTest::runSeconds(float seconds) {
    runFrames(static_cast<int>(std::lround(seconds * static_cast<float>(Time::targetFrameRate()))));
}

// The condition is asked before each frame and once more after the last, so one that already holds
// runs no frame.
bool EngineTest::runUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int frame = 0; frame < maxFrames && !condition(); ++frame)
        runFrames();
    return condition();
}

void EngineTest::send(const WindowEvent& event) {
    // The last position is remembered for each finger, because touchUp is given none.
    if (const auto* touch = std::get_if<Touch>(&event))
        _fingers[touch->finger] = touch->position;
    _platform->window().send(event);
    runFrames();
}

void EngineTest::touchUp(int finger) {
    send(Touch{Touch::Phase::Up, finger, _fingers[finger]});
}

void EngineTest::tap(Vec2 position) {
    touchDown(position);
    touchUp();
}

std::vector<std::string> EngineTest::buttonTexts() {
    std::vector<std::string> texts;
    for (const ReachableButton& button : reachableButtons())
        texts.push_back(button.text);
    return texts;
}

void EngineTest::tapButton(std::string_view text) {
    for (const ReachableButton& button : reachableButtons()) {
        if (button.text == text)
            return tap(button.center);
    }
    ADD_FAILURE() << "no button " << text << " among " << testing::PrintToString(buttonTexts());
}

}  // namespace tide
