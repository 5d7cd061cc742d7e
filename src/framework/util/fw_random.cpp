#include "framework/util/fw_random.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/global.h"

namespace tide {

FwRandomGenerator::FwRandomGenerator() : _source(Random::shared().next()) {}

int FwRandomGenerator::random(int max) {
    return _source.range(0, std::abs(max));
}

float FwRandomGenerator::random(float max) {
    return std::abs(max) * _source.value();
}

void FwRandom::randomBytes(std::span<uint8_t> bytes) {
    for (uint8_t& byte : bytes)
        byte = static_cast<uint8_t>(shared().randomBits());
}

FwRandomGenerator& FwRandom::shared() {
    return global<FwRandomGenerator>();
}

}  // namespace tide
