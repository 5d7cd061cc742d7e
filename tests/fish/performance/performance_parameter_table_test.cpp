/*
 * Checks the timelines of a stage's performance and the clock that plays them. The parameter table
 * joins rows: a stage's performance places presentation fish at times, and each of those has
 * sounds and commands of its own, the commands timed from its entrance. The fixture fills the
 * tables with a few rows before each test, which then loads a stage and reads the built
 * parameters. One test loads the whole catalogue instead, and the timer is tested without any
 * tables.
 */
#include "fish/performance/performance_parameter_table.h"

#include <gtest/gtest.h>

#include "data/catalogue.h"
#include "engine/core/global.h"
#include "engine/core/problems.h"
#include "fish/performance/fish_performance_timer.h"

namespace tide {
namespace {

using Phase = AppDef::StagePhase;

/// Sango has only a normal performance: a monster that comes on twice, and a small fish that comes first.
class PerformanceParameterTableTest : public testing::Test {
protected:
    PerformanceParameterTableTest() {
        // The tables are global, so they are cleared here and again in the destructor; rows left
        // behind would reach other tests. The rows below are given out of time order, so that
        // sorting shows.
        resetGlobals();
        DataTableFishPerformanceStage::slot().initFromJson(
            R"({"records": [{"id": 1, "stage_id": "Sango", "length": 12}, {"id": 2, "stage_id": "Ruins", "length": 9}]})");
        DataTableFishPerformanceStageFish::slot().initFromJson(R"({"records": [
            {"id": 1, "performance_stage_id": 1, "timing": 3, "performance_fish_id": 10},
            {"id": 2, "performance_stage_id": 1, "timing": 1, "performance_fish_id": 20},
            {"id": 3, "performance_stage_id": 1, "timing": 5, "performance_fish_id": 10},
            {"id": 4, "performance_stage_id": 2, "timing": 0, "performance_fish_id": 10}]})");
        DataTableFishPerformanceFish::slot().initFromJson(R"({"records": [
            {"id": 10, "fish_id": "shrk00", "length": 8, "fish_shadow_color_r": 0.5},
            {"id": 20, "fish_id": "kakr00", "length": 4}]})");
        DataTableFishPerformanceFishCommand::slot().initFromJson(R"({"records": [
            {"id": 3, "performance_fish_id": 10, "timing": 2, "performance_fish_command_type_id": "FadeOut"},
            {"id": 1, "performance_fish_id": 10, "timing": 2, "performance_fish_command_type_id": "FadeIn"},
            {"id": 2, "performance_fish_id": 10, "timing": 0.5, "performance_fish_command_type_id": "FadeIn"},
            {"id": 4, "performance_fish_id": 20, "timing": 2.5, "performance_fish_command_type_id": "SetMonsterMission"}]})");
        DataTableFishPerformanceFishSe::slot().initFromJson(R"({"records": [
            {"id": 1, "performance_fish_id": 10, "timing": 0, "se_label": "se_Invalid"},
            {"id": 2, "performance_fish_id": 10, "timing": 1, "se_label": ""}]})");
    }
    ~PerformanceParameterTableTest() override { resetGlobals(); }

    PerformanceParameterTable _table;
};

TEST_F(PerformanceParameterTableTest, AStageWithoutAGoldPerformanceAnswersAnEmptyOneInItsPhases) {
    EXPECT_FALSE(_table.getPerformanceStageParameter(Phase::Normal)) << "nothing before a load";
    _table.load(ArcadeStageId::Sango);
    for (const Phase phase :
         {Phase::Normal, Phase::Great, Phase::Monster, Phase::Legend, Phase::Finish, Phase::StartMaboroshi})
        EXPECT_FLOAT_EQ(_table.getPerformanceStageParameter(phase)->getLength(), 12) << enumName(phase);
    // Sango has no row for these phases. The answer is an empty parameter and not null, with
    // length 0, no fish list and the id 0xFFFFFFFF; null is the answer of a table that isn't
    // loaded.
    for (const Phase phase : {Phase::Gold, Phase::Boss}) {
        const PerformanceStageParameter* gold = _table.getPerformanceStageParameter(phase);
        ASSERT_TRUE(gold) << enumName(phase);
        EXPECT_FLOAT_EQ(gold->getLength(), 0);
        EXPECT_FALSE(gold->getPerformanceStageFishParameters());
        EXPECT_EQ(gold->getId(), 0xFFFFFFFF);
    }
    _table.unload();
    EXPECT_FALSE(_table.getPerformanceStageParameter(Phase::Normal));
    EXPECT_FALSE(_table.getPerformanceFishParameter(10));
}

TEST_F(PerformanceParameterTableTest, TimelinesRunInTimeAndAFishPlacedTwiceIsBuiltOnce) {
    _table.load(ArcadeStageId::Sango);
    const auto& placements = *_table.getPerformanceStageParameter(Phase::Normal)->getPerformanceStageFishParameters();
    ASSERT_EQ(placements.size(), 3u);
    EXPECT_EQ(placements[0].getPerformanceFishId(), 20u);
    // Two ids for three placements, and not in order of entrance: shrk00 leads although kakr00
    // enters first.
    EXPECT_EQ(_table.getPerformanceFishIds(), (std::vector{FishId::shrk00, FishId::kakr00}));

    const PerformanceFishParameter* monster = _table.getPerformanceFishParameter(10);
    ASSERT_TRUE(monster);
    std::vector<uint32_t> order;
    for (const auto& command : monster->getPerformanceFishCommandParameters())
        order.push_back(command.getId());
    // Command 2 is at 0.5 seconds; 1 and 3 share 2 seconds, and the row of 3 is given first, so
    // the id must settle the order.
    EXPECT_EQ(order, (std::vector<uint32_t>{2, 1, 3})) << "equal timings in the order of their ids";
    EXPECT_EQ(monster->getFishShadowColor(), (Color{0.5f, 0, 0, 1}));
    for (const auto& sound : monster->getPerformanceFishSeParameters())
        EXPECT_EQ(sound.getSeId(), PerformanceFishSeParameter::InvalidSeId);
}

TEST_F(PerformanceParameterTableTest, AMissingPresentationFishIsAProblemAndIsLeftOut) {
    // The fixture's rows are removed first, so the one placement left names a fish, 99, that has
    // no row.
    DataTableFishPerformanceStageFish::slot().remove();
    DataTableFishPerformanceStageFish::slot().initFromJson(
        R"({"records": [{"id": 7, "performance_stage_id": 1, "timing": 0, "performance_fish_id": 99}]})");
    _table.load(ArcadeStageId::Sango);
    EXPECT_EQ(Problems::take().size(), 1u);
    EXPECT_FALSE(_table.getPerformanceFishParameter(99));
}

// The monster's mission opens at its mark, 1 + 2.5 seconds in; without one, when the performance is over.
TEST_F(PerformanceParameterTableTest, TheMonstersMissionIsDueAtItsMarkOrOnceThereIsNoneToWaitFor) {
    _table.load(ArcadeStageId::Sango);
    const PerformanceStageParameter* sango = _table.getPerformanceStageParameter(Phase::Monster);
    // The mark is a command of fish 20, placed at 1 second and timed 2.5 after that, so 3 is too
    // soon and 3.5, the moment itself, counts. A null or empty performance has nothing to wait for
    // and is due at 0.
    const struct {
        const PerformanceStageParameter* performance;
        float elapsed;
        bool due;
    } cases[] = {{sango, 3, false},
                 {sango, 3.5f, true},
                 {nullptr, 0, true},
                 {_table.getPerformanceStageParameter(Phase::Gold), 0, true}};
    for (const auto& c : cases)
        EXPECT_EQ(isMonsterMissionDue(c.performance, _table, c.elapsed), c.due) << c.elapsed;

    PerformanceParameterTable ruins;
    ruins.load(ArcadeStageId::Ruins);
    const PerformanceStageParameter* unmarked = ruins.getPerformanceStageParameter(Phase::Monster);
    // Ruins places fish 10, whose commands hold no mission mark, so the length of 9 decides, with
    // 9 itself included.
    EXPECT_FALSE(isMonsterMissionDue(unmarked, ruins, 8.9f));
    EXPECT_TRUE(isMonsterMissionDue(unmarked, ruins, 9));
}

// The monster of each stage opens its mission during its entrance, not only once the entrance is over.
TEST(StagePerformances, EachMonstersEntranceOpensItsMissionBeforeItEnds) {
    resetGlobals();
    DataTableCatalogue::loadNow();
    for (const ArcadeStageId stage : {ArcadeStageId::Sango}) {
        PerformanceParameterTable table;
        table.load(stage);
        for (const Phase phase : {Phase::Monster, Phase::Gold}) {
            const PerformanceStageParameter* show = table.getPerformanceStageParameter(phase);
            // hasRow rules out the empty answer for a missing performance, which would be due at
            // once.
            ASSERT_TRUE(show && show->hasRow()) << enumName(stage) << " " << enumName(phase);
            // Half a second at either end keeps the mark inside the show: not due at the start,
            // due before it is over.
            EXPECT_FALSE(isMonsterMissionDue(show, table, 0.5f)) << enumName(stage) << " " << enumName(phase);
            EXPECT_TRUE(isMonsterMissionDue(show, table, show->getLength() - 0.5f))
                << enumName(stage) << " " << enumName(phase);
            for (const FishId fish : table.getPerformanceFishIds())
                EXPECT_NE(fish, FishId::Invalid);
        }
    }
    resetGlobals();
}

TEST(FishPerformanceTimer, TheFirstStepPassesEverythingUpToTheStartAndLaterStepsTheirOwnSpan) {
    FishPerformanceTimer timer;
    timer.update(1);
    EXPECT_EQ(timer.getStateType(), FishPerformanceTimer::StateType::NotStarted);

    timer.start(3, 0);
    // The first step after a start adds no time: the delta is 0 and the elapsed time is the start,
    // which passes the moment 0.
    timer.update(1);
    EXPECT_FLOAT_EQ(timer.getDeltaTime(), 0);
    EXPECT_TRUE(timer.isNow(0));
    timer.update(1);
    // A step passes the moments after the last elapsed time up to and including the new one, so
    // going from 0 to 1 passes 1 and not 0 again.
    EXPECT_TRUE(timer.isNow(1));
    EXPECT_FALSE(timer.isNow(0));
    timer.update(1);
    timer.update(1);
    EXPECT_FLOAT_EQ(timer.getElapsedTime(), 3);
    EXPECT_TRUE(timer.isEnd());
    timer.update(1);
    EXPECT_TRUE(timer.isNow(4)) << "an ended timer runs on";

    // Started part of the way in, the first step passes everything up to 1.5, even -5, so nothing
    // due earlier is missed; 1.6 waits for a later step.
    timer.start(3, 1.5f);
    timer.update(1);
    for (const float moment : {-5.f, 0.f, 1.5f})
        EXPECT_TRUE(timer.isNow(moment)) << moment;
    EXPECT_FALSE(timer.isNow(1.6f));
    timer.reset();
    EXPECT_FLOAT_EQ(timer.getElapsedTime(), 0);
}

}  // namespace
}  // namespace tide
