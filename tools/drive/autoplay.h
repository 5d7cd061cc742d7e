#pragma once

#include <optional>
#include <string>

#include "drive/sight.h"
#include "engine/core/value.h"

namespace tide::drive {

class PaceLog;
class Session;

/// What the simple player plays towards.
struct AutoplayGoal {
    enum class Kind { Screen, Result, TutorialDone, TutorialStep, Text, Catch };

    Kind kind = Kind::Result;
    /// For Kind::Screen; for Kind::TutorialStep, the step's name as `state` gives it; for Kind::Text, the words; for
    /// Kind::Catch, the class of fish to land (`GREAT`, `MONSTER`, ...), or empty for any.
    std::string screen;
    int rodRank = 0;          ///< Which rod it picks by cost: 0 the cheapest, 1 the next dearer, and so on.
    bool usesSkills = false;  ///< Taps the skill button now and then while a fish fights, in any play.
    /// In the play's last so many seconds it still picks a rod, but no longer casts: the rod is left unused.
    int lateRodSeconds = 0;
    /// When given, looks at every frame of the play and writes down its pace.
    PaceLog* pace = nullptr;
};

/// Plays like a plain player, by touch alone, until the goal is reached or `maxFrames` have passed: it reads what the
/// play tells, picks the cheapest rod it can pay for (or the one
/// `rodRank` places dearer), casts at a shadow, holds and rubs the reel while a fish fights,
/// declines the offers of adverts and closes the result. An empty answer means that the goal was reached.
std::string autoplay(Session& session, const AutoplayGoal& goal, int maxFrames);

/// The first button that a player presses to say no to an offer ("Skip", "No", "Close", ...), if any.
std::optional<SeenButton> declineButton();
/// The first button that a player presses to go on from what the screen tells ("OK", "Next", "Close", ...), if any.
std::optional<SeenButton> goOnButton();

}  // namespace tide::drive
