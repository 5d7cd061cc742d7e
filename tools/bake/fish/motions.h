#pragma once

#include "bake/bake.h"
#include "bake/models/model_writer.h"
#include "engine/core/fields.h"

namespace tide::bake::fish {

/// How one kind of animal moves, from which all of its clips are made. Angles are degrees.
struct Gait {
    float tempo = 1;         ///< Multiplies the number of strokes in a second.
    float sway = 0;          ///< Of each bone of the spine, from side to side,
    float heave = 0;         ///< and up and down.
    float lag = 0.1f;        ///< The share of a stroke by which each follows the one before.
    float supple = 1;        ///< How far the spine curls in a turn.
    float flap = 10;         ///< Of the limbs, up and down,
    float row = 15;          ///< and back and forth.
    float pulse = 0;         ///< The share by which bell and arms open and close.
    float lean = 0;          ///< How far a hooked fish rolls over, to show its flank to the camera above.
    bool isMonster = false;  ///< It shakes the phone, and has the long loop in the net.
    bool shakes = true;  ///< A monster's strike shakes the phone, unless the game leaves it out of the shaking ones.

    void describe(Fields& fields);
};

/// The clips of one row of the table `fish_motion`.
struct MotionSet {
    ModelWriter skeleton;  ///< With the clips of its bones.
    Value clipList;        ///< A `FishAnimationClipList`, with the path of the mouth through each clip.
};

/// `name` is that of the row, with a capital; `modelPath` is where the skeleton will be written.
MotionSet makeMotionSet(const Gait& gait, const std::string& name, const std::string& modelPath);

}  // namespace tide::bake::fish
