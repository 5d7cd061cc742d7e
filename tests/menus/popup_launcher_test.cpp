#include <gmock/gmock.h>

#include "drive/driver.h"
#include "engine/core/problems.h"
#include "menus/launcher/mobile_popup_utility.h"

namespace tide {
namespace {

bool hasProblem(std::string_view words) {
    return std::ranges::any_of(Problems::all(),
                               [&](const std::string& problem) { return problem.find(words) != std::string::npos; });
}

TEST(PopupLauncher, AMenuThatIsMissingIsRecordedAndLeavesTheTitleUsable) {
    drive::Driver driver;
    for (const char* line : {"until screen Title 900", "until button Menu", "wait 30", "tap Menu", "wait 10"})
        ASSERT_TRUE(driver.run(line)["ok"].asBool()) << line;
    EXPECT_TRUE(hasProblem("menus: the support menu is not in this build"));
    EXPECT_FALSE(MobilePopupUtility::isOpen());
    // No lock is left behind: the title's flow still starts.
    EXPECT_TRUE(driver.run("tap Start")["ok"].asBool());
    EXPECT_TRUE(driver.run("until button Agree 300")["ok"].asBool());
}

TEST(PopupLauncher, CallsTheCallerBackWhenTheMenuCannotOpen) {
    drive::Driver driver;
    ASSERT_TRUE(driver.run("until screen Title 900")["ok"].asBool());
    int calls = 0;
    MobilePopupUtility::OpenHelpPopup(Action::unowned([&calls] { ++calls; }));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(MobilePopupUtility::isOpen());
}

}  // namespace
}  // namespace tide
