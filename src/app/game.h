#pragma once

#include <string>
#include <vector>

namespace tide {

/// Loads the entry scene into the running engine; its application root does the rest over the next frames.
void startGame();

// What the game is doing, for whoever watches it from outside.
/// "Title", "Home", ...; empty while there is no screen.
std::string currentScreen();
/// Whether the screen is hidden by a mask, or is still being changed.
bool isScreenCovered();
int playerMedals();
bool isTutorialDone();
/// Whatever has not finished loading, each with the step that it is in.
std::vector<std::string> stillLoading();

}  // namespace tide
