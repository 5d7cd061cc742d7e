/*
 * Checks that a triangle's covered pixels are its area once clipped to the view, whichever way its
 * corners turn.
 */
#include "engine/render/coverage.h"

#include <gtest/gtest.h>

namespace tide {
namespace {

// In the case cut across, 20 x 20 pixels of the view lie beyond (80, 30), and the long side, x + y
// = 140, cuts off a corner with legs of 10, so 50 of the 400 go.
TEST(CoverageTest, ATriangleCoversOnlyWhatItHasInsideTheView) {
    const Rect view{0, 0, 100, 50};
    const struct {
        const char* what;
        std::array<Vec2, 3> corners;
        float pixels;
    } cases[] = {
        {"inside", {{{10, 10}, {30, 10}, {10, 30}}}, 200},
        {"inside, turning the other way", {{{10, 10}, {10, 30}, {30, 10}}}, 200},
        {"half past the right edge", {{{90, 0}, {110, 0}, {90, 20}}}, 150},
        {"past a corner", {{{90, 40}, {110, 40}, {90, 60}}}, 100},
        {"past a corner, cut across", {{{80, 30}, {110, 30}, {80, 60}}}, 400 - 50},
        {"wholly outside", {{{-30, 10}, {-10, 10}, {-30, 30}}}, 0},
        {"over the whole view", {{{-1000, -1000}, {1000, -1000}, {0, 1000}}}, 5000},
        {"with no area", {{{0, 0}, {50, 25}, {100, 50}}}, 0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(coveredPixels(c.corners, view), c.pixels, 0.01f) << c.what;
}

}  // namespace
}  // namespace tide
