#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/core/math.h"

namespace tide::drive {

/// Looks at the screen every few frames for a text drawn over another text, or over a control within reach, and
/// reports each such overlap as a problem once it has stood still for two looks running: a panel that slides past
/// another is not an overlap, a text that stays where another is, is.
class OverlapWatch {
public:
    static constexpr int LookEveryFrames = 10;

    /// After each frame the session runs.
    void afterFrame();
    /// Forgets what it saw, as a new run begins.
    void reset();

private:
    int _frames = 0;
    std::map<std::string, Rect> _lastLook;  ///< By the pair of texts, where they met.
    std::set<std::string> _reported;
};

}  // namespace tide::drive
