#pragma once

#include <cstdint>
#include <string>

namespace tide::drive {

class Session;

/// Sets the game down in a play of the stage named "Sango", "Ruins", ..., on a save that is past the tutorial, once
/// the first screen is up. The stage's levels up to `level` are owned, as if bought in the shop, so that the play
/// brings their fish and missions. An empty reason means that the play is on its way.
std::string startInStage(Session& session, const std::string& stageName, int level = 1);

/// Gives the player this many medals once the first screen is up, as if earned. An empty reason means that they have
/// them.
std::string setMedals(Session& session, int64_t medals);

/// Sets the play's frame rate, 30 or 60, as the option menu does. An empty reason means that it is set.
std::string setFrameRate(Session& session, int framesPerSecond);

}  // namespace tide::drive
