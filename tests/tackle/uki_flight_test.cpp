#include <gtest/gtest.h>

#include "support/near.h"
#include "tackle/uki_flight.h"

namespace tide {
namespace {

constexpr Vec3 Seat{0, 0, -5};

/// Flies a float frame by frame until it lands, and answers where, and after how many frames.
std::pair<Vec3, int> fly(UkiFlight& flight, Vec3 from) {
    Vec3 at = from;
    int frames = 0;
    while (!flight.IsOverFlyTime() && frames < 1000) {
        at = flight.advance(at, 1.f / 60);
        ++frames;
    }
    return {at, frames};
}

TEST(UkiFlight, ACastThatMeetsNoWallLandsAtItsLengthInItsTime) {
    UkiFlight flight({8, 5}, Seat, 0, 4);
    const auto [landed, frames] = fly(flight, Seat);
    EXPECT_TRUE(isNear(landed, {0, 0, -1}));
    EXPECT_NEAR(frames, 48, 1) << "four fifths of a second at 60 frames";
    EXPECT_TRUE(flight.getBounces().empty());
    EXPECT_TRUE(isNear(flight.getHeading(), {0, 0, 1}));

    // A seat in the middle of the water has no far edge to bounce off.
    UkiFlight middle({8, 5}, Vec3(0), 0, 8);
    EXPECT_TRUE(isNear(fly(middle, Vec3(0)).first, {0, 0, 8}));
    EXPECT_TRUE(middle.getBounces().empty());
}

TEST(UkiFlight, ASideWallMirrorsTheCastWhereItIsCrossed) {
    // Thirty degrees to the right, at a wall two units out: crossed after four units of the eight.
    UkiFlight flight({2, 5}, Seat, glm::radians(30.f), 8);
    const Vec3 landed = fly(flight, Seat).first;
    ASSERT_EQ(flight.getBounces().size(), 1u);
    EXPECT_TRUE(isNear(flight.getBounces()[0], {2, 0, -5 + 4 * std::sqrt(3.f) / 2}, 1e-3f));
    EXPECT_TRUE(isNear(landed, {0, 0, -5 + 8 * std::sqrt(3.f) / 2}, 1e-3f)) << "the whole length is flown";
    EXPECT_TRUE(isNear(flight.getHeading(), {-0.5f, 0, std::sqrt(3.f) / 2}, 1e-4f));
}

TEST(UkiFlight, ACastThatWouldComeBackAtTheSeatIsTurnedAside) {
    // Sixty degrees to the right: mirrored, it would point back towards the seat, so it turns fifteen degrees on.
    UkiFlight flight({8, 5}, Seat, glm::radians(60.f), 12);
    fly(flight, Seat);
    ASSERT_EQ(flight.getBounces().size(), 1u);
    EXPECT_NEAR(flight.getBounces()[0].x, 8, 1e-3f);
    EXPECT_TRUE(isNear(flight.getHeading(), {-std::sqrt(0.5f), 0, std::sqrt(0.5f)}, 1e-4f));

    // The same to the left turns the other way.
    UkiFlight mirrored({8, 5}, Seat, glm::radians(-60.f), 12);
    fly(mirrored, Seat);
    EXPECT_TRUE(isNear(mirrored.getHeading(), {std::sqrt(0.5f), 0, std::sqrt(0.5f)}, 1e-4f));
}

TEST(UkiFlight, TheFarEdgeSendsAStraightCastBackTurnedAside) {
    UkiFlight flight({8, 5}, Seat, 0, 14);
    const Vec3 landed = fly(flight, Seat).first;
    ASSERT_EQ(flight.getBounces().size(), 1u);
    EXPECT_TRUE(isNear(flight.getBounces()[0], {0, 0, 5}, 1e-3f));
    const float turn = glm::radians(15.f);
    EXPECT_TRUE(isNear(flight.getHeading(), {-std::sin(turn), 0, -std::cos(turn)}, 1e-4f));
    EXPECT_NEAR(glm::distance(landed, flight.getBounces()[0]), 4, 0.05f) << "the rest of the length, flown back";
}

}  // namespace
}  // namespace tide
