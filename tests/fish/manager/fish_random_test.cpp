/*
 * Checks the seeded random stream and the helpers that draw from it. Reseeding returns the stream
 * to a known place, and the tests use this to see not just a helper's result but also whether it
 * took a draw.
 */
#include <gtest/gtest.h>

#include <vector>

#include "fish/manager/fish_random.h"

namespace tide {

TEST(FishRandom, ReplaysFromItsSeedAndTakesAbsoluteBounds) {
    const auto draws = [] {
        FishRandom::setSeed(1234);
        std::vector<float> drawn;
        for (int i = 0; i < 20; ++i)
            drawn.push_back(static_cast<float>(FishRandom::random(-10)) + randomAngleY());
        return drawn;
    };
    EXPECT_EQ(draws(), draws());
    FishRandom::setSeed(7);
    for (int i = 0; i < 200; ++i) {
        const int value = FishRandom::random(-10);
        ASSERT_TRUE(value >= 0 && value < 10) << value;
    }
}

TEST(FishRandom, PercentAlwaysDrawsEvenWhenItCannotLose) {
    FishRandom::setSeed(99);
    // The comma operator runs the calls from left to right and keeps the second draw, which is
    // what must come next once randomPercent() has taken one.
    const int32_t afterOne = (FishRandom::random(1000), FishRandom::random(1000));
    FishRandom::setSeed(99);
    EXPECT_TRUE(randomPercent(100));
    EXPECT_FALSE(randomPercent(0));
    FishRandom::setSeed(99);
    randomPercent(100);
    EXPECT_EQ(FishRandom::random(1000), afterOne);
}

TEST(FishRandom, WeightedIndexSkipsZeroWeightsAndDrawsNothingForNone) {
    FishRandom::setSeed(5);
    const int32_t next = FishRandom::random(1000);
    const struct {
        std::vector<int32_t> weights;
        int32_t expected;
    } cases[] = {{{}, -1}, {{0, 0}, -1}, {{0, 5}, 1}};
    for (const auto& c : cases) {
        FishRandom::setSeed(5);
        EXPECT_EQ(randomIndex(c.weights), c.expected);
        // When no weight can be picked, the stream must still stand at the first draw of seed 5.
        if (c.expected < 0)
            EXPECT_EQ(FishRandom::random(1000), next) << "a draw was taken";
    }
    // Weights 0, 3, 7: the first is never drawn and the others in proportion.
    FishRandom::setSeed(11);
    std::vector<int32_t> counts(3);
    for (int i = 0; i < 10000; ++i)
        ++counts[randomIndex(std::vector<int32_t>{0, 3, 7})];
    EXPECT_EQ(counts[0], 0);
    // 3 of 10 parts is 0.3; the margin is over four standard deviations for 10000 draws.
    EXPECT_NEAR(counts[1] / 10000.0, 0.3, 0.02);
}

TEST(FishRandom, ScoreIsUniformOverTheWholeRange) {
    // 10 to 19 holds ten scores, so a rate of 0.999 reaches 19. A rate of 1 must stay at 3, where
    // 1 + 1 x 3 would give 4.
    const struct {
        int32_t min, max;
        float rate;
        int32_t expected;
    } cases[] = {{5, 5, 0.f, 5},    {5, 5, 0.999f, 5},    {1, 3, 0.999f, 3},
                 {10, 19, 0.f, 10}, {10, 19, 0.999f, 19}, {1, 3, 1.f, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(calcFishScore(c.min, c.max, c.rate), c.expected) << c.min << ".." << c.max << " at " << c.rate;
}

}  // namespace tide
