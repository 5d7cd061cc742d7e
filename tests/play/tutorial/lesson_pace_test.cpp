#include <gtest/gtest.h>

#include <string>

#include "drive/driver.h"
#include "support/driver_lines.h"

namespace tide {
namespace {

// Once the first float is on the water the Sage says to wait for a bite and how fish come to a float. However long the
// player reads, no fish bites under her words: the "Hit!" comes after them, in a running game, and then her words of
// reeling follow it.
TEST(LessonPace, TheFirstBiteComesAfterTheWordsThatSayToWaitForIt) {
    drive::Driver driver;
    ASSERT_TRUE(runLines(driver, IntoTheFirstLesson) && runLines(driver, {"autoplay until step Phase1_3_3_msg 6000"}));
    for (const std::string line :
         {"Your float is on the water. Now wait for a bite.", "Fish come closer to a float that lands near them.",
          "When a fish bites, you will see it flash. Get ready!"}) {
        ASSERT_TRUE(runLines(driver, {"until text \"" + line + "\" 300", "wait 240"})) << line;
        EXPECT_TRUE(runLines(driver, {"expect hooked == false", "expect texts lacks \"Hit!\""})) << line;
        ASSERT_TRUE(runLines(driver, {"tap TapScreen"})) << line;
    }
    EXPECT_TRUE(runLines(driver, {"until text \"Hit!\" 1200", "expect hooked == true",
                                  "until text \"A bite! Now reel it in with the REEL button.\" 900"}));
}

// When the great fish bites, the player first sees the bite: the Scout's "It's on!" comes once the "Hit!" has been
// shown and gone, and never stands over it frozen.
TEST(LessonPace, TheScoutSpeaksOfTheGreatFishOnceItsBiteHasBeenShown) {
    drive::Driver driver;
    ASSERT_TRUE(runLines(driver, IntoTheFirstLesson) &&
                runLines(driver, {"autoplay until step Phase2_2_1_msg 20000", "expect texts has \"Hit!\""}));
    EXPECT_TRUE(runLines(
        driver, {"until text \"It's on! Now use your skill to weaken it.\" 600", "expect texts lacks \"Hit!\""}));
}

}  // namespace
}  // namespace tide
