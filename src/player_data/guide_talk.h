#pragma once

#include <functional>
#include <initializer_list>

#include "data/ids/system_ids.h"
#include "data/text/labels/text_game_tutorial.h"

namespace tide {

/// One of a guide's lines: the window it shows in, which tells who speaks and from which side, and its words.
struct GuideLine {
    TutorialWindowTypeId window;
    TextGameTutorial text;
};

/// Shows a guide's line in its window, in the player's language.
void showGuideLine(const GuideLine& line);

/// A run of a guide's lines that the player taps through, one line a small step, as a step of a lesson says them.
/// `enter` runs with the first line (a half fade, locked buttons, a control brought forward), `exit` on the small step
/// after the last line (the lesson moves on, the controls come back); each does its work in the order the step needs.
/// A step that does something of its own before the words starts them at small step `first`.
struct GuideTalk {
    std::initializer_list<GuideLine> lines;
    std::function<void()> enter = {};
    std::function<void()> exit = {};
    int first = 0;

    /// The small step of the exit: the one after the last line.
    int end() const { return first + static_cast<int>(lines.size()); }
    /// Acts on the small step `small`: shows its line, after `enter` for the first, or runs `exit` on `end()`.
    /// Returns false, doing nothing, for a small step outside the talk.
    bool play(int small) const;
};

}  // namespace tide
