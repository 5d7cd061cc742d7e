/*
 * Checks how the roulette wheel turns, brakes and comes to rest, and how an angle or a rank leads
 * to a sector. The tests drive a spin by hand: startSpin sets it turning, update moves it one
 * step, and startSpinDecelerating names the rank to stop on. The wheel then runs on at full speed
 * until the fixed braking distance will end at the wanted angle, and only after that slows down.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "arcade/extras/roulette/roulette_area.h"
#include "arcade/extras/roulette/roulette_spin.h"
#include "engine/core/time.h"
#include "support/engine_test.h"

namespace tide {
namespace {

class RouletteSpinTest : public EngineTest {
protected:
    // The time scale is global, so a test that left it at 0 or 2 would change the step counts of
    // the tests after it.
    ~RouletteSpinTest() override { Time::setTimeScale(1); }

    /// Steps until the wheel rests; the number of steps it took.
    static int runUntilStopped(RouletteSpin& spin) {
        int steps = 0;
        // The cap of 1000 ends the loop for a wheel that never rests; the caller's check of the
        // angle or the step count then fails.
        while (!spin.isStopped() && steps < 1000) {
            spin.update();
            ++steps;
        }
        return steps;
    }
};

TEST_F(RouletteSpinTest, TheBrakingPlanCoversItsSeventySixSteps) {
    int count = 0;
    // Braking covers one full round and 195.0005 degrees more, so a brake begun at 0 ends at
    // 195.0005.
    EXPECT_NEAR(RouletteSpin::calcStoppingTotalDegree(count), 555.0005f, 0.01f);
    EXPECT_EQ(count, 76);
    EXPECT_FLOAT_EQ(RouletteSpin::adjustDegree360(725), 5);
    // A small negative angle is not wrapped to 359.8, which is why the Jackpot's rest reads as
    // -0.2.
    EXPECT_FLOAT_EQ(RouletteSpin::adjustDegree360(-0.2f), -0.2f);
}

TEST_F(RouletteSpinTest, EveryRankComesToRestJustShortOfOneOfItsSectors) {
    struct Case {
        RouletteAreaRank rank;
        std::vector<float> restAngles;
    };
    const Case cases[] = {
        {RouletteAreaRank::Jackpot, {-0.2f}},
        {RouletteAreaRank::Large, {179.8f}},
        {RouletteAreaRank::Medium, {89.8f, 269.8f}},
        {RouletteAreaRank::Small, {44.8f, 134.8f, 224.8f, 314.8f}},
    };
    for (const auto& c : cases) {
        for (int round = 0; round < 6; ++round) {
            RouletteSpin spin;
            spin.startSpin(c.rank);
            // Seven steps of 15 add 105 degrees a round, so braking is asked for at 0, 105, 210,
            // 315, 60 and 165.
            for (int i = 0; i < round * 7; ++i)
                spin.update();
            spin.startSpinDecelerating(c.rank);
            runUntilStopped(spin);
            const float rest = spin.getCurrentDegree();
            const bool onPlan = std::ranges::any_of(c.restAngles, [&](float a) { return std::abs(rest - a) < 0.05f; });
            EXPECT_TRUE(onPlan) << "rank " << static_cast<int>(c.rank) << " rested at " << rest;
            EXPECT_EQ(spin.getSpinSpeed(), 0);
        }
    }
}

TEST_F(RouletteSpinTest, AFullSpeedStepAcrossZeroWrapsAndReportsTheSliceOnce) {
    RouletteSpin spin;
    int changes = 0;
    spin.initScript([&] { ++changes; });
    spin.startSpin(RouletteAreaRank::Small);
    // From 0, 23 steps of 15 reach 345; one more is 360, which wraps to 0.
    for (int i = 0; i < 23; ++i)
        spin.update();
    EXPECT_FLOAT_EQ(spin.getCurrentDegree(), 345);
    const int before = changes;
    spin.update();
    EXPECT_FLOAT_EQ(spin.getCurrentDegree(), 0);
    EXPECT_EQ(changes, before + 1);
    EXPECT_EQ(changes, 8);  // 45, 90, ... 315 and back to 0.
}

TEST_F(RouletteSpinTest, BrakingFollowsTheTimeScaleInWholeSteps) {
    struct Case {
        float timeScale;
        int brakingFrames;
    };
    for (const auto [timeScale, brakingFrames] : {Case{1, 76}, Case{2, 38}}) {
        Time::setTimeScale(timeScale);
        RouletteSpin spin;
        spin.startSpin(RouletteAreaRank::Jackpot);
        // At rest on 0 with the plan's brake ending at 195, the run at full speed is 165 degrees: 11 steps.
        spin.startSpinDecelerating(RouletteAreaRank::Jackpot);
        EXPECT_NEAR(spin.getAdjustDegree(), 360 - 195.0005f, 0.01f);
        // Doubling the scale halves the braking but not the run before it: 11 + 76 = 87 steps
        // against 11 + 38 = 49.
        EXPECT_EQ(runUntilStopped(spin), 11 + brakingFrames) << timeScale;
    }
    Time::setTimeScale(0);
    RouletteSpin spin;
    spin.startSpin(RouletteAreaRank::Jackpot);
    spin.startSpinDecelerating(RouletteAreaRank::Jackpot);
    // With time standing still the braking makes no progress, so even 300 updates, against the
    // usual 87, do not end the spin.
    for (int i = 0; i < 300; ++i)
        spin.update();
    EXPECT_FALSE(spin.isStopped());
}

TEST(RouletteArea, SectorsAreFoundByAngleAndRank) {
    EXPECT_EQ(RouletteArea::getRouletteAreaByDegree(0)->getAreaRank(), RouletteAreaRank::Jackpot);
    EXPECT_EQ(RouletteArea::getRouletteAreaByDegree(200)->getAreaRank(), RouletteAreaRank::Large);
    EXPECT_EQ(RouletteAreaBonus::getRouletteAreaByDegree(359.9f)->getAreaRank(), RouletteAreaRankBonus::Small);
    // Sectors cover 0 up to but not including 360, and an angle outside that range finds none, not
    // even the Jackpot's rest angle of -0.2.
    EXPECT_EQ(RouletteArea::getRouletteAreaByDegree(360), nullptr);
    EXPECT_EQ(RouletteArea::getRouletteAreaByDegree(-0.2f), nullptr);
    EXPECT_EQ(RouletteArea::getRouletteAreaByRank(RouletteAreaRank::Count), nullptr);
    EXPECT_FLOAT_EQ(RouletteAreaBonus::calcStoppingDegree(RouletteAreaRankBonus::Large), 180);
}

}  // namespace
}  // namespace tide
