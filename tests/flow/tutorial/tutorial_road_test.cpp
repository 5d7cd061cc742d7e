#include <gmock/gmock.h>

#include "drive/driver.h"
#include "engine/platform/headless/temporary_folder.h"

namespace tide {
namespace {

testing::AssertionResult play(drive::Driver& driver, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        const Value answer = driver.run(line);
        if (!answer["ok"].asBool())
            return testing::AssertionFailure() << line << ": " << answer["error"].asString();
    }
    return testing::AssertionSuccess();
}

const std::vector<std::string> FirstStart = {
    "until screen Title 900", "until button Start", "tap Start", "until button Agree", "tap Agree",
    "until button Button2",   "tap Button2"};
const std::vector<std::string> LaterStart = {"until screen Title 900", "until button Start", "tap Start"};

/// Plays as a new player does until the tutorial stands at that step, a little at a time.
testing::AssertionResult playUntilStep(drive::Driver& driver, std::string_view step) {
    // A slice as long as the plain player's glance, so that a step it passes at its next glance is seen.
    constexpr int Slices = 2000;
    for (int slice = 0; slice < Slices; ++slice) {
        if (driver.run("state")["tutorialStep"].asString() == step)
            return testing::AssertionSuccess();
        driver.run("autoplay until tutorial-done 6");
    }
    return testing::AssertionFailure() << "the tutorial never reached " << step << "; it stands at "
                                       << driver.run("state")["tutorialStep"].asString();
}

// A player who leaves in the middle of the first lesson, even with a guide's words open, is brought back into it.
TEST(TutorialRoad, QuittingInTheFirstLessonLeadsBackIntoIt) {
    TemporaryFolder folder;
    {
        drive::Driver first({.dataDir = folder.path()});
        std::vector<std::string> lines = FirstStart;
        lines.insert(lines.end(), {"until screen FishingArcade 3000", "until button TapScreen 600",
                                   "expect stage == \"tutorial1\"", "quit"});
        ASSERT_TRUE(play(first, lines));
    }
    drive::Driver second({.dataDir = folder.path()});
    std::vector<std::string> lines = LaterStart;
    lines.insert(lines.end(), {"until screen FishingArcade 3000", "expect stage == \"tutorial1\"",
                               "expect tutorialDone == false", "expect problems == 0"});
    EXPECT_TRUE(play(second, lines));
}

// Leaving at any point of the lessons and starting again leads back to the lesson that was not finished, and from
// there on to home; leaving once home has taken over leads to home.
TEST(TutorialRoad, QuittingAnywhereInTheLessonsAndStartingAgainLeadsOnToHome) {
    const struct {
        std::string_view quitAt;
        std::string_view resumesOn;  ///< The stage that the second start plays, or "Home".
    } cases[] = {{"Phase1_3_2_tap", "tutorial1"},
                 {"Phase1_9_1_freePlay", "tutorial1"},
                 {"Phase2_2_2_tap", "tutorial2"},
                 {"Phase5_start", "Home"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.quitAt));
        TemporaryFolder folder;
        {
            drive::Driver first({.dataDir = folder.path()});
            ASSERT_TRUE(play(first, FirstStart));
            ASSERT_TRUE(playUntilStep(first, c.quitAt));
            first.run("quit");
        }
        drive::Driver second({.dataDir = folder.path()});
        ASSERT_TRUE(play(second, LaterStart));
        if (c.resumesOn == "Home") {
            EXPECT_TRUE(play(second, {"until screen Home 3000", "expect tutorialStep == \"Phase5_start\""}));
        } else {
            EXPECT_TRUE(
                play(second, {"until screen FishingArcade 3000", "expect stage == \"" + std::string(c.resumesOn) + "\"",
                              "autoplay until tutorial-done 20000", "expect screen == \"Home\""}));
        }
        EXPECT_TRUE(play(second, {"expect problems == 0"}));
    }
}

}  // namespace
}  // namespace tide
