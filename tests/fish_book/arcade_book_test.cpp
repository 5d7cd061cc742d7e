#include "engine/core/problems.h"
#include "fish_book/arcade/arcade_book_stage_list.h"
#include "fish_book/arcade/arcade_book_ui.h"
#include "fish_book/spreads/home_book_spread_content_ui.h"
#include "player_data/save_data.h"
#include "player_data/tutorial_manager.h"
#include "support/menu_pad_test.h"

namespace tide {
namespace {

using StageData = FishBookUIParam::FishBookStageData;

/// Two spreads of a stage whose book numbers run from 10 to 15, of which `caught` are in the book.
StageData twoSpreads(std::initializer_list<int> caught) {
    std::vector<FishBookUIParam::FishBookPageData> spreads(2);
    for (int number = 10; number < 16; ++number) {
        FishBookUIParam::FishBookFishData fish;
        fish._bookNumber = number;
        fish._isRegistered = std::ranges::find(caught, number) != caught.end();
        spreads[number < 14 ? 0 : 1]._fishDataArray.push_back(fish);
    }
    return StageData(std::move(spreads), 0, 6, ArcadeFishbookCategoryId::Invalid, "", {});
}

TEST(ArcadeFishBookStep, TheDetailStepsToTheNextCaughtFishAcrossSpreadsAndStopsAtTheEnds) {
    struct Case {
        std::initializer_list<int> caught;
        FishBookPlace from;
        bool isForward;
        std::optional<std::pair<int, int>> to;
    };
    const Case cases[] = {
        {{10, 12, 15}, {0, 0}, true, std::pair{0, 2}},   // over an uncaught fish on the same spread
        {{10, 12, 15}, {0, 2}, true, std::pair{1, 1}},   // onto the next spread
        {{10, 12, 15}, {1, 1}, false, std::pair{0, 2}},  // back onto the spread before
        {{10, 12, 15}, {0, 2}, false, std::pair{0, 0}},
        {{10, 12, 15}, {1, 1}, true, std::nullopt},   // the book ends
        {{10, 12, 15}, {0, 0}, false, std::nullopt},  // and begins
        {{10, 11}, {0, 1}, true, std::nullopt},       // no caught fish after, before the stage's numbers end
        {{14}, {1, 0}, false, std::nullopt},
    };
    for (const Case& c : cases) {
        const StageData book = twoSpreads(c.caught);
        const std::optional<FishBookPlace> to = fishBookStep(book, c.from, c.isForward);
        SCOPED_TRACE(testing::Message() << "from " << c.from.spread << "," << c.from.slot
                                        << (c.isForward ? " on" : " back"));
        ASSERT_EQ(to.has_value(), c.to.has_value());
        if (to)
            EXPECT_EQ(std::pair(to->spread, to->slot), *c.to);
    }
}

/// The arcade fish book from its layout, over the game's tables and a save that has caught two of a book's fish.
class ArcadeFishBookTest : public MenuPadTest {
protected:
    ArcadeFishBookTest() {
        // The 3D book and the fish's model stand on the model layers.
        Assets::load<Template>("layouts/system/model_manager")->root()->instantiate();
        addSaves();
        book = make<FishBookUIController>("layouts/fish_book/arcade/list/Pf_ArcadeFishBook");
    }

    static void addSaves() {
        const Ref<SceneObject> managers = SceneObject::create("Managers");
        managers->addComponent<AppSaveDataManager>();
        managers->addComponent<TutorialManager>();
        AppSaveDataManager::Instance()->SetIsLoadSuccess(true);
    }
    static ArcadeComSaveData& arcade() { return *AppSaveDataManager::GetArcadeComSaveData(); }
    static void catchFish(FishId fish) {
        arcade().suplyFishBookFlag(fish, true);
        arcade().suplyFishBookNewFlag(fish, true);
    }
    void press(PadControl control, int frames = 40) {
        pushPad(control);
        runFrames(frames);
    }
    /// The fish in a slot of the first book, as the list reads it.
    FishId fishAt(int spread, int slot) const {
        return book->getStageBooks()
            .at(0)
            .getFishBookPageDataArray()
            .at(spread)
            .getFishDataArray()
            .at(slot)
            .getfishId();
    }

    Ref<FishBookUIController> book;
};

TEST_F(ArcadeFishBookTest, EveryStageIsListedAndACaughtFishsDetailStepsToTheNextOneAndLosesItsMark) {
    ASSERT_GE(book->getStageBooks().size(), 7u) << "every stage's book, open or not";
    ASSERT_GE(book->getStageBooks()[0].getFishBookPageDataArray().size(), 2u);
    const FishId first = fishAt(0, 0), later = fishAt(1, 0);
    catchFish(first);
    catchFish(later);
    book->startIn();
    runFrames(60);

    // A opens the first book on its first fish, and A again its detail.
    press(PadControl::South, 120);
    press(PadControl::South, 90);
    EXPECT_FALSE(arcade().isOwnerFishBookNew(first)) << "its detail was opened";
    EXPECT_TRUE(arcade().isOwnerFishBookNew(later));
    // R steps over the fish not caught to the next caught one, on the next spread.
    press(PadControl::RightShoulder, 120);
    EXPECT_FALSE(arcade().isOwnerFishBookNew(later));
    EXPECT_TRUE(arcade().isOwnerFishBook(later));

    // B steps back out, detail, book and list, and the screen ends.
    press(PadControl::East, 90);
    press(PadControl::East, 120);
    EXPECT_FALSE(book->isEnd());
    press(PadControl::East, 120);
    EXPECT_TRUE(book->isEnd());
}

TEST_F(ArcadeFishBookTest, ADirectionPressedOnANewFishClearsItsMarkEvenWhenTheCursorCannotMove) {
    const FishId first = fishAt(0, 0);
    catchFish(first);
    book->startIn();
    runFrames(60);
    press(PadControl::South, 120);
    EXPECT_TRUE(arcade().isOwnerFishBookNew(first));
    // Left from the first slot of the first spread neither moves nor turns.
    press(PadControl::Left);
    EXPECT_FALSE(arcade().isOwnerFishBookNew(first));
}

TEST_F(ArcadeFishBookTest, APageTurnComesToItsEndThoughAFishHasNoPicture) {
    std::vector<StageData> books = FishBookUIParam().createFishBookStageData();
    ASSERT_FALSE(books.empty());
    StageData& coral = books[0];
    ASSERT_GE(coral.getFishBookPageDataArray().size(), 2u);
    // A slot whose fish has no row has no picture to wait for.
    coral.getFishBookPageDataArray()[1].getFishDataArray()[0]._fishId = FishId::Invalid;
    Problems::setEcho(false);
    const Ref<FishBookSpreadUI> spread = make<FishBookSpreadUI>("layouts/fish_book/arcade/spread");
    spread->startIn(coral, 0);
    ASSERT_TRUE(runUntil([&] { return spread->isStay(); }));
    spread->startChangePage(coral, 1, true, 0);
    EXPECT_FALSE(spread->isStay());
    EXPECT_TRUE(runUntil([&] { return spread->isStay(); })) << "the turn waits for the missing picture";
    EXPECT_THAT(Problems::take(), testing::Contains(testing::HasSubstr("no picture")));
}

TEST_F(ArcadeFishBookTest, TheCursorRingsTheChosenFishOfTheSpreadAndGoesWhileTheSpreadTurns) {
    std::vector<StageData> books = FishBookUIParam().createFishBookStageData();
    ASSERT_FALSE(books.empty());
    StageData& coral = books[0];
    ASSERT_GE(coral.getFishBookPageDataArray().size(), 2u);
    const Ref<FishBookSpreadUI> spread = make<FishBookSpreadUI>("layouts/fish_book/arcade/spread");
    const Ref<SceneObject> cursor = spread->object().find("Frame/Book/Cursor");
    const Ref<SceneObject> content = spread->object().find("Frame/Book/Content");
    ASSERT_TRUE(cursor && content);
    const Ref<HomeBookSpreadContentUI> slots = content->getComponent<HomeBookSpreadContentUI>();
    spread->startIn(coral, 0);
    ASSERT_TRUE(runUntil([&] { return spread->isStay(); }));

    // Each fish of the spread in turn, over both pages: the cursor stands where that fish stands, and on no other.
    const int fishCount = std::ssize(coral.getFishBookPageDataArray()[0].getFishDataArray());
    ASSERT_GE(fishCount, 2);
    std::vector<Vec3> places;
    for (int slot = 0; slot < fishCount; ++slot) {
        spread->setEffect(slot);
        runFrames(1);
        const Ref<SceneObject> fish = slots->getEffectSlotObject();
        ASSERT_TRUE(fish) << "slot " << slot;
        EXPECT_TRUE(cursor->isActiveInHierarchy()) << "slot " << slot;
        EXPECT_NEAR(glm::distance(cursor->getPosition(), fish->getPosition()), 0, 0.01f) << "slot " << slot;
        EXPECT_EQ(std::ranges::count(places, fish->getPosition()), 0) << "slot " << slot << " has a place of its own";
        places.push_back(fish->getPosition());
    }

    spread->startChangePage(coral, 1, true, 0);
    runFrames(1);
    EXPECT_FALSE(cursor->isActiveInHierarchy()) << "no cursor while the pages turn";
    ASSERT_TRUE(runUntil([&] { return spread->isStay(); }));
    runFrames(1);
    EXPECT_TRUE(cursor->isActiveInHierarchy());
    EXPECT_NEAR(glm::distance(cursor->getPosition(), slots->getEffectSlotObject()->getPosition()), 0, 0.01f);
}

}  // namespace
}  // namespace tide
