/*
 * Pins down the edge cases of the small helpers that other code builds on: timers, wrapping
 * indices, flags, ring buffers, meters, random numbers, geometry, easing, arrays and strings. The
 * tests are independent of one another and need no engine, as they work on values they build
 * themselves. Most expected numbers can be worked out by hand, and they fix what happens at the
 * ends of a range, with zero durations and with reversed limits.
 */
#include <gmock/gmock.h>

#include <set>

#include "framework/util/fw_array.h"
#include "framework/util/fw_bezier_curve.h"
#include "framework/util/fw_bit_flag.h"
#include "framework/util/fw_collections.h"
#include "framework/util/fw_interpolation.h"
#include "framework/util/fw_math.h"
#include "framework/util/fw_meter.h"
#include "framework/util/fw_repeater.h"
#include "framework/util/fw_secure_value.h"
#include "framework/util/fw_string.h"
#include "framework/util/fw_value_loop.h"

namespace tide {

using testing::ElementsAre;
using testing::Pair;

TEST(FwTimer, StopsAtZeroAndStaysEnded) {
    FwTimer timer(1);
    // At double speed 0.125 seconds count as 0.25 of the one second, which leaves 0.75. Asking for
    // a rest of 2 does not lengthen that.
    timer.setTimerScale(2);
    EXPECT_FALSE(timer.update(0.125f));
    EXPECT_FLOAT_EQ(timer.getElapsedRate(), 0.25f);
    timer.setForceRestTime(2);
    EXPECT_FLOAT_EQ(timer.getRestTime(), 0.75f);
    EXPECT_TRUE(timer.update(5));
    EXPECT_EQ(timer.getRestTime(), 0);
    EXPECT_TRUE(timer.update(0));

    // A negative duration counts as fully elapsed, while a tiny positive one has not ended before
    // its first update.
    EXPECT_EQ(FwTimer(-1).getElapsedRate(), 1);
    EXPECT_FALSE(FwTimer(1e-9f).isTimerEnd());
}

TEST(FwIndex, StopsSilentlyAtTheEndsOrWraps) {
    std::vector<std::pair<int, int>> moves;
    FwIndex list(5, false, FwIndex::OnIndexChanged::unowned([&](int from, int to) { moves.emplace_back(from, to); }));
    EXPECT_TRUE(list.next(4));
    EXPECT_FALSE(list.next(1));
    // Index 4 no longer exists among three, so the index is pulled back to 2, and this move is
    // reported.
    list.setIndexCount(3);
    EXPECT_FALSE(list.jumpTo(3));
    // Stops at 0 and returns false. The index does move from 2, but the callback is not told: the
    // list of moves has no such entry.
    EXPECT_FALSE(list.next(-10));
    EXPECT_EQ(list.getIndex(), 0);
    EXPECT_THAT(moves, ElementsAre(Pair(0, 4), Pair(4, 2)));

    FwIndex ring(5, true);
    ring.next(-1);
    EXPECT_EQ(ring.getIndex(), 4);
    // 4 + 7 = 11, which wraps to 1 in a ring of five.
    ring.next(7);
    EXPECT_EQ(ring.getIndex(), 1);
}

TEST(FwIndex2, StepsOverTheGapsOfTheLastRow) {
    // Seven cells in rows of three leave a last row with one cell. From row 1, column 2 the step
    // down would land on cell 8, which does not exist, so it goes on to row 0 and cell 2. The
    // previous row is still 1, not the row skipped.
    FwIndex2 grid(7, 3);
    grid.forceSet(1, 2);
    grid.nextRow(1);
    EXPECT_EQ(grid.getIndex(), 2);
    EXPECT_EQ(grid.getRow().getPrevIndex(), 1);
}

TEST(FwBitFlag, RefusesWhenAnyBitIsSetAlready) {
    FwBitFlag flags(0x1);
    // Bit 0 is set already, so the whole call is refused and bit 1 stays clear too.
    EXPECT_FALSE(flags.on(0x3));
    // Refused because neither bit is set; off(0x3) succeeds, as one set bit is enough.
    EXPECT_FALSE(flags.off(0x6));
    EXPECT_EQ(flags.getUintFlag(), 0x1u);
    EXPECT_TRUE(flags.off(0x3));
    EXPECT_EQ(flags.getUintFlag(), 0u);
}

TEST(FwValueLoop, KeepsTheLatestSamplesInOrderWhenOlderOnesAreErased) {
    FwValueLoop<char> ring(4);
    for (const char sample : std::string("abcdef"))
        ring.add(sample);
    // Four of the six samples fit, so "a" and "b" are gone and the oldest, "c", has total index 2.
    EXPECT_EQ(ring.getStartTotalIndex(), 2);
    // Takes away the samples up to and including total index 2, which is "c", and the total index
    // comes down to 3.
    ring.eraseList(2);
    EXPECT_EQ(std::string({ring[0], ring[1], ring[2]}), "def");
    EXPECT_EQ(ring.getTotalIndex(), 3);
    EXPECT_EQ(ring.getLastData(), 'f');
}

TEST(FwMeter, CountsASmallChangeByOnes) {
    FwMeter meter(100);
    meter.setValue(3, false);
    // The display moves to 1 at once; the first update is still short of 3 and the second reaches
    // it.
    EXPECT_EQ(meter.getDispValue(), 1);
    EXPECT_FALSE(meter.update());
    EXPECT_TRUE(meter.update());
}

TEST(FwRandom, RepeatsForASeedAndTakesAReversedRangeByItsWidth) {
    FwRandomGenerator first(7), second(7);
    std::set<int> drawn;
    for (int i = 0; i < 100; ++i) {
        // The range from 5 to 2 is 3 wide and is laid upwards from 5, with the end left out: 5, 6
        // or 7.
        const int value = first.random(5, 2);
        ASSERT_EQ(value, second.random(5, 2));
        drawn.insert(value);
    }
    EXPECT_THAT(drawn, ElementsAre(5, 6, 7));
    EXPECT_EQ(first.random(0), 0);
    EXPECT_EQ(FwSecureFloat(-2.5f).getValue(), -2.5f);
}

TEST(FwMath, ClampsMovesAndCrosses) {
    // When the lower limit lies above the upper one, the upper one wins.
    EXPECT_EQ(FwMath::inRange(3, 5, 0), 0);
    // Halfway along, x is 5 and the offset of 2 counts in full.
    EXPECT_EQ(FwMath::move(0.5f, {0, 0, 0}, {10, 0, 0}, {0, 2, 0}), Vec3(5, 2, 0));
    EXPECT_NEAR(FwMath::calcAngle({0, 0, 0}, AxisForward, {-3, 0, 3}), -45, 1e-3);
    EXPECT_EQ(FwMath::lineSegmentsIntersection({0, 0}, {4, 4}, {0, 2}, {2, 0}), Vec2(1, 1));
    // The lines would meet at (1, 1), but the first segment ends at 0.5, so there is no crossing.
    EXPECT_FALSE(FwMath::lineSegmentsIntersection({0, 0}, {0.5f, 0.5f}, {0, 2}, {2, 0}));
    // The curve passes through the middle point itself; an ordinary quadratic curve with that
    // control point would reach only (1, 0.5).
    EXPECT_EQ(FwBezierCurve::bezierCurve2Include<Vec2>({0, 0}, {1, 1}, {2, 0}, 0.5f), Vec2(1, 1));
}

TEST(FwEasing, EveryCurveRunsFromMinToMax) {
    for (int i = 0; i < toUnderlying(FwEasingType::Count); ++i) {
        const auto type = static_cast<FwEasingType>(i);
        EXPECT_NEAR(FwEasing::easing(type, 0, 2, 10, 4), 4, 1e-5) << enumName(type);
        EXPECT_NEAR(FwEasing::easing(type, 2, 2, 10, 4), 10, 1e-5) << enumName(type);
        // A duration of zero gives the end value straight away, with no division by it.
        EXPECT_EQ(FwEasing::easing(type, 1, 0, 10, 4), 10) << enumName(type);
    }
}

TEST(FwEasing, HasTheUsualShapes) {
    using enum FwEasingType;
    // With a duration of 1 and a range from 0 to 1 the curve's own value shows: OutQuad at 0.25 is
    // 1 - 0.75 * 0.75 = 0.4375. Linear at 2 gives 2, so time past the end is not clamped there.
    const struct {
        FwEasingType type;
        float t, expected;
    } cases[] = {{Linear, 2, 2},
                 {OutQuad, 0.25f, 0.4375f},
                 {InOutCubic, 0.75f, 0.9375f},
                 {OutQuint, 0.5f, 0.96875f},
                 {InSine, 0.5f, 0.292893f},
                 {OutExpo, 0.1f, 0.5f},
                 {InCirc, 0.6f, 0.2f},
                 {OutBounce, 0.5f, 0.765625f},
                 {InOutBounce, 0.25f, 0.1171875f}};
    for (const auto& c : cases)
        EXPECT_NEAR(FwEasing::easing(c.type, c.t, 1, 1, 0), c.expected, 1e-5) << enumName(c.type);

    FwInterpolationFloat value;
    value.setup(2, 6, 0);
    value.update(0);
    EXPECT_EQ(value.getCurrentValue(), 6);
}

TEST(FwArray, ShiftsRotatesAndRanks) {
    const auto after = [](auto operation, int count) {
        std::vector values{1, 2, 3, 4};
        operation(values, count);
        return values;
    };
    // The slot left free keeps its old value, so the end element appears twice.
    EXPECT_THAT(after(FwArray::shift<std::vector<int>>, 1), ElementsAre(1, 1, 2, 3));
    EXPECT_THAT(after(FwArray::shift<std::vector<int>>, -1), ElementsAre(2, 3, 4, 4));
    EXPECT_THAT(after(FwArray::loopShift<std::vector<int>>, 1), ElementsAre(4, 1, 2, 3));
    // Five steps back in four elements are the same as one.
    EXPECT_THAT(after(FwArray::loopShift<std::vector<int>>, -5), ElementsAre(2, 3, 4, 1));
    // With true, equal values share a rank and the next value follows without a gap; with false,
    // the earlier of two equals ranks first.
    EXPECT_THAT(FwArray::convToRank(std::vector{5, 7, 7, 3}, true), ElementsAre(1, 0, 0, 2));
    EXPECT_THAT(FwArray::convToRank(std::vector{5, 7, 7, 3}, false), ElementsAre(2, 0, 1, 3));
}

TEST(FwHashSet, KeepsEachValueOnceInOrder) {
    FwHashSet<char> set;
    for (const char value : std::string("yxyz"))
        set.Add(value);
    // "yxyz" leaves y, x and z, so position 3 is already past the end.
    EXPECT_FALSE(set.RemoveAt(3));
    EXPECT_TRUE(set.RemoveAt(0));
    EXPECT_EQ(set.GetFirstValue(), 'x');
    EXPECT_EQ(set.Count(), 2);
}

TEST(FwString, FindsKanjiRunsAndRubySpans) {
    // Each pair is the start of a run and its characters. With the ruby cut, a whole bracket
    // counts as one run, reading included.
    EXPECT_THAT(FwString::getChainKanjiDict(u"あ漢字い語"), ElementsAre(Pair(1, u"漢字"), Pair(4, u"語")));
    EXPECT_THAT(FwString::getChainKanjiDictRubyCut(u"大[魚:さかな]だ"),
                ElementsAre(Pair(0, u"大"), Pair(1, u"[魚:さかな]")));
}

TEST(FwString, CutsAndRenames) {
    // A negative length counts backwards from the start: three characters before position 4 are
    // "bcd". A start of -2 uses up two of the four characters before the text begins, which leaves
    // "ab".
    EXPECT_EQ(FwString::safeSubstring(u"abcdef", 4, -3), u"bcd");
    EXPECT_EQ(FwString::safeSubstring(u"abcdef", -2, 4), u"ab");
    EXPECT_EQ(FwString::safeSubstring(u"abcdef", 9, 2), u"");
    // A lone angle bracket that forms no tag stays in the text.
    EXPECT_EQ(FwString::removeRichTextMarkup("<b>bold</b> a > b <"), "bold a > b <");
    // The limit covers the mark as well: 5 letters, 3 dots and the 4 characters of "[20]", the
    // full length, make 12.
    EXPECT_EQ(FwString::TruncateString("abcdefghijklmnopqrst", 12), "abcde...[20]");
    // A run of capitals counts as one word, up to the capital that begins the next. The way back
    // gives "Xml", so the two do not undo each other exactly.
    EXPECT_EQ(FwString::camelToSnake("XMLParser"), "xml_parser");
    EXPECT_EQ(FwString::snakeToCamel("xml__parser"), "XmlParser");
}

}  // namespace tide
