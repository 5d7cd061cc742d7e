#include <gmock/gmock.h>

#include "drive/driver.h"
#include "engine/platform/headless/temporary_folder.h"
#include "support/driver_lines.h"

namespace tide {
namespace {

const std::vector<std::string> FirstStart = {
    "until screen Title 900", "until button Start", "tap Start", "until button Agree", "tap Agree",
    "until button Button2",   "tap Button2"};
const std::vector<std::string> LaterStart = {"until screen Title 900", "until button Start", "tap Start"};

// A player who leaves in the middle of the first lesson, even with a guide's words open, is brought back into it.
TEST(TutorialRoad, QuittingInTheFirstLessonLeadsBackIntoIt) {
    TemporaryFolder folder;
    {
        drive::Driver first({.dataDir = folder.path()});
        std::vector<std::string> lines = FirstStart;
        lines.insert(lines.end(), {"until screen FishingArcade 3000", "until button TapScreen 600",
                                   "expect stage == \"tutorial1\"", "quit"});
        ASSERT_TRUE(runLines(first, lines));
    }
    drive::Driver second({.dataDir = folder.path()});
    std::vector<std::string> lines = LaterStart;
    lines.insert(lines.end(), {"until screen FishingArcade 3000", "expect stage == \"tutorial1\"",
                               "expect tutorialDone == false", "expect problems == 0"});
    EXPECT_TRUE(runLines(second, lines));
}

// Leaving at any point of the tutorial, in its plays or in its lessons at home, and starting again leads back to
// what was not finished, and from there on to the real end of the tutorial.
struct QuitPoint {
    std::string_view quitAt;
    std::string_view resumesOn;  ///< The stage that the second start plays, or "Home".
    std::string_view resumesAt;  ///< At home, the step at which the second start stands.
};

void PrintTo(const QuitPoint& point, std::ostream* out) {
    *out << point.quitAt;
}

class TutorialRoadQuit : public testing::TestWithParam<QuitPoint> {};

TEST_P(TutorialRoadQuit, StartingAgainLeadsOnToTheEnd) {
    const QuitPoint& point = GetParam();
    TemporaryFolder folder;
    {
        drive::Driver first({.dataDir = folder.path()});
        ASSERT_TRUE(runLines(first, FirstStart));
        ASSERT_TRUE(runLines(first, {"until screen FishingArcade 3000",
                                     "autoplay until step " + std::string(point.quitAt) + " 40000", "wait 10"}));
        first.run("quit");
    }
    drive::Driver second({.dataDir = folder.path()});
    ASSERT_TRUE(runLines(second, LaterStart));
    const std::string screen = point.resumesOn == "Home" ? "Home" : "FishingArcade";
    ASSERT_TRUE(runLines(second, {"until screen " + screen + " 3000"}));
    if (point.resumesOn == "Home")
        ASSERT_TRUE(runLines(second, {"expect tutorialStep == \"" + std::string(point.resumesAt) + "\""}));
    else
        ASSERT_TRUE(runLines(second, {"expect stage == \"" + std::string(point.resumesOn) + "\""}));
    EXPECT_TRUE(runLines(second, {"autoplay until tutorial-done 40000", "expect screen == \"Home\"",
                                  "expect tutorialDone == true", "expect problems == 0"}));
}

// The plays' lessons begin again; at home a phase begins again, and the play of phase 5, once started, counts.
INSTANTIATE_TEST_SUITE_P(
    EveryPhase, TutorialRoadQuit,
    testing::Values(
        QuitPoint{"Phase1_3_2_tap", "tutorial1", ""}, QuitPoint{"Phase1_9_1_freePlay", "tutorial1", ""},
        QuitPoint{"Phase2_2_2_tap", "tutorial2", ""}, QuitPoint{"Phase5_start", "Home", "Phase5_start"},
        QuitPoint{"Phase5_4_rod", "Home", "Phase5_start"}, QuitPoint{"Phase5_7_medal", "Home", "Phase5_start"},
        QuitPoint{"Phase5_13_tips", "Home", "Phase5_start"}, QuitPoint{"Phase5_14_startStage", "Home", "Phase5_start"},
        QuitPoint{"Phase5_end", "Home", "Phase6_start"}, QuitPoint{"Phase6_start", "Home", "Phase6_start"},
        QuitPoint{"Phase6_3_fishBook_button", "Home", "Phase6_start"},
        QuitPoint{"Phase6_5_tips", "Home", "Phase6_start"}, QuitPoint{"Phase6_6_fishBook_play", "Home", "Phase6_start"},
        QuitPoint{"Phase6_7_msg", "Home", "Phase6_start"}),
    [](const testing::TestParamInfo<QuitPoint>& info) { return std::string(info.param.quitAt); });

}  // namespace
}  // namespace tide
