/*
 * Runs a game from start to teardown, one frame at a time. A frame moves the clock, delivers
 * input, steps the world and what animates with it, lays out the interface, draws, and only then
 * destroys the doomed objects. A request to quit is honoured at the end of the frame, after all of
 * that has run.
 */
#include "engine/engine.h"

#include "engine/animation/animator.h"
#include "engine/audio/mixer.h"
#include "engine/core/async.h"
#include "engine/core/global.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/platform/application.h"
#include "engine/platform/clock.h"
#include "engine/platform/memory.h"
#include "engine/platform/platform.h"
#include "engine/platform/services/http.h"
#include "engine/platform/stored_settings.h"
#include "engine/platform/window.h"
#include "engine/render/graphics.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"
#include "engine/web/web_view.h"

namespace tide {

Engine::Engine(Platform& platform) : _platform(platform) {
    fixAllocatorThresholds();
    setPlatform(&platform);
    Random::shared() = Random(static_cast<uint64_t>(platform.clock().nextSeed()));
    // The callbacks hold no pointer to a world; each looks up the current one when it is raised.
    Application::onFocus().add(Callback<void(bool)>::unowned([](bool focus) { World::get().notifyFocus(focus); }));
    Application::onPause().add(Callback<void(bool)>::unowned([](bool paused) { World::get().notifyPause(paused); }));
    Application::onPause().add(Callback<void(bool)>::unowned([](bool paused) { Mixer::get().suspend(paused); }));
    if (!platform.isHeadless())
        Mixer::get().openDevice(AudioDevice::Kind::Speakers);
}

Engine::~Engine() {
    // Quit handlers run while the world is still filled, and the platform is unset last, after
    // everything that was set up on it has been torn down.
    quit();
    World::get().clear();
    Graphics::shutDown();
    resetGlobals();
    setPlatform(nullptr);
}

void Engine::runFrame() {
    if (!_isRunning)
        return;
    _pictureOfLastChange.reset();
    if (_isRendering)
        Graphics::beginWork();
    // A frame may owe no fixed step or several: at normal scale, up to 17 after a stall.
    const int fixedSteps = Time::advance(_platform.clock().beginFrame(Time::targetFrameRate()));

    takeInput();
    UISystem::processInput();
    _platform.http().update();
    Async::complete();
    WebViews::update();

    World& world = World::get();
    world.startComponents();
    for (int step = 0; step < fixedSteps; ++step)
        world.fixedUpdate();
    world.update();
    Routine::resumeAll();
    Animator::advanceAll();
    ParticleSystem::advanceAll();
    world.lateUpdate();
    Mixer::get().update(Time::unscaledDeltaTime());
    UISystem::layout();

    render();
    // Does not ask whether rendering is on, and must come before destroyDoomed(), while the
    // objects of the leaving screen can still be drawn.
    if (_isKeepingPictures && world.isScreenGoing() && _platform.window().openGraphics())
        _pictureOfLastChange = Graphics::capture(draw);
    world.destroyDoomed();

    if (Application::isQuitRequested())
        quit();
}

void Engine::quit() {
    // Cleared before the handlers run, so a quit() from one of them, or later from the destructor,
    // does nothing.
    if (!std::exchange(_isRunning, false))
        return;
    Application::onQuit()();
    World::get().notifyQuit();
    // Comes last, so that settings stored by the quit handlers are flushed too.
    _platform.storedSettings().flush();
}

void Engine::draw() {
    // A page over the whole screen is opaque and hides all of the game, which need not be drawn beneath it.
    if (WebViews::coversScreen())
        Graphics::clearFrame();
    else
        Graphics::drawFrame();
    WebViews::draw();
}

void Engine::takeInput() {
    Input::beginFrame();
    for (const WindowEvent& event : _platform.window().takeEvents()) {
        if (!WebViews::take(event))
            Input::handle(event);
        // Application hears of life cycle events even when a web view has taken them.
        if (const auto* lifeCycle = std::get_if<LifeCycleEvent>(&event))
            Application::handle(*lifeCycle);
    }
}

void Engine::render() {
    if (!_isRendering || !Application::hasFocus() || !_platform.window().openGraphics())
        return;
    draw();
    _platform.window().present();
}

}  // namespace tide
