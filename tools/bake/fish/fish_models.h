#pragma once

#include "bake/fish/design.h"
#include "bake/models/model_writer.h"

namespace tide::bake::fish {

/// The animal in full colour: one skinned mesh with one texture.
ModelWriter makeFishModel(const Design& design);
/// Its outline under water, which the game tints.
ModelWriter makeShadowModel(const Design& design);
/// One of a shoal's sixty shadows. It has no bones but a bent tail, and swims by being flipped over.
ModelWriter makeShoalShadowModel(const Design& design);

/// The template that holds the animal in the fish book: centred, turned to its `view`, and as large as fits.
Value makeViewBox(const Design& design);

}  // namespace tide::bake::fish
