#include <gmock/gmock.h>

#include "drive/driver.h"
#include "engine/core/problems.h"
#include "menus/launcher/mobile_popup_utility.h"

namespace tide {
namespace {

TEST(PopupLauncher, TheTitlesMenuAndCloudOpenCloseAndLeaveTheTitleUsable) {
    drive::Driver driver;
    for (const char* line :
         {"until screen Title 900", "until button Menu", "wait 30", "tap Menu", "until button Inquiry 120", "wait 30",
          "tap Close", "wait 40", "tap Cloud", "wait 60", "back", "wait 40"})
        ASSERT_TRUE(driver.run(line)["ok"].asBool()) << line;
    EXPECT_FALSE(MobilePopupUtility::isOpen());
    EXPECT_TRUE(Problems::all().empty());
    // No lock is left behind: the title's flow still starts.
    EXPECT_TRUE(driver.run("tap Start")["ok"].asBool());
    EXPECT_TRUE(driver.run("until button Agree 300")["ok"].asBool());
}

TEST(PopupLauncher, CallsTheCallerBackOnceWhenTheMenuCloses) {
    drive::Driver driver;
    ASSERT_TRUE(driver.run("until screen Title 900")["ok"].asBool());
    int calls = 0;
    MobilePopupUtility::OpenHelpPopup(Action::unowned([&calls] { ++calls; }));
    ASSERT_TRUE(driver.session().waitUntil([] { return MobilePopupUtility::isOpen(); }, 300));
    driver.run("wait 40");
    driver.run("tap Close");
    ASSERT_TRUE(driver.session().waitUntil([] { return !MobilePopupUtility::isOpen(); }, 300));
    driver.run("wait 10");
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace tide
