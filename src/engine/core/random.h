#pragma once

#include <cstdint>

namespace tide {

/// A small seedable generator that gives the same numbers on every machine (SplitMix64).
class Random {
public:
    explicit Random(uint64_t seed = 0) : _state(seed) {}

    /// The game's own, which the engine seeds from the platform at the start.
    static Random& shared();

    uint32_t next();
    /// In [0, 1).
    float value() { return static_cast<float>(next() >> 8) * 0x1p-24f; }
    float range(float min, float max) { return min + (max - min) * value(); }
    /// In [min, max); min when that is empty.
    int range(int min, int max);

private:
    uint64_t _state;
};

}  // namespace tide
