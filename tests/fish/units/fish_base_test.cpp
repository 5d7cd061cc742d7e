/*
 * Exercises the base fish, from static helpers that need no fish (weighted draws, area checks,
 * class checks) to a fish with a model. The later tests use the fixture, whose clips last half a
 * second and whose lend gives the fish a model scaled to one unit. Heights and fades are read back
 * through the fish's position and its model's fade state, after updates with chosen time steps.
 */
#include <gtest/gtest.h>

#include "fish/units/fish_base.h"
#include "fish_units_fixture.h"
#include "support/near.h"

namespace tide {
namespace {

TEST(FishBaseDraws, WeightedDrawsSkipZeroWeightsAndFailWithoutWeight) {
    FishRandom::setSeed(3);
    // Where a single entry has weight, each of the twenty draws must give its index; with no
    // entries, or only zero weights, the answer is -1.
    const struct {
        std::vector<int32_t> weights;
        int always;
    } cases[] = {{{0, 0, 5}, 2}, {{}, -1}, {{0, 0}, -1}, {{7}, 0}};
    for (const auto& c : cases) {
        for (int i = 0; i < 20; ++i)
            EXPECT_EQ(FishBase::randomIndex(c.weights), c.always);
    }
    // Neither 1.5 nor 2.5 can be drawn, so the result is a plain 0 that is not in the list.
    const FishBase::LotteryList<float> empty{{1.5f, 0}, {2.5f, 0}};
    EXPECT_EQ(FishBase::randomValue(empty), 0);

    int firsts = 0;
    for (int i = 0; i < 1000; ++i)
        firsts += FishBase::randomIndex(std::vector<int32_t>{1, 3}) == 0;
    // A weight of 1 out of 4 gives 250 in 1000 on average; the margin of 50 is more than three
    // standard deviations.
    EXPECT_NEAR(firsts, 250, 50);
    FishRandom::unsetSeed();
}

TEST(FishBaseAreas, InsideCountsTheEdgesAndTheWayInPointsToTheNearestEdge) {
    const Rect area{-2, -1, 4, 2};  // x from -2 to 2, z from -1 to 1
    // Height plays no part, as the 5 in the first case shows. From (-3, -4) the way in is 1 along
    // x to reach -2 and 3 along z to reach -1; an axis already within its range adds 0.
    const struct {
        Vec3 position;
        bool inside;
        Vec3 wayIn;
    } cases[] = {{{0, 5, 0}, true, {0, 0, 0}},
                 {{2, 0, 1}, true, {0, 0, 0}},
                 {{-3, 0, -4}, false, {1, 0, 3}},
                 {{3, 0, 0.5f}, false, {-1, 0, 0}}};
    for (const auto& c : cases) {
        EXPECT_EQ(FishBase::calcInside(area, c.position), c.inside) << c.position.x << ", " << c.position.z;
        EXPECT_TRUE(isNear(FishBase::calcInsideVector(area, c.position), c.wayIn));
    }
    EXPECT_TRUE(isNear(FishBase::calcCenterPosition(area), Vec3(0)));
}

TEST(FishBaseClasses, BossesAreTheGreatAndTheMonsters) {
    using enum FishClassId;
    for (FishClassId boss : {GREAT, MONSTER, GOLD_MONSTER, LEGEND, GOLD_MABOROSI, GOLD_BERILLO})
        EXPECT_TRUE(FishBase::isBossClass(boss)) << enumName(boss);
    for (FishClassId other : {SMALL, NORMAL, SUPER, GOLD, KAPPA_ITEM, KEY, TONKACHI, Invalid})
        EXPECT_FALSE(FishBase::isBossClass(other)) << enumName(other);
    // GREAT is a boss without being a monster, so the two checks are not interchangeable.
    EXPECT_FALSE(FishBase::isMonsterClass(GREAT));
    EXPECT_TRUE(FishBase::isMonsterClass(GOLD_MONSTER));
}

class FishBaseTest : public FishUnitsTest {};

TEST_F(FishBaseTest, ScalesItsModelAndKeepsItsEffectsAtTheSizeOfAPlainFish) {
    FishBase fish;
    EXPECT_EQ(fish.calcParticleScale(), 1);
    fish.setFishModel(spawnModel());
    fish.setFishClassScale(2);
    fish.setFishScale(1.5f);
    // 48 is the class scale 2 times the fish scale 1.5 times a model base of 16. Particles get the
    // inverse of the first two only, 1 / 3, which cancels the fish's extra size.
    EXPECT_FLOAT_EQ(fish.getFishModelScale(), 48);
    EXPECT_FLOAT_EQ(fish.getTransform()->getLocalScale().x, 48);
    EXPECT_FLOAT_EQ(fish.calcParticleScale(), 1.f / 3);
}

TEST_F(FishBaseTest, WithoutAModelEveryCallIsHarmless) {
    FishBase fish;
    fish.playAnimation(FishAnimationType::SwimA, FishBase::RootMotionType::Normal);
    fish.startMaskOut(1, 0);
    fish.setSwimHeight(-130);
    fish.setPosition({1, 2, 3});
    fish.update(Frame);
    EXPECT_FALSE(fish.isOneLoopAnimationEnd());
    // The position set above is not remembered without a model: it reads back as zero.
    EXPECT_EQ(fish.getPosition(), Vec3(0));
    EXPECT_EQ(fish.getTransform(), nullptr);
    EXPECT_EQ(
        fish.playAttachParticle(ParticleId::Faint, "", 0, FishBase::AdjustType::Parent, FishBase::AdjustType::Parent),
        FishBase::InvalidHandle);
}

TEST_F(FishBaseTest, TheHighestSwimHeightInForceHoldsAndResetReturnsToTheBase) {
    FishBase fish;
    lend(fish);
    const auto height = [&] { return fish.getPosition().y; };
    fish.setSwimHeight(2);
    fish.setOverrideSwimHeight(5);
    EXPECT_EQ(height(), 5);
    fish.setOverrideOverrideSwimHeight(9);
    // Lower levels still take new values while a higher one covers them: the 6 shows once the 9 is
    // cleared, and the 3 once reset clears the 6.
    fish.setSwimHeight(3);
    fish.setOverrideSwimHeight(6);
    EXPECT_EQ(height(), 9) << "the top override stands above the rest";
    fish.resetOverrideOverrideSwimHeight();
    EXPECT_EQ(height(), 6);
    fish.reset();
    EXPECT_EQ(height(), 3);
}

TEST_F(FishBaseTest, AFadeOutCanWaitAndCanBeMadeToEndWithTheClip) {
    FishBase fish;
    lend(fish);
    const auto fade = [&] { return fish.getFishModel()->getFadeStateType(); };
    fish.startMaskOut(1, 0.3f);
    // Seventeen frames make about 0.283, short of the 0.3 delay; the double step then reaches
    // about 0.317. This steps over 18 frames, exactly 0.3, where rounding would decide.
    for (int frame = 0; frame < 17; ++frame)
        fish.update(Frame);
    EXPECT_EQ(fade(), FishModel::FadeStateType::None) << "still waiting";
    fish.update(Frame * 2);
    EXPECT_EQ(fade(), FishModel::FadeStateType::Out);

    // With the whole clip left, the fade starts when one second of it remains; with less, at once.
    fish.resetFade();
    fish.playAnimation(FishAnimationType::Catch, FishBase::RootMotionType::Normal, 0.1f);
    fish.reserveFadeOutAdjustPlayingAnimationEnd(0.3f);
    fish.update(0.05f);
    EXPECT_EQ(fade(), FishModel::FadeStateType::None);
    fish.update(0.06f);
    EXPECT_EQ(fade(), FishModel::FadeStateType::Out);
    fish.resetFade();
    // A lead of 1 is longer than the half-second clip, so the fade must begin inside this call,
    // without an update.
    fish.reserveFadeOutAdjustPlayingAnimationEnd(1);
    EXPECT_EQ(fade(), FishModel::FadeStateType::Out);
}

}  // namespace
}  // namespace tide
