#include <gtest/gtest.h>

#include "data/tables/home/fishbook_tables.h"
#include "fish_book/book/fish_book_ui_param.h"
#include "fish_book/book/home_book_book_layout_ui.h"
#include "framework/app/fw_app_manager.h"
#include "framework/media/assets/fw_asset_request_pack.h"
#include "player_data/save_data.h"
#include "support/game_test.h"

namespace tide {
namespace {

/// The reef's open book by itself, over a save that the test fills.
class HomeBookBook : public GameTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(bootInto());
        root().safeAddComponent<AppSaveDataManager>();
        pack.setup({{"download/_res_/ui/mobile/screenr/r_000/prefabs/Pf_Mobile_FishBook_Lay_ScreenR"}});
        ASSERT_TRUE(runUntil([&] { return pack.isDone(); }));
    }

    static std::vector<const DataRecordArcadeFishbookFish*> reefRows() {
        std::vector<const DataRecordArcadeFishbookFish*> rows;
        for (const auto& row : DataTableArcadeFishbookFish::getAllRecord()) {
            if (row.category_id == ArcadeFishbookCategoryId::Sango)
                rows.push_back(&row);
        }
        return rows;
    }

    static void catchFish(FishId fish, int count) {
        AppSaveDataManager::GetArcadeComSaveData()->setFishCount(fish, count);
        AppSaveDataManager::GetArcadeComSaveData()->suplyFishBookFlag(fish, true);
    }

    void open() {
        books = FishBookUIParam().createFishBookStageData();
        ASSERT_FALSE(books.empty());
        layout = pack.instantiateUI<HomeBookBookLayoutUI>(0, CanvasType::Main);
        ASSERT_TRUE(layout);
        ASSERT_TRUE(runUntil([&] { return layout->isScriptReady(); }));
        layout->startIn(books[0]);
        // Crowns that came due are granted first, each with its celebration.
        ASSERT_TRUE(runUntil([&] { return layout->isStay(); }, 1800));
        runFrames(10);
    }

    bool shown(std::string_view path) const {
        const Ref<SceneObject> object = layout->getSceneObject()->find(path);
        EXPECT_TRUE(object) << path;
        return object && object->isActiveInHierarchy();
    }

    /// The part of the fish slot at this place of the first spread.
    bool slotShows(int slot, std::string_view part) const {
        const Ref<SceneObject> place = layout->getSceneObject()->findChildRecursion("Fish" + std::to_string(slot));
        const Ref<SceneObject> object = place ? place->findChildRecursion(part) : nullptr;
        EXPECT_TRUE(object) << part << " of slot " << slot;
        return object && object->isActiveInHierarchy();
    }

    FwAssetRequestPack pack;
    std::vector<FishBookUIParam::FishBookStageData> books;
    Ref<HomeBookBookLayoutUI> layout;
};

TEST_F(HomeBookBook, ACaughtFishShowsItsShiningMedalAndAnUncaughtOneItsOutline) {
    const auto rows = reefRows();
    ASSERT_GE(rows.size(), 2u);
    books = FishBookUIParam().createFishBookStageData();
    const auto& spread = books[0].getFishBookPageDataArray().at(0).getFishDataArray();
    ASSERT_GE(spread.size(), 2u);
    catchFish(spread[0]._fishId, 1);
    open();

    EXPECT_TRUE(slotShows(0, "Icon")) << "its medal waits";
    EXPECT_TRUE(slotShows(0, "Shine"));
    EXPECT_FALSE(slotShows(0, "Shadow"));
    EXPECT_FALSE(slotShows(1, "Icon"));
    EXPECT_TRUE(slotShows(1, "Shadow")) << "a fish not yet caught is its outline";
    // One fish of many: the plain board, and no crown is complete.
    EXPECT_TRUE(shown("Book/Info/Board"));
    EXPECT_FALSE(shown("Book/Info/BoardComplete"));
    EXPECT_TRUE(shown("Book/Info/Crowns/Counts/GoldNum"));
    EXPECT_FALSE(shown("Book/Info/Crowns/Full/GoldNum"));
}

TEST_F(HomeBookBook, AFullBookShowsItsGoldBoardAndEachCrownThatEveryFishHasInGold) {
    // Every fish is caught just enough for bronze.
    const auto rows = reefRows();
    bool silverToo = true;
    bool goldToo = true;
    for (const auto* row : rows) {
        const int catches = std::max(row->get_num_bronze, 1);
        catchFish(row->fish_id, catches);
        silverToo &= catches >= row->get_num_silver;
        goldToo &= catches >= row->get_num_gold;
    }
    open();

    EXPECT_TRUE(shown("Book/Info/BoardComplete"));
    EXPECT_FALSE(shown("Book/Info/Board"));
    const struct {
        std::string_view crown;
        bool complete;
    } cases[] = {{"Bronze", true}, {"Silver", silverToo}, {"Gold", goldToo}};
    for (const auto& c : cases) {
        EXPECT_EQ(shown("Book/Info/Crowns/Full/" + std::string(c.crown) + "Num"), c.complete) << c.crown;
        EXPECT_EQ(shown("Book/Info/Crowns/Counts/" + std::string(c.crown) + "Num"), !c.complete) << c.crown;
    }
    EXPECT_TRUE(AppSaveDataManager::GetMobileComSaveData()->isFishBookBonusRewardDone(ArcadeFishbookCategoryId::Sango,
                                                                                      FishBookBonusType::Bronze));
}

}  // namespace
}  // namespace tide
