// What people have lost to the sea. `size` is half a thing's width, `length` its whole length, `accent` its trim.

#include "bake/movie/sea_bed.h"

namespace tide::bake::painting {
namespace {

// The metals keep these colours whatever the recipe asks for.
constexpr Paint Iron{0.3f, 0.33f, 0.38f, 0};
constexpr Paint Gold{1, 0.8f, 0.2f, 0};

/// Flagstones `size` across, thinning out towards `length` from the middle.
void paving(Brush& brush) {
    // Has to come before the slabs, since the mark is read as each pixel is put down.
    brush.lieFlat();
    // Stones to lay each way from the middle: a length of 60 and a size of 20 give 3, a square of
    // 7 by 7 before wear.
    const float reach = std::ceil(brush.length / brush.size);
    for (float row = -reach; row <= reach; ++row) {
        for (float column = -reach; column <= reach; ++column) {
            const Point middle = Point(column, row) * brush.size;
            // Stretching y makes the floor wear out sooner up and down than across. Broad noise
            // then removes neighbours together, and the dice remove single stones.
            const float wear = glm::length(middle * Point(1, 1.55f)) / brush.length;
            if (wear + 0.3f * noise(brush.placeOf(middle), 140) + brush.dice.around(0.16f) > 0.95f)
                continue;
            const Paint color = blend(brush.color, brush.accent, brush.dice.unit());
            // Taking 1.2 off each side leaves a joint of 2.4 pixels between stones.
            brush.slab(middle, Point(brush.size / 2 - 1.2f), brush.dice.between(1.5f, 2.6f), color, 2);
        }
    }
}

/// A round floor with a sun inlaid in it.
void mosaic(Brush& brush) {
    brush.paint({}, brush.size, [&](Point at) {
        const float out = glm::length(at) / brush.size;
        const float angle = std::atan2(at.y, at.x) / Turn;
        // Runs from 0 to 1 twelve times round the floor, giving the sun twelve rays.
        const float ray = std::abs(glm::fract(angle * 12) - 0.5f) * 2;
        // The sun's edge lies at 0.36 of the radius between rays and 0.66 at their tips. The
        // second ramp clears a gap round the disc in the middle, which ends near 0.2.
        const float sun = ramp(0.012f, -0.012f, out - 0.36f - 0.3f * ray) * ramp(0.27f, 0.285f, out);
        const float band = ramp(0.075f, 0.065f, std::abs(out - 0.85f));
        // Cuts the band into 28 pieces, with the plain floor showing between them.
        const float key = ramp(0.2f, 0.26f, std::abs(glm::fract(angle * 28) - 0.5f));
        const float inlay = std::max({sun, band * key, ramp(0.2f, 0.19f, out)});
        return Dab{(out - 1) * brush.size, 3 + 0.8f * inlay, blend(brush.color, brush.accent, inlay), inlay * 0.5f};
    });
    // Painted after the floor so that the two rims lie over it.
    for (const float share : {0.73f, 0.98f})
        brush.ring({}, brush.size * share, 3, 2, brush.color);
}

/// The stump of a fluted column on its plinth.
void column(Brush& brush) {
    // Plinth, collar and shaft go from the bottom up, because each covers part of the one before.
    brush.slab({}, Point(brush.size * 1.4f), 8, brush.color * 0.9f);
    brush.ring({}, brush.size * 1.1f, brush.size * 0.16f, 9, brush.color);
    brush.paint({}, brush.size * 1.1f, [&](Point at) {
        // The sine is folded, so 8 waves cut 16 flutes, up to 6% of the radius deep.
        const float out = glm::length(at) / brush.size + 0.06f * std::abs(std::sin(std::atan2(at.y, at.x) * 8));
        const float broken = noise(brush.placeOf(at), 24, 3);
        // Seen from above, `length` is the height of the stump. The broken top varies by 2.5
        // pixels and its rim is worn down by 4.
        return Dab{(out - 1) * brush.size, brush.length + 2.5f * broken - 4 * ramp(0.8f, 1, out),
                   blend(brush.color, brush.accent, ramp(0.1f, 0.6f, broken))};
    });
}

/// A fallen column, parted into its drums.
void fallenColumn(Brush& brush) {
    // Drums are about 2.6 sizes long: a length of 260 and a size of 20 give five of 52 pixels.
    const float drums = std::max(1.0f, std::round(brush.length / brush.size / 2.6f));
    // Two pixels less at either end leave a gap of 4 between drums.
    const Point half(brush.length / drums / 2 - 2, brush.size);
    for (float drum = 0; drum < drums; ++drum) {
        const Point middle((drum + 0.5f) / drums * brush.length - brush.length / 2,
                           brush.dice.around(brush.size * 0.22f));
        const float skew = brush.dice.around(0.1f);
        brush.paint(middle, glm::length(half) + 4, [&](Point at) {
            // A cheap turn by a small angle; the 4 pixels added to the reach leave room for it.
            at += Point(at.y, -at.x) * skew;
            // Beyond -1..1 the arcsine below has no value, and pixels outside the drum are visited
            // too.
            const float across = std::clamp(at.y / brush.size, -1.0f, 1.0f);
            // The arcsine gives the angle round the shaft, so flutes crowd together towards the
            // sides as on a real cylinder.
            const float flute = std::abs(std::sin(std::asin(across) * 7));
            const float moss = ramp(0.2f, 0.7f, noise(brush.placeOf(middle + at), 30, 3));
            return Dab{outsideBox(at, half, 3), 6 + brush.size * dome(across) - 1.6f * flute,
                       blend(brush.color, brush.accent, moss) * (1 - 0.1f * flute)};
        });
    }
    brush.slab({brush.length / 2 + brush.size * 0.4f, 0}, Point(0.36f, 1.4f) * brush.size, brush.size * 1.3f,
               brush.color);
}

void steps(Brush& brush) {
    for (float step = 0; step < 4; ++step) {
        // Every other step has one block fewer, so the joints are staggered: a length of 280 gives
        // 4, 3, 4, 3.
        const float blocks = std::max(1.0f, std::round(brush.length / 70) - std::fmod(step, 2.0f));
        // The steps shorten by one size as they climb. They are two sizes deep but 1.6 apart, so a
        // higher one covers the back of the one below.
        const float width = (brush.length - step * brush.size) / blocks;
        for (float block = 0; block < blocks; ++block)
            brush.slab({(block + 0.5f - blocks / 2) * width, -step * brush.size * 1.6f}, {width / 2 - 0.6f, brush.size},
                       8 + step * 9 + brush.dice.around(1),
                       blend(brush.color, brush.accent, brush.dice.between(0, 0.5f)));
    }
}

void block(Brush& brush) {
    brush.slab({}, {brush.length / 2, brush.size}, 3 + brush.size * 0.8f, brush.color, std::min(4.0f, brush.size / 2));
}

/// A jar on its side.
void amphora(Brush& brush) {
    const float size = brush.size;
    // The handles come first so that the neck and belly cover their inner sides.
    for (const float side : {-1.0f, 1.0f})
        brush.ring({size * 1.15f, side * size * 0.52f}, size * 0.36f, size * 0.1f, 3, brush.color);
    brush.limb({{0, 0}, size * 0.4f, 2, brush.color}, {{size * 1.6f, 0}, size * 0.3f, 2, brush.color});
    brush.limb({{-size * 1.5f, 0}, size * 0.25f, 1, brush.color * 0.85f}, {{0, 0}, size, 1, brush.color});
    brush.slab({size * 1.8f, 0}, Point(0.16f, 0.5f) * size, size * 0.6f, brush.accent, 1.5f);
}

/// Half the width of a hull, from the stern (-1) to the bow (1).
float beamAt(float along) {
    // Gives 0.64 at the stern, 1 amidships and 0 at the bow. The fractional power is kept to
    // positive values, as a negative one would give no number.
    return along > 0 ? 1 - std::pow(along, 2.6f) : 1 - 0.36f * along * along;
}

void hullDeck(Brush& brush) {
    const float half = brush.length / 2;
    brush.paint({}, half + brush.size, [&](Point at) {
        const float along = at.x / half;
        // The stern is cut off square. Past the bow `beamAt` turns negative, which closes the
        // outline there.
        const float outside = std::max((std::abs(at.y) - brush.size * beamAt(along)) * 0.85f, -at.x - half);
        if (outside > 1)
            return Dab{};
        // Planks are 13 pixels wide, and this number gives a plank its own grain, joints and
        // breakage.
        const float plank = std::floor(at.y / 13);
        const float seam = std::min(std::abs(glm::fract(at.y / 13) - 0.5f), 0.5f);
        // Planks end every 120 pixels, shifted by 0.37 of that from one to the next so that the
        // ends do not line up.
        const float butt = std::abs(glm::fract(at.x / 120 + plank * 0.37f) - 0.5f);
        const float gap = std::max(ramp(0.38f, 0.5f, seam), ramp(0.488f, 0.5f, butt));
        const float grain = noise({at.x * 0.12f + plank * 90, at.y}, 7, 2);
        // The main deck stands at 34, the raised stern at 47 and the bow at 42, with steep steps
        // between.
        Dab dab{outside, 34 + 13 * ramp(-0.56f, -0.57f, along) + 8 * ramp(0.6f, 0.61f, along) - gap,
                brush.color * (1 + 0.1f * grain - 0.4f * gap)};

        // The deck has caved in amidships, plank by plank, and shows the ribs.
        const float breach = glm::length(Point((along - 0.14f) * 4.2f, plank * 13 / brush.size - 0.5f));
        // Measured from the plank's number rather than from y, so a plank breaks straight across
        // its width.
        if (breach + 0.35f * noise({plank * 40, 0}, 23) < 0.8f) {
            const float rib = ramp(0.2f, 0.14f, std::abs(glm::fract(at.x / 30) - 0.5f));
            dab = {outside, 8 + 14 * rib, brush.color * (0.18f + 0.6f * rib)};
        } else if (outside > -11) {
            // The outer 11 pixels become a rounded rail, 4 pixels above the deck at its sides and
            // 8 along its middle.
            dab = {outside, dab.height + 4 + 4 * dome((outside + 5.5f) / 5.5f), brush.accent * (1 + 0.08f * grain)};
        }
        const float weed = ramp(0.35f, 0.8f, noise(brush.placeOf(at), 60, 4));
        dab.color = blend(dab.color, Paint{0.35f, 0.6f, 0.32f, 0}, weed * 0.6f);
        return dab;
    });
}

void wheel(Brush& brush, Point middle, float radius, float height, Paint color) {
    // The spokes run past the rim to form handles; the rim and hub follow so that they lie on top.
    for (float spoke = 0; spoke < 8; ++spoke)
        brush.limb({middle, radius * 0.07f, height, color},
                   {middle + heading(spoke * Turn / 8) * radius * 1.35f, radius * 0.1f, height, color});
    brush.ring(middle, radius, radius * 0.13f, height + 1, color);
    brush.ball({middle, radius * 0.24f, height + 1, Gold, 1});
}

void hull(Brush& brush) {
    const float half = brush.length / 2;
    // The guns go before the deck, which covers their inner ends and leaves the muzzles sticking
    // out.
    for (const float along : {-0.42f, -0.24f, -0.06f, 0.44f}) {
        for (const float side : {-1.0f, 1.0f}) {
            const Point port(along * half, side * brush.size * beamAt(along));
            brush.limb({port, 7, 22, Iron}, {port + Point(0, side * 20), 5.5f, 22, Iron});
        }
    }
    hullDeck(brush);
    brush.limb({{half * 0.8f, 0}, 8, 48, brush.accent}, {{half * 1.24f, 0}, 4, 54, brush.accent});
    const Point hatch(-half * 0.36f, 0);
    brush.slab(hatch, Point(40), 40, brush.accent);
    // Four rows of four dark squares, 17 pixels apart and 3 lower than the hatch, turn it into a
    // grating.
    for (float row = -1.5f; row < 2; ++row) {
        for (float cell = -1.5f; cell < 2; ++cell)
            brush.slab(hatch + Point(cell, row) * 17.0f, Point(5.5f), 37, brush.color * 0.2f, 1);
    }
    for (const float along : {-0.12f, 0.48f}) {
        brush.ring({along * half, 0}, 16, 3.5f, 36, Iron);
        brush.ball({{along * half, 0}, 13, 46, brush.accent});
    }
    // Stands on the raised stern, hence the greater height.
    wheel(brush, {-half * 0.77f, 0}, 26, 53, brush.accent * 1.1f);
}

/// A fallen mast with its yard and a rag of sail in the accent colour.
void mast(Brush& brush) {
    const float span = brush.length * 0.3f;
    const float yard = brush.length * 0.26f;
    brush.paint({yard, 0}, span * 1.6f, [&](Point at) {
        const float tear =
            span * (0.85f + 0.3f * noise({at.y, brush.length}, 26, 2)) * (1 - 0.4f * at.y * at.y / (span * span));
        const float fold = std::sin(at.y * 0.17f + 2 * noise(at, 60));
        return Dab{std::max({at.x, -at.x - tear, std::abs(at.y) - span * 0.9f}), 6 + 2.4f * fold, brush.accent};
    });
    // The mast goes over the sail, and the yard, 6 pixels higher, over both.
    brush.limb({{-brush.length / 2, 0}, brush.size, 9, brush.color},
               {{brush.length / 2, 0}, brush.size * 0.6f, 9, brush.color});
    brush.limb({{yard, -span}, brush.size * 0.5f, 15, brush.color}, {{yard, span}, brush.size * 0.5f, 15, brush.color});
}

void barrel(Brush& brush) {
    brush.paint({}, brush.size * 1.7f, [&](Point at) {
        const float along = at.x / (brush.size * 1.3f);
        // The barrel narrows to 0.78 of its girth at the ends. Staves are measured in shares of
        // the girth, so they bend with it.
        const float girth = brush.size * (1 - 0.22f * along * along);
        const float hoop = ramp(0.11f, 0.06f, std::abs(std::abs(along) - 0.58f));
        const float stave = ramp(0.36f, 0.5f, std::abs(glm::fract(at.y / girth * 2.5f) - 0.5f));
        return Dab{std::max(std::abs(at.y) - girth, std::abs(at.x) - brush.size * 1.3f),
                   3 + girth * dome(at.y / girth) + hoop, blend(brush.color * (1 - 0.35f * stave), Iron, hoop)};
    });
}

void anchor(Brush& brush) {
    const float size = brush.size;
    const float bar = size * 0.085f;
    // Chain links run out until `length` is used up: a size of 40 and a length of 60 give seven.
    // The bar must be above 0 or the loop would not end.
    for (float link = 0; link * bar * 2.6f < brush.length; ++link)
        brush.ring({size * 1.4f + link * bar * 2.6f, size * 0.4f * std::sin(link * 0.25f)}, bar * 1.3f, bar * 0.42f, 3,
                   brush.color);
    brush.limb({{-size, 0}, bar, 5, brush.color}, {{size * 0.9f, 0}, bar, 5, brush.color});
    brush.limb({{size * 0.6f, -size * 0.42f}, bar, 7, brush.accent},
               {{size * 0.6f, size * 0.42f}, bar, 7, brush.accent});
    brush.ring({size * 1.1f, 0}, size * 0.17f, bar * 0.65f, 5, brush.color);
    // Angle 0 is the foot of the shank at `-size`, where both arms start.
    const auto onArc = [&](float angle) { return Point(-size * 0.25f, 0) - heading(angle) * size * 0.75f; };
    for (const float side : {-1.0f, 1.0f}) {
        // Eight short limbs bend each arm round to 1.2, just past 1.15 where the fluke begins, so
        // no gap shows.
        for (float angle = 0; angle < 1.1f; angle += 0.15f)
            brush.limb({onArc(side * angle), bar, 5, brush.color},
                       {onArc(side * (angle + 0.15f)), bar, 5, brush.color});
        brush.limb({onArc(side * 1.15f), bar * 1.9f, 4, brush.color}, {onArc(side * 1.6f), 1, 5, brush.color});
    }
}

void coinAt(Brush& brush, Point middle, float radius, float height, Paint color) {
    // Leans the coin: the slope is added to the height across its face, so coins catch the light
    // differently.
    const Point tilt(brush.dice.around(0.3f), brush.dice.around(0.3f));
    brush.paint(middle, radius, [&](Point at) {
        const float out = glm::length(at) / radius;
        const float rim = ramp(0.6f, 0.8f, out);
        return Dab{(out - 1) * radius, height + glm::dot(at, tilt) + 0.9f * rim,
                   blend(color * 0.94f, White, rim * 0.22f), 0.6f};
    });
}

void coin(Brush& brush) {
    coinAt(brush, {}, brush.size, 1.6f, brush.color);
}

void gem(Brush& brush) {
    brush.paint({}, brush.size * 1.2f, [&](Point at) {
        const float facet = std::round(std::atan2(at.y, at.x) / Turn * 6);
        // Measuring along the direction of the nearest facet makes the outline a hexagon. Its
        // corners lie 1.155 sizes out, within the reach of 1.2.
        const float out = glm::dot(at, heading(facet * Turn / 6)) / brush.size;
        const float shine = out < 0.5f ? 0.6f : 0.2f + 0.2f * std::sin(facet * 2);
        // Flat on top as far as half way out, then sloping: a size of 10 stands 8 high in the
        // middle and 4 at the edge.
        return Dab{(out - 1) * brush.size, 4 + brush.size * 0.8f * (1 - std::max(out, 0.5f)),
                   blend(brush.color, brush.accent, shine), 1};
    });
}

/// An open chest, heaped with coins.
void chest(Brush& brush) {
    const Point half = Point(1.4f, 0.9f) * brush.size;
    const Point lid(0, -half.y * 1.75f);
    brush.slab(lid, {half.x, half.y * 0.75f}, 16, brush.color, 8);
    for (const float band : {-0.88f, 0.0f, 0.88f})
        brush.slab(lid + Point(band * half.x, 0), {brush.size * 0.15f, half.y * 0.77f}, 18, Gold, 3);
    // Three slabs, one inside another, make a gold trim, a wooden rim and a dark inside 5 pixels
    // below the rim; their order matters.
    brush.slab({}, half, 24, Gold);
    brush.slab({}, half - 4.0f, 25, brush.color);
    brush.slab({}, half - 10.0f, 20, Gold * 0.5f);
    for (int count = 0; count < 110; ++count) {
        // Coins keep 15 pixels from the walls, more than their radius of 6.5, and lie lower the
        // further out they fall, which heaps them up.
        const Point share(brush.dice.around(1), brush.dice.around(1));
        coinAt(brush, share * (half - 15.0f), 6.5f, 31 - 6 * glm::length(share), Gold * brush.dice.between(0.9f, 1.1f));
    }
    // The clasp comes last so that no coin covers it.
    brush.slab({0, half.y}, Point(0.22f, 0.14f) * brush.size, 27, Gold, 2);
}

}  // namespace

const std::vector<SeaThing>& sunkenThings() {
    // Built once and kept, so the pointers that `findThing` returns stay valid. The names are the
    // verbs a recipe uses.
    static const std::vector<SeaThing> things{
        {"paving", paving}, {"mosaic", mosaic},   {"column", column}, {"fallen", fallenColumn}, {"steps", steps},
        {"block", block},   {"amphora", amphora}, {"hull", hull},     {"mast", mast},           {"barrel", barrel},
        {"anchor", anchor}, {"coin", coin},       {"gem", gem},       {"chest", chest}};
    return things;
}

}  // namespace tide::bake::painting
