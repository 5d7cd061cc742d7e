#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "data/ids/fish_class_ids.h"
#include "engine/core/value.h"

namespace tide::drive {

/// Writes down how a play paces, as the player at the seat meets it: how many shadows the screen shows in the
/// play's ordinary time, how long a float cast beside one waits for its bite, and how long each fight lasts.
/// Times are the player's own, in frames of the game's rate, whether the stage's clock runs or waits.
class PaceLog {
public:
    /// Looks at the play once a frame; nothing happens outside a play.
    void observe();
    /// What was written down, as the autoplay's answer carries it under "pace".
    Value report() const;

private:
    struct Wait {
        float at = 0;  ///< When the float landed, in seconds from the first frame of the play seen.
        float seconds = 0;
        bool isBitten = false;  ///< False when the float came back unbitten, or the play ended first.
    };
    struct Fight {
        float at = 0;  ///< When the fish bit.
        FishClassId fishClass{};
        float seconds = 0;
        bool isLanded = false;
    };

    void observeShadows(int inView, bool isOrdinaryTime);
    void endWait(bool isBitten);
    void endFight();

    int64_t _playFrames = 0;  ///< Frames of the play seen.
    int64_t _frames = 0;      ///< Frames of the play seen, from its ordinary time on.
    int _secondFrames = 0;
    int _secondLeast = -1;
    std::vector<int> _shadowsBySecond;  ///< The fewest in view in each second of ordinary time.
    int _fewFrames = 0;                 ///< Frames in a row with fewer than three in view, past the first second.
    int _fewLongestFrames = 0;
    bool _hasOrdinaryTime = false;

    bool _wasAtReel = false;
    bool _isFloatOut = false;  ///< A float lies on the water, unbitten.
    bool _isNearShadow = false;
    int _waitFrames = 0;
    std::vector<Wait> _waits;

    bool _isHooked = false;
    int _fightFrames = 0;
    int _landedBefore = 0;
    FishClassId _fightClass{};
    std::vector<Fight> _fights;
    std::array<int64_t, 16> _seatStateFrames{};  ///< Frames of ordinary time that the seat spent in each state.
};

}  // namespace tide::drive
