/*
 * Checks the developers' test shop and the fishing result panels by the texts a player would see.
 * The shop tests boot into its screen, act by touch, pad or back key, run frames while dialogs
 * open or close, and then read the visible texts or the current screen. The panel test loads its
 * two prefabs itself and takes them through ready, filled in and shown, in that order.
 */
#include <gmock/gmock.h>

#include "app/game.h"
#include "data/text/labels/text_game_mobile.h"
#include "debug/test_shop/fishing_result_test_ui.h"
#include "debug/test_shop/shop_scene_controller.h"
#include "debug/test_shop/test_shop_scene_director.h"
#include "engine/ui/ui_queries.h"
#include "framework/input/fw_input_manager.h"
#include "framework/media/assets/fw_asset_request_pack.h"
#include "support/game_test.h"

namespace tide {
namespace {

// The cases sit on the edges of the ranks: 99 is D, 499 is still C and 500 is B. A fish counts 5,
// so 20 fish make 100, rank C, and 995 medals with one fish make 1000, rank A. A negative score
// gives E.
TEST(FishingResultRank, RisesWithTheScoreOfMedalsAndFish) {
    const struct {
        int medals, fish;
        TextGameMobile expected;
    } cases[] = {{0, 20, TextGameMobile::Mobile_Rank_C},    {99, 0, TextGameMobile::Mobile_Rank_D},
                 {10000, 0, TextGameMobile::Mobile_Rank_S}, {-1, 0, TextGameMobile::Mobile_Rank_E},
                 {499, 0, TextGameMobile::Mobile_Rank_C},   {500, 0, TextGameMobile::Mobile_Rank_B},
                 {995, 1, TextGameMobile::Mobile_Rank_A}};
    for (const auto& c : cases)
        EXPECT_EQ(fishingResultRankText(c.medals + FishingResultUi::FISH_SCORE * c.fish), toUnderlying(c.expected))
            << c.medals << " medals and " << c.fish << " fish";
}

/// The test shop on its own screen, with player 1's pad held in both hands.
class TestShop : public GameTest {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so the tests can
        // rely on the shop being there.
        ASSERT_TRUE(bootInto(TestScreenType::TestShop));
        ASSERT_EQ(currentScreen(), "TestShop");
        FwInputManager::Instance()->setPadStyle(0, FwInputDef::PadStyle::JoyDual);
        runSeconds(0.5f);
    }
    void press(PadControl control) {
        send(PadChange{0, control, 1});
        send(PadChange{0, control, 0});
        runFrames(2);
    }
    static std::vector<std::string> shownTexts() { return visibleTexts(); }
};

TEST_F(TestShop, TheElementButtonsStandInAColumnAndEachOpensItsOwnDialogByTouch) {
    std::vector<ReachableButton> elements;
    for (const ReachableButton& button : reachableButtons()) {
        if (button.name.starts_with("ELEMENT:"))
            elements.push_back(button);
    }
    ASSERT_EQ(elements.size(), 5u);
    // 100 units of a 900-unit height come to 80 pixels in a window 720 high. The upper button has
    // the larger y, so the difference is positive.
    for (size_t i = 1; i < elements.size(); ++i)
        EXPECT_NEAR(elements[i - 1].center.y - elements[i].center.y, 100 * 720.0f / 900, 1) << "100 units apart";
    // Items are numbered from 0: index 3 is the fourth button, and its dialog names item 3.
    tap(elements[3].center);
    runSeconds(0.5f);
    EXPECT_THAT(shownTexts(), testing::Contains("これは項目3です"));
    // A fatal check, because front() below needs at least one button.
    ASSERT_EQ(reachableButtons().size(), 1u) << "the dialog covers the shop";
    tap(reachableButtons().front().center);
    runSeconds(0.5f);
    EXPECT_THAT(shownTexts(), testing::Not(testing::Contains("これは項目3です")));
}

TEST_F(TestShop, ThePadStepsTheElementsOpensAndClosesADialogAndTakesTheListHome) {
    press(PadControl::Down);
    press(PadControl::Down);
    press(PadControl::South);
    runSeconds(0.5f);
    EXPECT_THAT(shownTexts(), testing::Contains("これは項目2です"));
    press(PadControl::East);
    runSeconds(0.3f);
    EXPECT_THAT(shownTexts(), testing::Not(testing::Contains("これは項目2です"))) << "B closes the dialog";
    EXPECT_EQ(currentScreen(), "TestShop") << "and only the dialog";
    // Item 2 is still selected after the dialog closes, so three steps up go to 1, 0 and then
    // round to 4.
    press(PadControl::Up);
    press(PadControl::Up);
    press(PadControl::Up);
    press(PadControl::South);
    runSeconds(0.5f);
    EXPECT_THAT(shownTexts(), testing::Contains("これは項目4です")) << "up from the first goes round to the last";
    press(PadControl::South);
    runSeconds(0.3f);
    // Left moves from the elements to the list, where South then picks the entry. The dialog must
    // be closed by then, or it would take these presses.
    press(PadControl::Left);
    press(PadControl::South);
    EXPECT_TRUE(runUntil([] { return currentScreen() == "Home" && !isScreenCovered(); }, 3600))
        << "the list's one entry leads home";
}

TEST_F(TestShop, TheBackKeyGoesHome) {
    pressBack();
    runFrames(2);
    EXPECT_TRUE(runUntil([] { return currentScreen() == "Home" && !isScreenCovered(); }, 3600));
}

// Has no SetUp of its own, so its test boots the game without opening the shop.
class FishingResultPanel : public GameTest {};

TEST_F(FishingResultPanel, ShowsTheMedalsTheFishTheScoreAndItsRank) {
    ASSERT_TRUE(bootInto());
    FwAssetRequestPack pack;
    // The order matters: instantiateUIByMainAsset() below picks a prefab by its position here, 0
    // or 1.
    pack.setup({{"download/_res_/ui/debug/prefabs/Pf_FishingResultUi"},
                {"download/_res_/ui/debug/prefabs/Pf_FishingResultTest"}});
    ASSERT_TRUE(runUntil([&] { return pack.isDone(); }));
    const Ref<FishingResultUi> result = pack.instantiateUIByMainAsset<FishingResultUi>(0, CanvasType::Main);
    ASSERT_TRUE(runUntil([&] { return result->isScriptReady(); }));
    EXPECT_TRUE(result->isEnd());
    // The numbers go in once the script is ready and before the panel is shown. No medals and 20
    // fish give the score of 100 and the rank C expected below.
    result->initScript(0, 20);
    result->startIn();
    runFrames(2);
    EXPECT_THAT(visibleTexts(), testing::IsSupersetOf({"Medals won:0", "Fish caught:20", "Score:100", "Rank C"}));
    result->startOut();
    // This panel is given no numbers: it shows its fixed 9999 medals as soon as it starts.
    const Ref<FishingResultTest> fixed = pack.instantiateUIByMainAsset<FishingResultTest>(1, CanvasType::Main);
    ASSERT_TRUE(runUntil([&] { return fixed->isScriptReady(); }));
    fixed->startIn();
    runFrames(2);
    EXPECT_THAT(visibleTexts(), testing::Contains("獲得メダル：9999"));
}

}  // namespace
}  // namespace tide
