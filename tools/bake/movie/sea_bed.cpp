/*
 * Turns recipe lines into the grids of a sea bed and draws the basic shapes that things are made
 * of. Lines are followed in order and paint over one another: sand sets the ground, banks add to
 * it, and things are scattered on top at the height they find. A place must therefore be named
 * above the lines that use it, and sand belongs before whatever stands on it. A thing's painter
 * calls the brush, whose shapes hand back a dab for a pixel, and `put` mixes that dab into all
 * four grids.
 */
#include "bake/movie/sea_bed.h"

#include <map>

namespace tide::bake::painting {
namespace {

/// A round patch of the picture in which things are scattered.
struct Patch {
    Point middle;
    float radius;
};

// The natural list is searched first, so it wins if both lists hold the same name. The result
// points into the list itself.
const SeaThing* findThing(std::string_view name) {
    for (const auto* things : {&naturalThings(), &sunkenThings()}) {
        const auto found = std::ranges::find(*things, name, &SeaThing::name);
        if (found != things->end())
            return &*found;
    }
    return nullptr;
}

class BedBuilder {
public:
    BedBuilder(SeaBed& bed, std::string_view seed) : _bed(bed), _seed(seed) {}

    void follow(const RecipeLine& line) {
        if (line.verb() == "sand")
            laySand(line);
        else if (line.verb() == "place")
            namePlace(line);
        else if (line.verb() == "bank")
            shapeBanks(line);
        else if (const SeaThing* thing = findThing(line.verb()))
            scatter(*thing, line);
        else if (line.verb() != "form")
            line.fail("'" + line.verb() + "' is not a thing of the sea bed");
    }

private:
    void laySand(const RecipeLine& line) {
        line.allowOnly("depth dunes ripples color");
        const float depth = line.number("depth", 100);
        const float dunes = line.number("dunes", 12);
        const float ripples = line.number("ripples", 1);
        // At least two colours are asked for because both are read below; with one given it is
        // repeated, and the sand is plain.
        const std::vector<Paint> paints = paintsOf(line, "color", "#f2e6c0", 2);
        // The seed picks a stretch of the noise up to 9000 pixels along, so the same seed lays the
        // same sand.
        const Point shift(RecipeDice(_seed).between(0, 9000), 0);
        _bed.height.forEach([&](int x, int y) {
            const Point at = Point(x, y) + shift;
            // Crests lie about 24 pixels apart down the picture (a full turn / 0.26), slanted by
            // the share of x and bent by up to 46 pixels of noise.
            const float crest = std::sin((at.x * 0.45f + at.y + 46 * noise(at, 130, 2)) * 0.26f);
            const float patchy = ramp(-0.5f, 0.6f, noise(at + 400.0f, 210));
            // Assigned, not added, so this wipes any earlier relief. A depth of 100 with dunes of
            // 12 and ripples of 1 stays between -113 and -87.
            _bed.height.at(x, y) = -depth + dunes * noise(at, 330, 2) + ripples * crest * patchy;
            _bed.color.at(x, y) = blend(paints[0], paints[1], ramp(-0.3f, 0.9f, noise(at - 900.0f, 150, 4)));
        });
    }

    void namePlace(const RecipeLine& line) {
        if (line.words().size() < 2)
            return line.fail("a place needs a name and patches written x,y,radius");
        // The first word is the name and the others are patches; naming a place again adds to its
        // patches.
        for (size_t index = 1; index < line.words().size(); ++index)
            _places[line.words()[0]].push_back(patchOf(line, line.words()[index]));
    }

    static Patch patchOf(const RecipeLine& line, std::string_view text) {
        std::vector<float> values = line.numbersOf(text);
        // Missing numbers become 0 and extra ones are dropped, so `300,200` is a patch of radius
        // 0.
        values.resize(3);
        return {{values[0], values[1]}, values[2]};
    }

    std::vector<Patch> patchesOf(const RecipeLine& line) {
        std::vector<Patch> patches;
        for (const std::string& word : line.words()) {
            if (word.find(',') != std::string::npos)
                patches.push_back(patchOf(line, word));
            else if (_places.contains(word))
                patches.insert(patches.end(), _places[word].begin(), _places[word].end());
            else
                line.fail("no place is called '" + word + "'");
        }
        return patches;
    }

    /// Raises (or digs) the ground over some patches, with a ragged edge.
    void shapeBanks(const RecipeLine& line) {
        line.allowOnly("rise edge ragged rough wide color");
        const std::vector<Patch> patches = patchesOf(line);
        const float rise = line.number("rise", 20);
        // The ramp below divides by this width, so it must not reach 0.
        const float edge = std::max(1.0f, line.number("edge", 40));
        const float ragged = line.number("ragged", 24);
        const float rough = line.number("rough", 0);
        // Distances across are divided by `wide`: at 2 a patch reaches twice its radius to either
        // side.
        const Point squeeze(1 / line.number("wide", 1), 1);
        const bool isPainted = line.has("color");
        const std::vector<Paint> paints = paintsOf(line, "color", "#ffffff", 2);
        _bed.height.forEach([&](int x, int y) {
            const Point at(x, y);
            // The deepest patch wins, so overlapping patches merge into one bank instead of piling
            // up.
            float inside = -1e6f;
            for (const Patch& patch : patches)
                inside = std::max(inside, patch.radius - glm::length((at - patch.middle) * squeeze));
            // Far outside, the share is 0 whatever the noise says, so the noise is skipped. By
            // default this starts 88 pixels out, while the bank has ended by 44.
            if (inside < -2 * ragged - edge)
                return;
            const float share = ramp(-edge / 2, edge / 2, inside + ragged * noise(at + rise, 110, 4));
            const float grain = noise(at, 34, 3);
            _bed.height.at(x, y) += share * (rise + rough * grain);
            if (isPainted) {
                const Paint paint = blend(paints[0], paints[1], ramp(-0.5f, 0.5f, grain));
                // The colour is complete where the bank has risen half way, so it reaches well
                // down the slope.
                _bed.color.at(x, y) = blend(_bed.color.at(x, y), paint, ramp(0, 0.5f, share));
            }
        });
    }

    void scatter(const SeaThing& thing, const RecipeLine& line) {
        line.allowOnly("count size length turn color accent glow lift seed");
        const std::vector<float> sizes = line.numbers("size", {20}, 2);
        const std::vector<float> lengths = line.numbers("length", {60}, 2);
        const std::vector<float> turns = line.numbers("turn", {0, 360}, 2);
        const std::vector<Paint> colors = paintsOf(line, "color", "#ffffff");
        const std::vector<Paint> accents = paintsOf(line, "accent", "#ffffff");
        // Each line has its own dice, so that editing one leaves the rest of the picture as it was.
        RecipeDice dice(_seed + line.verb() + line.text("color") + line.text("size") + line.text("seed"));
        for (const Patch& patch : patchesOf(line)) {
            // The count holds for one patch, so two patches with a count of 5 get ten things.
            for (int count = line.integer("count", 1); count > 0; --count) {
                const Point direction = heading(dice.between(0, Turn));
                // The root spreads things evenly over the area: a draw of 0.25 lands half way out.
                // Without it they would crowd the middle.
                const Point at = patch.middle + direction * patch.radius * std::sqrt(dice.unit());
                // The thing's painter draws from these same dice, so an added or reordered draw
                // changes everything later on this line.
                Brush brush(_bed, dice, at, glm::radians(dice.between(turns[0], turns[1])));
                // Painters divide by the size, so it is kept at 1 or more.
                brush.size = std::max(1.0f, dice.between(sizes[0], sizes[1]));
                brush.length = std::max(1.0f, dice.between(lengths[0], lengths[1]));
                const auto pick = static_cast<size_t>(dice.below(colors.size()));
                brush.color = colors[pick] * dice.between(0.92f, 1.04f);
                brush.accent = line.has("accent") ? accents[pick % accents.size()] : blend(brush.color, White, 0.55f);
                brush.glow = line.number("glow", 0);
                brush.lift(line.number("lift", 0));
                thing.paint(brush);
            }
        }
    }

    SeaBed& _bed;
    std::string _seed;
    std::map<std::string, std::vector<Patch>> _places;
};

}  // namespace

SeaBed SeaBed::build(const std::vector<RecipeLine>& recipe, std::string_view seed) {
    SeaBed bed;
    BedBuilder builder(bed, seed);
    for (const RecipeLine& line : recipe)
        builder.follow(line);
    return bed;
}

float outsideBox(Point at, Point half, float rounding) {
    // With a half of 10 and a rounding of 3, the point (10, 0) gives 0, the middle -10 and the
    // corner (10, 10) about 1.24.
    const Point beyond = glm::abs(at) - half + rounding;
    return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - rounding;
}

// The ground is read once, before the thing is painted, so a thing stays level on a slope and does
// not climb on its own dabs.
Brush::Brush(SeaBed& bed, RecipeDice& sharedDice, Point at, float angle)
    : dice(sharedDice), _bed(bed), _at(at), _along(heading(angle)), _ground(bed.height.sample(at.x, at.y)) {}

void Brush::put(int x, int y, const Dab& dab) {
    // Softens the outline over one pixel: half cover on it, none from half a pixel outside. A
    // default dab, 1 outside, thus paints nothing.
    float cover = saturate(0.5f - dab.outside);
    if (cover <= 0)
        return;
    float& height = _bed.height.at(x, y);
    const float top = _ground + dab.height;
    // Must come before the height changes. Unless sunk, a later shape replaces an earlier one even
    // where it is lower, which lets painters cut hollows.
    if (_isSunk)
        cover *= saturate((top - height) * 0.7f + 0.5f);
    height = blend(height, top, cover);
    _bed.color.at(x, y) = blend(_bed.color.at(x, y), dab.color, cover);
    _bed.things.at(x, y) = blend(_bed.things.at(x, y), _isGround ? 0.2f : 1.0f, cover);
    _bed.glow.at(x, y) = blend(_bed.glow.at(x, y), dab.glow * glow, cover);
}

void Brush::limb(const Joint& from, const Joint& to) {
    const Point span = to.at - from.at;
    // A ball has no span; the floor keeps the division below from being 0 / 0.
    const float spanSquared = std::max(glm::dot(span, span), 1e-4f);
    paint(from.at + span / 2.0f, glm::length(span) / 2 + std::max(from.radius, to.radius), [&](Point at) {
        // Offsets arrive measured from the middle of the limb, and are moved here to start at
        // `from`.
        at += span / 2.0f;
        const float along = saturate(glm::dot(at, span) / spanSquared);
        const float radius = blend(from.radius, to.radius, along);
        const float distance = glm::length(at - span * along);
        // The surface bulges above the axis: with a radius of 10, a spot 6 pixels off it stands 8
        // higher.
        return Dab{distance - radius, blend(from.height, to.height, along) + radius * dome(distance / radius),
                   blend(from.color, to.color, along), blend(from.glow, to.glow, along)};
    });
}

void Brush::slab(Point middle, Point half, float top, Paint slabColor, float bevel) {
    paint(middle, glm::length(half), [&](Point at) {
        const float outside = outsideBox(at, half, bevel);
        if (outside > 1)
            return Dab{};
        const float mottle = noise(placeOf(middle + at), 16, 3);
        // The top is flat until `bevel` pixels from the outline, then drops by `bevel`: a top of 8
        // ends at 5 by default.
        return Dab{outside, top - bevel * ramp(-bevel, 0, outside) + 0.4f * mottle, slabColor * (1 + 0.07f * mottle)};
    });
}

void Brush::ring(Point middle, float radius, float thickness, float height, Paint ringColor) {
    paint(middle, radius + thickness, [&](Point at) {
        const float distance = std::abs(glm::length(at) - radius);
        // `thickness` is half the width of the band. Rings carry full glow, unlike limbs, whose
        // joints have none by default.
        return Dab{distance - thickness, height + thickness * dome(distance / thickness), ringColor, 1};
    });
}

}  // namespace tide::bake::painting
