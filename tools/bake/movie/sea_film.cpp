#include "bake/movie/sea_film.h"

namespace tide::bake::painting {
namespace {

/// At this depth the water has its darkest colour and hides the bed.
constexpr float FullDepth = 220;
/// The swell is worked out on a grid this many pixels wide.
constexpr int SwellStep = 8;
/// Towards the sun, across the picture.
const Point Sunward = glm::normalize(Point(-0.55f, -0.8f));

/// 0 in the middle of the picture, about 1 at the middle of its edges.
float offCentre(Point at) {
    return glm::length((at - Point(Width * 0.48f, Height * 0.44f)) / Point(Width / 2, Height / 1.7f));
}

Grid<float> castShadows(const Grid<float>& height) {
    Grid<float> shadow;
    height.forEach([&](int x, int y) {
        float deepest = 0;
        for (float distance = 2; distance < 60; distance *= 1.3f) {
            const glm::ivec2 from(Point(x, y) + Sunward * distance);
            const float above = height.nearest(from.x, from.y) - height.at(x, y) - distance * 0.95f;
            deepest = std::max(deepest, above / (3 + distance * 0.3f));
        }
        shadow.at(x, y) = saturate(deepest);
    });
    return shadow.blurred(1);
}

/// How much the slope at a spot turns it towards the sun: 0 on the flat.
float sunOnSlope(const Grid<float>& height, int x, int y) {
    const Point slope(height.nearest(x + 1, y) - height.nearest(x - 1, y),
                      height.nearest(x, y + 1) - height.nearest(x, y - 1));
    const glm::vec3 normal = glm::normalize(glm::vec3(-slope, 2.4f));
    return glm::dot(normal, glm::vec3(Sunward * 0.62f, 0.78f)) - 0.78f;
}

}  // namespace

SeaFilm::Form::Form(const RecipeLine& line)
    : water(paintsOf(line, "water", "#4fe0dc,#17a2c9,#0a4c8c", 3)),
      light(paintsOf(line, "light", "#ffffff").front()),
      sparkle(paintsOf(line, "sparkle", "#d8fff4").front()),
      murk(line.number("murk", 1)),
      caustics(line.number("caustics", 1)),
      glow(line.number("glow", 0)),
      rays(line.number("rays", 1)),
      specks(line.integer("specks", 110)) {
    line.allowOnly("water light sparkle murk caustics glow rays specks movie");
}

SeaFilm::SeaFilm(const SeaBed& bed, const RecipeLine& form) : _form(form) {
    lightBed(bed);
    addGlow(bed);
}

void SeaFilm::lightBed(const SeaBed& bed) {
    const Grid<float> shadow = castShadows(bed.height);
    const Grid<float> near = bed.height.blurred(4);
    const Grid<float> far = bed.height.blurred(18);
    _still.forEach([&](int x, int y) {
        const Point at(x, y);
        const float height = bed.height.at(x, y);
        const float depth = saturate(-height / FullDepth);
        const float hollow = 0.3f * ramp(0, 9, near.at(x, y) - height) + 0.22f * ramp(0, 24, far.at(x, y) - height);
        const float shade = (1 + 0.8f * sunOnSlope(bed.height, x, y)) * (1 - 0.3f * shadow.at(x, y)) * (1 - hollow);

        // Shade leans to the deep water's colour rather than to grey, as a painter's would.
        const Paint lit =
            bed.color.at(x, y) * _form.light * (White * shade + _form.water[2] * 0.55f * saturate(1 - shade));
        const float tone = saturate(depth * 1.1f - 0.32f + 0.72f * ramp(0.05f, 1.4f, offCentre(at)));
        const Paint water = tone < 0.5f ? blend(_form.water[0], _form.water[1], tone * 2)
                                        : blend(_form.water[1], _form.water[2], tone * 2 - 1);
        const float wet = ramp(2, -6, height);
        // Things round the edge keep more of their own colour than real water would leave them.
        const float clear = bed.things.at(x, y) * ramp(0.4f, 0.8f, offCentre(at));
        const Paint tinted =
            lit * blend(White, _form.water[0], wet * saturate(0.2f + depth * 1.6f) * (1 - 0.8f * clear));
        const float veil =
            wet * saturate(_form.murk * (0.16f + 0.84f * ramp(0.04f, 0.64f, depth))) * (1 - 0.58f * clear);
        Paint color = blend(tinted, water * blend(1.0f, shade, 0.6f * (1 - depth)), veil);

        const float surf = std::abs(near.at(x, y) + 2 + 2.5f * noise(at, 15, 2));
        color = blend(color, _form.sparkle, 0.75f * ramp(3, 0.5f, surf) * ramp(5, 1, height));

        // The middle is kept calm: fish shadows have to be read against it.
        const float calm = 0.45f + 0.55f * ramp(0.2f, 0.9f, offCentre(at));
        const float patchy = 0.8f + 0.4f * noise(at, 260);
        color[3] =
            0.72f * _form.caustics * wet * calm * patchy * (1 - 0.7f * shadow.at(x, y)) * ramp(1.35f, 0.3f, depth);
        _still.at(x, y) = color;
    });
}

void SeaFilm::addGlow(const SeaBed& bed) {
    if (_form.glow <= 0)
        return;
    Grid<Paint> glow;
    glow.forEach([&](int x, int y) { glow.at(x, y) = bed.color.at(x, y) * bed.glow.at(x, y) * _form.glow; });
    const Grid<Paint> halo = glow.blurred(14);
    glow.forEach([&](int x, int y) {
        Paint& color = _still.at(x, y);
        const float caustics = color[3];
        color =
            blend(color, bed.color.at(x, y), 0.8f * saturate(bed.glow.at(x, y) * _form.glow)) + halo.at(x, y) * 0.6f;
        color[3] = caustics;
    });
}

/// For each node of the coarse grid: how far the bed seems to move (two lanes), and the light of the sun's rays.
Grid<Paint> SeaFilm::swellAt(float phase) const {
    Grid<Paint> swell(Width / SwellStep + 2, Height / SwellStep + 2);
    const float time = Turn * phase;
    swell.forEach([&](int column, int row) {
        const Point at = Point(column, row) * static_cast<float>(SwellStep);
        const Point slope = _caustics.slopeAt(at.x * 0.2f, at.y * 0.2f);
        const Point fromSun = at - Point(Width * 0.2f, -Height * 0.9f);
        const float angle = std::atan2(fromSun.x, fromSun.y);
        const float beams = std::sin(angle * 23 + time) + std::sin(angle * 37 - time + 1) + std::sin(angle * 11 + 2);
        const float ray = ramp(-0.5f, 3, beams) * ramp(Height * 2.1f, Height * 0.8f, glm::length(fromSun));
        swell.at(column, row) = Paint{slope.x * 1.2f, slope.y * 1.2f, ray * 0.13f * _form.rays, 0};
    });
    return swell;
}

const Grid<Paint>& SeaFilm::frameAt(float phase) {
    _caustics.moveTo(phase);
    const Grid<Paint> swell = swellAt(phase);
    std::vector<Paint> nodes(static_cast<size_t>(swell.width()));
    for (int y = 0; y < Height; ++y) {
        const auto down = static_cast<float>(y);
        for (size_t node = 0; node < nodes.size(); ++node)
            nodes[node] = swell.sample(static_cast<float>(node), down / SwellStep);
        for (int x = 0; x < Width; ++x) {
            const auto across = static_cast<float>(x);
            const auto node = static_cast<size_t>(x / SwellStep);
            const Paint here = blend(nodes[node], nodes[node + 1], static_cast<float>(x % SwellStep) / SwellStep);
            const Paint bed = _still.sample(across + here[0], down + here[1]);
            // The tile lies askew so that its repeats do not line up with the picture.
            const float net = _caustics.lightAt(across * 0.5f + down * 0.2f, down * 0.62f - across * 0.16f + 256);
            _frame.at(x, y) = blend(bed, _form.sparkle, net * bed[3] + here[2]);
        }
    }
    drawSpecks(phase);
    return _frame;
}

/// Each speck fades in, drifts and fades out once a loop, at its own time.
void SeaFilm::drawSpecks(float phase) {
    RecipeDice dice("specks");
    for (int speck = 0; speck < _form.specks; ++speck) {
        const Point home{dice.between(0, Width), dice.between(0, Height)};
        const float age = glm::fract(phase + dice.unit());
        const float radius = 1.3f + 3.2f * std::pow(dice.unit(), 4.0f);
        const Point drift = heading(dice.between(-1.1f, -0.2f)) * (18 + radius * 12);
        const Point at = home + drift * age + heading(Turn * age + home.x) * 3.0f;
        const float strength = 0.6f * ramp(0, 0.25f, age) * ramp(1, 0.7f, age);
        const glm::ivec2 from = glm::max(glm::ivec2(at - radius - 1.0f), 0);
        const glm::ivec2 to = glm::min(glm::ivec2(at + radius + 2.0f), glm::ivec2(Width - 1, Height - 1));
        for (int y = from.y; y <= to.y; ++y) {
            for (int x = from.x; x <= to.x; ++x) {
                const float cover = ramp(radius + 1, radius * 0.3f, glm::distance(Point(x, y), at));
                _frame.at(x, y) = blend(_frame.at(x, y), _form.sparkle, strength * cover);
            }
        }
    }
}

}  // namespace tide::bake::painting
