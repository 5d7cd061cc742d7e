/*
 * Draws scaled numbers from a generator's own source, and random bytes from the one generator that
 * `FwRandom` shares.
 */
#include "framework/util/fw_random.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/global.h"
#include "engine/platform/clock.h"
#include "engine/platform/platform.h"

namespace tide {

FwRandomGenerator::FwRandomGenerator() : _source(platform().clock().nextSeed()) {}

int FwRandomGenerator::random(int max) {
    return _source.range(0, std::abs(max));
}

float FwRandomGenerator::random(float max) {
    return std::abs(max) * _source.value();
}

void FwRandom::randomBytes(std::span<uint8_t> bytes) {
    // Each byte uses up a full draw and keeps its low eight bits, so four bytes advance the shared
    // sequence by four.
    for (uint8_t& byte : bytes)
        byte = static_cast<uint8_t>(shared().randomBits());
}

FwRandomGenerator& FwRandom::shared() {
    return global<FwRandomGenerator>();
}

}  // namespace tide
