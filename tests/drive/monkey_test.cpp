#include <gtest/gtest.h>

#include <array>

#include "drive/driver.h"
#include "drive/monkey.h"
#include "framework/script/fw_game_time.h"
#include "support/driver_lines.h"

namespace tide {
namespace {

/// The clock in each frame, as a stretch of seconds each shown for so many frames; nothing is no play running.
struct ClockStretch {
    std::optional<int> from, to;
    int framesEach = 30;
    bool isOpenToPlay = true;
};

std::optional<std::string> watchOver(std::initializer_list<ClockStretch> stretches) {
    drive::StillClockWatch watch;
    std::optional<std::string> found;
    for (const ClockStretch& stretch : stretches) {
        const int step = stretch.from && stretch.to && *stretch.to > *stretch.from ? 1 : -1;
        for (std::optional<int> second = stretch.from;; *second += step) {
            for (int frame = 0; frame < stretch.framesEach; ++frame) {
                if (const auto fault = watch.see(second, [&] { return stretch.isOpenToPlay; }); fault && !found)
                    found = fault;
            }
            if (!second || second == stretch.to)
                break;
        }
    }
    return found;
}

// A clock that stands with the play open to the player is a soft lock; one that runs, or waits under something that
// is open over the play, is not.
TEST(StillClockWatch, FindsAClockThatStandsWithNothingOverThePlay) {
    constexpr int Patience = drive::StillClockWatch::Patience;
    EXPECT_EQ(watchOver({{80, 70}, {70, 70, 2000}}),
              "the play's clock has stood at 70 s for 750 frames with nothing open over the play");
    EXPECT_FALSE(watchOver({{80, 71}, {70, 70, Patience}, {69, 0}}));
    EXPECT_FALSE(watchOver({{70, 70, 5000, false}}));
    // A catch or a menu for a while, then the play open again: the patience starts anew from the last look.
    EXPECT_FALSE(watchOver({{70, 70, Patience, true}, {70, 70, 60, false}, {70, 70, Patience - 60, true}}));
    EXPECT_TRUE(watchOver({{70, 70, Patience, true}, {70, 70, 60, false}, {70, 70, Patience + 60, true}}));
    // Between two plays there is no clock, however long.
    EXPECT_FALSE(watchOver({{std::nullopt, std::nullopt, 9000}}));
}

TEST(StillClockWatch, TakesNoClockRunRoundToTheSameSecondForAStop) {
    // Seen on the reef: the great fish's time runs out from 31 s, the gold monster's entrance shows no clock, and the
    // gold time counts down from 60 past 31 again, all within one long stretch of play. Looked at only before and
    // after it, the clock had stood at 31 s for 3344 frames.
    EXPECT_FALSE(watchOver({{31, 1}, {std::nullopt, std::nullopt, 700}, {60, 31}}));
}

// The monkey in a real play whose own scripts were paused and never resumed, as an unbalanced pause leaves them: the
// play looks open and its menu button answers, but its clock never moves again. The same play and seed unpaused are
// clean.
TEST(Monkey, CountsAPlayHeldByALeftoverPauseAsASoftLock) {
    for (const bool isPauseLeft : {false, true}) {
        SCOPED_TRACE(isPauseLeft ? "a pause left" : "no pause left");
        drive::Driver driver({.seed = 5});
        ASSERT_TRUE(playStage(driver, "Sango"));
        ASSERT_TRUE(runLines(driver, {"until button Close 300", "tap Close", "until button Next 120", "tap Next",
                                      "until button Close 120", "tap Close", "until button Menu 120", "wait 60"}));
        if (isPauseLeft)
            FwGameTime::pauseGame(std::array{ScriptKind::Scene});
        const Value answer = driver.run("monkey 3000 5");
        if (isPauseLeft)
            EXPECT_NE(answer["error"].asString().find("the play's clock has stood at"), std::string::npos)
                << answer["error"].asString();
        else
            EXPECT_TRUE(answer["ok"].asBool()) << answer["error"].asString();
        FwGameTime::resumeGameAll();
    }
}

}  // namespace
}  // namespace tide
