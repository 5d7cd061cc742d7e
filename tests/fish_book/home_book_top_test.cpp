/*
 * Runs the home screen's book tab in a booted game and checks what it announces, how it answers
 * taps and tutorial steps, and how names and balloons lie on its shelf. SetUp fills the save,
 * loads the tab's prefab and listens for the messages that the tab sends. A test then adjusts the
 * save, opens the tab through openTab and reads the recorded messages or the scene. No player
 * closes the popups here, so a test calls a recorded popup's action itself to move the tab on.
 */
#include <gmock/gmock.h>

#include "data/tables/home/fishbook_tables.h"
#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_mobile.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_queries.h"
#include "fish_book/book/fish_book_ui_param.h"
#include "fish_book/shelf/home_book_top_stage_books_ui.h"
#include "fish_book/top/home_book_top_ui.h"
#include "framework/app/fw_app_manager.h"
#include "framework/media/assets/fw_asset_request_pack.h"
#include "messages/popup/popup_messages.h"
#include "player_data/save_data.h"
#include "player_data/tutorial_manager.h"
#include "support/game_test.h"
#include "support/screen_place.h"
#include "ui/widgets/home_roulette_text_ui.h"

namespace tide {
namespace {

using Ctrl = AppMobileCommonPopupUICtrlMessage;

/// The book tab by itself, over a save in which every fish of the reef's book is in.
class HomeBookTop : public GameTest, public Object {
protected:
    // The order counts: the save component comes before the writes through its static getters, the
    // pack is loaded before a test instantiates from it, and the listeners are attached before a
    // tab exists, so that messages sent while it comes in are caught.
    void SetUp() override {
        ASSERT_TRUE(bootInto());
        root().safeAddComponent<AppSaveDataManager>();
        for (const auto& row : DataTableArcadeFishbookFish::getAllRecord()) {
            if (row.category_id == ArcadeFishbookCategoryId::Sango)
                AppSaveDataManager::GetArcadeComSaveData()->suplyFishBookFlag(row.fish_id, true);
        }
        // Loading runs over frames, hence the wait. openTab instantiates entry 0 of the pack,
        // which is this single path.
        pack.setup({{"download/_res_/ui/mobile/screenr/r_000/prefabs/Pf_Mobile_FishBook_Bookshelf_Lay_ScreenR"}});
        ASSERT_TRUE(runUntil([&] { return pack.isDone(); }));
        // Stages are kept in order of arrival, so a test can check both which book was asked for
        // and that it was asked for once.
        FwMessagingSystemManager::attachListener<AppHomeBookCtrlMessage>(
            {this, [this](AppHomeBookCtrlMessage& message) { books.push_back(message._arcadeStage); }});
        // Other control types are passed over, so popups.size() counts the popups opened and not
        // the messages sent.
        FwMessagingSystemManager::attachListener<Ctrl>({this, [this](Ctrl& message) {
                                                            if (message.ctrlType == Ctrl::CtrlType::StartPopup ||
                                                                message.ctrlType == Ctrl::CtrlType::StartWebviewPopup)
                                                                popups.push_back(message);
                                                        }});
    }

    // Sets the language before the tab is made, since the announcement depends on it. A failed
    // ASSERT in here leaves this helper but not the calling test, which then runs on.
    void openTab(FwLang::Lang lang) {
        AppSaveDataManager::GetOptionComSaveData()->setLang(lang);
        tab = pack.instantiateUI<HomeBookTopUI>(0, CanvasType::Main);
        ASSERT_TRUE(tab);
        ASSERT_TRUE(runUntil([&] { return tab->isScriptReady(); }));
        tab->startIn();
        // A second is enough for the tab to come in and send its first popup; tests read popups
        // right after this returns.
        runSeconds(1);
    }

    /// Where the words of a centred text lie on the screen, in pixels: as wide as the words, as high as their line.
    static Rect wordsIn(const SceneObject& words) {
        // Dereferenced without a check: the object passed in must carry a Text.
        const Text& text = *words.getComponent<Text>();
        const Rect place = screenPlaceOf(words);
        // The rendered size is in the text's own units, and place.width over the rect's width
        // turns them into pixels. Words 100 units wide in a rect of 200 units that covers 400
        // pixels give 100 * 400 / 200 = 200 pixels; around a centre at x 300 they reach from 200
        // to 400.
        const float width = text.getRenderedSize().x * place.width / text.getRect().width;
        return {place.center().x - width / 2, place.y, width, place.height};
    }
    // Books count from 0, and the tests here use 0 to 6. A number without a book on the shelf
    // would dereference an empty result.
    Rect wordsOf(int book) const {
        return wordsIn(*tab->getSceneObject()->find("Shelf/Book" + std::to_string(book) + "/Name"));
    }

    FwAssetRequestPack pack;
    Ref<HomeBookTopUI> tab;
    // Whole messages are copied, so their actions can still be called after the message has been
    // delivered.
    std::vector<Ctrl> popups;
    std::vector<ArcadeStageId> books;
};

// Two popups follow one another, and the tab stays out of isStay until the second one's action has
// been called.
TEST_F(HomeBookTop, TheFirstCompleteBookIsAnnouncedAndItsPageFollowsTheDialog) {
    openTab(FwLang::Lang::Japanese);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].popupParam.titleText, localText(TextGameMobile::Mobile_Book_CompleteStage_Title));
    // The save already holds the book as complete while the dialog is still up, before its action
    // runs.
    EXPECT_TRUE(AppSaveDataManager::GetMobileComSaveData()->isCompleteBook(HomeStage::Sango));
    EXPECT_FALSE(tab->isStay());

    // Plays the part of the player closing the dialog; the frames after it let the tab send the
    // next popup.
    popups[0].popupParam.action();
    runFrames(3);
    ASSERT_EQ(popups.size(), 2u);
    EXPECT_EQ(popups[1].ctrlType, Ctrl::CtrlType::StartWebviewPopup);
    EXPECT_TRUE(popups[1].isLocalHTML);
    EXPECT_EQ(popups[1].webviewURL, "book_complete_JP.htm") << "the launcher's completion page";
    EXPECT_FALSE(tab->isStay());

    popups[1].popupParam.action();
    runFrames(3);
    EXPECT_TRUE(tab->isStay());
}

// Starts from the same complete book as the Japanese test. The save's flag must stay unset, or the
// announcement would be used up without having been shown.
TEST_F(HomeBookTop, InAnotherLanguageTheBookWaitsToBeAnnouncedLater) {
    openTab(FwLang::Lang::AmericanEnglish);
    EXPECT_TRUE(popups.empty());
    EXPECT_TRUE(tab->isStay());
    EXPECT_FALSE(AppSaveDataManager::GetMobileComSaveData()->isCompleteBook(HomeStage::Sango));
}

TEST_F(HomeBookTop, TheLessonLiftsTheReefsBookUntilItIsTappedAndThenMovesOn) {
    const Ref<TutorialManager> tutorial = root().safeAddComponent<TutorialManager>();
    // The step is set before the tab opens, because the tab decides on its way in whether to lift
    // the book.
    tutorial->setTutorialStep(TutorialStep::Phase6_4_fishBook_Sango);
    openTab(FwLang::Lang::AmericanEnglish);
    // Lifting moves the book to another parent: it is gone from the shelf's path and is found
    // below the tutorial canvas instead.
    EXPECT_FALSE(tab->getSceneObject()->find("Shelf/Book0"));
    const Ref<SceneObject> lifted = FwUIManager::Instance()->getCanvasRect(CanvasType::Tutorial)->getSceneObject();
    const Ref<SceneObject> reef = lifted->findChildRecursion("Book0");
    ASSERT_TRUE(reef);

    // Taps whichever reachable buttons are called "Cover". The single entry expected in books
    // shows that just one tap was answered, the one on the reef's book.
    for (const ReachableButton& button : reachableButtons()) {
        if (button.name == "Cover")
            tap(button.center);
    }
    runFrames();
    EXPECT_THAT(books, testing::ElementsAre(ArcadeStageId::Sango));
    EXPECT_EQ(tutorial->getTutorialStep(), TutorialStep::Phase6_5_tips);
    // Once tapped, the book hangs under the tab again instead of the tutorial canvas.
    EXPECT_TRUE(reef->isDescendantOf(*tab->getSceneObject()));
}

TEST_F(HomeBookTop, ABookWithARewardInsideCallsWithItsBalloonUntilTheRewardIsTaken) {
    const auto& reef = DataTableArcadeFishbookFish::getAllRecord();
    const auto caught =
        std::ranges::find_if(reef, [](const auto& row) { return row.category_id == ArcadeFishbookCategoryId::Sango; });
    ASSERT_NE(caught, reef.end());
    // One caught fish of the reef's category is enough to leave a reward waiting in book 0.
    AppSaveDataManager::GetArcadeComSaveData()->setFishCount(caught->fish_id, 2);
    openTab(FwLang::Lang::AmericanEnglish);

    const auto shelfBook = [&](int i) {
        return tab->getSceneObject()->find("Shelf/Book" + std::to_string(i))->getComponent<HomeBookTopStageBookUI>();
    };
    // Balloon and glow are separate children of the book, so one could stay lit without the other;
    // both are checked before and after.
    const auto balloonOf = [&](int i) { return shelfBook(i)->getSceneObject()->find("Notice"); };
    const auto glowOf = [&](int i) { return shelfBook(i)->getSceneObject()->find("NoticeGlow"); };
    const std::string waiting = localText(TextGameMobile::Mobile_FishBook_CanGetReward);
    ASSERT_TRUE(balloonOf(0)->getComponent<HomeRouletteTextUI>());
    EXPECT_TRUE(balloonOf(0)->isActiveInHierarchy());
    EXPECT_TRUE(balloonOf(0)->getComponent<HomeRouletteTextUI>()->isStay());
    EXPECT_TRUE(glowOf(0)->isActiveInHierarchy());
    EXPECT_THAT(visibleTexts(), testing::Contains(waiting));
    EXPECT_FALSE(balloonOf(1)->isActiveInHierarchy()) << "a closed book has nothing to collect";
    EXPECT_FALSE(glowOf(1)->isActiveInHierarchy());

    // The same book once its rewards are taken: the balloon goes out, and its glow with it.
    std::vector<FishBookUIParam::FishBookStageData> books = FishBookUIParam().createFishBookStageData();
    // This local list hides the fixture's books. The changed entry reaches the shelf through
    // startIn, which starts the book again with the new data.
    books[0].setRewardDoneV2Omit();
    shelfBook(0)->startIn(books[0]);
    runSeconds(1);
    EXPECT_FALSE(balloonOf(0)->isActiveInHierarchy());
    EXPECT_FALSE(glowOf(0)->isActiveInHierarchy());
    EXPECT_THAT(visibleTexts(), testing::Not(testing::Contains(waiting)));
}

// The names under the books on each plank of the shelf keep apart: a long name shrinks rather than run into the
// next.
TEST_F(HomeBookTop, TheNamesUnderNeighbouringBooksKeepApart) {
    // The pairs below leave out 3, since book 3 ends the upper plank and book 4 starts the lower,
    // and 6, which has no right neighbour. The gap runs from the right edge of one name to the
    // left edge of the next, in pixels.
    openTab(FwLang::Lang::AmericanEnglish);
    // The upper plank holds books 0 to 3, the lower 4 to 6.
    for (const int left : {0, 1, 2, 4, 5})
        EXPECT_GE(wordsOf(left + 1).x - wordsOf(left).max().x, 16) << "between books " << left << " and " << left + 1;
    EXPECT_THAT(Problems::take(), testing::IsEmpty());
}

// The balloon over a book with medals inside, on either shelf and as it bobs, covers no name of the books around it
// and none of the words over the shelf.
TEST_F(HomeBookTop, ABooksBalloonCoversNoNameAroundIt) {
    // A catch in the reef's book on the upper shelf and in the treasure cove's on the lower, once the cove is played.
    AppSaveDataManager::GetArcadeComSaveData()->addStagePlayCount(ArcadeStageId::Otakara, 1);
    // The first fish row of either category gets a count of one, which puts one balloon on the
    // upper shelf and one on the lower.
    for (const ArcadeFishbookCategoryId book : {ArcadeFishbookCategoryId::Sango, ArcadeFishbookCategoryId::Otakara}) {
        const auto& rows = DataTableArcadeFishbookFish::getAllRecord();
        const auto row = std::ranges::find(rows, book, &DataRecordArcadeFishbookFish::category_id);
        ASSERT_NE(row, rows.end());
        AppSaveDataManager::GetArcadeComSaveData()->setFishCount(row->fish_id, 1);
    }
    openTab(FwLang::Lang::AmericanEnglish);
    const Ref<SceneObject> announce = tab->getSceneObject()->find("Announce");
    ASSERT_TRUE(announce);
    int balloons = 0;
    // Samples the bobbing balloons at frames 0, 6, 12 and so on up to 84, fifteen times in all.
    for (int frame = 0; frame < 90; frame += 6) {
        // Starts again at each sample, so the check after the loop sees the count of the last
        // sample and not a sum.
        balloons = 0;
        for (int book = 0; book < 7; ++book) {
            const Ref<SceneObject> balloon =
                tab->getSceneObject()->find("Shelf/Book" + std::to_string(book) + "/Notice");
            ASSERT_TRUE(balloon);
            if (!balloon->isActiveInHierarchy())
                continue;
            ++balloons;
            for (const char* part : {"On/Bubble", "On/Sparkle"}) {
                const Rect place = screenPlaceOf(*balloon->find(part));
                // The book's own name is among those tested, as other also takes the value of
                // book.
                for (int other = 0; other < 7; ++other)
                    EXPECT_FALSE(overlap(place, wordsOf(other)))
                        << part << " of book " << book << " over the name of " << other << " at frame " << frame << ": "
                        << place.y << ".." << place.max().y << " against " << wordsOf(other).y << ".."
                        << wordsOf(other).max().y;
                EXPECT_FALSE(overlap(place, wordsIn(*announce))) << part << " of book " << book;
            }
        }
        runFrames(6);
    }
    // Without this the test would pass with no balloon out, since inactive ones are skipped above.
    EXPECT_EQ(balloons, 2);
}

}  // namespace
}  // namespace tide
