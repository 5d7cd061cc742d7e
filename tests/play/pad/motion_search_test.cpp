/*
 * Checks the searches over a ring of motion samples: by direction, by runs of long samples, and by
 * one axis. Each test fills a ring from a short list, so the expected results are positions in
 * that list, with -1 for no match. Ties and ends of ranges get the closest attention.
 */
#include <gtest/gtest.h>

#include "play/pad/motion_search.h"

namespace tide {
namespace {

using namespace MotionSearch;

/// A ring of ten samples, with these added in order: the first has total index 0.
Ring ringOf(std::initializer_list<Vec3> samples) {
    // No list here has more than seven samples, so they all fit and list positions match total
    // indices.
    Ring ring(10);
    for (const Vec3 sample : samples)
        ring.add(sample);
    return ring;
}

TEST(MotionSearch, OfEqualMatchesTheNewerWins) {
    const Vec3 up{0, 1, 0};
    // Samples 0 and 2 both point straight up with a dot of 1, and length plays no part. Sample 4
    // leans at 45 degrees, a dot of about 0.71, which still passes 0.5. A limit of 1.5 is beyond
    // any cosine.
    const Ring ring = ringOf({{0, 2, 0}, {1, 0, 0}, {0, 3, 0}, {0, 0, 0}, {1, 1, 0}});
    EXPECT_EQ(serchAccel_nearVecRes(ring, 0, 4, up, 0.5f).index, 2) << "two samples straight up: the newer";
    EXPECT_FLOAT_EQ(serchAccel_nearVecRes(ring, 0, 4, up, 0.5f).dot, 1);
    EXPECT_EQ(serchAccel_nearVecRevRes(ring, 0, 4, up, 0.5f).index, 4) << "the newest that is near enough";
    EXPECT_EQ(serchAccel_nearVecRes(ring, 0, 4, up, 1.5f).index, -1);
    EXPECT_EQ(serchAccel_nearVecRes(ring, 0, 4, Vec3(0), 0).index, -1) << "no direction matches nothing";
}

TEST(MotionSearch, ARunOfLongSamplesStartsAnewAfterAShortOne) {
    struct Case {
        const char* what;
        std::initializer_list<Vec3> samples;
        int longest;
    };
    // Samples count as long from length 2, and a run needs three of them. In the third case the
    // newest run has only two, so the search falls back to indices 0 to 2 and picks the 9 at index
    // 1.
    const Case cases[]{
        {"a run of three, the longest in it", {{3, 0, 0}, {4, 0, 0}, {3, 0, 0}}, 1},
        {"of equal lengths, the newer", {{4, 0, 0}, {0, 4, 0}, {3, 0, 0}}, 1},
        {"a short sample breaks the newest run", {{3, 0, 0}, {9, 0, 0}, {3, 0, 0}, {1, 0, 0}, {3, 0, 0}, {3, 0, 0}}, 1},
        {"no run long enough", {{3, 0, 0}, {3, 0, 0}, {1, 0, 0}, {3, 0, 0}, {3, 0, 0}}, -1},
        {"the newest run, not the longest sample",
         {{9, 0, 0}, {9, 0, 0}, {9, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 0, 0}, {2, 0, 0}},
         6},
    };
    for (const Case& test : cases) {
        const Ring ring = ringOf(test.samples);
        const int last = int(test.samples.size()) - 1;
        EXPECT_EQ(serchAccel_distanceCount_BigNum(ring, 0, last, 2, 3), test.longest) << test.what;
        EXPECT_EQ(serchAccel_distanceCount(ring, 0, last, 2, 3), test.longest >= 0) << test.what;
    }
}

TEST(MotionSearch, AxisSearchesLeaveOutOrBoundTheirEnds) {
    const Ring ring = ringOf({{0, -1, 0}, {0, -3, 0}, {0, 2, 0}, {0, 5, 0}});
    EXPECT_EQ(searchVEC3Loop_MaxAbsLength(ring, 1, 1, 1), 0) << "the last index is left out";
    // Index 3 is left out, so the answer is 3 from the y of -3, not 5. MaxLength below does
    // include it.
    EXPECT_EQ(searchVEC3Loop_MaxAbsLength(ring, 0, 3, 1), 3);
    EXPECT_EQ(searchVEC3Loop_MaxLength(ring, 0, 3), 5);

    // The 1 after the range picks the y axis. With false the run holds values below the limit,
    // here -1 and -3; with true, values above it, here 2 and 5.
    const MotionSearch::Run down = checkVEC3Loop_continuingDirect(ring, 0, 3, 1, -0.5f, false);
    EXPECT_EQ(down.first, 0);
    EXPECT_EQ(down.last, 1);
    const MotionSearch::Run up = checkVEC3Loop_continuingDirect(ring, 0, 3, 1, 1, true);
    EXPECT_EQ(up.first, 2);
    EXPECT_EQ(up.last, 3) << "a run still going at the end ends there";
    EXPECT_FALSE(checkVEC3Loop_continuingDirect(ring, 0, 3, 1, 9, true).isFound());
}

}  // namespace
}  // namespace tide
