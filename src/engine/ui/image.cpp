/*
 * Turns an image's rectangle and optional sprite into quads for the brush. `paint` fits the
 * rectangle to the sprite and picks one painter: radial for a radial fill, otherwise wedges, then
 * round, then the nine slices. The wedge and round painters are shortcuts that give up before
 * adding a quad, so the sliced painter can take over. `writeLooks` has to cover what these
 * painters read, because the quads of an earlier frame are reused for as long as it writes the
 * same values.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"

namespace tide {

TIDE_TYPE(Image);

// Does nothing without a sprite or a rectangle.
void Image::setNativeSize() {
    if (sprite && object().rect())
        object().rect()->resizeTo(sprite->size());
}

void Image::describe(Fields& fields) {
    Graphic::describe(fields);
    fields("sprite", sprite)("material", material)("preserveAspect", preserveAspect)("borderScale", borderScale);
    fields("fill", fill)("fillReversed", fillReversed)("fillAmount", fillAmount)("round", round)("glowFalloff",
                                                                                                 glowFalloff);
    fields("wedges", wedges)("wedgeSpread", wedgeSpread);
}

void Image::paint(GraphicBrush& brush) {
    const Rect rect = shownRect();
    if (rect.width <= 0 || rect.height <= 0)
        return;
    // Set before any painter runs; a round glow replaces it later, once it is certain to be
    // painted. `glowFalloff` therefore matters only together with `round`.
    brush.setTexture(sprite ? sprite->texture().get() : nullptr, material.get());
    if (fill == Fill::Radial)
        paintRadial(brush, rect);
    else if (!(wedges > 0 && paintWedges(brush, rect)) && !(round && paintRound(brush, rect)))
        paintSliced(brush, rect);
}

// A new field that changes the quads must be written here as well, or the image goes on showing
// its old quads after the field changes.
bool Image::writeLooks(GraphicLooks& looks) const {
    // A sprite is its picture and its part of it, which may come again at another's address.
    looks << sprite.get();
    if (sprite) {
        const Texture* texture = sprite->texture().get();
        const SpriteBorder& border = sprite->border();
        looks << texture << (texture ? Vec2(texture->width(), texture->height()) : Vec2(0)) << sprite->uvAt(Vec2(0))
              << sprite->uvAt(Vec2(1)) << sprite->size() << border.left << border.bottom << border.right << border.top;
    }
    // The pivot counts because `shownRect` uses it to place a sprite that keeps its aspect.
    looks << material.get() << preserveAspect << borderScale << fill << fillReversed << fillAmount << round << wedges
          << wedgeSpread << glowFalloff << (object().rect() ? object().rect()->getPivot() : Vec2(0));
    return true;
}

// The shortcuts need one plain quad's worth of picture: borders would stretch its parts
// differently, a fill would cut it, and a gradient needs more than the single colour they take at
// the centre.
std::optional<Vec2> Image::texelsToLeaveOut(GraphicBrush& brush, const Rect& rect) const {
    // Shrunk, a picture is read through smaller copies, which reach further, so it is drawn whole then.
    constexpr float MostTexelsAPixel = 1.9f;
    if (!sprite || !sprite->texture() || !sprite->border().isEmpty() || fill != Fill::None || gradient)
        return std::nullopt;
    // The absolute value allows for UVs that run backwards along an axis.
    const Vec2 texels = glm::abs(sprite->uvAt(Vec2(1)) - sprite->uvAt(Vec2(0))) *
                        Vec2(sprite->texture()->width(), sprite->texture()->height());
    // A sprite 128 texels wide passes on 100 pixels (limit 190) but not on 64 (limit 121.6). One
    // axis over the limit is enough to refuse.
    if (glm::any(glm::greaterThanEqual(texels, brush.pixelsAlong(rect) * MostTexelsAPixel)))
        return std::nullopt;
    return texels;
}

bool Image::paintRound(GraphicBrush& brush, const Rect& rect) const {
    // Texels kept round the circle, for the reading between them.
    constexpr float Margin = 2;
    const std::optional<Vec2> texels = texelsToLeaveOut(brush, rect);
    if (!texels)
        return false;
    // Each corner is cut along the circle's tangent at 45 degrees, in the sprite's own fractions, which the quad's
    // corners map straight onto the rectangle: the cut meets the sides at `near` and `far` from a corner.
    // Worked out without the picture, the glow needs no texels round it.
    const float radius = glowFalloff ? 0.5f : 0.5f + Margin / std::min(texels->x, texels->y);
    // For a sprite of 64 texels the radius is 0.531, `far` 0.751 and `near` 0.249. Below about 10
    // texels the margin pushes the cut past the corners, `far` reaches 1 and nothing can be left
    // out.
    const float far = radius * std::sqrt(2.f);
    if (far >= 1)
        return false;
    const float near = 1 - far;
    const Color colour = colorAt(rect.center(), rect);
    // Comes after the last refusal, so that the sliced fallback still has the sprite's texture
    // set.
    if (glowFalloff)
        brush.setGlowFalloff();
    const auto quad = [&](std::array<Vec2, 4> fractions) {
        GraphicBrush::Quad corners;
        std::ranges::transform(fractions, corners.begin(), [&](Vec2 fraction) {
            return brush.vertex(rect.min() + fraction * rect.size(), glowFalloff ? fraction : uvAt(fraction), colour);
        });
        brush.add(corners);
    };
    // The octagon from bottom to top: a trapezoid, the full-width band and a second trapezoid,
    // meeting along whole edges.
    quad({Vec2(near, 0), Vec2(0, near), Vec2(1, near), Vec2(far, 0)});
    quad({Vec2(0, near), Vec2(0, far), Vec2(1, far), Vec2(1, near)});
    quad({Vec2(0, far), Vec2(near, 1), Vec2(far, 1), Vec2(1, far)});
    return true;
}

void Image::paintSliced(GraphicBrush& brush, const Rect& rect) const {
    const SpriteBorder border = sprite ? sprite->border() : SpriteBorder{};
    const Vec2 spriteSize = sprite ? sprite->size() : Vec2(1);
    const Vec2 low(border.left, border.bottom);
    const Vec2 high(border.right, border.top);
    // Borders that do not fit shrink on both axes, so that round corners stay round.
    const Vec2 room = rect.size() / glm::max(low + high, Vec2(1e-6f));
    // Borders of 20 and 20 in a height of 30 give a room of 0.75, so each shrinks to 15 and the
    // middle row vanishes. Without borders the tiny divisor makes the room huge and `borderScale`
    // stands.
    const float scale = std::min({borderScale, room.x, room.y});

    const Vec2 edges[] = {rect.min(), rect.min() + low * scale, rect.max() - high * scale, rect.max()};
    // The same four lines in fractions of the sprite. They ignore `scale`, so a shrunk border
    // still shows its whole part of the picture.
    const Vec2 cuts[] = {Vec2(0), low / spriteSize, 1.f - high / spriteSize, Vec2(1)};
    const Rect filled = filledPart(rect);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect cell =
                Rect::fromMinMax({edges[column].x, edges[row].y}, {edges[column + 1].x, edges[row + 1].y});
            const Rect source = Rect::fromMinMax({cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y});
            const Rect shown = intersection(cell, filled);
            // Drops cells that the fill hides and cells without size, which also keeps the
            // division by the cell's size below from meeting zero.
            if (shown.width <= 0 || shown.height <= 0)
                continue;
            GraphicBrush::Quad quad;
            std::ranges::transform(cornersOf(shown), quad.begin(), [&](Vec2 corner) {
                // Measured against the whole cell, not the shown part, so a fill crops the picture
                // instead of squeezing it. The colour is likewise taken over the full rectangle.
                const Vec2 inSprite = source.min() + (corner - cell.min()) / cell.size() * source.size();
                return brush.vertex(corner, uvAt(inSprite), colorAt(corner, rect));
            });
            brush.add(quad);
        }
    }
}

void Image::paintRadial(GraphicBrush& brush, const Rect& rect) const {
    const auto vertexAt = [&](Vec2 fraction) {
        const Vec2 point = rect.min() + fraction * rect.size();
        return brush.vertex(point, uvAt(fraction), colorAt(point, rect));
    };
    // Dividing by the larger component pushes the direction out to the square's edge: an eighth of
    // a turn gives (1, 1), the top right corner, or the top left when reversed.
    const auto rimAt = [&](float turns) {
        const Vec2 direction(std::sin(turns * 2 * Pi) * (fillReversed ? -1.f : 1.f), std::cos(turns * 2 * Pi));
        return vertexAt(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    // A quad a quarter turn: the centre, the middle of a side, the corner, the middle of the next side.
    const float amount = clamp01(fillAmount);
    // The corners lie at odd eighths, so each quad's outer edges follow the sides. With an amount
    // of 0.3 the second quad runs from 0.25 to 0.3 and its last two points coincide, leaving a
    // triangle. An amount of 0 adds nothing.
    for (float start = 0; start < amount; start += 0.25f) {
        brush.add({vertexAt(Vec2(0.5f)), rimAt(start), rimAt(std::min(start + 0.125f, amount)),
                   rimAt(std::min(start + 0.25f, amount))});
    }
}

Rect Image::shownRect() const {
    const Rect rect = getRect();
    if (!preserveAspect || !sprite)
        return rect;
    // The smaller ratio fits the sprite inside: 50 by 50 in 200 by 100 becomes 100 by 100, and a
    // pivot of 0.5 puts half of the spare 100 on the left.
    const Vec2 room = rect.size() / sprite->size();
    const Vec2 size = sprite->size() * std::min(room.x, room.y);
    const Vec2 corner = rect.min() + (rect.size() - size) * object().rect()->getPivot();
    return Rect::fromMinMax(corner, corner + size);
}

Rect Image::filledPart(Rect rect) const {
    if (fill == Fill::None)
        return rect;
    // The references point into the parameter's own copy. Radial fills never get here, so anything
    // but horizontal is vertical.
    float& start = fill == Fill::Horizontal ? rect.x : rect.y;
    float& length = fill == Fill::Horizontal ? rect.width : rect.height;
    // A width of 200 filled to 0.25 hides 150: the first 50 stay, or the last 50 when reversed, as
    // the start moves by 150.
    const float hidden = length * (1 - clamp01(fillAmount));
    start += fillReversed ? hidden : 0;
    length -= hidden;
    return rect;
}

}  // namespace tide
