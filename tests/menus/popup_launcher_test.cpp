/*
 * Plays a running game through text commands and checks that popups opened by MobilePopupUtility
 * close again, answer their callers and hand input back to the screen below. The PopupLauncher
 * tests start a Driver of their own and begin at the title, while those on LauncherOverHome begin
 * on Home. That fixture listens to the launcher's messages, counting input locks and collecting
 * page addresses, and its tests read those values between batches of commands. Each command relies
 * on the state the one before it left, so in the asserted batches the first failure ends the test.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "drive/driver.h"
#include "engine/core/problems.h"
#include "engine/platform/platform.h"
#include "engine/platform/settings.h"
#include "framework/script/fw_game_time.h"
#include "menus/launcher/mobile_popup_utility.h"
#include "menus/menu_over_home.h"
#include "messages/home/home_layout_messages.h"
#include "messages/popup/popup_messages.h"
#include "ui/ui_def.h"

namespace tide {
namespace {

TEST(PopupLauncher, TheTitlesMenuAndCloudOpenCloseAndLeaveTheTitleUsable) {
    drive::Driver driver;
    // The menu is left by its Close button and the cloud popup by the back key, so one run tries
    // both ways out. A failing command is printed, which shows how far the run came.
    for (const char* line :
         {"until screen Title 900", "until button Menu", "wait 30", "tap Menu", "until button Inquiry 120", "wait 30",
          "tap Close", "wait 40", "tap Cloud", "wait 60", "back", "wait 40"})
        ASSERT_TRUE(driver.run(line)["ok"].asBool()) << line;
    EXPECT_FALSE(MobilePopupUtility::isOpen());
    EXPECT_TRUE(Problems::all().empty());
    // No lock is left behind: the title's flow still starts.
    EXPECT_TRUE(driver.run("tap Start")["ok"].asBool());
    // A tap that is accepted does not yet prove that the flow moved on. The Agree button appearing
    // does.
    EXPECT_TRUE(driver.run("until button Agree 300")["ok"].asBool());
}

TEST(PopupLauncher, CallsTheCallerBackOnceWhenTheMenuCloses) {
    drive::Driver driver;
    ASSERT_TRUE(driver.run("until screen Title 900")["ok"].asBool());
    int calls = 0;
    MobilePopupUtility::OpenHelpPopup(Action::unowned([&calls] { ++calls; }));
    // Opening takes some frames, so the test waits for the popup before it taps Close; the same
    // holds for closing below.
    ASSERT_TRUE(driver.session().waitUntil([] { return MobilePopupUtility::isOpen(); }, 300));
    driver.run("wait 40");
    driver.run("tap Close");
    ASSERT_TRUE(driver.session().waitUntil([] { return !MobilePopupUtility::isOpen(); }, 300));
    // Runs on a little after the close, so that a second, late call would still be counted before
    // the check for exactly one.
    driver.run("wait 10");
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace tide

namespace tide {
namespace {

TEST(PopupLauncherRules, TheNewsPageFollowsTheTextLanguage) {
    using Lang = FwLang::Lang;
    // The table also holds languages without a page of their own: BulitishEnglish and the end
    // marker Count both get the Japanese page, so a language left out of the mapping still yields
    // a page name.
    const std::pair<Lang, const char*> cases[] = {{Lang::AmericanEnglish, "V2-News_en.html"},
                                                  {Lang::SimplifiedChinese, "V2-News_zhs.html"},
                                                  {Lang::TraditionalChinese, "V2-News_zht.html"},
                                                  {Lang::Korean, "V2-News_ko.html"},
                                                  {Lang::Japanese, "V2-News_jp.html"},
                                                  {Lang::BulitishEnglish, "V2-News_jp.html"},
                                                  {Lang::Count, "V2-News_jp.html"}};
    for (const auto& [lang, page] : cases)
        EXPECT_EQ(MobilePopupUtility::newsPageOf(lang), page) << static_cast<int>(lang);
    // Each pair is written as name=value followed by "; ", the last one included, and the pairs
    // keep the order given. No cookies give an empty text.
    EXPECT_EQ(MobilePopupUtility::cookieText({{"session", "a1"}, {"lang", "ja"}}), "session=a1; lang=ja; ");
    EXPECT_EQ(MobilePopupUtility::cookieText({}), "");
}

/// Home, with a count of the locks that the launcher takes and gives back, and of the pages it asks for.
class LauncherOverHome : public MenuOverHome {
protected:
    // The base class brings up Home first. The listeners are attached after that, so the counts
    // start from zero with no popup of the test open yet.
    void SetUp() override {
        MenuOverHome::SetUp();
        FwMessagingSystemManager::attachListener<AppHomeScreenUICtrlMessage>(
            {&_listener, [this](AppHomeScreenUICtrlMessage& message) {
                 // lowest moves only when a lock is given back. If the next popup takes its lock
                 // before the last one lets go, locks runs 1, 2, 1 and lowest stays 1; in the
                 // other order it runs 1, 0, 1 and lowest drops to 0.
                 if (message.msgType == AppHomeScreenUICtrlMessage::MsgType::AddProhibitInputCount)
                     ++locks;
                 else if (message.msgType == AppHomeScreenUICtrlMessage::MsgType::SubProhibitInputCount)
                     lowest = std::min(lowest, --locks);
             }});
        FwMessagingSystemManager::attachListener<AppMobileCommonPopupUICtrlMessage>(
            {&_listener, [this](AppMobileCommonPopupUICtrlMessage& message) {
                 if (message.ctrlType == AppMobileCommonPopupUICtrlMessage::CtrlType::StartWebviewPopup)
                     pages.push_back(message.webviewURL);
             }});
    }

    // Goes below zero if more locks are given back than were taken, which is why it is signed.
    int locks = 0;
    int lowest = 1;  ///< The fewest locks held after one was given back.
    std::vector<std::string> pages;
    // An empty object that stands as the owner of the two listeners, and of the callbacks that the
    // tests below hand to the launcher.
    struct Listener : Object {
    } _listener;
};

TEST_F(LauncherOverHome, ThePageOfTheHomeMenuHoldsOneLockUntilItCloses) {
    MobilePopupUtility::OpenHomeMenuPopup();
    ASSERT_TRUE(play({"until button News 120", "wait 30"}));
    EXPECT_EQ(locks, 1);
    ASSERT_TRUE(play({"tap News", "until text \"Seven waters to fish\" 120", "wait 10"}));
    EXPECT_EQ(locks, 1);
    // The one message so far asks for the English page, and opening the home menu itself asked for
    // none.
    EXPECT_EQ(pages, std::vector<std::string>{"V2-News_en.html"});
    // The page goes back to the home menu, which takes its lock before the page gives back its own.
    ASSERT_TRUE(
        play({"tap Button1", "until button News 120", "wait 30", "expect texts lacks \"Seven waters to fish\""}));
    EXPECT_EQ(locks, 1);
    EXPECT_EQ(lowest, 1) << "the screen below took input between the page and the menu";
    // The last close takes locks to 0 and lowest with it, so lowest has to be checked before this
    // step.
    ASSERT_TRUE(play({"tap Close", "wait 40"}));
    EXPECT_EQ(locks, 0);
    EXPECT_FALSE(MobilePopupUtility::isOpen());
    EXPECT_THAT(Problems::all(), testing::IsEmpty());
}

TEST_F(LauncherOverHome, AMenuThatLeadsToAnotherHandsItsLockOnWithoutAGap) {
    MobilePopupUtility::OpenOthersMenu();
    ASSERT_TRUE(play({"until button Copyright 120", "wait 30", "tap Copyright", "until button Button1 120", "wait 30",
                      "tap Button1", "until button Terms 120", "wait 30", "tap Terms", "until text \"Fair play\" 300",
                      "tap Button1", "until button Back 120", "wait 30", "tap Back", "until button Help 120", "wait 30",
                      "tap Help", "until button Lessons 120", "wait 30"}));
    EXPECT_EQ(locks, 1);
    EXPECT_EQ(lowest, 1) << "the screen below took input between two menus";
    ASSERT_TRUE(play({"tap Close", "wait 40"}));
    EXPECT_EQ(locks, 0);
    EXPECT_FALSE(MobilePopupUtility::isOpen());
}

TEST_F(LauncherOverHome, TheHallOfFameGivesBackEveryLockItTook) {
    MobilePopupUtility::OpenHomeMenuPopup();
    ASSERT_TRUE(play({"until button HallOfFame 120", "wait 30", "tap HallOfFame", "until text \"Medals won\" 300",
                      "wait 60", "tap Close", "until button HallOfFame 300", "wait 30", "tap Close", "wait 40"}));
    EXPECT_EQ(locks, 0);
    // Looser than the tests above: the count may touch zero on the way, but no lock may be given
    // back that was not held.
    EXPECT_GE(lowest, 0);
    EXPECT_FALSE(MobilePopupUtility::isOpen());
    EXPECT_THAT(Problems::all(), testing::IsEmpty());
}

TEST_F(LauncherOverHome, EachInquiryAsksForANewRecord) {
    // Opens the inquiry page twice and leaves it with the back key each time, so that two
    // addresses can be compared.
    for (int time = 0; time < 2; ++time) {
        MobilePopupUtility::openFAQPopup();
        ASSERT_TRUE(play({"until text \"Questions and feedback\" 120", "wait 10", "back", "wait 40"}));
    }
    // Must hold before going on, as both entries are read by index below.
    ASSERT_EQ(pages.size(), 2u);
    const std::string site =
        "https://tidecast.invalid/title/2417?link=" + platform().settings().text("supportLink") + "&user_id=";
    for (const std::string& page : pages) {
        EXPECT_TRUE(page.starts_with(site)) << page;
        // The pattern has to match the whole address, hence the leading ".*". Nothing may follow
        // the four digits of rid, and the user id may not be empty.
        EXPECT_THAT(page, testing::MatchesRegex(".*&user_id=[A-Za-z0-9]+&dt=[0-9]{8}&tm=[0-9]{4}&rid=[0-9]{4}"));
    }
    EXPECT_NE(pages[0], pages[1]);
    EXPECT_EQ(locks, 0);
}

TEST_F(LauncherOverHome, TheReturnToTitleAnsweredNoOpensTheHomeMenuAgain) {
    MobilePopupUtility::OpenReturnTitlePopup();
    ASSERT_TRUE(play({"until text \"Go back to the title screen?\" 120", "wait 30", "tap Button1",
                      "until button HallOfFame 120", "wait 30", "tap Close", "wait 40"}));
    EXPECT_EQ(locks, 0);
    // Here the lock may be let go, unlike in the menu chains: 0 means that the count came down to
    // nothing and never below it.
    EXPECT_EQ(lowest, 0);
    // The same prompt is opened again to take the other answer, Button2, which does lead to the
    // title.
    MobilePopupUtility::OpenReturnTitlePopup();
    ASSERT_TRUE(
        play({"until text \"Go back to the title screen?\" 120", "wait 30", "tap Button2", "until screen Title 600"}));
}

TEST_F(LauncherOverHome, TheEndOfPlayPromptAnsweredNoOnlyResumesTheGame) {
    int callbacks = 0;
    // The test pauses the game itself before the prompt opens. The prompt has to leave that pause
    // standing while it is up and lift it when answered with Button1.
    FwGameTime::pauseGame(UIDef::PAUSEMENU_SCRIPT_KINDS);
    MobilePopupUtility::OpenGameEndPopup({&_listener, [&callbacks] { ++callbacks; }});
    ASSERT_TRUE(play({"until text \"Keep fishing\" 120", "wait 30"}));
    EXPECT_TRUE(FwGameTime::isPause());
    ASSERT_TRUE(play({"tap Button1", "wait 30"}));
    EXPECT_FALSE(FwGameTime::isPause());
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(locks, 0);
    EXPECT_EQ(currentScreen(), "Home");
}

TEST_F(LauncherOverHome, AMenuThatGoesWithItsScreenCanOpenAgainOnTheNext) {
    MobilePopupUtility::OpenHelpPopup();
    ASSERT_TRUE(play({"until button Lessons 120", "wait 30"}));
    FwSceneDirectorMessage::sendMsg_setupEndSceneDirector(AppHomeSceneDirectorInitParam());
    // The game goes from Home to Home, so "until screen Home" could be met at once by the old
    // screen. The wait before it lets the change get under way.
    ASSERT_TRUE(play({"wait 60", "until screen Home 3000", "wait 30", "expect buttons lacks Lessons"}));
    EXPECT_FALSE(MobilePopupUtility::isOpen());
    MobilePopupUtility::OpenHelpPopup();
    ASSERT_TRUE(play({"until button Lessons 120", "wait 30", "tap Back", "until button HallOfFame 120"}));
}

TEST_F(LauncherOverHome, CountUpsTakeNoLockAndEachAnswersItsOwnCaller) {
    std::vector<int> answered;
    // Each callback keeps its own copy of medals, so the list shows which caller was answered and
    // not just how many were.
    for (const int medals : {20, 50})
        MobilePopupUtility::OpenAddMedalUI(medals, {&_listener, [&answered, medals] { answered.push_back(medals); }},
                                           CanvasType::Front);
    EXPECT_EQ(locks, 0);
    ASSERT_TRUE(driver().session().waitUntil([&] { return answered.size() == 2; }, 1200));
    // The order of the answers is left open; what counts is that each number comes once.
    EXPECT_THAT(answered, testing::UnorderedElementsAre(20, 50));
    // One asked for while another is already up is made from the same asset.
    MobilePopupUtility::OpenAddMedalUI(5, {&_listener, [&answered] { answered.push_back(5); }}, CanvasType::Front);
    // Lets the count-up for 5 get on screen before 7 is asked for. The pair above was asked for
    // with no wait between.
    ASSERT_TRUE(play({"wait 20"}));
    MobilePopupUtility::OpenAddMedalUI(7, {&_listener, [&answered] { answered.push_back(7); }}, CanvasType::Front);
    ASSERT_TRUE(driver().session().waitUntil([&] { return answered.size() == 4; }, 1200));
    EXPECT_THAT(answered, testing::UnorderedElementsAre(20, 50, 5, 7));
    ASSERT_TRUE(play({"wait 5"}));
    EXPECT_FALSE(MobilePopupUtility::isOpen());
    EXPECT_THAT(Problems::all(), testing::IsEmpty());
}

TEST_F(LauncherOverHome, APageThatCannotBeReachedTellsThePlayerAndReturnsToTheTitle) {
    // From here on web pages fail to load. The menu still opens, and the error appears once Terms
    // asks for its page.
    ASSERT_TRUE(play({"fail web on"}));
    MobilePopupUtility::OpenOthersMenu();
    ASSERT_TRUE(play({"until button Terms 120", "wait 30", "tap Terms", "until text \"Connection error\" 300",
                      "wait 30", "tap Button1", "until screen Title 900"}));
    EXPECT_FALSE(MobilePopupUtility::isOpen());
    EXPECT_THAT(Problems::all(), testing::IsEmpty());
}

}  // namespace
}  // namespace tide

namespace tide {
namespace {

TEST(PopupLauncher, APageThatIsNotThereTellsThePlayerAndReturnsToTheTitle) {
    const std::filesystem::path settings = std::filesystem::temp_directory_path() / "tidecast-no-inquiry-page.json";
    // The stream is a temporary, so the file is written and closed at the end of this statement,
    // before the Driver below reads its settings from it.
    std::ofstream(settings) << R"({"supportTitleNumber": "9999"})";
    drive::Driver driver(HeadlessOptions{.settingsFile = settings});
    // The popup opens over the title, so "until screen Title" after Button1 could hold at once.
    // The wait before it and the Start button after it show that the title really came back.
    for (const char* line :
         {"until screen Title 900", "until button Menu", "wait 30", "tap Menu", "until button Inquiry 120", "wait 30",
          "tap Inquiry", "until text \"Connection error\" 300", "wait 30",
          "expect texts lacks \"Questions and feedback\"", "tap Button1", "wait 10", "until screen Title 900",
          "until button Start 300"})
        ASSERT_TRUE(driver.run(line)["ok"].asBool()) << line;
    EXPECT_FALSE(MobilePopupUtility::isOpen());
    EXPECT_TRUE(Problems::all().empty());
    std::filesystem::remove(settings);
}

}  // namespace
}  // namespace tide
