/*
 * Computes the colour of single points on an animal's skin, eyes and mouth. A `SkinPoint` holds a
 * position, a level and flattened coordinates. `paintBody` takes it through layers in a fixed
 * order: ground colours, marks, scales, gills and at last the mouth. Marks are figures given by a
 * signed distance, negative inside, which `softStep` turns into cover with a soft border. Spots,
 * nets and wobbles come from a hash of cell coordinates, so the same point gets the same colour
 * each time.
 */
#include "bake/fish/paint.h"

#include <algorithm>
#include <cmath>

#include "engine/core/strings.h"

namespace tide::bake::fish {
namespace {

constexpr float Crisp = 0.002f;  ///< About a texel.
// How far a mark's edge colour reaches beyond its figure.
constexpr float EdgeWidth = 0.008f;
/// Roughly how many levels make one unit of length.
constexpr float LevelsPerLength = 5;
constexpr Color Ink = Color::rgb(0x10141f);
// `gilded` recognises the inside of a mouth by this colour.
constexpr Color Throat = Color::rgb(0x5a0f22);
constexpr Color Ivory = Color::rgb(0xfffbee);

/// Three numbers in 0..1 that belong to a cell of space.
Vec3 randomAt(int x, int y, int z) {
    // Unsigned arithmetic wraps, so negative cells and large products are well defined. The three
    // results use separate groups of ten bits of the hash.
    uint32_t hash = uint32_t(x) * 0x8da6b343u + uint32_t(y) * 0xd8163841u + uint32_t(z) * 0xcb1ab31fu;
    hash = (hash ^ hash >> 15) * 0x2c1b3c6du;
    hash = (hash ^ hash >> 13) * 0x297a2d39u;
    return {float(hash >> 22) / 1023, float(hash >> 12 & 1023) / 1023, float(hash >> 2 & 1023) / 1023};
}

/// Smooth noise in -1..1 with a grain of 1.
float noise(Vec3 p) {
    const Vec3 cell = glm::floor(p);
    const Vec3 f = glm::smoothstep(0.f, 1.f, p - cell);
    float sum = 0;
    // The bits of `corner` choose the cell's eight corners: 5 is x 1, y 0, z 1. The weights add up
    // to 1, so the sum stays in 0..1 before it is stretched.
    for (int corner = 0; corner < 8; ++corner) {
        const int x = corner & 1, y = corner >> 1 & 1, z = corner >> 2;
        const float weight = (x ? f.x : 1 - f.x) * (y ? f.y : 1 - f.y) * (z ? f.z : 1 - f.z);
        sum += weight * randomAt(int(cell.x) + x, int(cell.y) + y, int(cell.z) + z).x;
    }
    return sum * 2 - 1;
}

/// The distances to the nearest and the next of a scatter of points, one to each unit square.
Vec2 nearestTwo(Vec2 p) {
    float nearest = 9, next = 9;
    for (int i = 0; i < 9; ++i) {
        const int row = int(std::floor(p.y)) + i / 3 - 1;
        const int column = int(std::floor(p.x)) + i % 3 - 1;
        const Vec3 jitter = randomAt(column, row, 0);
        // Odd rows are shifted by 0.45, so the points do not line up in columns. With the jitter
        // they still stay inside their own square, which is why searching the 3 by 3 squares
        // around `p` is enough for the nearest.
        const float x = float(column) + (row & 1 ? 0.55f : 0.1f) + jitter.x * 0.35f;
        const float distance = std::hypot(x - p.x, float(row) + 0.3f + jitter.y * 0.4f - p.y);
        // Must come before `nearest` is updated. With 0.5 and 0.8 so far and a new 0.3, the old
        // nearest 0.5 becomes the next; in the other order it would be lost and both would be 0.3.
        next = std::min(next, std::max(nearest, distance));
        nearest = std::min(nearest, distance);
    }
    return {nearest, next};
}

/// The skin laid flat: back from the nose, and down from the spine. The belly's half is cut off at the widest line.
Vec2 unrolled(Vec3 position) {
    return {-position.z, (position.x * (position.y >= 0 ? 0.7f : -0.7f) - position.y) * 0.9f};
}

/// The same for a trunk, where that cut would show in the middle of the flank unless the animal is flat.
Vec2 unrolled(const Body& body, Vec3 position, float level) {
    if (body.width > 1.4f * body.height)
        return unrolled(position);
    const float along = -position.z / body.length;
    const float width = spline(body.girth.empty() ? body.back : body.girth, along) * body.width;
    // Measures from the trunk's own midline. Wider bodies squeeze the height more, and as the
    // ratio is at most 1.4 here, the factor stays above 0.2 and does not turn over.
    const float height = (position.y - spline(body.lift, along)) * (1 - 0.55f * body.width / body.height);
    return {-position.z, -height - 0.45f * level * width};
}

float distanceToLines(const Mark& mark, float value) {
    // Lines lie in the middle of each interval: with `every` at 0.2 they are at 0.1, 0.3 and so
    // on. Without it the positions in `at` count, and an empty list gives 9, far from any line.
    if (mark.every > 0)
        return std::abs(repeat(value, mark.every) - mark.every / 2);
    float nearest = 9;
    for (const float at : mark.at)
        nearest = std::min(nearest, std::abs(value - at));
    return nearest;
}

/// How far outside the mark's figure a point is; negative within.
float distanceTo(const Mark& mark, const SkinPoint& point) {
    const float back = -point.position.z;
    const float level = point.level;
    const float wobble = mark.wobble == 0 ? 0 : mark.wobble * noise(point.position * 22.f);
    switch (mark.kind) {
        // Inside everywhere, so the mark's span and levels alone limit it.
        case MarkKind::Wash: return -1;
        case MarkKind::Bands:
            return distanceToLines(mark, back - (mark.slant - mark.curve * level) * level + wobble) - mark.width / 2;
        case MarkKind::Stripes: {
            const float value = level - (mark.slant - mark.curve * back) * back + wobble;
            // Stripes are measured in levels, and the division brings them to lengths, so that
            // edges and blurs come out as wide as on other marks.
            return (distanceToLines(mark, value) - mark.width / 2) / LevelsPerLength;
        }
        // An ellipse round `at`, which must hold two values: how far back, and the level. Scaling
        // by the smaller radius gives an approximate length: radii of 0.1 and 0.3 levels make
        // -0.06 at the centre.
        case MarkKind::Patch: {
            const float rise = level - mark.at[1];
            const Vec2 offset(back - mark.at[0] - mark.slant * rise, rise);
            const float smaller = std::min(mark.radii.x, mark.radii.y / LevelsPerLength);
            return (glm::length(offset / mark.radii) - 1) * smaller + wobble;
        }
        case MarkKind::Spots: return (nearestTwo(point.flat / mark.every).x - mark.width) * mark.every + wobble;
        case MarkKind::Net: {
            const Vec2 distances = nearestTwo(point.flat / mark.every);
            // The two distances are equal on the border between cells, so their difference is 0
            // there and grows into each cell. It grows about twice as fast as the distance from
            // the border, hence the half.
            return (distances.y - distances.x - mark.width) * mark.every / 2 + wobble;
        }
        case MarkKind::Mottle: {
            const Vec3 p = point.position / mark.every;
            return (noise(p) + noise(p * 2.7f) * 0.4f + 0.5f - mark.width) * mark.every / 2;
        }
    }
    return 1;
}

float within(float value, Vec2 range, float blur) {
    return softStep(value, range.x, blur) * (1 - softStep(value, range.y, blur));
}

// The alpha of `over` works as a further share of the cover, so a half transparent mark lets half
// of the skin show through.
Color paintOver(Color under, Color over, float cover) {
    return lerpClamped(under, over.withAlpha(1), cover * over.a);
}

/// Overlapping scales, each darker towards its free edge.
float scaleBrightness(float size, Vec2 flat) {
    const Vec2 p = flat / size;
    // Columns are half a scale apart and every second one is shifted by half, and the first disc
    // that holds the point wins, so it overlaps those after it. The radius of 0.62 leaves no gaps;
    // below 0.5 some points would lie in no disc and the loop would not end.
    for (float column = std::floor(p.x * 2) - 1;; ++column) {
        const float across = repeat(p.y + column / 2, 1) - 0.5f;
        const float distance = std::hypot(p.x - column / 2, across) / 0.62f;
        if (distance < 1)
            return 1.05f - 0.2f * softStep(distance, 0.92f, 0.2f);
    }
}

float gillBrightness(const Body& body, const SkinPoint& point) {
    const float back = -point.position.z + (body.gillSlits > 0 ? 0.05f : 0.12f) * point.level * point.level;
    const float reach = body.gillSlits > 0 ? 0.28f : 0.55f;
    constexpr float SlitSpacing = 0.016f;
    // Index of the nearest slit, held within the row: with five slits it runs from 0 to 4. Without
    // slits it is 0, which leaves the single line of a gill cover.
    const float slit =
        std::clamp(std::round((back - body.gillAt) / SlitSpacing), 0.f, float(std::max(body.gillSlits - 1, 0)));
    const float line = 1 - softStep(std::abs(back - body.gillAt - slit * SlitSpacing), 0.003f, Crisp * 1.5f);
    return 1 - 0.35f * line * (1 - softStep(std::abs(point.level), reach, 0.1f));
}

Color paintMouth(Color skin, const Mouth& mouth, Vec3 position) {
    const float back = -position.z;
    if (back >= mouth.length)
        return skin;
    // The opening narrows to 0.003 at the corner of the mouth. The return above keeps the root's
    // argument positive.
    const float opening = 0.003f + mouth.gape * std::sqrt(1 - back / mouth.length);
    // Positive inside the mouth and negative on the skin around it; teeth, lips and the border all
    // derive from it.
    const float depth = opening - std::abs(position.y - mouth.y + mouth.droop * back);
    Color inside = mouth.gape > 0 ? Throat : shaded(skin, 0.35f);
    if (mouth.teeth > 0) {
        // A zigzag from 0 to 1 that gives each tooth its point. Adding x spaces the teeth across
        // the front too, where `back` hardly changes.
        const float point = 1 - std::abs(repeat((back + position.x) / mouth.teeth, 1) * 2 - 1);
        inside = lerpClamped(Ivory, inside, softStep(depth, point * opening * 0.85f, Crisp / 2));
    }
    const Color lips = shaded(skin, 1 - 0.35f * softStep(depth, -mouth.gape / 5, Crisp));
    return lerpClamped(lips, inside, softStep(depth, 0, Crisp / 2));
}

}  // namespace

SkinPoint::SkinPoint(Vec3 position, float level) : position(position), level(level), flat(unrolled(position)) {}

SkinPoint::SkinPoint(const Body& body, Vec3 position, float level)
    : position(position), level(level), flat(unrolled(body, position, level)) {}

float softStep(float value, float edge, float blur) {
    const float t = clamp01((value - edge) / (2 * blur) + 0.5f);
    return t * t * (3 - 2 * t);
}

// Does not clamp, so a brightness above 1 may take a channel past 1; `toTexel` cuts that off.
Color shaded(Color color, float brightness) {
    return {color.r * brightness, color.g * brightness, color.b * brightness, color.a};
}

Rgba8 toTexel(Color color) {
    const auto byte = [](float value) { return uint8_t(clamp01(value) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

// Compares whole names from the list, and "all" counts when it stands alone. The design's order is
// kept, because later marks are painted over earlier ones.
std::vector<Mark> marksOn(const Design& design, std::string_view partName) {
    std::vector<Mark> marks;
    for (const Mark& mark : design.marks) {
        const auto names = split(mark.on, ' ');
        if (mark.on == "all" || std::ranges::find(names, partName) != names.end())
            marks.push_back(mark);
    }
    return marks;
}

Color applyMarks(Color color, std::span<const Mark> marks, const SkinPoint& point) {
    for (const Mark& mark : marks) {
        const float blur = Crisp + mark.blur;
        // Fades the mark at the ends of its span and levels. The second blur is scaled because
        // levels are a finer unit than lengths.
        const float region =
            within(-point.position.z, mark.span, blur) * within(point.level, mark.levels, blur * LevelsPerLength);
        if (region <= 0)
            continue;
        const float distance = distanceTo(mark, point);
        // A mark's own blur softens the figure of a patch; other kinds keep crisp figures and fade
        // just at the limits of their region.
        const float figureBlur = mark.kind == MarkKind::Patch ? blur : Crisp;
        // The edge goes first and reaches further out, so the mark's colour then covers its inner
        // part and leaves a rim.
        if (mark.edge)
            color = paintOver(color, *mark.edge, region * (1 - softStep(distance, EdgeWidth, figureBlur)));
        color = paintOver(color, mark.color, region * (1 - softStep(distance, 0, figureBlur)));
    }
    return color;
}

Color paintBody(const Body& body, std::span<const Mark> marks, const SkinPoint& point) {
    Color color =
        lerpClamped(body.bellyColor, body.flankColor, softStep(point.level, body.shadeLevels.y, body.shadeBlur));
    color =
        lerpClamped(color, body.backColor, softStep(point.level, body.shadeLevels.x, std::max(body.shadeBlur, 0.2f)));
    color = applyMarks(color, marks, point);
    // Scales come after the marks, so they shade the pattern as well, and they fade in behind the
    // gills to leave the head smooth.
    if (body.scales > 0) {
        const float pastHead = softStep(-point.position.z, body.gillAt, 0.02f);
        color = shaded(color, std::lerp(1.f, scaleBrightness(body.scales, point.flat), pastHead));
    }
    if (body.gillAt > 0)
        color = shaded(color, gillBrightness(body, point));
    // Painted last, so that no mark, scale or gill line crosses the lips or teeth.
    return paintMouth(color, body.mouth, point.position);
}

// `offset` is measured from the eye's centre in units where the iris runs from 0.5 to 0.8, with
// ink within and the rim beyond. The small highlight comes last, over pupil and iris.
Color paintEye(const Part& eye, Vec2 offset) {
    constexpr float Blur = 0.04f;
    const float radius = glm::length(offset);
    Color color = lerpClamped(Ink, eye.color, softStep(radius, 0.5f, Blur));
    color = lerpClamped(color, eye.edge.value_or(Ink), softStep(radius, 0.8f, Blur));
    return lerpClamped(Color{}, color, softStep(glm::distance(offset, Vec2(0.17f, 0.22f)), 0.17f, Blur));
}

Color gilded(Color color) {
    static const std::vector<Vec4> golds{Color::rgb(0x9a4406).toVec4(), Color::rgb(0xe68a0c).toVec4(),
                                         Color::rgb(0xffb81c).toVec4(), Color::rgb(0xffd84a).toVec4(),
                                         Color::rgb(0xfff4b8).toVec4()};
    // A mouth stays a mouth.
    if (glm::distance(color.toVec4(), Throat.toVec4()) < 0.05f)
        return color;
    // The weights add up to 1, so the brightness of a colour, from 0 to 1, picks the place along
    // the golds: black takes the darkest and white the palest.
    return Color::fromVec4(spline(golds, 0.3f * color.r + 0.55f * color.g + 0.15f * color.b));
}

}  // namespace tide::bake::fish
