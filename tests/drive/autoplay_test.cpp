#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// A language chosen in the options starts the game again at the title, which then speaks it: from the title's own
// menu, and from a play's menu, which ends the play with an advert first.
TEST(Autoplay, GetsHomeAfterTheOptionsChangeTheLanguage) {
    const std::vector<std::string> fromTheTitle = {
        "until screen Title 900",  "until button Menu", "wait 30",   "tap Menu",
        "until button Option 120", "wait 30",           "tap Option"};
    // In a play the tips are closed for good ("Close the tips?", Yes), and then the back key opens the play's menu.
    const std::vector<std::string> fromAPlay = {"until button Close 300",   "wait 30", "tap Close",   "wait 60", "back",
                                                "until button Button2 120", "wait 30", "tap Button2", "wait 60", "back",
                                                "until button Option 120",  "wait 30", "tap Option"};
    const struct {
        const char* language;
        bool isInAPlay;
    } cases[] = {{"Ko", false}, {"Zhs", false}, {"Ja", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        drive::Driver driver({});
        if (c.isInAPlay)
            ASSERT_TRUE(playStage(driver, "Sango"));
        ASSERT_TRUE(runLines(driver, c.isInAPlay ? fromAPlay : fromTheTitle));
        ASSERT_TRUE(runLines(driver, {"until button LanguageTab 120", "wait 30", "tap LanguageTab", "wait 10",
                                      std::string("tap ") + c.language, "until button Button2 60", "wait 20",
                                      "tap Button2", "autoplay until screen Home 6000"}));
        EXPECT_TRUE(runLines(driver, {"expect texts lacks \"Coral Garden\""}));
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
