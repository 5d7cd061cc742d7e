/*
 * Checks the clock that starts and ends a stage's fish lines. Timetable loads the lines, seeds the
 * random stream, sets the module up and writes each callback into events as + or - with the row,
 * so a test compares the order of starts and ends as text. run() moves the clock in steps, while
 * the setElapsedTime calls jump.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "fish/manager/fish_random.h"
#include "fish/manager/stage_fish_appear_timer_module.h"
#include "fish_tables_fixture.h"

namespace tide {

using testing::ElementsAre;
using Kind = FishStageShadowId;
using FishTablesFixture::Line;

namespace {

/// A timetable whose starts and ends are written down.
struct Timetable {
    ArcadeStageFishAppearTimerModule module;
    std::vector<std::string> events;

    explicit Timetable(const std::vector<Line>& lines, int32_t seed = 1) {
        FishTablesFixture::setTimetable(lines);
        // setup() draws the random delays and the lines that are skipped, so the seed must be set
        // before it.
        FishRandom::setSeed(seed);
        module.setup(ArcadeStageId{FishTablesFixture::Pattern});
        // The callbacks hold this, so a Timetable must stay where it was built and not be copied
        // or moved.
        module.setOnAppear([this](int row) { events.push_back(fmt::format("+{}", row)); });
        module.setOnDisappear([this](int row) { events.push_back(fmt::format("-{}", row)); });
    }
    void run(float seconds, float step = 0.25f) {
        for (float t = 0; t < seconds; t += step)
            module.update(step);
    }
};

}  // namespace

TEST(StageFishTimetable, HoldsInFrontOfTheMonsterUntilItsTime) {
    Timetable table({{Kind::NML, 0, 0, 30}, {Kind::MONS, 60, 0, 20}, {Kind::END, 100}});
    table.run(200);
    // 200 s were asked for, but without the monster flag the clock stops at the monster's 60 s and
    // its line does not start.
    EXPECT_FLOAT_EQ(table.module.getElapsedTime(), 60);
    EXPECT_THAT(table.events, ElementsAre("+0", "-0"));

    table.module.setMonsterFishTimeFlag(true);
    table.module.setElapsedTimeOfAppearParameterIndex(table.module.findStartStageFishAppearParameterIndex(Kind::MONS));
    // The jump itself fires the start of the line, before any update.
    EXPECT_THAT(table.events, ElementsAre("+0", "-0", "+1"));
    table.run(200);
    EXPECT_FLOAT_EQ(table.module.getElapsedTime(), 100) << "held by the end line";
    EXPECT_THAT(table.events, ElementsAre("+0", "-0", "+1", "-1"));
}

TEST(StageFishTimetable, GreatLinesTakePartByChanceTheSameWayForOneSeed) {
    // At 50 percent each, seed 8 lets some of the twelve take part and skips others, so comparing
    // two runs means something.
    const std::vector<Line> lines(12, {Kind::GREAT, 0, 0, 10, 50});
    const auto skipped = [&](int32_t seed) {
        Timetable table(lines, seed);
        std::vector<bool> out;
        for (int row = 0; row < 12; ++row)
            out.push_back(table.module.isNotAppearableIndex(row));
        return out;
    };
    EXPECT_EQ(skipped(8), skipped(8));
    const auto once = skipped(8);
    EXPECT_NE(std::count(once.begin(), once.end(), true), 0);
    EXPECT_NE(std::count(once.begin(), once.end(), false), 0);
}

TEST(StageFishTimetable, ASkippedGreatLineIsInvisible) {
    // 0 and 100 percent make the outcome certain. Rows keep their numbers, so the remaining line
    // is still row 1.
    Timetable sure({{Kind::GREAT, 5, 0, 10, 0}, {Kind::GREAT, 7, 0, 10, 100}});
    EXPECT_EQ(sure.module.findStartStageFishAppearParameterIndex(Kind::GREAT), 1) << "a skipped line is invisible";
    sure.run(20);
    EXPECT_THAT(sure.events, ElementsAre("+1", "-1"));
}

TEST(StageFishTimetable, DelaysStartsByUpToTheirRandomTime) {
    for (int32_t seed = 0; seed < 50; ++seed) {
        Timetable table({{Kind::NML, 10, 0}, {Kind::NML, 10, 3}}, seed);
        EXPECT_EQ(table.module.getRandomizedAppearTime(0), 10);
        const int32_t delayed = table.module.getRandomizedAppearTime(1);
        ASSERT_TRUE(delayed >= 10 && delayed <= 13) << delayed;
    }
    Timetable table({{Kind::NML, 10, 0}, {Kind::NML, 10, 3}});
    EXPECT_EQ(table.module.getRandomizedAppearTime(2), -1);
}

TEST(StageFishTimetable, JumpsPassOverEndedLinesAndReplayAfterAJumpBack) {
    Timetable table({{Kind::NML, 0, 0, 5}, {Kind::NML, 2, 0, 40}, {Kind::SUPER, 30, 0, 10}});
    table.module.setElapsedTime(32);
    EXPECT_THAT(table.events, ElementsAre("+1", "+2")) << "the first line had ended before 32 s";

    table.events.clear();
    table.module.setElapsedTime(0);
    EXPECT_THAT(table.events, ElementsAre("+0", "-1", "-2"));
    table.events.clear();
    table.run(3, 1);
    EXPECT_THAT(table.events, ElementsAre("+1"));
}

TEST(StageFishTimetable, LimitAndExtensionComeFromTheLastMarks) {
    Timetable table({{Kind::NML, 0}, {Kind::EXTENSION, 90}, {Kind::END, 120}});
    EXPECT_EQ(table.module.getLimitTime(), 90);
    // 120 - 90, the time from the extension mark to the end.
    EXPECT_EQ(table.module.getExtensionTime(), 30);
    // There is no monster line; with true the search settles for the extension line, row 1.
    EXPECT_EQ(table.module.findStartStageFishAppearParameterIndex(Kind::MONS, true), 1);
}

TEST(StageFishTimetable, APatternWithoutLinesHasNoLimit) {
    Timetable none({});
    EXPECT_EQ(none.module.getLimitTime(), -1);
    EXPECT_EQ(none.module.getExtensionTime(), 0);
    none.run(10);
    EXPECT_TRUE(none.events.empty());
}

}  // namespace tide
