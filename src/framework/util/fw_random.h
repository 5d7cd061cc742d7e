#pragma once

#include <cstdint>
#include <span>

#include "engine/core/random.h"

namespace tide {

/// A sequence of random draws of its own: the same seed gives the same draws on every platform.
///
/// The upper end of a range is never drawn. A negative width counts as its absolute value, so `random(5, 2)` lies
/// in [5, 8).
class FwRandomGenerator {
public:
    /// Seeded from the run's seed.
    FwRandomGenerator();
    explicit FwRandomGenerator(int32_t seed) : _source(static_cast<uint32_t>(seed)) {}

    int random(int max);
    int random(int min, int max) { return min + random(max - min); }
    float random(float max);
    float random(float min, float max) { return random(max - min) + min; }
    uint32_t randomBits() { return _source.next(); }

private:
    Random _source;
};

/// The draws of everyone who needs no sequence of their own.
class FwRandom {
public:
    static int random(int max) { return shared().random(max); }
    static int random(int min, int max) { return shared().random(min, max); }
    static float random(float max) { return shared().random(max); }
    static float random(float min, float max) { return shared().random(min, max); }
    static bool randomBool() { return random(2) == 1; }
    static void randomBytes(std::span<uint8_t> bytes);

    static FwRandomGenerator& shared();
};

}  // namespace tide
