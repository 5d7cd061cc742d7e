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

// A player who leaves in the middle of the first lesson, even with a help page open, is brought back into it.
TEST(TutorialRoad, QuittingInTheFirstLessonLeadsBackIntoIt) {
    TemporaryFolder folder;
    {
        drive::Driver first({.dataDir = folder.path()});
        ASSERT_TRUE(play(first, {"until screen Title 900", "until button Start", "tap Start", "until button Agree",
                                 "tap Agree", "until button Button2", "tap Button2", "until screen FishingArcade 3000",
                                 "until button TapScreen 600", "expect stage == \"tutorial1\"", "quit"}));
    }
    drive::Driver second({.dataDir = folder.path()});
    EXPECT_TRUE(
        play(second, {"until screen Title 900", "until button Start", "tap Start", "until screen FishingArcade 3000",
                      "expect stage == \"tutorial1\"", "expect tutorialDone == false", "expect problems == 0"}));
}

}  // namespace
}  // namespace tide
