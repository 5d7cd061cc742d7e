#pragma once

#include <string>

namespace tide::drive {

class Session;

/// Sets the game down in a play of the stage named "Sango", "Ruins", ..., on a save that is past the tutorial, once
/// the first screen is up. An empty reason means that the play is on its way.
std::string startInStage(Session& session, const std::string& stageName);

/// Sets the play's frame rate, 30 or 60, as the option menu does. An empty reason means that it is set.
std::string setFrameRate(Session& session, int framesPerSecond);

}  // namespace tide::drive
