/*
 * Draws 32-bit numbers by stepping a 64-bit state and mixing it; integer ranges scale such a draw.
 */
#include "engine/core/random.h"

#include "engine/core/global.h"

namespace tide {

Random& Random::shared() {
    return global<Random>();
}

uint32_t Random::next() {
    uint64_t z = _state += 0x9E3779B97F4A7C15;
    z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
    z = (z ^ z >> 27) * 0x94D049BB133111EB;
    return static_cast<uint32_t>((z ^ z >> 31) >> 32);
}

int Random::range(int min, int max) {
    const uint64_t width = max > min ? int64_t{max} - min : 0;
    // For range(10, 16), a draw of 0x80000000 gives 10 + 3 = 13.
    return static_cast<int>(min + static_cast<int64_t>(next() * width >> 32));
}

}  // namespace tide
