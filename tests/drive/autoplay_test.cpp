#include <gtest/gtest.h>

#include "drive/driver.h"
#include "support/driver_lines.h"

namespace tide {
namespace {

// The driver's player reads the screen as a player does: it must not stall where a person would go on, in whatever
// language the game speaks, and whatever the save has agreed to so far.
TEST(Autoplay, GetsHomeFromAFirstLaunchInAnyLanguage) {
    // French is not spoken by the game: the first start asks for a language, and OK waits for a choice.
    for (const char* language : {"ja", "ko", "zh-Hans", "zh-Hant", "fr"}) {
        drive::Driver driver({.language = language});
        EXPECT_TRUE(runLines(driver, {"autoplay until screen Home 6000"})) << language;
    }
}

TEST(Autoplay, AgreesToTheTermsOnASaveThatHasNotYet) {
    // A save set down for a play has not been to the title: started again, the title asks for the terms.
    drive::Driver driver({});
    ASSERT_TRUE(playStage(driver, "Sango"));
    EXPECT_TRUE(runLines(driver, {"relaunch", "until screen Title 600", "autoplay until screen Home 3000"}));
}

}  // namespace
}  // namespace tide
