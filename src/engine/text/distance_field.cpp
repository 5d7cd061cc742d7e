/*
 * Builds a glyph's distance field from two grids of squared distances, one to the nearest ink and
 * one to the nearest paper. The coverage seeds both grids, propagate spreads the seeds along
 * columns and then rows, and the difference of the roots gives a signed depth. Blocks of four
 * depths are averaged into one output pixel.
 */
#include "engine/text/distance_field.h"

#include <algorithm>
#include <cmath>

namespace tide {
namespace {

// Finite on purpose: the difference of two infinities in crossing would be no number.
constexpr float Far = 1e9f;

/// A grid of squared distances, completed with Felzenszwalb and Huttenlocher's lower envelope of parabolas.
class DistanceGrid {
public:
    DistanceGrid(int width, int height, float initial)
        : _width(width), _height(height), _cells(static_cast<size_t>(width * height), initial) {}

    float& at(int x, int y) { return _cells[y * _width + x]; }

    void propagate() {
        const size_t longest = std::max(_width, _height);
        _line.resize(longest);
        _apexes.resize(longest);
        _starts.resize(longest + 1);
        // Squared distances split into a vertical and a horizontal part, so the row pass completes
        // what the column pass left in the cells.
        for (int x = 0; x < _width; ++x)
            propagateLine(x, _width, _height);
        for (int y = 0; y < _height; ++y)
            propagateLine(y * _width, 1, _width);
    }

private:
    void propagateLine(int first, int stride, int length) {
        for (int i = 0; i < length; ++i)
            _line[i] = _cells[first + i * stride];

        // The envelope so far: each apex holds from its own start up to the next one's. The first
        // start is minus infinity, so the loop below cannot remove the last parabola.
        int last = 0;
        _apexes[0] = 0;
        _starts[0] = -INFINITY;
        for (int i = 1; i < length; ++i) {
            // A parabola overtaken no later than where it begins is nowhere lowest. For 0, Far,
            // Far the middle one is dropped, and the result is 0, 1, 4.
            while (crossing(_apexes[last], i) <= _starts[last])
                --last;
            _starts[last + 1] = crossing(_apexes[last], i);
            _apexes[++last] = i;
        }
        _starts[last + 1] = INFINITY;

        for (int i = 0, parabola = 0; i < length; ++i) {
            while (_starts[parabola + 1] < static_cast<float>(i))
                ++parabola;
            const int apex = _apexes[parabola];
            _cells[first + i * stride] = _line[apex] + static_cast<float>((i - apex) * (i - apex));
        }
    }

    float crossing(int a, int b) const {
        // Solves line[a] + (x - a)^2 = line[b] + (x - b)^2 for x. It needs a < b; equal heights at
        // 0 and 2 cross at 1.
        return (_line[b] - _line[a] + static_cast<float>(b * b - a * a)) / static_cast<float>(2 * (b - a));
    }

    int _width;
    int _height;
    std::vector<float> _cells;
    std::vector<float> _line;
    std::vector<int> _apexes;
    std::vector<float> _starts;
};

}  // namespace

GlyphBitmap halfSizeDistanceField(const GlyphBitmap& coverage, int spread) {
    if (coverage.pixels.empty())
        return {};

    // The extra column and row keep the field's pixels on whole pixels from the pen.
    const int marginLeft = 2 * spread + (coverage.left & 1);
    const int marginTop = 2 * spread + (coverage.top & 1);
    GlyphBitmap field;
    field.width = (marginLeft + coverage.width + 1) / 2 + spread;
    field.height = (marginTop + coverage.height + 1) / 2 + spread;
    // The margin has the parity of the bearing, so the division is exact: left 3 and spread 4 give
    // (3 - 9) / 2 = -3.
    field.left = (coverage.left - marginLeft) / 2;
    field.top = (coverage.top + marginTop) / 2;

    DistanceGrid toInk(2 * field.width, 2 * field.height, Far);
    DistanceGrid toPaper(2 * field.width, 2 * field.height, 0);
    for (int y = 0; y < coverage.height; ++y) {
        for (int x = 0; x < coverage.width; ++x) {
            const uint8_t ink = coverage.pixels[y * coverage.width + x];
            if (ink == 0)
                continue;
            // A partly covered pixel tells how far its centre is from the edge.
            const float depth = static_cast<float>(ink) / 255 - 0.5f;
            toInk.at(marginLeft + x, marginTop + y) = depth < 0 ? depth * depth : 0;
            // A full pixel starts at Far, because a seed of 0.25 would hold its depth at half a
            // pixel.
            toPaper.at(marginLeft + x, marginTop + y) = ink == 255 ? Far : depth > 0 ? depth * depth : 0;
        }
    }
    toInk.propagate();
    toPaper.propagate();

    const auto depthAt = [&](int x, int y) { return std::sqrt(toPaper.at(x, y)) - std::sqrt(toInk.at(x, y)); };
    field.pixels.reserve(static_cast<size_t>(field.width * field.height));
    for (int y = 0; y < 2 * field.height; y += 2) {
        for (int x = 0; x < 2 * field.width; x += 2) {
            // Dividing by 8 averages four depths and halves them, from coverage pixels to field
            // pixels.
            const float depth = (depthAt(x, y) + depthAt(x + 1, y) + depthAt(x, y + 1) + depthAt(x + 1, y + 1)) / 8;
            // With spread 4, a depth of 2 gives 0.75, stored as 191. The spread must be above
            // zero.
            const float level = std::clamp(0.5f + 0.5f * depth / static_cast<float>(spread), 0.0f, 1.0f);
            field.pixels.push_back(static_cast<uint8_t>(std::lround(level * 255)));
        }
    }
    return field;
}

}  // namespace tide
