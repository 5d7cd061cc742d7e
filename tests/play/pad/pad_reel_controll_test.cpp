#include <gtest/gtest.h>

#include "play/pad/pad_reel_controll.h"

namespace tide {
namespace {

constexpr float Frame = 1.f / 60;

/// A reel on a pad that nobody has plugged in: only what it is fed moves it.
class PadReelControllTest : public testing::Test {
protected:
    float feed(Vec2 stick, bool isButtonHeld, int frames = 1) {
        for (int frame = 0; frame < frames; ++frame)
            reel.feed(stick, isButtonHeld, Frame);
        return reel.getReelPower();
    }

    PadReelControll reel{FwInputDef::PadId::Invalid};
};

TEST_F(PadReelControllTest, AHeldButtonWindsUpToTheCapAndDiesAwayAfterAPause) {
    EXPECT_NEAR(feed({0, 0}, true), 1.f / 15, 1e-6f);
    EXPECT_NEAR(feed({0, 0}, true, 28), 29.f / 15, 1e-5f);
    EXPECT_FLOAT_EQ(feed({0, 0}, true), 2) << "thirty held updates reach the cap";
    EXPECT_FLOAT_EQ(feed({0, 0}, true, 10), 2);

    // Released: the power holds for a twelfth of a second, then falls by a tenth each update.
    EXPECT_FLOAT_EQ(feed({0, 0}, false, 5), 2);
    EXPECT_FLOAT_EQ(feed({0, 0}, false), 2) << "the pause is not over before its last frame";
    EXPECT_FLOAT_EQ(feed({0, 0}, false), 1.8f);
    EXPECT_FLOAT_EQ(feed({0, 0}, false), 1.62f);
    // 2 x 0.9^n first drops to 0.15 or below at n = 25, and is then nothing.
    EXPECT_GT(feed({0, 0}, false, 22), 0.15f);
    EXPECT_EQ(feed({0, 0}, false), 0);
}

TEST_F(PadReelControllTest, CirclingTheStickGivesFourTimesItsStepAndAStillStickNothing) {
    struct Case {
        const char* what;
        std::vector<Vec2> sticks;
        float power;
    };
    const Case cases[]{
        {"the first push only sets where the stick is", {{0.8f, 0}}, 0},
        {"a stick held still beyond the dead zone", {{0.8f, 0}, {0.8f, 0}, {0.8f, 0}}, 0},
        {"a quarter turn", {{0.8f, 0}, {0, 0.8f}}, std::min(4 * 0.8f * std::sqrt(2.f), 2.f)},
        {"a small step", {{0.8f, 0}, {0.8f, 0.1f}}, 0.4f},
        {"a step of no more than 0.02 is stillness", {{0.8f, 0}, {0.8f, 0.015f}}, 0},
        {"a stick inside the dead zone", {{0.3f, 0}, {0, 0.3f}}, 0},
    };
    for (const Case& test : cases) {
        reel.resetReel();
        for (const Vec2 stick : test.sticks)
            feed(stick, false);
        EXPECT_NEAR(reel.getReelPower(), test.power, 1e-5f) << test.what;
    }

    // Stopping the stick lets the power die away at once, without the button's pause.
    reel.resetReel();
    feed({0.8f, 0}, false);
    feed({0.8f, 0.1f}, false);
    EXPECT_NEAR(feed({0.8f, 0.1f}, false), 0.36f, 1e-5f);
    EXPECT_GT(feed({0, 0}, false, 8), 0.15f);
    EXPECT_EQ(feed({0, 0}, false), 0) << "0.36 x 0.9^9 is below 0.15";
}

}  // namespace
}  // namespace tide
