#pragma once

#include "bake/models/portrait.h"

namespace tide::bake::fish {

/// The model's portrait from these camera angles, with the dark outline that all of the game's art has.
std::optional<Bitmap> drawSprite(ByteView glb, Vec3 angles);

/// The sprites in rows on the colour of the water, to judge them side by side.
Bitmap drawContactSheet(std::span<const Bitmap> sprites);

}  // namespace tide::bake::fish
