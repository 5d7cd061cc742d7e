#include <gtest/gtest.h>

#include "engine/animation/animation_clip.h"

namespace tide {
namespace {

TEST(AnimationTrack, AKeyRememberedFromTheLastFrameGivesTheSameValueWhereverTheTimeGoes) {
    // Two keys at one time make a jump; the times go on, stand, leap, go back and run past either end.
    AnimationTrack track;
    track.keys = {{0, Vec4(0)}, {1, Vec4(10)}, {1, Vec4(20)}, {2, Vec4(40)}};
    const struct {
        float time, value;
    } cases[] = {{-1, 0}, {0, 0}, {0.5f, 5}, {0.5f, 5},     {1, 20},     {1.5f, 30}, {2, 40},
                 {3, 40}, {0, 0}, {1, 20},   {0.25f, 2.5f}, {1.75f, 35}, {-1, 0},    {1.5f, 30}};
    size_t next = 0;
    for (const auto& c : cases) {
        EXPECT_EQ(track.evaluate(c.time, next), Vec4(c.value)) << c.time;
        EXPECT_EQ(track.evaluate(c.time), Vec4(c.value)) << c.time;
    }
    AnimationTrack empty;
    EXPECT_EQ(empty.evaluate(0.5f, next), Vec4(0));
}

}  // namespace
}  // namespace tide
