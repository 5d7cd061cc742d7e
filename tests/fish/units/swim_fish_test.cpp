/*
 * Steps a SwimFish frame by frame and checks its state once it is aimed at a float, loses one,
 * leaves its area, is told to go or has no model. Two rules are called directly with plain
 * numbers; the other tests share a fixture that gives the fish its rows and areas, resets it, lets
 * it appear and then places it. An aim, a lost float and the edge of the area are read after a
 * step, while leaving from a swim and the gold float change the state within the call.
 */
#include <gtest/gtest.h>

#include "engine/core/problems.h"
#include "fish/model/fish_math.h"
#include "fish/units/swim_fish.h"
#include "fish_units_fixture.h"
#include "support/near.h"

namespace tide {
namespace {

using State = SwimFishBase::StateType;

TEST(SwimFishRules, ASpeedChangeReachesItsTargetWithinTheFrame) {
    // From rest toward 2 at 4 a second squared: the target is reached after half a second.
    const struct {
        float deltaTime, distance, velocity;
    } cases[] = {{0.25f, 0.125f, 1}, {1, 2 * (1 - 0.5f) + 4.f / 2 * 0.5f * 0.5f, 2}};
    // At 0.25 s the speed is 4 * 0.25 = 1 and the distance 4 / 2 * 0.0625 = 0.125. At 1 s the
    // first half covers 0.5 and the second, held at 2, covers 1: 1.5 in all.
    for (const auto& c : cases) {
        const auto step = SwimFishBase::calcMoveStep(0, 2, 4, 4, c.deltaTime);
        EXPECT_FLOAT_EQ(step.velocity, c.velocity);
        EXPECT_FLOAT_EQ(step.distance, c.distance) << c.deltaTime;
    }
    // The two rates differ so that a mix-up shows: at 1 the speed falls from 2 to 1 over a mean of
    // 1.5, while at 4 the fish would stop after 0.5.
    const auto braking = SwimFishBase::calcMoveStep(2, 0, 4, 1, 1);
    EXPECT_FLOAT_EQ(braking.velocity, 1) << "slowing down uses the deceleration";
    EXPECT_FLOAT_EQ(braking.distance, 1.5f);
}

TEST(SwimFishRules, AFishSlowsAsItsMouthNearsTheFloatAndStopsOnIt) {
    // 0.775 lies midway between 0.05 and 1.5, yet its rate is 0.55: that fits a ramp from 0.1 to 1
    // which drops to 0 at the near end.
    const struct { float distance, rate; } cases[] = {{2, 1}, {1.5f, 1}, {0.775f, 0.55f}, {0.05f, 0}, {0.01f, 0}};
    for (const auto& c : cases)
        EXPECT_NEAR(SwimFishBase::calcUkiApproachRate(c.distance), c.rate, 1e-6f) << c.distance;
}

class SwimFishTest : public FishUnitsTest {
protected:
    /// A fish swimming at the origin, facing +z, in a wide area.
    void start(SwimFish& fish, FishClassId classId = FishClassId::NORMAL) {
        fish.setParameter(keep<FishParameter>(fishRow(classId)), keep<FishShadowParameter>(shadowRow()));
        lend(fish);
        // An area is a corner and a size, so this one runs from -20 to 20 on both axes.
        fish.setSwimArea({-20, -20, 40, 40});
        fish.setDispArea({-30, -30, 60, 60});
        fish.reset();
        // With false there is no rise and the fish is in Swim without a step; a test that needs
        // the rise passes true and does its own set-up.
        fish.setAppear(0, 0, false, SwimFishBase::AppearAnimationType::UpFromCurrentPosition);
        fish.setPosition({0, 0, 0});
        fish.setRotation(NoRotation);
    }

    // The angle is in degrees from straight ahead, positive to the fish's right.
    static Vec3 floatAt(float angle, float distance = 10) {
        return FishMath::yawRotation(angle) * Vec3(0, 0, distance);
    }
};

TEST_F(SwimFishTest, AFloatToOneSideIsMetWithATurnOfTheRightSize) {
    using Aim = SwimFishBase::AimTurnType;
    // Between 60 and 80 degrees the small turn gives way to the half turn. At 30 the fish swims
    // without turning, so the turn in that row is not compared.
    const struct {
        float angle;
        State state;
        Aim turn;
    } cases[] = {{60, State::AimTurn, Aim::Right45},
                 {80, State::AimTurn, Aim::Right180},
                 {-60, State::AimTurn, Aim::Left45},
                 {-100, State::AimTurn, Aim::Left180},
                 {30, State::AimSwim, Aim::Left45}};
    for (const auto& c : cases) {
        SwimFish fish;
        start(fish);
        ASSERT_EQ(fish.getCurrentState(), State::Swim);
        ASSERT_TRUE(fish.isUkiAimEnabled());
        fish.setUkiAim(floatAt(c.angle));
        step(fish);
        EXPECT_EQ(fish.getCurrentState(), c.state) << c.angle;
        if (c.state == State::AimTurn)
            EXPECT_EQ(fish.getAimTurnType(), c.turn) << c.angle;
    }
}

TEST_F(SwimFishTest, AFloatThatSlipsAsideIsGivenUpForAMoment) {
    SwimFish fish;
    start(fish);
    fish.setUkiAim(floatAt(10));
    step(fish);
    ASSERT_EQ(fish.getCurrentState(), State::AimSwim);
    // A fish in Swim would turn toward a float this far aside; one already in AimSwim drops it
    // instead.
    fish.setUkiAim(floatAt(70));
    step(fish);
    EXPECT_FALSE(fish.isUkiAiming());
    EXPECT_EQ(fish.getCurrentState(), State::Swim);
    EXPECT_FALSE(fish.isUkiAimEnabled());
    fish.setUkiAim(floatAt(0));
    EXPECT_FALSE(fish.isUkiAiming()) << "a float is not taken again at once";
    step(fish, 95);
    EXPECT_TRUE(fish.isUkiAimEnabled());
}

TEST_F(SwimFishTest, AFishSwimsToTheFloatNibblesAndMayThenBite) {
    SwimFish fish;
    start(fish);
    const Vec3 uki = floatAt(0, 3);
    EXPECT_FALSE(fish.isUkiHitEnabled());
    // The limit turns a fish that never arrives into a failure with its frame count, not an
    // endless loop.
    int frames = 0;
    for (; frames < 600 && fish.getCurrentState() != State::Pick; ++frames) {
        fish.setUkiAim(uki);
        EXPECT_FALSE(fish.isUkiHitEnabled()) << "not before its mouth reaches the float";
        step(fish);
    }
    ASSERT_EQ(fish.getCurrentState(), State::Pick) << "after " << frames << " frames";
    EXPECT_TRUE(fish.isUkiHitEnabled());
    EXPECT_LE(FishMath::distanceXZ(fish.getUkiPosition(), uki), 0.35f);
}

TEST_F(SwimFishTest, AtTheEdgeOfItsAreaAFishTurnsBackAndABossLeaves) {
    for (const FishClassId classId : {FishClassId::NORMAL, FishClassId::MONSTER}) {
        SwimFish fish;
        start(fish, classId);
        fish.setSwimArea({-2, -2, 4, 4});
        fish.setPosition({0, 0, 3});  // beyond the far edge, heading on out
        step(fish);
        if (classId == FishClassId::NORMAL) {
            EXPECT_EQ(fish.getCurrentState(), State::Turn);
            // The fish faces straight out, so neither way round is shorter and both half turns
            // pass.
            EXPECT_TRUE(fish.getTurnType() == SwimFishBase::TurnType::Left180 ||
                        fish.getTurnType() == SwimFishBase::TurnType::Right180);
            EXPECT_EQ(fish.getCurrentVelocity(), 0);
        } else {
            EXPECT_EQ(fish.getCurrentState(), State::Disappear);
        }
    }
    SwimFish returning;
    start(returning);
    returning.setSwimArea({-2, -2, 4, 4});
    returning.setPosition({0, 0, 3});
    returning.setRotation(FishMath::yawRotation(180));
    step(returning, 10);
    EXPECT_EQ(returning.getCurrentState(), State::Swim) << "outside, but heading back in, it is let be";
}

TEST_F(SwimFishTest, LeavingWaitsForTheRiseAndEndsTheFish) {
    SwimFish fish;
    fish.setParameter(keep<FishParameter>(fishRow(FishClassId::NORMAL)), keep<FishShadowParameter>(shadowRow()));
    lend(fish);
    fish.setSwimArea({-20, -20, 40, 40});
    fish.setDispArea({-30, -30, 60, 60});
    fish.reset();
    fish.setAppear(0, 0, true, SwimFishBase::AppearAnimationType::UpFromCurrentPosition);
    ASSERT_EQ(fish.getCurrentState(), State::Appear);
    // The order is given once, during the rise, and is kept: the fish acts on it when the rise is
    // over.
    fish.setGoAway();
    step(fish);
    EXPECT_EQ(fish.getCurrentState(), State::Appear) << "the rise is not cut short";
    step(fish, 40);
    EXPECT_EQ(fish.getCurrentState(), State::Disappear);
    step(fish, 60);
    EXPECT_TRUE(fish.isEnd()) << "it sank out of sight";

    SwimFish flees;
    start(flees);
    flees.setGoAway();
    EXPECT_EQ(flees.getCurrentState(), State::GoAway);
    EXPECT_FALSE(flees.isUkiAimEnabled());
}

TEST_F(SwimFishTest, AGoldFloatIsChasedOnceAndHeldUntilTheBite) {
    SwimFish fish;
    fish.setParameter(keep<FishParameter>(fishRow(FishClassId::NORMAL)), keep<FishShadowParameter>(shadowRow()));
    lend(fish);
    fish.setSwimArea({-20, -20, 40, 40});
    fish.setDispArea({-30, -30, 60, 60});
    fish.reset();
    const Vec3 uki{4, 0, 4};
    fish.setGoldenUkiAim(uki);
    ASSERT_EQ(fish.getCurrentState(), SwimFish::GoldenUkiAim);
    EXPECT_FALSE(fish.isUkiHitEnabled());
    step(fish, 30);
    // This float lies in the opposite corner, so the distance checked below also proves that the
    // first target was kept.
    fish.setGoldenUkiAim({-4, 0, -4});
    EXPECT_EQ(fish.getCurrentState(), SwimFish::GoldenUkiAim) << "a second call changes nothing";
    step(fish, 31);
    EXPECT_EQ(fish.getCurrentState(), SwimFish::GoldenUkiPick);
    EXPECT_TRUE(fish.isUkiHitEnabled());
    EXPECT_LE(FishMath::distanceXZ(fish.getUkiPosition(), uki), 0.05f);
    fish.setUkiLost();
    step(fish);
    EXPECT_EQ(fish.getCurrentState(), State::Disappear) << "a fish brought by the gold float leaves after it";
}

TEST_F(SwimFishTest, AFishWithoutAModelIsReportedAndLeavesAtOnce) {
    Problems::setEcho(false);
    SwimFish fish;
    fish.setParameter(keep<FishParameter>(fishRow(FishClassId::NORMAL)), nullptr);
    fish.reset();
    fish.setAppear(0, 0, true, SwimFishBase::AppearAnimationType::UpFromCurrentPosition);
    step(fish);
    EXPECT_TRUE(fish.isEnd()) << "it would have waited for ever for a rise that cannot play";
    const auto problems = Problems::take();
    EXPECT_EQ(problems.size(), 2u) << "no shadow row, and no model";
}

}  // namespace
}  // namespace tide
