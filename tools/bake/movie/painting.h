#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <numbers>
#include <string>
#include <vector>

namespace tide::bake {

class RecipeLine;

/// What the sea painters share: colours, grids of values and noise. Positions are pixels from the top left.
namespace painting {

constexpr int Width = 1280;
constexpr int Height = 720;
constexpr float Turn = 2 * std::numbers::pi_v<float>;

using Point = glm::vec2;
/// Red, green, blue and a spare lane, as one machine vector: every frame mixes a million of them.
using Paint = float __attribute__((vector_size(16)));

constexpr Paint White{1, 1, 1, 0};

template <typename T>
T blend(T from, T to, float share) {
    return from + (to - from) * share;
}

inline float saturate(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Rises smoothly from 0 at `from` to 1 at `to`, whichever is the larger.
inline float ramp(float from, float to, float value) {
    const float share = saturate((value - from) / (to - from));
    return share * share * (3 - 2 * share);
}

inline Point heading(float angle) {
    return {std::cos(angle), std::sin(angle)};
}

/// The height of a hemisphere of radius 1 at a distance from its middle.
inline float dome(float distance) {
    return std::sqrt(std::max(0.0f, 1 - distance * distance));
}

/// Smooth noise in -1..1 with features `size` pixels across.
float noise(Point at, float size, int octaves = 1);

/// The colours of an option written `#rrggbb,#rrggbb`; the last is repeated to make at least `minimum`.
std::vector<Paint> paintsOf(const RecipeLine& line, const std::string& key, const std::string& fallback,
                            size_t minimum = 1);

/// A rectangle of values.
template <typename T>
class Grid {
public:
    explicit Grid(int width = Width, int height = Height)
        : _width(width), _height(height), _values(static_cast<size_t>(width * height), T{}) {}

    int width() const { return _width; }
    int height() const { return _height; }
    T& at(int x, int y) { return _values[static_cast<size_t>(y * _width + x)]; }
    const T& at(int x, int y) const { return _values[static_cast<size_t>(y * _width + x)]; }
    const T& nearest(int x, int y) const { return at(std::clamp(x, 0, _width - 1), std::clamp(y, 0, _height - 1)); }

    /// The value between the cells; the edge goes on for ever.
    T sample(float x, float y) const {
        x = std::clamp(x, 0.0f, static_cast<float>(_width) - 1.001f);
        y = std::clamp(y, 0.0f, static_cast<float>(_height) - 1.001f);
        const int column = static_cast<int>(x);
        const int row = static_cast<int>(y);
        const T* cell = &at(column, row);
        const float across = x - static_cast<float>(column);
        return blend(blend(cell[0], cell[1], across), blend(cell[_width], cell[_width + 1], across),
                     y - static_cast<float>(row));
    }

    /// Calls `visit(x, y)` for every cell.
    template <typename Visit>
    void forEach(Visit visit) const {
        for (int y = 0; y < _height; ++y) {
            for (int x = 0; x < _width; ++x)
                visit(x, y);
        }
    }

    Grid blurred(int radius) const { return smeared(radius).smeared(radius).smeared(radius).smeared(radius); }

private:
    /// Averages along the rows and swaps the axes, so that two calls blur both ways.
    Grid smeared(int radius) const {
        Grid result(_height, _width);
        const float share = 1.0f / static_cast<float>(2 * radius + 1);
        for (int y = 0; y < _height; ++y) {
            T sum{};
            for (int x = -radius; x <= radius; ++x)
                sum += nearest(x, y);
            for (int x = 0; x < _width; ++x) {
                result.at(y, x) = sum * share;
                sum += nearest(x + radius + 1, y) - nearest(x - radius, y);
            }
        }
        return result;
    }

    int _width;
    int _height;
    std::vector<T> _values;
};

}  // namespace painting
}  // namespace tide::bake
