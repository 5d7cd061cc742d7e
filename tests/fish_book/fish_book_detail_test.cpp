#include <gtest/gtest.h>

#include "fish_book/detail/fish_book_detail_info_ui.h"
#include "fish_book/model/view_box_model_controller.h"

namespace tide {
namespace {

TEST(CrownGauge, RisesFromBronzeThroughSilverToGoldAndRunsNegativeBelowBronze) {
    const struct {
        int32_t count, bronze, silver, gold;
        float expected;
    } cases[] = {
        {0, 1, 10, 30, -1.0f / 18},  // the subtraction is signed
        {1, 1, 10, 30, 0},
        {10, 1, 10, 30, 0.5f},  // at silver the second half has not begun
        {20, 1, 10, 30, 0.75f},
        {30, 1, 10, 30, 1},
        {50, 1, 10, 30, 1},
        {0, 0, 3, 5, 0},      // no catch is needed for bronze
        {4, 3, 3, 5, 0.75f},  // thresholds that do not rise divide by nothing
        {2, 3, 3, 5, 0},
        {7, 1, 5, 5, 1},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(crownGaugeValue(c.count, c.bronze, c.silver, c.gold), c.expected, 1e-6f)
            << c.count << " against " << c.bronze << " " << c.silver << " " << c.gold;
}

TEST(FishViewZoom, ThePadStepsByFramesAndLandsOnItsLimitsOneFrameLate) {
    const struct {
        float scale;
        bool in, out;
        float expected;
    } cases[] = {
        {1.995f, true, false, 2.005f},  // a step may pass the limit for one frame
        {2.005f, true, false, 2},      {0.505f, false, true, 0.495f},
        {0.495f, false, true, 0.5f},   {1, true, true, 1},  // both buttons: up, then down again
        {1, false, false, 1},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(padZoomStep(c.scale, c.in, c.out, 2, 0.5f), c.expected, 1e-5f) << c.scale;
}

TEST(FishViewZoom, ASetScaleIsClampedToTheFishsLimitsAndAResetStartsAgainFromOne) {
    ViewBoxModelController controller;
    controller.setScale(3);
    EXPECT_EQ(controller.getCurrentScale(), 2);
    controller.setScale(0.1f);
    EXPECT_EQ(controller.getCurrentScale(), 0.5f);

    controller.setModelScaleNum(4, 1.5f);
    controller.setScale(3);
    EXPECT_EQ(controller.getCurrentScale(), 3);
    controller.setScale(1);
    EXPECT_EQ(controller.getCurrentScale(), 1.5f);

    controller.setModelInitScale(Vec3(40));
    controller.resetScale();
    EXPECT_EQ(controller.getCurrentScale(), 1);
    EXPECT_EQ(controller.getModelInitScale(), Vec3(1));
}

}  // namespace
}  // namespace tide
