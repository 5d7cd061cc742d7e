/*
 * Simulates light refracted by a looping sea surface: `moveTo` sums the waves into slopes, casts a
 * grid of rays bent by them, and turns the rays that land in each cell into brightness. Call it
 * before reading `lightAt` or `slopeAt`, which sample the grids it leaves behind.
 */
#include "bake/movie/caustics.h"

#include "bake/recipe_text.h"

namespace tide::bake::painting {
namespace {

constexpr int WaveCount = 22;
/// How far a slope of 1 moves a ray: just far enough for neighbours to cross, which is what draws the lines.
constexpr float Bend = 8.6f;
constexpr int RaysPerCell = 2;

}  // namespace

Caustics::Caustics() {
    RecipeDice dice("waves");
    for (int index = 0; index < WaveCount; ++index) {
        const float length = dice.between(3.2f, 8.5f);
        // Whole cycles across the tile make opposite edges match. The vector is at least 3.2 long,
        // so rounding cannot make it zero.
        const Point cycles = glm::round(heading(static_cast<float>(index) * 2.4f) * length);
        _waves.push_back({cycles, glm::normalize(cycles) * 0.3f * std::pow(5 / length, 1.2f), dice.between(0, Turn)});
    }
}

void Caustics::findSlopes(float phase) {
    const int count = _slopes.width();
    const float step = Turn * Coarse / Size;
    _slopes = Grid<Point>(count, count);
    std::vector<Point> across(static_cast<size_t>(count));
    for (const Wave& wave : _waves) {
        for (size_t x = 0; x < across.size(); ++x)
            across[x] = heading(wave.cycles.x * step * static_cast<float>(x));
        for (int y = 0; y < count; ++y) {
            // Each wave moves on by one whole turn per loop, so phase 1 equals phase 0.
            const Point down = heading(wave.cycles.y * step * static_cast<float>(y) + wave.phase + Turn * phase);
            // The dot product is the cosine of the two angles' sum, which saves a cosine per point
            // and wave.
            for (int x = 0; x < count; ++x)
                _slopes.at(x, y) += wave.push * glm::dot(across[static_cast<size_t>(x)], Point(down.x, -down.y));
        }
    }
}

Grid<float> Caustics::castRays() const {
    Grid<float> hits(Size, Size);
    for (int row = 0; row < Size * RaysPerCell; ++row) {
        for (int column = 0; column < Size * RaysPerCell; ++column) {
            const Point from = Point(column, row) / static_cast<float>(RaysPerCell);
            // Adding Size keeps the place positive, so that truncating rounds down; the masks then
            // wrap it, as Size is a power of two.
            const Point to = from + _slopes.sample(from.x / Coarse, from.y / Coarse) * Bend + static_cast<float>(Size);
            const glm::ivec2 cell(to);
            const Point share = to - Point(cell);
            const glm::ivec2 first = cell & (Size - 1);
            const glm::ivec2 second = (cell + 1) & (Size - 1);
            hits.at(first.x, first.y) += (1 - share.x) * (1 - share.y);
            hits.at(second.x, first.y) += share.x * (1 - share.y);
            hits.at(first.x, second.y) += (1 - share.x) * share.y;
            hits.at(second.x, second.y) += share.x * share.y;
        }
    }
    return hits;
}

void Caustics::moveTo(float phase) {
    findSlopes(phase);
    const Grid<float> hits = castRays();
    const auto hitsAt = [&](int x, int y) { return hits.at(x & (Size - 1), y & (Size - 1)); };
    _light.forEach([&](int x, int y) {
        const float around = hitsAt(x - 1, y) + hitsAt(x + 1, y) + hitsAt(x, y - 1) + hitsAt(x, y + 1);
        // Still water gives every cell 4 hits and a density of 1, so a light of 1/13; bright lines
        // approach 1.
        const float density = (hitsAt(x, y) * 4 + around) / (8 * RaysPerCell * RaysPerCell);
        _light.at(x, y) = density * density / (density * density + 12);
    });
}

}  // namespace tide::bake::painting
