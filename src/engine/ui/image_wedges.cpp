// Rays drawn as their wedges: a picture of rays is clear between them, over half of its square, and a picture drawn
// by the CPU pays for each pixel of its square, clear or not.

#include <cmath>

#include "engine/ui/image.h"

namespace tide {

bool Image::paintWedges(GraphicBrush& brush, const Rect& rect) const {
    // Texels kept on either side of a wedge, for its soft edge and the reading between texels.
    constexpr float Margin = 3;
    const std::optional<Vec2> texels = texelsToLeaveOut(brush, rect);
    if (!texels || wedgeSpread <= 0 || std::abs(texels->x - texels->y) > 1)
        return false;
    // Worked out in texels from the centre, y up; the rim is the middle of each side.
    const float rim = std::min(texels->x, texels->y) / 2;
    const float halfTurn = Pi / static_cast<float>(wedges);
    // Each wedge widened by the margin on both sides, as far out as the rim: its half width `spread * along +
    // widening`.
    const float widening = Margin * std::sqrt(1 + wedgeSpread * wedgeSpread);
    const float room = std::tan(halfTurn) - wedgeSpread;
    if (room <= 0)
        return false;
    // The middle, where the widened wedges would meet, is one polygon whose sides cross the wedges where a side is
    // wider than its wedge, with a texel to spare.
    const float inner = widening / room + 1;
    if (inner >= rim)
        return false;
    const Color colour = colorAt(rect.center(), rect);
    const auto vertexAt = [&](Vec2 texel) {
        texel = glm::clamp(texel, Vec2(-rim), Vec2(rim));
        const Vec2 fraction = 0.5f + texel / *texels;
        return brush.vertex(rect.min() + fraction * rect.size(), uvAt(fraction), colour);
    };
    const BatchVertex centre = vertexAt(Vec2(0));
    const float corner = inner / std::cos(halfTurn);
    for (int wedge = 0; wedge < wedges; ++wedge) {
        const float turn = 2 * halfTurn * static_cast<float>(wedge);
        const Vec2 along(std::sin(turn), std::cos(turn));
        const Vec2 across(along.y, -along.x);
        const auto at = [&](float out, float side) { return vertexAt(along * out + across * side); };
        const float innerWidth = inner * wedgeSpread + widening;
        const float outerWidth = rim * wedgeSpread + widening;
        // The polygon's side over this wedge, from one corner to the next, through the wedge's two inner corners.
        const BatchVertex before = vertexAt(Vec2(std::sin(turn - halfTurn), std::cos(turn - halfTurn)) * corner);
        const BatchVertex after = vertexAt(Vec2(std::sin(turn + halfTurn), std::cos(turn + halfTurn)) * corner);
        const BatchVertex left = at(inner, -innerWidth);
        const BatchVertex right = at(inner, innerWidth);
        brush.add({centre, before, left, right});
        brush.add({centre, right, after, after});
        brush.add({left, at(rim, -outerWidth), at(rim, outerWidth), right});
    }
    return true;
}

}  // namespace tide
