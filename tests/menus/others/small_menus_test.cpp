/*
 * Tests the small menus over home: other pages, support, player information, tutorial replay and
 * fishing lessons. The plain tests check number grouping and the menus' own tables without
 * starting a game, and the language tests boot the game once per language to compare the words of
 * menu and card. The SmallMenus tests open a menu with counted() as its callback, play it with
 * lines given to play(), and read closes to see how often the caller was answered. What a menu
 * keeps is read from the save data, for the player's name after a restart too.
 */
#include <gmock/gmock.h>

#include "data/text/data_table_text_manager.h"
#include "drive/sight.h"
#include "engine/core/problems.h"
#include "engine/ui/ui_queries.h"
#include "framework/media/assets/fw_ui_inst_manager.h"
#include "framework/media/text/fw_ruby_analysis.h"
#include "menus/launcher/mobile_popup_utility.h"
#include "menus/menu_over_home.h"
#include "menus/others/mobile_fishing_lesson_menu_ui.h"
#include "menus/others/mobile_tutorial_menu_ui.h"
#include "menus/others/mobile_user_info_ui.h"
#include "support/game_test.h"
#include "support/grouped_counts.h"
#include "ui/ui_sd_def.h"

namespace tide {
namespace {

TEST(PlayerInformation, GroupsDigitsByThousands) {
    for (const GroupedCount& c : GroupedCounts)
        EXPECT_EQ(groupedNumber(c.value), c.expected) << c.value;
}

// The button arrives as a plain number, so Count is among the cases: a number that is no lesson's
// button must give Invalid and not some stage.
TEST(TutorialReplay, EachLessonButtonReplaysItsStageAndTheOthersNone) {
    using ButtonId = MobileTutorialMenuUI::ButtonId;
    const struct {
        ButtonId button;
        ArcadeStageId expected;
    } cases[] = {{ButtonId::Close, ArcadeStageId::Invalid},
                 {ButtonId::Back, ArcadeStageId::Invalid},
                 {ButtonId::TutorialPase1, ArcadeStageId::tutorial1},
                 {ButtonId::TutorialPase2, ArcadeStageId::tutorial2},
                 {ButtonId::TutorialPase3, ArcadeStageId::tutorial3},
                 {ButtonId::TutorialPase4, ArcadeStageId::tutorial4},
                 {ButtonId::Count, ArcadeStageId::Invalid}};
    for (const auto& c : cases)
        EXPECT_EQ(MobileTutorialMenuUI::replayStageOf(static_cast<int>(c.button)), c.expected)
            << static_cast<int>(c.button);
}

/// The game's words in each of its languages.
class InEachLanguage : public GameTest, public testing::WithParamInterface<const char*> {
protected:
    // The test's parameter is set before the fixture is constructed, so GetParam() can already
    // choose the language the game is built with.
    InEachLanguage() : GameTest(HeadlessOptions{.language = GetParam()}) {}
};

// The tutorial menu names each lesson as the card at the start of its play does, with its number before it.
TEST_P(InEachLanguage, TheReplayMenuNamesEachLessonAsItsCardDoes) {
    ASSERT_TRUE(bootInto());
    const struct {
        TextGameMobile menu;
        TextGameTutorial card;
    } lessons[] = {{TextGameMobile::Mobile_TutorialMenu_Tutorial_01, TextGameTutorial::Phase1_1_start_6_3},
                   {TextGameMobile::Mobile_TutorialMenu_Tutorial_02, TextGameTutorial::Phase2_start_2_3},
                   {TextGameMobile::Mobile_TutorialMenu_Tutorial_03, TextGameTutorial::Phase3_start_2_3},
                   {TextGameMobile::Mobile_TutorialMenu_Tutorial_04, TextGameTutorial::Phase4_1_1_2_3}};
    // The number comes from the place in the table, so the lessons must stand in order: the third
    // one's menu text has to be "3. " followed by its card's words.
    int number = 0;
    for (const auto& lesson : lessons) {
        // The card's words carry their readings; the menu's are plain.
        const FwRubyAnalysis card(localText(lesson.card), FwRubyAnalysis::NewLineMode::None);
        EXPECT_EQ(localText(lesson.menu), std::to_string(++number) + ". " + card.getDispText()) << number;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, InEachLanguage, testing::Values("en", "ja", "ko", "zh-Hans", "zh-Hant"));

class SmallMenus : public MenuOverHome {
protected:
    int closes = 0;
    Action counted() {
        return {&_counter, [this] { ++closes; }};
    }
    /// Opens the list of fishing lessons once it has loaded.
    void openLessons(Ref<LauncherMenuUI>& menu) {
        // The callback fills menu when the load is over, so the caller's Ref must live through the
        // wait. An ASSERT_ that fails here leaves only this function, which is why the callers
        // wrap it in ASSERT_NO_FATAL_FAILURE.
        FwUIInstManager::Instance()->startRequest<LauncherMenuUI>(
            {{"builtin/_res_/ui/mobile/screenm/m_000/prefabs/Pf_Mobile_Menu_FishingLesson_ScreenM"},
             CanvasType::FrontMost,
             {&_counter, [&menu](Ref<LauncherMenuUI> made) { menu = made; }}});
        ASSERT_TRUE(play({"wait 30"}));
        ASSERT_TRUE(menu);
        menu->startIn(counted());
    }

    // An action is bound to an Object, and this fixture, unlike those that also derive from
    // Object, is none. This empty one takes its place.
    struct Counter : Object {
    } _counter;
};

TEST_F(SmallMenus, EachOpensAndClosesByTouchAndByTheBackKey) {
    const struct {
        void (*open)(Action);
        const char* title;
        const char* closeBy;  ///< A button to tap, or "back".
    } cases[] = {
        {MobilePopupUtility::OpenOthersMenu, "Other pages", "Close"},
        {MobilePopupUtility::OpenOthersMenu, "Other pages", "back"},
        {MobilePopupUtility::OpenHelpPopup, "Fishing lessons", "Close"},
        {MobilePopupUtility::OpenHelpPopup, "Fishing lessons", "back"},
        {MobilePopupUtility::OpenSupportMenu, "Menu", "Close"},
        {MobilePopupUtility::OpenSupportMenu, "Menu", "back"},
        {MobilePopupUtility::OpenUserInfoPopup, "My angler", "Back"},
        {MobilePopupUtility::OpenUserInfoPopup, "My angler", "back"},
        {MobilePopupUtility::OpenTutorialMenu, "Tutorial", "Close"},
    };
    for (const auto& c : cases) {
        // closes runs on through all the cases, so each one is measured from its own start.
        const int before = closes;
        c.open(counted());
        ASSERT_TRUE(play({"until text \"" + std::string(c.title) + "\" 120", "wait 30"})) << c.title;
        // Capitals matter: "Back" becomes "tap Back" and needs a button of that name, while "back"
        // is passed on as it stands, as the line for the back key.
        ASSERT_TRUE(play({std::string(c.closeBy) == "back" ? "back" : "tap " + std::string(c.closeBy), "wait 40"}))
            << c.title << " by " << c.closeBy;
        // Going back from a menu of the home menu opens the home menu again: close that too.
        if (drive::findButton("HallOfFame"))
            ASSERT_TRUE(play({"tap Close", "wait 40"}));
        ASSERT_TRUE(play({"expect texts lacks \"" + std::string(c.title) + "\""})) << c.title << " by " << c.closeBy;
        // Read only after a reopened home menu has been closed as well, so that closing must not
        // answer the caller a second time.
        EXPECT_EQ(closes, before + 1) << c.title << " by " << c.closeBy;
    }
    EXPECT_FALSE(MobilePopupUtility::isOpen());
    EXPECT_THAT(Problems::all(), testing::IsEmpty());
}

TEST_F(SmallMenus, TheTradeNoticeIsOfferedOnlyInJapanese) {
    MobilePopupUtility::OpenOthersMenu(counted());
    ASSERT_TRUE(play({"until text \"Other pages\" 120", "wait 30", "expect texts has \"Advert choices\"",
                      "expect texts lacks \"Trade notice\"", "tap Close", "wait 40"}));
    // The language is changed straight in the save with no restart, so the next opening must take
    // it up. The button is then looked for by its name, since its words are no longer English.
    AppSaveDataManager::GetOptionComSaveData()->setLang(FwLang::Lang::Japanese);
    MobilePopupUtility::OpenOthersMenu(counted());
    ASSERT_TRUE(play({"until button Trade 120", "tap Close", "wait 40"}));
}

TEST_F(SmallMenus, ANewNameIsKeptAndACancelledOneIsNot) {
    const std::string before = AppSaveDataManager::GetMobileComSaveData()->getUserName();
    MobilePopupUtility::OpenUserInfoPopup(counted());
    // End puts the caret behind the name the field opened with. Close leaves the input without OK,
    // so the stored name must be the one read before.
    ASSERT_TRUE(play({"until button Change 120", "wait 30", "tap Change", "until button Button1 60", "wait 10",
                      "key End", "type \"Zed\"", "tap Close", "wait 20"}));
    EXPECT_EQ(AppSaveDataManager::GetMobileComSaveData()->getUserName(), before);
    // Only spaces are no name; a new one is kept without the spaces around it. The name input is the launcher's:
    // its OK is Button1 and its way out Close, which stays while OK rests.
    ASSERT_TRUE(play({"tap Change", "until button Button1 60", "wait 10", "key End"}));
    // The field opens on the stored name, or on the default one when there is none: more than either is cleared.
    for (size_t letter = 0; letter < 20; ++letter)
        ASSERT_TRUE(play({"key Backspace"}));
    ASSERT_TRUE(play({"type \"   \"", "tap Button1", "wait 10", "expect buttons has Close"}));
    // Takes out the three spaces typed above, so that the field is empty again before the real
    // name.
    for (int letter = 0; letter < 3; ++letter)
        ASSERT_TRUE(play({"key Backspace"}));
    ASSERT_TRUE(play({"type \" Marin \"", "tap Button1", "wait 20", "expect texts has \"Marin\"", "back", "wait 40"}));
    EXPECT_EQ(AppSaveDataManager::GetMobileComSaveData()->getUserName(), "Marin");
    // Leaving the name input, by Close or by OK, is not an answer to the caller; only the back key
    // that closes the whole popup is.
    EXPECT_EQ(closes, 1);
    ASSERT_TRUE(play({"background", "wait 2"}));
    // restart() builds a new driver on the same data folder, so the name can only come from what
    // was written there.
    restart();
    EXPECT_EQ(AppSaveDataManager::GetMobileComSaveData()->getUserName(), "Marin");
}

TEST_F(SmallMenus, TheFourthLessonReplaysItsStage) {
    MobilePopupUtility::OpenTutorialMenu(counted());
    ASSERT_TRUE(play({"until button Lesson4 120", "wait 30", "tap Lesson4", "until screen FishingArcade 3000"}));
    EXPECT_TRUE(TutorialManager::Instance()->isReplay());
    // Nothing here taps a way out: choosing a lesson itself ends the menu and answers its caller,
    // once.
    EXPECT_EQ(closes, 1);
}

// A lesson's place cannot be worked out from its id: 002 stands second and 001 only sixth. An id
// the menu does not hold, such as 015, gives the index -1 and an empty name.
TEST(FishingLessons, FollowTheMenusOrderAndNameOnlyItsLessons) {
    const auto items = MobileFishingLessonMenuUI::menuItems();
    ASSERT_EQ(items.size(), 17u);
    EXPECT_EQ(items[0]._helpId, HelpId::TipsMobile_000_ScreenO);
    EXPECT_EQ(items[5]._helpId, HelpId::TipsMobile_001_ScreenO);
    EXPECT_EQ(MobileFishingLessonMenuUI::getMenuItemIndex(HelpId::TipsMobile_002_ScreenO), 1);
    EXPECT_EQ(MobileFishingLessonMenuUI::getMenuItemIndex(HelpId::TipsMobile_015_ScreenO), -1);
    EXPECT_EQ(MobileFishingLessonMenuUI::getMenuItemName(HelpId::TipsMobile_015_ScreenO), "");
}

TEST_F(SmallMenus, TheLessonsListMetLessonsByNameAndHideTheRest) {
    UISDDef::sd_supplyHelp(HelpId::TipsMobile_002_ScreenO);
    Ref<LauncherMenuUI> menu;
    ASSERT_NO_FATAL_FAILURE(openLessons(menu));
    ASSERT_TRUE(play({"until text \"Fishing lessons\" 120", "wait 30", "expect texts has \"Great fish\"",
                      "expect texts lacks \"Casting\"", "expect texts has \"???\"",
                      "expect texts has \"A ??? lesson opens the first time its tip comes up as you play.\"", "back",
                      "wait 40"}));
    EXPECT_EQ(closes, 1);
    // The back key must leave the same answer as the Back button, and it is read after the menu
    // has closed.
    EXPECT_EQ(menu->getAnswer(), static_cast<int>(MobileFishingLessonMenuUI::ButtonId::Back));
}

// Once every lesson has been met, nothing is left to open and the note of how they open is gone.
TEST_F(SmallMenus, TheNoteOfHowLessonsOpenGoesOnceAllAreMet) {
    // Goes through the menu's own items, so a lesson added to the menu is marked as met here too.
    for (const auto& item : MobileFishingLessonMenuUI::menuItems())
        UISDDef::sd_supplyHelp(item._helpId);
    Ref<LauncherMenuUI> menu;
    ASSERT_NO_FATAL_FAILURE(openLessons(menu));
    EXPECT_TRUE(play({"until text \"Fishing lessons\" 120", "wait 30", "expect texts has \"Casting\"",
                      "expect texts lacks \"???\"", "expect texts lacks \"A ??? lesson opens\""}));
}

// The list stands in the menu's own order, not in the order of the help table.
TEST_F(SmallMenus, TheLessonsStandInTheMenusOrder) {
    Ref<LauncherMenuUI> menu;
    ASSERT_NO_FATAL_FAILURE(openLessons(menu));
    ASSERT_TRUE(play({"until text \"Fishing lessons\" 120", "wait 30"}));
    std::vector<std::string> shown;
    for (const ReachableButton& button : reachableButtons()) {
        if (button.name.starts_with("TipsMobile_"))
            shown.push_back(button.name);
    }
    // Without this check resize(6) would fill a shorter list up with empty names. Six are enough
    // to tell the orders apart, as the sixth, 001, would come second by number.
    ASSERT_GE(shown.size(), 6u);
    shown.resize(6);
    EXPECT_THAT(shown,
                testing::ElementsAre("TipsMobile_000_ScreenO", "TipsMobile_002_ScreenO", "TipsMobile_003_ScreenO",
                                     "TipsMobile_004_ScreenO", "TipsMobile_007_ScreenO", "TipsMobile_001_ScreenO"));
}

}  // namespace
}  // namespace tide
