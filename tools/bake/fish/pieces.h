#pragma once

#include "bake/fish/design.h"
#include "bake/models/shape.h"

namespace tide::bake::fish {

/// The body or one part, with all its copies, and the picture that they share.
struct Piece {
    std::string name;
    Shape shape;  ///< One unit long. Its UVs cover its own picture.
    Limb limb = Limb::Spine;
    Vec2 texels{16};
    std::function<Color(Vec2 uv)> colorAt;
};

/// The body, if it has one, then the parts. They refer to the design.
std::vector<Piece> makePieces(const Design& design);

}  // namespace tide::bake::fish
