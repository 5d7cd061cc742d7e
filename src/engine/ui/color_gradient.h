#pragma once

#include "engine/core/math.h"

namespace tide {

class Value;

/// A colour for each corner. Authored as one colour, as [top, bottom], or as all four.
struct ColorGradient {
    Color topLeft;
    Color topRight;
    Color bottomLeft;
    Color bottomRight;

    static ColorGradient plain(Color color) { return {color, color, color, color}; }
    static ColorGradient vertical(Color top, Color bottom) { return {top, top, bottom, bottom}; }

    /// (0, 0) is the bottom left and (1, 1) the top right.
    Color at(Vec2 point) const;

    bool parse(const Value& value);
    bool operator==(const ColorGradient&) const = default;
};

}  // namespace tide
