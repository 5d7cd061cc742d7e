#include <gmock/gmock.h>

#include "drive/driver.h"
#include "drive/sight.h"
#include "engine/platform/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "fish_book/spreads/home_book_book_ui.h"
#include "fish_book/units/home_book_fish_unit_ui.h"
#include "fish_book/units/home_book_text_unit_ui.h"
#include "flow/tutorial/mobile_tutorial_ui.h"
#include "flow/tutorial/tutorial_panels.h"
#include "flow/tutorial/tutorial_scene_controller.h"
#include "home/frame/home_footer_buttons_ui.h"
#include "home/select_stage/home_select_stage_panel_ui.h"
#include "home/select_stage/home_select_stage_panels_ui.h"
#include "home/select_stage/home_select_stage_stage_button_ui.h"
#include "menus/popups/cmn_message_ui.h"
#include "messages/tutorial/help_messages.h"
#include "player_data/packs/mobile_com_save_data.h"
#include "player_data/save/app_save_data_manager.h"
#include "support/driver_lines.h"
#include "support/screen_place.h"
#include "ui/ui_sd_def.h"

namespace tide {
namespace {

/// A new player, played by touch up to the first step of home's lessons.
class HomeTutorial : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(runLines(_driver, IntoTheFirstLesson) &&
                    runLines(_driver, {"autoplay until step Phase5_start 20000"}));
    }

    drive::Driver _driver;
    Object _listener;
};

// The gift is the player's real purse: whatever the lessons' plays left, home starts the player on 300 medals, and
// the counter shows them once they have flown in.
TEST_F(HomeTutorial, GivesThreeHundredRealMedals) {
    ASSERT_TRUE(runLines(_driver, {"autoplay until step Phase5_8_msg 3000", "wait 90"}));
    EXPECT_EQ(AppSaveDataManager::GetMobileComSaveData()->getMedalNum(), 300);
    EXPECT_TRUE(runLines(_driver, {"expect medals == 300", "expect texts has \"300\""}));
}

// The guides speak of spending the starting medals only once those have come: while the words are up, the counter
// shows the 300.
TEST_F(HomeTutorial, SpeaksOfSpendingTheMedalsOnlyOnceTheCounterShowsThem) {
    ASSERT_TRUE(tapThroughLinesUntil(_driver, "Spend them on casts, and win more with fish.", 12));
    EXPECT_TRUE(runLines(_driver, {"expect medals == 300", "expect texts has \"300\""}));
}

// A help that the lesson waits for is shown even when it was read before (from the lessons menu, say), and the
// lesson goes on past it; the wordless steps between pass without a tap.
TEST_F(HomeTutorial, ShowsItsHelpsAgainAndNeverWaitsOnOneAlreadyRead) {
    UISDDef::sd_supplyHelp(HelpId::TipsMobile_005_ScreenO);
    ASSERT_TRUE(runLines(_driver, {"autoplay until step Phase5_13_tips 5000", "until button Next 120"}));
    EXPECT_TRUE(runLines(_driver, {"autoplay until step Phase5_14_startStage 3000", "until button StageButton 300",
                                   "expect problems == 0"}));
}

// A help that is refused answers inside the request for it, before the request returns. The lesson goes on past the
// fish book's help all the same; nothing is left up for the player to close.
TEST_F(HomeTutorial, GoesOnWhenTheFishBooksHelpIsRefused) {
    ASSERT_TRUE(runLines(_driver, {"autoplay until step Phase6_7_msg 40000"}));
    // Without its help panel the tutorial scene shows no page and refuses every help.
    for (const Ref<TutorialSceneController>& tutorial : World::get().findComponents<TutorialSceneController>(true))
        tutorial->getTutorialHelpUI()->getSceneObject()->destroy();
    std::vector<AppTutorialStateMessage::State> answers;
    FwMessagingSystemManager::attachListener<AppTutorialStateMessage>(
        {&_listener, [&](AppTutorialStateMessage& message) { answers.push_back(message.state); }});
    // The elder's three lines, each closed by a tap; the help follows them.
    for (int line = 0; line < 3; ++line)
        ASSERT_TRUE(runLines(_driver, {"until button TapScreen 300", "wait 30", "tap TapScreen"})) << line;
    ASSERT_TRUE(runLines(_driver, {"wait 30"}));
    EXPECT_THAT(answers, testing::Contains(AppTutorialStateMessage::State::TutorialHelpCancel));
    EXPECT_TRUE(runLines(_driver, {"expect tutorialDone == true"}));
}

// When the Elder sends the player to the book button below, his words stand above home's footer, so that the button
// is in sight; they take no tap, and the first press on the button opens the book.
TEST_F(HomeTutorial, TheGuidesWindowLeavesTheFooterButtonsInSight) {
    ASSERT_TRUE(runLines(_driver, {"autoplay until step Phase6_start 40000"}));
    ASSERT_TRUE(tapThroughLinesUntil(_driver, "Let's open it together.", 5));
    ASSERT_TRUE(runLines(_driver, {"wait 30", "tap TapScreen", "until text \"Tap the book button below!\" 120",
                                   "wait 30", "expect buttons lacks \"TapScreen\""}));
    const auto windows = World::get().findComponents<MobileTutorialUI>();
    const auto footers = World::get().findComponents<HomeFooterButtonsUI>();
    ASSERT_EQ(windows.size(), 1u);
    ASSERT_EQ(footers.size(), 1u);
    const Ref<SceneObject> words = windows[0]->getSceneObject()->find("Talk/Message");
    ASSERT_TRUE(words);
    EXPECT_FALSE(overlap(screenPlaceOf(*words), screenPlaceOf(*footers[0]->getSceneObject())));
    EXPECT_TRUE(runLines(_driver, {"tap Tab3", "wait 2", "expect tutorialStep != \"Phase6_3_fishBook_button\""}));
}

// Back home after a first play that caught fish, the book's "Reward waiting!" balloon stands back while the Elder
// talks, or it would peek out from under his box; it comes with the words that send the player to the book.
TEST_F(HomeTutorial, TheBooksBalloonWaitsForTheElderToFinishTalking) {
    ASSERT_TRUE(runLines(_driver, {"autoplay until step Phase6_start 40000"}));
    for (int line = 0; line < 3; ++line) {
        ASSERT_TRUE(runLines(_driver, {"until button TapScreen 300", "wait 30"})) << line;
        EXPECT_TRUE(runLines(_driver, {"expect texts lacks \"Reward waiting!\""})) << line;
        ASSERT_TRUE(runLines(_driver, {"tap TapScreen"})) << line;
    }
    EXPECT_TRUE(runLines(
        _driver, {"until text \"Tap the book button below!\" 120", "wait 40", "expect texts has \"Reward waiting!\""}));
}

// While the Elder speaks above home's footer, his picture stands on top of it: no tab of the footer lies under him.
TEST_F(HomeTutorial, TheGuidesPictureLeavesEveryFooterTabInSight) {
    ASSERT_TRUE(runLines(_driver, {"autoplay until step Phase6_start 40000", "until button TapScreen 300", "wait 30"}));
    const auto windows = World::get().findComponents<MobileTutorialUI>();
    ASSERT_EQ(windows.size(), 1u);
    std::vector<Ref<SceneObject>> guides;
    for (const Ref<MobileTutorialSetCharaUI>& side :
         windows[0]->getSceneObject()->getComponentsInChildren<MobileTutorialSetCharaUI>()) {
        for (const Ref<SceneObject>& picture : side->getSceneObject()->getChildren())
            if (picture->isActiveInHierarchy())
                guides.push_back(picture);
    }
    ASSERT_EQ(guides.size(), 1u) << "the Elder alone is in sight";
    const auto tabs = World::get().findComponents<HomeFooterButtonUI>();
    ASSERT_EQ(tabs.size(), 5u);
    const Rect guide = screenPlaceOf(*guides[0]);
    for (const Ref<HomeFooterButtonUI>& tab : tabs)
        EXPECT_FALSE(overlap(guide, screenPlaceOf(*tab->getSceneObject()))) << tab->getSceneObject()->getObjectName();
}

// In the book lesson the Elder says what the hand points at. After a first play that caught nothing the book has no
// medals to give, and his words send the player back out of it and then home: the hand never points at the back
// button or the harbour's tab unexplained, and the first press on the back button is taken.
TEST_F(HomeTutorial, SaysWhyTheHandPointsBackOutOfABookWithNothingToCollect) {
    ASSERT_TRUE(runLines(_driver, {"autoplay until step Phase5_15_playGame 60000", "until screen FishingArcade 3000"}));
    // The first play runs out with no cast, and is not drawn out for more time: only the tips are read and closed.
    bool isOver = false;
    for (int beat = 0; beat < 400 && !isOver; ++beat) {
        isOver = runLines(_driver, {"expect stageState == \"result\""});
        for (const char* tap : {"wait 30", "tap Next", "tap Close"})
            runLines(_driver, {tap});
    }
    ASSERT_TRUE(isOver);
    ASSERT_TRUE(runLines(_driver, {"autoplay until step Phase6_6_fishBook_play 60000"}));
    EXPECT_TRUE(runLines(_driver, {"until text \"No medals to collect here now. Tap the back button to go back.\" 900",
                                   "expect buttons lacks \"TapScreen\"", "tap Back", "wait 60",
                                   "expect texts has \"Tap a book to look inside!\"",
                                   "until text \"Tap Harbour below to go back to the harbour.\" 120"}));
}

// After a first play that caught fish, the Elder sends the player to collect their medals, and once they are in he
// says well done, not that there is nothing here. His words stand over the middle of the pages: when the player turns
// a page to look for a catch they leave, while the hand stays on the back button and the lesson waits for its press.
TEST_F(HomeTutorial, PraisesTheCollectAndStepsAsideForTheBooksPages) {
    const std::string collect = "Your new fish left medals here. Tap to collect them!";
    const std::string praise = "Well done, those medals are yours! Look through your book, then tap the back button.";
    ASSERT_TRUE(runLines(
        _driver, {"autoplay until step Phase6_6_fishBook_play 60000", "until text \"" + collect + "\" 900", "wait 30",
                  "tap GetAll", "until button OK 900", "wait 30", "tap OK", "until text \"" + praise + "\" 300",
                  "expect texts lacks \"No medals to collect here now. Tap the back button to go back.\""}));
    const auto hands = World::get().findComponents<MobileTutorialSetHandUI>();
    ASSERT_EQ(hands.size(), 1u);
    EXPECT_TRUE(runLines(_driver, {"tap ArrowR", "wait 40", "expect texts lacks \"" + praise + "\"",
                                   "expect tutorialStep == \"Phase6_6_fishBook_play\""}));
    EXPECT_TRUE(hands[0]->isSceneObjectActive() && !hands[0]->isEnd()) << "the hand stays on the back button";
    EXPECT_TRUE(runLines(_driver, {"tap Back", "until text \"Tap Harbour below to go back to the harbour.\" 120",
                                   "expect problems == 0"}));
}

// When the Elder says that the new fish left medals in the book, his words and his picture stand low at the foot,
// under the pages: every fish of the spread and its name stay in sight, as does the button that collects the medals.
TEST_F(HomeTutorial, TheWordsOfTheNewFishsMedalsLeaveEveryFishOfTheSpreadInSight) {
    const std::string collect = "Your new fish left medals here. Tap to collect them!";
    ASSERT_TRUE(runLines(_driver, {"autoplay until step Phase6_6_fishBook_play 60000",
                                   "until text \"" + collect + "\" 900", "wait 40"}));
    const auto windows = World::get().findComponents<MobileTutorialUI>();
    ASSERT_EQ(windows.size(), 1u);
    std::vector<std::pair<std::string, Rect>> covers{
        {"box", screenPlaceOf(*windows[0]->getSceneObject()->find("Talk/Message"))}};
    for (const Ref<MobileTutorialSetCharaUI>& side :
         windows[0]->getSceneObject()->getComponentsInChildren<MobileTutorialSetCharaUI>())
        for (const Ref<SceneObject>& picture : side->getSceneObject()->getChildren())
            if (picture->isActiveInHierarchy())
                covers.emplace_back("guide", screenPlaceOf(*picture));
    ASSERT_EQ(covers.size(), 2u) << "the words and the Elder";
    std::vector<std::pair<std::string, Rect>> seen;
    for (const Ref<HomeBookFishUnitUI>& fish : World::get().findComponents<HomeBookFishUnitUI>())
        if (fish->isSceneObjectActive())
            seen.emplace_back("a fish's window", screenPlaceOf(*fish->getSceneObject()->find("Window")));
    for (const Ref<HomeBookTextUnitUI>& caption : World::get().findComponents<HomeBookTextUnitUI>())
        if (caption->isSceneObjectActive())
            seen.emplace_back("the name " + caption->getSceneObject()->find("Name")->getComponent<Text>()->text,
                              lettersPlaceOf(*caption->getSceneObject()->find("Name")->getComponent<Text>()));
    ASSERT_GE(seen.size(), 6u) << "the spread's fish and their names";
    const std::optional<drive::SeenButton> button = drive::findButton("GetAll");
    ASSERT_TRUE(button.has_value());
    const Vec2 collectAt{button->position.x, static_cast<float>(Screen::height()) - button->position.y};
    for (const auto& [name, place] : covers) {
        for (const auto& [what, under] : seen)
            EXPECT_FALSE(overlap(place, under)) << "the " << name << " over " << what;
        EXPECT_FALSE(place.contains(collectAt)) << "the " << name << " over the collect button";
    }
}

// On every shape of screen from 4:3 to 20:9, while he speaks of the new fish's medals, the Elder's picture stands
// clear of both page numbers, of every fish of the spread and its name, and of the buttons round the book.
TEST(HomeTutorialOnScreens, TheEldersPictureOverTheBookCoversNoPageNumberFishOrButton) {
    const std::string collect = "Your new fish left medals here. Tap to collect them!";
    for (const auto& [width, height] : {std::pair{1024, 768}, {1280, 800}, {1560, 720}, {1600, 720}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        drive::Driver driver(HeadlessOptions{.width = width, .height = height});
        ASSERT_TRUE(runLines(driver, IntoTheFirstLesson) &&
                    runLines(driver, {"autoplay until step Phase6_6_fishBook_play 60000",
                                      "until text \"" + collect + "\" 900", "wait 40"}));
        const auto windows = World::get().findComponents<MobileTutorialUI>();
        const auto books = World::get().findComponents<HomeBookBookUI>();
        ASSERT_TRUE(windows.size() == 1 && books.size() == 1);
        std::optional<Rect> elder;
        for (const Ref<MobileTutorialSetCharaUI>& side :
             windows[0]->getSceneObject()->getComponentsInChildren<MobileTutorialSetCharaUI>())
            for (const Ref<SceneObject>& picture : side->getSceneObject()->getChildren())
                if (picture->isActiveInHierarchy())
                    elder = screenPlaceOf(*picture);
        ASSERT_TRUE(elder);
        std::vector<std::pair<std::string, Rect>> seen;
        for (const char* number : {"Numbers/NumL", "Numbers/MaxL", "Numbers/NumR", "Numbers/MaxR"})
            seen.emplace_back(number, lettersPlaceOf(*books[0]->getSceneObject()->find(number)->getComponent<Text>()));
        for (const Ref<HomeBookFishUnitUI>& fish : World::get().findComponents<HomeBookFishUnitUI>())
            if (fish->isSceneObjectActive())
                seen.emplace_back("a fish's window", screenPlaceOf(*fish->getSceneObject()->find("Window")));
        for (const Ref<HomeBookTextUnitUI>& caption : World::get().findComponents<HomeBookTextUnitUI>())
            if (caption->isSceneObjectActive())
                seen.emplace_back("a fish's name",
                                  lettersPlaceOf(*caption->getSceneObject()->find("Name")->getComponent<Text>()));
        for (const char* button : {"GetAll", "ArrowR", "Back", "Help"}) {
            const std::optional<drive::SeenButton> seenButton = drive::findButton(button);
            ASSERT_TRUE(seenButton.has_value()) << button;
            const Vec2 at{seenButton->position.x, static_cast<float>(Screen::height()) - seenButton->position.y};
            EXPECT_FALSE(elder->contains(at)) << "the Elder over " << button;
        }
        ASSERT_GE(seen.size(), 10u) << "the page numbers, the spread's fish and their names";
        for (const auto& [what, under] : seen)
            EXPECT_FALSE(overlap(*elder, under)) << "the Elder over " << what;
    }
}

// Where the Elder's words send the player back, out of the book and then to the harbour, the back key goes back as
// the button and the tab that the hand points at do, and says nothing of skipping.
TEST_F(HomeTutorial, TheBackKeyGoesBackWhereTheElderSendsThePlayerBack) {
    const std::string praise = "Well done, those medals are yours! Look through your book, then tap the back button.";
    ASSERT_TRUE(runLines(
        _driver, {"autoplay until step Phase6_6_fishBook_play 60000",
                  "until text \"Your new fish left medals here. Tap to collect them!\" 900", "wait 30", "tap GetAll",
                  "until button OK 900", "wait 30", "tap OK", "until text \"" + praise + "\" 300", "wait 30"}));
    EXPECT_TRUE(runLines(_driver, {"back", "wait 60", "expect texts has \"Tap a book to look inside!\"",
                                   "until text \"Tap Harbour below to go back to the harbour.\" 120",
                                   "expect texts lacks \"A lesson can’t be left this way.\""}))
        << "out of the book";
    EXPECT_TRUE(runLines(_driver, {"wait 30", "back",
                                   "until text \"Each new fish leaves medals in the book. Come back to "
                                   "collect them!\" 300",
                                   "expect tutorialStep == \"Phase6_7_msg\"",
                                   "expect texts lacks \"A lesson can’t be left this way.\""}))
        << "home to the harbour";
}

// While the lesson lifts the stage card over its shade and points at its button, the back key's note stands clear of
// the card: none of its words are hidden behind it.
TEST_F(HomeTutorial, TheBackKeysNoteStandsClearOfTheStageCardThatTheLessonLifts) {
    ASSERT_TRUE(runLines(_driver, {"autoplay until step Phase5_14_startStage 20000", "wait 10", "back",
                                   "until text \"Follow the guide to go on.\" 30", "wait 15"}));
    const auto notes = World::get().findComponents<CmnMessageUI>();
    ASSERT_EQ(notes.size(), 1u);
    const auto words = notes[0]->getSceneObject()->getComponentsInChildren<Text>();
    ASSERT_EQ(words.size(), 1u);
    const auto cards = World::get().findComponents<HomeSelectStageStageButtonUI>();
    ASSERT_FALSE(cards.empty());
    for (const auto& card : cards)
        EXPECT_FALSE(overlap(lettersPlaceOf(*words[0]), screenPlaceOf(*card->getSceneObject())));
}

// At home the guides' words, and the guide who speaks them, stand between the stage card and the list of stages,
// leaving both in sight.
TEST_F(HomeTutorial, TheGuidesWordsLeaveTheStageCardAndTheListInSight) {
    ASSERT_TRUE(runLines(_driver, {"until button TapScreen 300", "wait 30"}));
    const auto windows = World::get().findComponents<MobileTutorialUI>();
    const auto cards = World::get().findComponents<HomeSelectStageStageButtonUI>();
    const auto lists = World::get().findComponents<HomeSelectStagePanelsUI>();
    ASSERT_EQ(windows.size(), 1u);
    ASSERT_EQ(cards.size(), 1u);
    ASSERT_EQ(lists.size(), 1u);
    const Ref<SceneObject> words = windows[0]->getSceneObject()->find("Talk/Message");
    ASSERT_TRUE(words);
    EXPECT_FALSE(overlap(screenPlaceOf(*words), screenPlaceOf(*cards[0]->getSceneObject())));
    EXPECT_FALSE(overlap(screenPlaceOf(*words), screenPlaceOf(*lists[0]->getSceneObject())));
    int guides = 0;
    for (const Ref<MobileTutorialSetCharaUI>& side :
         windows[0]->getSceneObject()->getComponentsInChildren<MobileTutorialSetCharaUI>()) {
        for (const Ref<SceneObject>& picture : side->getSceneObject()->getChildren()) {
            if (!picture->isActiveInHierarchy())
                continue;
            ++guides;
            EXPECT_FALSE(overlap(screenPlaceOf(*picture), screenPlaceOf(*cards[0]->getSceneObject())))
                << picture->getObjectName() << " over the stage card";
            EXPECT_FALSE(overlap(screenPlaceOf(*picture), screenPlaceOf(*lists[0]->getSceneObject())))
                << picture->getObjectName() << " over the list of stages";
        }
    }
    EXPECT_EQ(guides, 1) << "the Captain speaks";
    EXPECT_TRUE(runLines(_driver, {"expect problems == 0"}));
}

// The guide who welcomes the player home stands clear of the stage card, of the list of stages and of the bubbles
// that hang from its side, such as the stamps still wanted for the treasure stage, on screens of every shape.
TEST(HomeTutorialShapes, TheGuideLeavesTheListsBubblesInSight) {
    for (const auto& [width, height] : {std::pair(960, 720), std::pair(1280, 720), std::pair(1680, 720)}) {
        const std::string shape = std::to_string(width) + "x" + std::to_string(height);
        drive::Driver driver(HeadlessOptions{.width = width, .height = height});
        ASSERT_TRUE(runLines(driver, IntoTheFirstLesson) && runLines(driver, {"autoplay until step Phase5_start 20000",
                                                                              "until button TapScreen 300", "wait 30"}))
            << shape;
        std::vector<std::pair<std::string, Rect>> sights;
        for (const auto& card : World::get().findComponents<HomeSelectStageStageButtonUI>())
            sights.emplace_back("the stage card", screenPlaceOf(*card->getSceneObject()));
        for (const auto& list : World::get().findComponents<HomeSelectStagePanelsUI>())
            sights.emplace_back("the list", screenPlaceOf(*list->getSceneObject()));
        int bubbles = 0;
        for (const auto& panel : World::get().findComponents<HomeSelectStagePanelUI>()) {
            const Ref<SceneObject> bubble = panel->getSceneObject()->find("Plaque/Bubble");
            if (bubble && bubble->isActiveInHierarchy()) {
                sights.emplace_back("a bubble", screenPlaceOf(*bubble));
                ++bubbles;
            }
        }
        ASSERT_GT(bubbles, 0) << shape << ": the treasure stage's bubble is up";
        int guides = 0;
        for (const auto& side : World::get().findComponents<MobileTutorialSetCharaUI>()) {
            for (const Ref<SceneObject>& picture : side->getSceneObject()->getChildren()) {
                if (!picture->isActiveInHierarchy())
                    continue;
                ++guides;
                const Rect guide = screenPlaceOf(*picture);
                for (const auto& [what, place] : sights)
                    EXPECT_FALSE(overlap(guide, place))
                        << shape << ": " << picture->getObjectName() << " over " << what << ", " << guide.x << "-"
                        << guide.max().x << " " << guide.y << "-" << guide.max().y << " against " << place.x << "-"
                        << place.max().x << " " << place.y << "-" << place.max().y;
            }
        }
        EXPECT_EQ(guides, 1) << shape;
    }
}

// The back key in a lesson, at sea or in the harbour, only leaves a note that it does not leave, over the guide's
// words. A tap on the note is meant for the words: it passes through and moves them on, as anywhere else.
TEST(LessonBackKeyNote, ATapOnTheNoteReachesTheGuidesWords) {
    const struct {
        const char* where;
        const char* reach;
        const char* line;
        const char* next;
        const char* note;
    } cases[] = {
        {"at sea", "expect screen == \"FishingArcade\"",
         "Ahoy, and welcome to Tidecast harbour! I'm the Captain. Tap anywhere to go on.",
         "Here we fish with medals. Pay for a rod, cast, and reel in fish for more. You'll have practice medals to "
         "learn with!",
         "A lesson can’t be left this way. Tap Skip at the top right, when it shows: it asks before it takes you to "
         "the harbour."},
        {"in the harbour", "autoplay until step Phase5_start 20000",
         "Welcome to the harbour! This is where every trip begins.",
         "Every new angler gets a gift from the harbour, so here is yours.", "Follow the guide to go on."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        drive::Driver driver;
        ASSERT_TRUE(runLines(driver, IntoTheFirstLesson) &&
                    runLines(driver, {c.reach, std::string("until text \"") + c.line + "\" 900", "wait 40", "back",
                                      std::string("until text \"") + c.note + "\" 30", "wait 10"}));
        const auto notes = World::get().findComponents<CmnMessageUI>();
        ASSERT_EQ(notes.size(), 1u);
        const Vec2 middle = screenPlaceOf(*notes[0]->getSceneObject()).center();
        ASSERT_TRUE(runLines(driver, {"tap " + std::to_string(static_cast<int>(middle.x)) + " " +
                                      std::to_string(Screen::height() - static_cast<int>(middle.y))}));
        EXPECT_TRUE(runLines(driver, {std::string("until text \"") + c.next + "\" 60"}))
            << "the tap moved the words on";
    }
}

}  // namespace
}  // namespace tide
