/*
 * Blends four corner colours across a unit square and reads them from an authored value.
 */
#include "engine/ui/color_gradient.h"

#include <vector>

#include "engine/core/value.h"

namespace tide {

Color ColorGradient::at(Vec2 point) const {
    return lerpClamped(lerpClamped(bottomLeft, bottomRight, point.x), lerpClamped(topLeft, topRight, point.x), point.y);
}

bool ColorGradient::parse(const Value& value) {
    std::vector<Color> colors;
    // A value that is not an array is read as a list of one. The gradient is written only after
    // every colour has parsed, so a failure leaves it unchanged.
    for (size_t i = 0; i < (value.isArray() ? value.items().size() : 1); ++i) {
        const auto color = Color::parse((value.isArray() ? value[i] : value).asString());
        if (!color)
            return false;
        colors.push_back(*color);
    }
    if (colors.size() == 4)
        *this = {colors[0], colors[1], colors[2], colors[3]};
    else if (colors.size() == 1 || colors.size() == 2)
        *this = vertical(colors.front(), colors.back());
    else
        return false;
    return true;
}

}  // namespace tide
