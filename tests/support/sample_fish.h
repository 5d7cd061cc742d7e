#pragma once

#include "bake/models/model_writer.h"

namespace tide {

/// A striped fish two units long, nose at +z: the bones "Root", "Spine" and "Tail", the point "Mouth", a skinned mesh
/// "Body" with the materials "skin" (and "skin_fade") and "fin", and the clips "Swim" (looping) and "Bend", which
/// swings the tail to +x over one second.
bake::ModelWriter makeSampleFish();

}  // namespace tide
