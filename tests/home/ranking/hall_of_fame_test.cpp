#include <gmock/gmock.h>

#include "data/tables/home/ranking_tables.h"
#include "drive/driver.h"
#include "drive/stage_start.h"
#include "engine/scene/world.h"
#include "framework/media/text/fw_rich_text_ui.h"
#include "home/frame/home_title_ui.h"
#include "home/ranking/home_ranking_board_ui.h"
#include "home/ranking/home_ranking_ui.h"
#include "player_data/packs/ranking_save_data.h"
#include "player_data/save/app_save_data.h"
#include "player_data/save/app_save_data_manager.h"
#include "support/driver_lines.h"

namespace tide {
namespace {

std::vector<std::string> texts(drive::Driver& driver) {
    std::vector<std::string> words;
    const Value state = driver.run("state");
    for (const Value& text : state["texts"].items())
        words.push_back(text.asString());
    return words;
}

/// The hall of fame, opened from the home menu after a play of the first stage.
class HallOfFame : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(drive::startInStage(_driver.session(), "Sango"), "");
        ASSERT_TRUE(runLines(_driver, {"autoplay until result 20000", "until screen Home 3000",
                                       "until button StageButton 900", "wait 30"}));
    }
    testing::AssertionResult open() {
        return runLines(_driver, {"tap Menu", "until button HallOfFame 120", "wait 20", "tap HallOfFame",
                                  "until text \"Hall of Fame\" 120", "wait 30"});
    }
    testing::AssertionResult choose(const std::string& board) {
        return runLines(_driver, {"tap Button", "until text \"Choose a board\" 120", "wait 30", "tap \"" + board + "\"",
                                  "wait 40"});
    }

    drive::Driver _driver;
};

TEST_F(HallOfFame, ThePlayersOwnPlateShowsTheHighScoreOfThePlay) {
    const int64_t highScore =
        AppSaveDataManager::getAppSaveData()->getRankingData()->GetHighScore(ArcadeStageId::Sango);
    ASSERT_GT(highScore, 0);
    ASSERT_TRUE(open());
    ASSERT_TRUE(choose("Coral Garden"));
    const std::vector<std::string> shown = texts(_driver);
    EXPECT_THAT(shown, testing::Contains(std::to_string(highScore)));
    // The boards have their places; the player's plate has none.
    EXPECT_THAT(shown, testing::Contains("4"));
    EXPECT_THAT(shown, testing::Not(testing::Contains("0")));
}

TEST_F(HallOfFame, ABoardWithoutRowsSaysSoAndTheChooserThenExplains) {
    DataTableRankingDataHighscoretotal::slot().remove();
    DataTableRankingDataHighscoretotal::slot().initFromJson(R"({"records": []})");
    ASSERT_TRUE(open());
    ASSERT_TRUE(choose("All stages"));
    ASSERT_TRUE(runLines(_driver, {"until text \"An empty board\" 120", "wait 30"}));
    EXPECT_THAT(texts(_driver), testing::Contains("Nobody is on this board yet."));
    // No plate of the medal board shown before stays, not even those that share the hundredth place.
    const Ref<HomeRankingUI> hall = World::get().findComponent<HomeRankingUI>();
    ASSERT_GT(hall->getBoards().size(), 100u);
    for (const Ref<HomeRankingBoardUI>& board : hall->getBoards())
        EXPECT_FALSE(board->isSceneObjectActive());
    EXPECT_FALSE(hall->getOwnBoard()->isSceneObjectActive());
    const Value problems = _driver.run("state")["problems"];
    ASSERT_EQ(problems.items().size(), 1u);
    EXPECT_THAT(problems.items()[0].asString(), testing::HasSubstr("ranking_data_highscoretotal"));
    // Its answer leaves the hall open, and the back key still leads back to the home menu.
    ASSERT_TRUE(runLines(_driver, {"tap OK", "wait 40", "expect texts lacks \"An empty board\"", "back",
                                   "until button HallOfFame 120"}));
}

// The hall stands its own title bar over home's. Once it has closed, home's bar names again the tab that the hall was
// opened over, whichever that is, and not a tab of its own choosing.
TEST_F(HallOfFame, ClosingItNamesTheTabItWasOpenedOverAgain) {
    const struct {
        const char* tab;
        const char* title;
    } tabs[] = {{"Tab2", "Harbour"}, {"Tab4", "Links"}};
    for (const auto& c : tabs) {
        ASSERT_TRUE(runLines(_driver, {std::string("tap ") + c.tab, "wait 90"})) << c.tab;
        ASSERT_TRUE(open()) << c.tab;
        ASSERT_TRUE(runLines(_driver, {"tap Close", "until button HallOfFame 120", "wait 20", "back", "wait 60"}))
            << c.tab;
        const std::vector<Ref<HomeTitleUI>> bars = World::get().findComponents<HomeTitleUI>();
        ASSERT_EQ(bars.size(), 1u) << c.tab << ": home's bar alone is up";
        const Ref<FwRichTextUI> title = bars[0]->getSceneObject()->getComponentInChildren<FwRichTextUI>();
        ASSERT_TRUE(title);
        EXPECT_EQ(title->getText(), c.title) << c.tab;
        EXPECT_TRUE(bars[0]->isStay()) << c.tab;
    }
}

}  // namespace
}  // namespace tide
