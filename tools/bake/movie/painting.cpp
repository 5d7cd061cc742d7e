/*
 * Supplies layered noise and the colours of recipes. `noise` sums octaves of `gradientNoise`,
 * which blends what `slopeAt` gives for the four corners of a square. Nothing is stored, so a
 * point has the same value in every call.
 */
#include "bake/movie/painting.h"

#include <charconv>

#include "bake/recipe_text.h"

namespace tide::bake::painting {
namespace {

// Hashes a corner to a fixed slope of -1..1 each way. Squares that share a corner agree on it,
// which keeps the noise continuous.
float slopeAt(int column, int row, Point offset) {
    uint32_t bits = static_cast<uint32_t>(column) * 0x8DA6B343u ^ static_cast<uint32_t>(row) * 0xD8163841u;
    bits = (bits ^ (bits >> 15)) * 0x735A2D97u;
    bits ^= bits >> 13;
    const Point slope = Point(bits & 0xFF, (bits >> 8) & 0xFF) / 127.5f - 1.0f;
    return glm::dot(slope, offset);
}

float gradientNoise(Point at) {
    const Point corner = glm::floor(at);
    const Point inside = at - corner;
    // This curve is level at 0 and 1, so no creases show between squares.
    const Point eased = inside * inside * inside * (inside * (inside * 6.0f - 15.0f) + 10.0f);
    const auto row = [&](int down) {
        const int x = static_cast<int>(corner.x);
        const int y = static_cast<int>(corner.y) + down;
        return blend(slopeAt(x, y, inside - Point(0, down)), slopeAt(x + 1, y, inside - Point(1, down)), eased.x);
    };
    return 1.8f * blend(row(0), row(1), eased.y);
}

}  // namespace

float noise(Point at, float size, int octaves) {
    float sum = 0;
    float weight = 1;
    at /= size;
    for (int octave = 0; octave < octaves; ++octave) {
        // Turns and shifts each octave, so that their grids do not line up.
        at = Point(0.8f * at.x + 0.6f * at.y + 17.3f, 0.8f * at.y - 0.6f * at.x + 5.1f);
        sum += weight * gradientNoise(at);
        at *= 2.1f;
        weight *= 0.5f;
    }
    return sum;
}

std::vector<Paint> paintsOf(const RecipeLine& line, const std::string& key, const std::string& fallback,
                            size_t minimum) {
    std::vector<Paint> paints;
    for (const std::string& word : splitWords(line.text(key, fallback), ',')) {
        uint32_t rgb = 0;
        const char* end = word.data() + word.size();
        // The end check refuses a word with a digit that is not hexadecimal, such as #12zz00.
        if (word.size() != 7 || word[0] != '#' || std::from_chars(word.data() + 1, end, rgb, 16).ptr != end)
            line.fail("'" + word + "' is not a colour");
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 255; };
        paints.push_back(Paint{channel(16), channel(8), channel(0), 0});
    }
    // Repeats the last colour up to `minimum`, so callers can index that far; with none, fills
    // with white.
    paints.resize(std::max(paints.size(), minimum), paints.empty() ? White : paints.back());
    return paints;
}

}  // namespace tide::bake::painting
