/*
 * Measures triangles in pixels. coveredPixels passes a triangle through four cuts, one for each
 * side of the rectangle, each taking the polygon that the last one left, and then sums the area of
 * what remains.
 */
#include "engine/render/coverage.h"

#include <cmath>

namespace tide {
namespace {

// A triangle cut by a rectangle's four sides has at most seven corners.
constexpr size_t MostCorners = 3 + 4;

struct Polygon {
    std::array<Vec2, MostCorners + 1> corners;
    size_t count = 0;
};

/// Keeps the part of `polygon` on the side of a line where `inside` is not negative; `inside` is linear.
template <class Inside>
Polygon cut(const Polygon& polygon, const Inside& inside) {
    // Walks the edges in order, so the corners kept still go round the same way; an empty polygon
    // stays empty.
    Polygon kept;
    for (size_t index = 0; index < polygon.count; ++index) {
        const Vec2 from = polygon.corners[index];
        const Vec2 to = polygon.corners[(index + 1) % polygon.count];
        const float fromSide = inside(from);
        const float toSide = inside(to);
        if (fromSide >= 0)
            kept.corners[kept.count++] = from;
        // The ends lie on different sides, so the divisor is not zero: sides of 1 and -3 put the
        // new corner a quarter of the way along.
        if ((fromSide < 0) != (toSide < 0))
            kept.corners[kept.count++] = from + (to - from) * (fromSide / (fromSide - toSide));
    }
    return kept;
}

}  // namespace

float windingArea(const std::array<Vec2, 3>& corners) {
    const Vec2 one = corners[1] - corners[0];
    const Vec2 other = corners[2] - corners[0];
    return one.x * other.y - one.y * other.x;
}

float coveredPixels(const std::array<Vec2, 3>& corners, const Rect& within) {
    Polygon polygon{{corners[0], corners[1], corners[2]}, 3};
    const Vec2 low = within.min();
    const Vec2 high = within.max();
    polygon = cut(polygon, [&](Vec2 point) { return point.x - low.x; });
    polygon = cut(polygon, [&](Vec2 point) { return high.x - point.x; });
    polygon = cut(polygon, [&](Vec2 point) { return point.y - low.y; });
    polygon = cut(polygon, [&](Vec2 point) { return high.y - point.y; });
    // The shoelace sum, whose sign follows the winding, hence the absolute value; a triangle
    // wholly outside leaves no corners and gives 0.
    float twice = 0;
    for (size_t index = 0; index < polygon.count; ++index) {
        const Vec2 from = polygon.corners[index];
        const Vec2 to = polygon.corners[(index + 1) % polygon.count];
        twice += from.x * to.y - to.x * from.y;
    }
    return std::abs(twice) / 2;
}

}  // namespace tide
