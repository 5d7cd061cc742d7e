#include "engine/platform/application.h"

#include "engine/core/global.h"
#include "engine/platform/device.h"
#include "engine/platform/platform.h"
#include "engine/platform/window_event.h"

namespace tide {
namespace {

struct ApplicationState {
    std::string language;
    bool isQuitRequested = false;
    bool hasFocus = true;
    std::string failure;
    Event<bool> onFocus;
    Event<bool> onPause;
    Event<> onQuit;
};

ApplicationState& state() {
    return global<ApplicationState>();
}

}  // namespace

std::string Application::language() {
    return state().language.empty() ? platform().device().language() : state().language;
}

void Application::setLanguage(const std::string& language) {
    state().language = language;
}

void Application::quit() {
    state().isQuitRequested = true;
}

void Application::fail(const std::string& reason) {
    if (state().failure.empty())
        state().failure = reason;
    quit();
}

bool Application::isQuitRequested() {
    return state().isQuitRequested;
}

const std::string& Application::failure() {
    return state().failure;
}

bool Application::hasFocus() {
    return state().hasFocus;
}

Event<bool>& Application::onFocus() {
    return state().onFocus;
}

Event<bool>& Application::onPause() {
    return state().onPause;
}

Event<>& Application::onQuit() {
    return state().onQuit;
}

void Application::handle(LifeCycleEvent event) {
    if (event == LifeCycleEvent::Quit) {
        quit();
    } else if (event == LifeCycleEvent::Background && hasFocus()) {
        state().hasFocus = false;
        onFocus()(false);
        onPause()(true);
    } else if (event == LifeCycleEvent::Foreground && !hasFocus()) {
        state().hasFocus = true;
        onPause()(false);
        onFocus()(true);
    }
}

}  // namespace tide
