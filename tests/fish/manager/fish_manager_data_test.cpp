/*
 * Checks the fish code's calculations and counters by direct calls, with no game booted and no
 * frames run. The area tests feed the result of calcFishAreas into calcLessonBattleArea, while the
 * counter tests depend on the order of their calls, since each call changes what the next one
 * returns. The shoal test draws from the shared FishRandom generator and seeds it first, so its
 * results repeat.
 */
#include <gtest/gtest.h>

#include "fish/manager/fish_lotteries.h"
#include "fish/manager/fish_manager_data.h"
#include "fish/manager/fish_random.h"

namespace tide {

using namespace FishManagerData;

TEST(FishManagerData, AreasFollowTheScreensShape) {
    // The aspect ratio is about 2.1667. At this shape the swim area is ten times that wide and the
    // battle area nine times, and the display area is 28 wider than the swim area. The swim area
    // is centred, so its left edge lies at minus half its width.
    const FishAreas areas = calcFishAreas(2340.f / 1080.f);
    EXPECT_NEAR(areas.swimAreaWidth, 21.667f, 1e-3f);
    EXPECT_NEAR(areas.battleAreaWidth, 19.5f, 1e-3f);
    EXPECT_NEAR(areas.dispAreaWidth, 49.667f, 1e-3f);
    EXPECT_NEAR(areas.swimArea.x, -10.833f, 1e-3f);
    EXPECT_EQ(areas.dispArea.y, -19);
    EXPECT_EQ(std::count_if(APPEAR_POINTS.begin(), APPEAR_POINTS.end(), [](auto& p) { return p.outOfScreen; }), 16);
}

// A lesson's hooked fish fights where all of it can be seen: its reach around its position stays on the screen, in the
// open water between the coral banks and below the medal counter, whatever the screen's shape, and it is landed at the
// usual place.
TEST(FishManagerData, ALessonsFishFightsWhollyInSight) {
    const struct {
        float aspectRatio, reach;
    } cases[] = {{4.f / 3.f, 1.6f}, {16.f / 9.f, 1.6f}, {21.f / 9.f, 1.6f}, {16.f / 9.f, 2.5f}, {16.f / 9.f, 0}};
    for (const auto& c : cases) {
        const FishAreas areas = calcFishAreas(c.aspectRatio);
        // The returned area bounds the fish's position, not its body, so the checks below add the
        // reach back on each side before comparing with the screen and the open water.
        const Rect area = calcLessonBattleArea(areas, c.reach);
        const Rect& screen = areas.swimArea;
        EXPECT_GE(area.x - c.reach, screen.x) << c.aspectRatio << " " << c.reach;
        EXPECT_LE(area.max().x + c.reach, screen.max().x) << c.aspectRatio << " " << c.reach;
        EXPECT_GE(area.x - c.reach, -LESSON_OPEN_WATER_HALF_WIDTH) << c.aspectRatio << " " << c.reach;
        EXPECT_LE(area.max().x + c.reach, LESSON_OPEN_WATER_HALF_WIDTH) << c.aspectRatio << " " << c.reach;
        EXPECT_LE(area.max().y + c.reach, screen.max().y - LESSON_TOP_COVERED_HEIGHT)
            << c.aspectRatio << " " << c.reach;
        EXPECT_EQ(area.y, areas.battleArea.y) << c.aspectRatio << " " << c.reach;
        EXPECT_GT(area.height, 4) << "room to fight in, " << c.aspectRatio << " " << c.reach;
    }
    // A fish larger than the water fights at its middle.
    const Rect huge = calcLessonBattleArea(calcFishAreas(16.f / 9.f), 20);
    // Taking a reach of 20 off both sides removes 40 from the width, far more than the screen has,
    // so the size must be kept from going negative and the area must still contain the origin.
    EXPECT_TRUE(huge.width >= 0 && huge.height >= 0);
    EXPECT_TRUE(huge.x <= 0 && huge.max().x >= 0 && huge.y <= 0 && huge.max().y >= 0);
}

TEST(FishManagerData, SuspendsSlowFramesButNeverForGood) {
    SuspendCounter counter;
    int suspended = 0;
    // A check returns true when the frame is to be suspended, so the sum counts suspensions in an
    // unbroken run of slow frames.
    for (int i = 0; i < SUSPEND_COUNT_MAX; ++i)
        suspended += counter.check(0.02f, 0.008f);
    EXPECT_EQ(suspended, SUSPEND_COUNT_MAX);
    // Once the run reaches its limit, one slow frame is let through. That frees a single
    // suspension, so slow frames then alternate between passing and being suspended.
    EXPECT_FALSE(counter.check(0.02f, 0.008f));
    EXPECT_TRUE(counter.check(0.02f, 0.008f));
    EXPECT_FALSE(counter.check(0.02f, 0.008f));
    for (int i = 0; i < 10; ++i)
        EXPECT_FALSE(counter.check(0.001f, 0.008f));
    EXPECT_TRUE(counter.check(0.02f, 0.008f)) << "a run of fast frames winds the counter down";
}

TEST(FishManagerData, MaxCounterKeepsItsPeak) {
    MaxCounter counter;
    for (int value : {3, 1, 2})
        counter.setCurrent(value);
    EXPECT_EQ(counter.getCurrent(), 2);
    EXPECT_EQ(counter.getMax(), 3);
}

TEST(FishManagerData, ItemFishBorrowTheirPlainFormsModels) {
    EXPECT_EQ(getFishModelId(FishId::kapa61), FishId::kapa51);
    EXPECT_EQ(getFishModelId(FishId::mamd61), FishId::mamd51);
    EXPECT_EQ(getFishModelId(FishId::kapa51), FishId::kapa51);
    EXPECT_TRUE(isItemDropFish(FishId::kapa61));
    EXPECT_FALSE(isItemDropFish(FishId::kapa51));
}

TEST(FishLotteries, ARunOfBitesFromOneKindIsBrokenUp) {
    ArcadePlayerInfo seat;
    // The limit is asked about before each bite is counted, so it sees 0, 1 and 2 earlier bites
    // and allows them; with three counted, the next is refused for this kind only.
    for (int bite = 0; bite < 3; ++bite) {
        EXPECT_FALSE(seat.isHitLimited(FishStageShadowId::NML, 3));
        seat.countHit(FishStageShadowId::NML, false);
    }
    EXPECT_TRUE(seat.isHitLimited(FishStageShadowId::NML, 3));
    EXPECT_FALSE(seat.isHitLimited(FishStageShadowId::SUPER, 3));
    seat.countHit(FishStageShadowId::NML, true);
    EXPECT_EQ(seat.fishStageShadowHitCount, 1) << "a forced bite starts a new run";
    // A bite of another kind also restarts the count at 1, even when it isn't forced.
    seat.countHit(FishStageShadowId::SHOAL, false);
    EXPECT_EQ(seat.fishStageShadowHitCount, 1);
}

TEST(FishLotteries, AShoalBiteHooksThreeToFiveWithAtMostTwoGold) {
    for (bool hasGold : {true, false}) {
        FishRandom::setSeed(hasGold ? 10 : 20);
        bool sawGold = false;
        for (int bite = 0; bite < 2000; ++bite) {
            const auto count = FishLotteries::calcShoalHitCount(hasGold);
            const int caught = count.normalCatchCount + count.goldCatchCount;
            const int hooked = count.normalHitCount + count.goldHitCount;
            ASSERT_GE(caught, 1);
            // Hooked fish include the caught ones, so the lower bound rises with the catch: one
            // caught allows 3 to 5 hooked, four caught allows 4 or 5.
            ASSERT_TRUE(hooked >= std::max(3, caught) && hooked <= 5) << hooked;
            ASSERT_LE(count.goldHitCount, 2);
            ASSERT_GE(count.goldHitCount, count.goldCatchCount);
            ASSERT_GE(count.normalHitCount, count.normalCatchCount);
            sawGold = sawGold || count.goldHitCount > 0;
        }
        // Gold must turn up at least once in the 2000 bites when the shoal has it, and not once
        // when it doesn't.
        EXPECT_EQ(sawGold, hasGold);
    }
}

}  // namespace tide
