// Rocks, corals and plants. `size` is a thing's radius; `accent` colours its tips, moss or markings.

#include <array>

#include "bake/movie/sea_bed.h"

namespace tide::bake::painting {
namespace {

/// A boulder: the lowest of a few leaning planes, with moss on its top.
void rock(Brush& brush) {
    constexpr int Facets = 7;
    std::array<Point, Facets> leans;
    for (size_t index = 0; index < leans.size(); ++index) {
        const float angle = (static_cast<float>(index) + brush.dice.around(0.35f)) * Turn / Facets;
        // A facet's edge lies where the dot product reaches `size`, so a lean of length 1.25 puts
        // it at 0.8 of the radius. The last factor makes rocks longer along x.
        leans[index] = heading(angle) * brush.dice.between(0.9f, 1.35f) * Point(0.85f, 1.1f);
    }
    const Point tilt(brush.dice.around(0.25f), brush.dice.around(0.25f));
    brush.sinkIn();
    brush.paint({}, brush.size * 1.7f, [&](Point at) {
        float sum = 0;
        // A soft maximum: the log of summed exponentials follows the greatest value but rounds the
        // corners. Two planes at 0.8 give 0.85. The cap at 3 bounds the exponential.
        for (const Point lean : leans)
            sum += std::exp(14 * std::min(glm::dot(at, lean) / brush.size, 3.0f));
        const float out = std::log(sum) / 14;
        // Saves the noise far outside. The limit is above 1 because the grain still moves the
        // edge.
        if (out > 1.15f)
            return Dab{};
        const Point place = brush.placeOf(at);
        const float grain = noise(place, 26, 3);
        // The side rises inwards from the edge and the tilted top is nearly flat; `height` is
        // their soft minimum. At `out` 0.8 the side is 0.21 and an untilted top 0.42, so the
        // height is about 0.21.
        const float side = (1 - out) * 1.05f;
        const float top = 0.42f + glm::dot(at, tilt) / brush.size;
        const float height = -std::log(std::exp(-18 * side) + std::exp(-18 * top)) / 18;
        // Height is added to the noise, so moss favours the top.
        const float moss = ramp(0.1f, 0.5f, noise(place + 70.0f, 38, 4) + height - 0.3f);
        return Dab{(out - 1) * brush.size + grain, height * brush.size + 1.1f * grain,
                   blend(brush.color, brush.accent, moss * 0.8f) * (1 + 0.06f * grain), moss};
    });
}

void pebble(Brush& brush) {
    // The ends lie at most 0.9 of `size` apart, less than the larger one's radius, so they merge
    // into one stone.
    const Point half(brush.size * brush.dice.between(0.1f, 0.45f), 0);
    brush.limb({-half, brush.size, -brush.size * 0.3f, brush.color, 1},
               {half, brush.size * 0.8f, -brush.size * 0.3f, brush.color, 1});
}

void brainCoral(Brush& brush) {
    brush.paint({}, brush.size * 1.15f, [&](Point at) {
        const Point place = brush.placeOf(at);
        const float out = glm::length(at) / brush.size + 0.06f * noise(place, brush.size);
        // The sine turns level lines of the noise into winding stripes; a change of about 0.7 in
        // the noise makes one whole fold.
        const float fold = 0.5f + 0.5f * std::sin(9 * noise(place, 17));
        return Dab{(out - 1) * brush.size, brush.size * 0.6f * dome(out) + fold,
                   blend(brush.color * 0.88f, brush.accent, fold * 0.7f), fold * 0.5f};
    });
}

// Draws one limb and calls itself for up to two more from its end, so an arm has at most 1 + 2 + 4
// + 8 = 15 limbs. `forksLeft` may start at 3 at most, or `outward` would fall below 0.
void growBranch(Brush& brush, const Brush::Joint& from, float angle, int forksLeft) {
    const float outward = 1 - static_cast<float>(forksLeft) / 3;
    const Brush::Joint to{from.at + heading(angle) * brush.size * brush.dice.between(0.22f, 0.36f), from.radius * 0.84f,
                          from.height + brush.size * 0.09f, blend(brush.color, brush.accent, outward * outward),
                          outward};
    brush.limb(from, to);
    if (forksLeft == 0)
        return;
    for (const float side : {-1.0f, 1.0f}) {
        if (brush.dice.unit() < 0.88f)
            growBranch(brush, to, angle + side * brush.dice.between(0.25f, 0.6f), forksLeft - 1);
    }
}

void branchCoral(Brush& brush) {
    constexpr float Arms = 6;
    for (float arm = 0; arm < Arms; ++arm)
        growBranch(brush, {{}, 1.5f + brush.size * 0.075f, 1, brush.color * 0.7f}, arm * Turn / Arms, 3);
}

/// Scalloped plates, each smaller than the one below it.
void tableCoral(Brush& brush) {
    for (float tier = 0; tier < 3; ++tier) {
        const float radius = brush.size * (1 - 0.29f * tier);
        const float phase = brush.dice.between(0, Turn);
        const Point middle = heading(phase) * tier * brush.size * 0.1f;
        brush.paint(middle, radius * 1.2f, [&](Point at) {
            const float angle = std::atan2(at.y, at.x);
            // Whole multiples of the angle, here and in `rib`, meet without a step where atan2
            // jumps from pi to -pi.
            const float rim = 1 + 0.07f * std::sin(5 * angle + phase) + 0.035f * std::sin(13 * angle - phase);
            const float out = glm::length(at) / (radius * rim);
            const float rib = std::sin(angle * std::round(radius * 0.8f)) * out;
            const float edge = ramp(0.72f, 1, out);
            return Dab{(out - 1) * radius, 5 + tier * 5 + 3 * out * out + 0.4f * rib,
                       blend(brush.color * (0.72f + 0.28f * out), brush.accent, edge), edge};
        });
    }
}

/// A curving, tapering strand.
void strand(Brush& brush, Brush::Joint from, const Brush::Joint& tip, float angle, float length, float curl) {
    constexpr float Pieces = 6;
    // Blends start from the root, not from the last piece, so `from` can walk along. `tip.at` is
    // not read: `angle`, `curl` and `length` decide where the strand ends.
    const Brush::Joint root = from;
    for (float piece = 1; piece <= Pieces; ++piece) {
        const float share = piece / Pieces;
        // The heading turns steadily, reaching `angle + curl` in the last piece. Squared shares
        // hold the root's width and colour for longer: half way, only a quarter of the change is
        // made.
        const Brush::Joint to{from.at + heading(angle + curl * share) * length / Pieces,
                              blend(root.radius, tip.radius, share * share), blend(root.height, tip.height, share),
                              blend(root.color, tip.color, share * share), share * share};
        brush.limb(from, to);
        from = to;
    }
}

void anemone(Brush& brush) {
    const float thickness = 1 + brush.size * 0.06f;
    for (float tier = 0; tier < 3; ++tier) {
        // Tiers of 24, 17 and 10 arms, each shorter and higher than the one before.
        const float arms = 24 - tier * 7;
        for (float arm = 0; arm < arms; ++arm) {
            const float length = brush.size * (1 - tier * 0.27f) * brush.dice.between(0.8f, 1.05f);
            strand(brush, {{}, thickness, 2 + tier * 2, brush.color * 0.8f},
                   {{}, thickness, 6 + tier * 4, brush.accent}, arm * Turn / arms, length,
                   brush.dice.between(0.1f, 0.9f));
        }
    }
}

void tubeSponges(Brush& brush) {
    for (float tube = 0; tube < 7; ++tube) {
        // Turns of 2.4 radians, close to the golden angle, keep neighbours apart. The square root
        // spreads the tubes evenly over the area, from the outside to the middle, where the last
        // and highest stands.
        const Point middle = heading(tube * 2.4f) * brush.size * 0.3f * std::sqrt(6 - tube);
        const float radius = brush.size * brush.dice.between(0.26f, 0.38f);
        brush.paint(middle, radius, [&](Point at) {
            const float out = glm::length(at) / radius;
            // `wall` is 0 inside the hollow, giving the dark mouth, and 1 from 0.62 outwards; the
            // falling ramp in `lip` leaves a ring around 0.6.
            const float wall = ramp(0.35f, 0.62f, out);
            const float lip = wall * ramp(0.95f, 0.6f, out);
            return Dab{(out - 1) * radius, 5 + tube * 1.5f + 3 * lip,
                       blend(brush.color * (0.3f + 0.7f * wall), brush.accent, lip * 0.7f), lip};
        });
    }
}

void starfish(Brush& brush) {
    for (float arm = 0; arm < 5; ++arm)
        brush.limb(
            {{}, brush.size * 0.3f, 1, brush.color, 0.5f},
            {heading(arm * Turn / 5 + brush.dice.around(0.12f)) * brush.size, brush.size * 0.09f, 1, brush.color});
    // The knobs sink from 0.26 of `size` near the middle to 0.16 further out, as the arms taper.
    for (float arm = 0; arm < 5; ++arm) {
        for (const float along : {0.2f, 0.45f, 0.68f})
            brush.ball({heading(arm * Turn / 5) * brush.size * along, brush.size * 0.055f,
                        1 + brush.size * 0.3f * (1 - along * 0.7f), brush.accent, 1});
    }
}

void scallop(Brush& brush) {
    brush.slab({-brush.size * 0.62f, 0}, Point(0.2f, 0.42f) * brush.size, 2, brush.color, 1);
    brush.paint({}, brush.size * 1.3f, [&](Point at) {
        const Point fromHinge = at + Point(brush.size * 0.8f, 0);
        const float angle = std::atan2(fromHinge.y, fromHinge.x);
        const float rib = std::cos(angle * 22);
        // The greater of two bounds cuts the disc to a wedge of 0.95 radians on each side of the
        // hinge's axis; the rib term scallops the rim.
        const float out = std::max(glm::length(at) / brush.size - 0.03f * rib, std::abs(angle) / 0.95f);
        return Dab{(out - 1) * brush.size, 1 + brush.size * 0.3f * dome(out) + 0.4f * rib,
                   blend(brush.color, brush.accent, 0.5f + 0.5f * rib), 0.5f};
    });
}

void urchin(Brush& brush) {
    for (float spine = 0; spine < 30; ++spine)
        brush.limb({{}, 1.8f, 5, brush.color},
                   {heading(spine * 2.4f) * brush.size * brush.dice.between(0.6f, 1), 0.5f, 6, brush.accent, 1});
    brush.ball({{}, brush.size * 0.36f, 5, brush.color});
}

/// A tuft that leans with the current, along the thing's x.
void seaGrass(Brush& brush) {
    for (float blade = 0; blade < 11; ++blade) {
        // Roots spread more across the current than along it.
        const Point root(brush.dice.around(brush.size * 0.12f), brush.dice.around(brush.size * 0.2f));
        strand(brush, {root, 1.2f + brush.size * 0.03f, 0, brush.color * 0.75f},
               {{}, 0.6f, brush.size * 0.25f + blade * 0.5f, brush.accent}, brush.dice.around(1.1f),
               brush.size * brush.dice.between(0.6f, 1.1f), brush.dice.around(1.1f));
    }
}

// Paints a leaf from `root` to `root + along * length`. `share` runs from -1 at the root to 1 at
// the tip, so the half width is 0 at both ends and 0.15 of the length in the middle: 3 for a leaf
// of 20.
void leaf(Brush& brush, Point root, float angle, float length, float height, Paint color) {
    const Point along = heading(angle);
    brush.paint(root + along * length / 2.0f, length / 2, [&](Point at) {
        const float share = glm::dot(at, along) / length * 2;
        const float side = std::abs(along.x * at.y - along.y * at.x);
        const float half = length * 0.15f * (1 - share * share);
        return Dab{side - half, height + 2 * share - side * 0.45f,
                   blend(color, brush.accent, saturate(0.25f + 0.35f * share)), saturate(share)};
    });
}

/// A long stem with leaves on both sides.
void kelp(Brush& brush) {
    const float phase = brush.dice.between(0, Turn);
    // Leaves are spaced by their own size: a stem of 200 with leaves of 40 gets 16 joints.
    const float joints = std::ceil(brush.length / brush.size * 3.2f);
    Brush::Joint from{{}, 1.6f, 2, brush.color * 0.7f};
    for (float joint = 0; joint < joints; ++joint) {
        const float angle = 0.45f * std::sin(phase + joint * 0.45f);
        Brush::Joint to = from;
        to.at += heading(angle) * brush.length / joints;
        // The climb is shared out, so a stem rises from 2 to 24 whatever its length.
        to.height += 22 / joints;
        const float side = std::fmod(joint, 2.0f) * 2 - 1;
        leaf(brush, from.at, angle + side * brush.dice.between(0.4f, 0.8f), brush.size * brush.dice.between(0.9f, 1.2f),
             to.height, brush.color);
        brush.limb(from, to);
        from = to;
    }
    leaf(brush, from.at, 0, brush.size, from.height, brush.color);
}

void palm(Brush& brush) {
    // Later fronds are shorter, lighter and higher, from 22 up to 34, so that they lie on the
    // earlier ones.
    for (float frond = 0; frond < 13; ++frond)
        leaf(brush, {}, frond * 2.4f, brush.size * (1.05f - frond * 0.025f), 22 + frond,
             brush.color * (0.75f + frond * 0.025f));
    for (float nut = 0; nut < 3; ++nut)
        brush.ball(
            {heading(nut * Turn / 3) * brush.size * 0.06f, brush.size * 0.06f, 35, Paint{0.5f, 0.32f, 0.16f, 0}});
}

/// A hot chimney whose mouth and cracks shine in the accent colour.
void vent(Brush& brush) {
    brush.sinkIn();
    brush.paint({}, brush.size * 1.25f, [&](Point at) {
        const Point place = brush.placeOf(at);
        const float out = glm::length(at) / brush.size * (1 + 0.14f * noise(place, 22, 2));
        // Dividing by `out` carries the point to the rim, so the noise depends mostly on direction
        // and its cracks run outwards; the added term lets them wander. The floor of 0.01 avoids
        // dividing by 0 in the middle.
        const float gully = noise(brush.placeOf(at / std::max(out, 0.01f)) + at * 0.3f, 26, 2);
        const float mouth = ramp(0.3f, 0.16f, out);
        const float heat = std::max(mouth, ramp(0.13f, 0, std::abs(gully)) * ramp(0.95f, 0.3f, out));
        const Paint hot = blend(brush.accent, Paint{1, 0.95f, 0.6f, 0}, ramp(0.2f, 0, out));
        // Inside 0.28 the slope stops at 0.54 of `size`, and the mouth then sinks below that.
        return Dab{(out - 1) * brush.size,
                   brush.size * (0.75f * (1 - std::max(out, 0.28f)) - 0.12f * mouth) + 3 * gully,
                   blend(brush.color, hot, heat), heat};
    });
}

void crystals(Brush& brush) {
    for (float shard = 0; shard < 8; ++shard) {
        const Point along = heading(shard * 2.4f);
        const float length = brush.size * (1 - shard * 0.07f);
        const float half = brush.size * 0.15f;
        // Reaches 0.6 rather than 0.5 of the length to take in the square corners at the root.
        brush.paint(along * length / 2.0f, length * 0.6f, [&](Point at) {
            const float out = glm::dot(at, along) + length / 2;
            const float side = along.x * at.y - along.y * at.x;
            // The greatest of three distances wins: the long sides, the slanting edges of the
            // point, which begin 0.25 of `size` before the tip, and the flat root. Subtracting it
            // from the height makes the facets rise inwards.
            const float outside = std::max({std::abs(side) - half, (out - length) * 0.6f + std::abs(side), -out});
            return Dab{outside, 4 + shard * 1.5f + out * 0.25f - outside,
                       blend(brush.color, brush.accent, out / length * (side > 0 ? 0.5f : 1)), out / length};
        });
    }
}

}  // namespace

const std::vector<SeaThing>& naturalThings() {
    // The functions above are private to this file, so a new thing needs an entry here.
    static const std::vector<SeaThing> things{{"rock", rock},          {"pebble", pebble},     {"brain", brainCoral},
                                              {"branch", branchCoral}, {"table", tableCoral},  {"anemone", anemone},
                                              {"tubes", tubeSponges},  {"starfish", starfish}, {"scallop", scallop},
                                              {"urchin", urchin},      {"grass", seaGrass},    {"kelp", kelp},
                                              {"palm", palm},          {"vent", vent},         {"crystals", crystals}};
    return things;
}

}  // namespace tide::bake::painting
