#pragma once

#include <span>

#include "bake/fish/design.h"
#include "engine/render/bitmap.h"

namespace tide::bake::fish {

/// A point of an animal's surface, as the patterns see it.
struct SkinPoint {
    SkinPoint(Vec3 position, float level);
    /// One of the trunk.
    SkinPoint(const Body& body, Vec3 position, float level);

    Vec3 position;
    float level;
    Vec2 flat;  ///< Its place when the skin is laid flat.
};

/// 0 well before `edge`, 1 well after it, and smooth within `blur` of it.
float softStep(float value, float edge, float blur);
Color shaded(Color color, float brightness);
Rgba8 toTexel(Color color);

/// The marks of a design that lie on the part of this name.
std::vector<Mark> marksOn(const Design& design, std::string_view partName);
Color applyMarks(Color color, std::span<const Mark> marks, const SkinPoint& point);

/// The trunk: dark above and pale below, with its marks, scales, gills and mouth.
Color paintBody(const Body& body, std::span<const Mark> marks, const SkinPoint& point);
/// `offset` is from the middle of the pupil, and 1 long at the eye's rim.
Color paintEye(const Part& eye, Vec2 offset);
/// The same pattern in shades of gold.
Color gilded(Color color);

}  // namespace tide::bake::fish
