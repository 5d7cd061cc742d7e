#pragma once

#include <array>

#include "engine/core/math.h"

namespace tide {

/// How many pixels of `within` a triangle covers, its corners given in pixels: its area once cut to the rectangle.
/// Drawn by the CPU, a frame's cost grows with the pixels that its triangles fill, counted once for each time drawn.
float coveredPixels(const std::array<Vec2, 3>& corners, const Rect& within);

/// Twice the area of a triangle in pixels, positive when its corners go round anticlockwise with y up.
float windingArea(const std::array<Vec2, 3>& corners);

}  // namespace tide
