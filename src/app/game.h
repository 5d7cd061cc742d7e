#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tide {

/// Loads the entry scene into the running engine; its application root does the rest over the next frames.
void startGame();
/// Makes the screen of this name the first, in place of the start-up screen: for developers' screens such as
/// "Showcase". False, changing nothing, when no screen has that name. Call it straight after startGame().
bool startOnScreen(std::string_view name);
/// Whether a screen can be the first by itself. The play cannot: it plays the stage that home chose for it, and
/// without one it would wait behind its loading card for ever.
bool opensAlone(std::string_view name);

// What the game is doing, for whoever watches it from outside.
/// "Title", "Home", ...; empty while there is no screen.
std::string currentScreen();
/// Whether the screen is hidden by a mask, or is still being changed.
bool isScreenCovered();
/// Whether the mask over the screen has begun to lift, or is gone.
bool isScreenUncovering();
int playerMedals();
bool isTutorialDone();
/// Whatever has not finished loading, each with the step that it is in.
std::vector<std::string> stillLoading();

}  // namespace tide
