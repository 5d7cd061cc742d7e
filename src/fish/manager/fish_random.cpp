/*
 * Sends the draws of the fish code to one generator: the seeded one in global state while a seed
 * is set, else the framework's shared one. The helpers further down draw through
 * FishRandom::random, so they follow the same switch.
 */
#include "fish/manager/fish_random.h"

#include <cmath>
#include <optional>

#include "engine/core/global.h"
#include "framework/util/fw_random.h"

namespace tide {

namespace {

struct FishRandomState {
    std::optional<FwRandomGenerator> generator;
};

FwRandomGenerator& source() {
    auto& state = global<FishRandomState>();
    return state.generator ? *state.generator : FwRandom::shared();
}

}  // namespace

void FishRandom::setSeed(int32_t seed) {
    // Replaces a generator already there, so setting the same seed again restarts its sequence.
    global<FishRandomState>().generator.emplace(seed);
}
void FishRandom::unsetSeed() {
    global<FishRandomState>().generator.reset();
}
bool FishRandom::isSeeded() {
    return global<FishRandomState>().generator.has_value();
}

int32_t FishRandom::random(int32_t max) {
    return source().random(max);
}
float FishRandom::random(float max) {
    return source().random(max);
}

bool randomPercent(int32_t percent) {
    return FishRandom::random(100) < percent;
}

int32_t randomIndex(std::span<const int32_t> probabilities) {
    if (probabilities.empty())
        return -1;
    int64_t sum = 0;
    for (int32_t weight : probabilities)
        sum += weight;
    if (sum <= 0)
        return -1;
    // Summed in 64 bits and capped, since the draw takes an int32_t.
    int64_t r = FishRandom::random(static_cast<int32_t>(std::min<int64_t>(sum, INT32_MAX)));
    for (size_t j = 0; j < probabilities.size(); ++j) {
        // Weights 2, 0, 3 and a draw of 2: index 0 fails and leaves 0, index 1 fails because 0 < 0
        // is false, index 2 wins.
        if (r < probabilities[j])
            return static_cast<int32_t>(j);
        r -= probabilities[j];
    }
    return -1;
}

float randomAngleY() {
    return FishRandom::random(360.f);
}
float randomFishScoreRate() {
    return FishRandom::random(1.f);
}

int32_t calcFishScore(int32_t min, int32_t max, float rate) {
    // The + 1 gives max its own share: 10 .. 20 at rate 0.5 is 11 * 0.5 = 5.5, floored to 5, so
    // 15.
    const float span = static_cast<float>(max - min + 1) * rate;
    const int32_t score = min + static_cast<int32_t>(std::floor(span));
    // A rate of 1 would reach max + 1.
    return std::min(score, max);
}

}  // namespace tide
