#include <gmock/gmock.h>

#include "data/catalogue.h"
#include "framework/input/fw_input_manager.h"
#include "framework/media/assets/fw_ui_inst_manager.h"
#include "home/shop/shop_popup_ui.h"
#include "player_data/save_data.h"
#include "player_data/tutorial_manager.h"
#include "support/ui_test.h"

namespace tide {
namespace {

using Answer = MobileCommonPopupUI::ButtonIndexType;
using testing::ElementsAreArray;
using enum ArcadeStageId;

/// The purchase question from its baked layout, opened on demand as the shop opens it, on a save past the tutorial
/// that owns the coral reef's first three levels, so that the blue hole is on sale for 600 medals.
class ShopPopup : public UiTest {
protected:
    ShopPopup() {
        DataTableCatalogue::loadNow();
        const Ref<SceneObject> root = SceneObject::create("Managers");
        root->addComponent<AppSaveDataManager>();
        root->addComponent<TutorialManager>();
        root->addComponent<FwUIInstManager>();
        SceneObject::create("Input")->addComponent<FwInputManager>();
        runFrames(2);
        AppSaveDataManager::getAppGameOpenData()->SetIsTutorialEnd(true);
        AppSaveDataManager::GetShopItemPrice();
        player().setMedalNum(10'000);
        for (const ShopId owned : {ShopId::Shop_Item_Stage0000, ShopId::Shop_Item_Stage0001})
            EXPECT_TRUE(buyShopGoods(*AppGameOpenData::getShopGoods(owned)));
    }

    static MobileComSaveData& player() { return *AppSaveDataManager::GetMobileComSaveData(); }
    static const DataRecordShop& blueHole() { return *AppGameOpenData::getShopGoods(ShopId::Shop_Item_Stage0010); }

    /// Opens the question for the blue hole's first level and lets it come in.
    void open() {
        FwUIInstManager::Instance()->startRequest<ShopPopupUI>(
            {{ShopPopupUI::ResourcePath, ShopPopupUI::ResourceName},
             CanvasType::FrontMost,
             Callback<void(Ref<ShopPopupUI>)>::unowned([this](Ref<ShopPopupUI> made) {
                 popup = made;
                 made->startIn(ShopCategoryType::Stage, blueHole(),
                               Callback<void(Answer)>::unowned([this](Answer answer) { answers.push_back(answer); }),
                               Action::unowned([this] { ++ended; }), 1);
             })});
        ASSERT_TRUE(runUntil([this] { return popup && popup->getState() == ShopPopupUI::State::Stay; }));
        runSeconds(0.3f);
    }
    void tapButton(std::string_view name) {
        for (const ReachableButton& button : reachableButtons()) {
            if (button.name == name)
                return tap(button.center);
        }
        ADD_FAILURE() << "no button " << name;
    }
    /// Runs until the popup has gone, and says whether it was destroyed.
    bool runUntilGone() {
        return runUntil([this] { return ended > 0; });
    }

    Ref<ShopPopupUI> popup;
    std::vector<Answer> answers;
    int ended = 0;
};

TEST_F(ShopPopup, BuysOnlyWhatThePlayerCanPayForAndReportsEachAnswerThenItsEnd) {
    const struct {
        const char* press;
        int64_t medalsWhenPressed;
        std::vector<Answer> answers;
        bool bought;
    } cases[] = {
        // The medals fell short while the question stood: the purchase is refused, and nothing of it is kept.
        {"Button2", 599, {Answer::Cancel, Answer::Cancel}, false},
        {"Button1", 600, {Answer::Button1, Answer::Cancel}, false},
        {"Close", 600, {Answer::Cancel, Answer::Cancel}, false},
        {"back", 600, {Answer::Cancel, Answer::Cancel}, false},
        {"Button2", 600, {Answer::Button2, Answer::Cancel}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.press) + " with " + std::to_string(c.medalsWhenPressed));
        answers.clear();
        ended = 0;
        popup = nullptr;
        open();
        player().setMedalNum(c.medalsWhenPressed);
        if (std::string_view(c.press) == "back")
            pressBack();
        else
            tapButton(c.press);
        ASSERT_TRUE(runUntilGone());
        EXPECT_THAT(answers, ElementsAreArray(c.answers));
        EXPECT_EQ(ended, 1);
        EXPECT_EQ(player().getMedalNum(), c.bought ? 0 : c.medalsWhenPressed);
        EXPECT_EQ(AppSaveDataManager::getAppGameOpenData()->isStageOpen(Bluehole), c.bought);
        EXPECT_EQ(player().isNewOpenStage(Bluehole), c.bought);
        EXPECT_EQ(player().isStageBadge(Bluehole), c.bought);
    }
}

TEST_F(ShopPopup, AShortageIsShownAndItsBuyButtonOnlyRefuses) {
    player().setMedalNum(599);
    open();
    const std::vector<std::string> texts = visibleTexts();
    EXPECT_THAT(texts, testing::Contains("Not enough medals"));
    EXPECT_THAT(texts, testing::Contains("600"));
    tapButton("Button2");
    runSeconds(1);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(popup->getState(), ShopPopupUI::State::Stay);
    EXPECT_EQ(player().getMedalNum(), 599);

    // A price equal to the medals is one the player can pay.
    tapButton("Button1");
    ASSERT_TRUE(runUntilGone());
    player().setMedalNum(600);
    answers.clear();
    popup = nullptr;
    open();
    EXPECT_THAT(visibleTexts(), testing::Not(testing::Contains("Not enough medals")));
    tapButton("Button2");
    ASSERT_TRUE(runUntil([this] { return ended == 2; }));
    EXPECT_THAT(answers, ElementsAreArray({Answer::Button2, Answer::Cancel}));
}

}  // namespace
}  // namespace tide
