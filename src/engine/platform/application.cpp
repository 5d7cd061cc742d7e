#include "engine/platform/application.h"

#include <csignal>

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

/// A signal handler may set a flag of this type and touch nothing else, so it cannot live in the global state. It
/// outlasts a second game in the same process, as the signal would.
volatile std::sig_atomic_t quitSignal = 0;

void noteQuitSignal(int) {
    quitSignal = 1;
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
    return state().isQuitRequested || quitSignal != 0;
}

void Application::quitOnSignals() {
    struct sigaction action = {};
    action.sa_handler = noteQuitSignal;
    sigemptyset(&action.sa_mask);
    // Without SA_RESTART a program that waits for input is woken, and can quit at once.
    action.sa_flags = 0;
    for (const int signal : {SIGINT, SIGTERM})
        ::sigaction(signal, &action, nullptr);
}

bool Application::isQuitSignalled() {
    return quitSignal != 0;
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
