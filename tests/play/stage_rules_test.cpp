/*
 * Pins down the limits and choices behind a stage, from medal transfers and advert draws to timer
 * marks, delayed sounds and movie names. The plain rules are fed from tables whose rows hold the
 * inputs and the expected answers. The types with state are driven step by step instead, so the
 * order of calls matters inside those tests. No fixture is shared, and the tests build the objects
 * they need.
 */
#include <gtest/gtest.h>

#include "data/tables/system/ad_tables.h"
#include "play/stage/bg_movie_manager_base.h"
#include "play/stage/stage_rules.h"
#include "play/stage/stage_sound.h"

namespace tide {
namespace {

// A negative count withdraws, a positive one deposits, and the answer is the signed amount really
// moved. With 3 in the bank, asking for -5 gives -3, which leaves 0.
TEST(StageMedalBank, MovesNoMoreThanTheBankHoldsOrCanTake) {
    const struct {
        int bank, count, moved;
    } cases[] = {
        {0, -5, 0},                        // an empty bank gives nothing
        {3, -5, -3},                       // nor more than it holds
        {10, -4, -4},                      //
        {10, 0, 0},                        //
        {10, 7, 7},                        // a deposit
        {999'999'990, 20, 9},              // only up to the limit
        {StageRules::MedalBankMax, 1, 0},  // a full bank takes nothing
        {5, std::numeric_limits<int>::max(), StageRules::MedalBankMax - 5},
    };
    // The last row asks for the largest int. Adding that to the 5 already banked before clamping
    // would overflow, so the request has to be bounded by the room left.
    for (const auto& c : cases)
        EXPECT_EQ(StageRules::medalBankMove(c.bank, c.count), c.moved) << c.bank << " asked for " << c.count;
}

DataRecordAdPlayLot lotRow(uint32_t start, uint32_t end, uint32_t rate) {
    DataRecordAdPlayLot row;
    row.startTime = start;
    row.endTime = end;
    row.rate = rate;
    return row;
}

TEST(StageAdvert, DrawsOncePerOpenWindowAndIsDueOncePastEveryWindow) {
    const std::vector<DataRecordAdPlayLot> rows{lotRow(0, 100, 30), lotRow(50, 200, 60)};
    const struct {
        int64_t upTime;
        std::vector<int> draws;
        bool shown;
        // Checked beside the result because a win must end the lottery: at 60, a first draw of 10
        // is within the rate of 30, and the 99 behind it stays unused.
        size_t drawsTaken;
    } cases[] = {
        {10, {31}, false, 1},     // one window open, the draw above its rate
        {10, {30}, true, 1},      // a draw at the rate wins
        {60, {99, 60}, true, 2},  // both open: the second wins
        {60, {10, 99}, true, 1},  // the first wins and the second is not drawn
        {150, {61}, false, 1},    // only the second is open
        {200, {99}, true, 1},     // at the largest end the advert is due
        {500, {}, true, 0},       // past every window, without a draw
    };
    // At 200 the second window is still open and its draw of 99 loses against 60, yet the advert
    // shows because the largest end has been reached.
    for (const auto& c : cases) {
        size_t taken = 0;
        // Draws come from a fixed list in place of chance. An extra draw makes at() throw, which
        // fails the test instead of reading past the end.
        const bool shown = StageRules::adLottery(rows, c.upTime, [&] { return c.draws.at(taken++); });
        EXPECT_EQ(shown, c.shown) << "at " << c.upTime;
        EXPECT_EQ(taken, c.drawsTaken) << "at " << c.upTime;
    }
    EXPECT_TRUE(StageRules::adLottery({}, 0, [] { return 99; })) << "no rows at all";
}

TEST(StageEvents, PhantomStagesAndAlertsFollowTheStage) {
    using enum ArcadeStageId;
    using Alert = AppAlertUICtrlMessage::AlertType;
    const struct {
        ArcadeStageId stage;
        bool hasPhantom;
        ArcadeStageId phantom;
        std::optional<Alert> alert, goldAlert;
    } cases[] = {
        {Sango, true, Koori, Alert::Monster, Alert::MonsterGold},
        {Ruins, false, Sango, Alert::Monster, Alert::MonsterGold},
        {DeepSea, true, Space, Alert::Monster, Alert::MonsterGold},
        {Kodai, false, Sango, Alert::Legend, Alert::LegendGold},
        {Koori, false, Sango, std::nullopt, std::nullopt},
        {Space, false, Sango, Alert::Maboroshi, Alert::Maboroshi},
        {Otakara, false, Sango, Alert::Monster, Alert::MonsterGold},
        {Lumotto_Ship, false, Sango, Alert::GoldLumotto, Alert::GoldLumotto},
    };
    // Where there is no phantom stage the lookup still answers Sango, so only hasMaboroshiStage
    // tells that fallback from a real one.
    for (const auto& c : cases) {
        EXPECT_EQ(StageRules::hasMaboroshiStage(c.stage), c.hasPhantom) << enumName(c.stage);
        EXPECT_EQ(StageRules::maboroshiStageOf(c.stage), c.phantom) << enumName(c.stage);
        EXPECT_EQ(StageRules::monsterAlertOf(c.stage, false), c.alert) << enumName(c.stage);
        EXPECT_EQ(StageRules::monsterAlertOf(c.stage, true), c.goldAlert) << enumName(c.stage);
    }
}

TEST(StageTimer, TheMarkFollowsTheTimeLeftAndStaysBelowTheFirst) {
    const struct {
        int remaining, current, mark;
    } cases[] = {{150, 0, 6}, {149, 0, 5}, {60, 0, 3}, {10, 4, 0}, {9, 4, 4}, {0, 2, 2}};
    // Below 10 the current mark is kept: 9 with mark 4 stays at 4, while 10 moves it to 0. At the
    // top, 150 gives 6 and 149 already gives 5.
    for (const auto& c : cases)
        EXPECT_EQ(StageRules::timeMarkIndex(c.remaining, c.current), c.mark) << c.remaining;
}

TEST(StageAccumParam, CountsAreClampedAndNegativeAdditionsIgnored) {
    StageAccumParam accum;
    accum.addUseMedal(600);
    EXPECT_FALSE(accum.isMedalCountMax());
    accum.addUseMedal(600);
    // Were the -10 subtracted, the count would drop from its cap of 1000 to 990 and no longer read
    // as full.
    accum.addUseMedal(-10);
    EXPECT_EQ(accum.MedalCount, 1000);
    EXPECT_TRUE(accum.isMedalCountMax());
    for (int stage = 0; stage < 5; ++stage)
        accum.addStage(1);
    EXPECT_TRUE(accum.isStageCountMax());
    accum.addStage(1);
    accum.addStage(-3);
    EXPECT_EQ(accum.NormalStageCount, 5);
    for (int battle = 0; battle < 400; ++battle)
        accum.addBattle();
    EXPECT_EQ(accum.BattleCount, StageAccumParam::BattleCountMax);
}

TEST(StageDelayedSound, RunsOutByItsStepAndCarriesOneSound) {
    DilayWork early(-5);
    EXPECT_TRUE(early.drive(1.0f / 60)) << "a delay below zero is over at once";
    DilayWork work(0.05f);
    work.playSE(CueId(SoundSe::arc_se_01_009));
    // The second cue is dropped, because the work keeps the first one it was given.
    work.playSE(CueId(SoundSe::arc_se_01_011));
    EXPECT_EQ(work._param, CueId(SoundSe::arc_se_01_009).value);
    EXPECT_FALSE(work.drive(1.0f / 60));
    EXPECT_FALSE(work.drive(1.0f / 60));
    EXPECT_TRUE(work.drive(1.0f / 60)) << "three steps of 1/60 s cover 0.05 s";
    EXPECT_TRUE(DilayWork(5000).drive(1000)) << "a delay is at most 1000 s";
}

TEST(StageMusic, PauseReasonsAreCountedOnlyWhileATuneIsHeld) {
    BGMPlayCtrl idle;
    idle.pause(BGMPlayCtrl::PauseType::CtrlOwner);
    EXPECT_FALSE(idle.isPause()) << "without a tune there is nothing to pause";
    BGMPlayCtrl channel;
    channel.setFlag(0, true);
    channel.setFlag(3, true);
    // Index 40 must leave no trace. If it wrapped round in a 32-bit word it would set flag 8, and
    // isFlagOther(0) would stay true after flag 3 is cleared.
    channel.setFlag(40, true);
    EXPECT_TRUE(channel.isFlag(0));
    EXPECT_TRUE(channel.isFlagOther(0));
    EXPECT_FALSE(channel.isFlag(40));
    channel.setFlag(3, false);
    EXPECT_FALSE(channel.isFlagOther(0));
    const SoundHandle before = channel.Hdl;
    EXPECT_EQ(channel.play(CueId()), before) << "an invalid tune changes nothing";
}

TEST(StageMovies, EachStageAndPhaseNamesItsWater) {
    using Base = BgMovieManagerBase;
    using enum AppDef::StagePhase;
    const struct {
        MovieIdx movie;
        AppDef::StagePhase phase;
        const char* file;
    } cases[] = {
        {MovieIdx::Sango, Normal, "Movie/stage_sango_day.mp4"},
        {MovieIdx::Sango, Great, "Movie/stage_sango_day.mp4"},
        {MovieIdx::Yoru, Monster, "Movie/stage_yoru_night.mp4"},
        {MovieIdx::Ruins, Finish, "Movie/stage_ruins_gold.mp4"},
        {MovieIdx::Otakara, Monster, "Movie/stage_otakara.mp4"},
        {MovieIdx::Koori, StartMaboroshi, "Movie/stage_kooriseni_.mp4"},
        {MovieIdx::Tutorial_2, Normal, "Movie/stage_sango_day.mp4"},
    };
    // The phase is turned into a file type before the name is built. Normal and Great share the
    // day file, while Otakara in the Monster phase gets a name without a suffix.
    for (const auto& c : cases)
        EXPECT_EQ(Base::createMovieTypeFileName(c.movie, Base::getStagePhase2FileType(c.phase), false), c.file);
    EXPECT_EQ(Base::createMovieFileName(ArcadeStageId::Invalid, Base::FileType::day), "");
    EXPECT_EQ(Base::changeArcadeStageID2MovieIdx(ArcadeStageId::Bluehole), MovieIdx::Bluehole);
    EXPECT_TRUE(Base::isMaboroshiStageIdx(MovieIdx::Crystal));
    EXPECT_FALSE(Base::isMaboroshiStageIdx(MovieIdx::Otakara));
}

}  // namespace
}  // namespace tide
