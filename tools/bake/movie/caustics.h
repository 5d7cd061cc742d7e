#pragma once

#include "bake/movie/painting.h"

namespace tide::bake::painting {

/// The net of light that waves throw on the sea bed: a tile that repeats in space and once per loop in time.
class Caustics {
public:
    Caustics();

    /// Bends rays through the waves as they stand at a share (0..1) of the loop.
    void moveTo(float phase);

    /// The brightness (0..1) at a point of the endless pattern, in cells of the tile. Neither may be negative.
    float lightAt(float x, float y) const { return _light.sample(wrapped(x), wrapped(y)); }
    /// The slope of the surface there, about -1..1 each way.
    Point slopeAt(float x, float y) const { return _slopes.sample(wrapped(x) / Coarse, wrapped(y) / Coarse); }

private:
    static constexpr int Size = 256;
    /// The waves are long, so their slopes are worked out only every few cells.
    static constexpr int Coarse = 2;

    struct Wave {
        Point cycles;
        Point push;
        float phase;
    };

    static float wrapped(float value) { return value - static_cast<float>(static_cast<int>(value) & ~(Size - 1)); }
    void findSlopes(float phase);
    Grid<float> castRays() const;

    std::vector<Wave> _waves;
    // Both have an extra row and column that repeat the first.
    Grid<Point> _slopes{Size / Coarse + 1, Size / Coarse + 1};
    Grid<float> _light{Size + 1, Size + 1};
};

}  // namespace tide::bake::painting
