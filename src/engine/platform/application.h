#pragma once

#include <string>

#include "engine/core/callback.h"

namespace tide {

enum class LifeCycleEvent;

/// The running program: its name, its language and its life cycle.
class Application {
public:
    static std::string productName() { return "Tidecast"; }
    static std::string version() { return "1.0.0"; }

    /// The language that the game is being played in, spelled as Device::language() does; the device's until it is set.
    /// Bundled pages and adverts follow it.
    static std::string language();
    static void setLanguage(const std::string& language);

    /// Ends the game after this frame, as closing the window does.
    static void quit();
    /// Ends a game that has nothing left to play: the player is told why, and the exit status is not zero.
    static void fail(const std::string& reason);
    static bool isQuitRequested();
    /// Lets SIGINT and SIGTERM end the game as closing its window does: after this frame, and after a save.
    static void quitOnSignals();
    /// Whether SIGINT or SIGTERM has come since quitOnSignals().
    static bool isQuitSignalled();
    /// Empty unless fail() was called.
    static const std::string& failure();

    /// False while minimised. A desktop window that merely loses the keyboard keeps playing.
    static bool hasFocus();

    // Going to the background raises onFocus(false), then onPause(true); coming back, the reverse.
    static Event<bool>& onFocus();
    static Event<bool>& onPause();
    /// Raised once, before anything is destroyed.
    static Event<>& onQuit();

    /// Applies what the window reported. The engine calls this.
    static void handle(LifeCycleEvent event);
};

}  // namespace tide
