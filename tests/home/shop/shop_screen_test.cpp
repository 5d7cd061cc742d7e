#include <gmock/gmock.h>

#include "arcade/hud/stage/medal_counter_ui.h"
#include "drive/driver.h"
#include "drive/sight.h"
#include "drive/stage_start.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "home/shop/shop_category_ui.h"
#include "home/shop/shop_goods_ui.h"
#include "home/shop/shop_ui_controller.h"
#include "support/driver_lines.h"

namespace tide {
namespace {

/// The shop tab, reached from home after a play of the first stage.
class ShopScreen : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(drive::startInStage(_driver.session(), "Sango"), "");
        ASSERT_TRUE(runLines(_driver, {"autoplay until result 20000", "until screen Home 3000",
                                       "until button StageButton 900", "wait 30", "tap Tab1", "wait 60"}));
    }

    int64_t medals() { return _driver.run("state")["medals"].asInteger(); }
    /// Presses the first card that shows these words.
    testing::AssertionResult tapCard(const std::string& words) {
        const Value state = _driver.run("state");
        for (const Value& button : state["buttons"].items()) {
            if (button["name"].asString() == "Button" && button["text"].asString() == words)
                return runLines(_driver, {"tap " + std::to_string(button["x"].asInteger()) + " " +
                                          std::to_string(button["y"].asInteger())});
        }
        return testing::AssertionFailure() << "no card shows " << words;
    }

    drive::Driver _driver;
};

TEST_F(ShopScreen, BuysTheNextLevelOfAStageOnceAndMovesItToWhatIsOwned) {
    const int64_t before = medals();
    ASSERT_GE(before, 200);
    ASSERT_TRUE(tapCard("Coral Garden"));
    ASSERT_TRUE(runLines(_driver, {"until text \"Buy this?\" 60", "wait 20", "tap Button2", "wait 400"}));
    EXPECT_EQ(medals(), before - 200);
    EXPECT_TRUE(runLines(_driver, {"expect texts has \"Bought\"", "expect texts has \"Level 2 → 3\""}));
}

TEST_F(ShopScreen, ARodThePlayerCannotPayForIsRefusedAndChangesNothing) {
    const int64_t before = medals();
    ASSERT_LT(before, 2500);
    ASSERT_TRUE(tapCard("Legend Rod"));
    ASSERT_TRUE(runLines(_driver, {"until text \"Not enough medals\" 60", "wait 20", "back", "wait 60"}));
    EXPECT_EQ(medals(), before);
    EXPECT_TRUE(runLines(_driver, {"expect texts lacks \"Bought\"", "expect texts lacks \"Buy this?\""}));
    // The cards take presses again once the popup has gone.
    EXPECT_TRUE(tapCard("Legend Rod"));
    EXPECT_TRUE(runLines(_driver, {"until text \"Not enough medals\" 60"}));
}

TEST_F(ShopScreen, ThePaidMedalsFlyOutOfTheCounterAndTheBannerComesAsTheyLand) {
    ASSERT_TRUE(tapCard("Coral Garden"));
    ASSERT_TRUE(runLines(_driver, {"until text \"Buy this?\" 60", "wait 20", "tap Button2"}));
    // The medals leave the box for the picture of what they bought; the banner waits for the counter to say that
    // the last has arrived, which is well before the wait that stands in for a counter that says nothing.
    int flyingFrames = 0;
    int landedFrame = -1;
    int bannerFrame = -1;
    for (int frame = 0; frame < 150 && bannerFrame < 0; ++frame) {
        _driver.session().wait(1);
        // The flight shows itself once it starts.
        const Ref<MobileUserMedalGetUI> flight = World::get().findComponent<MobileUserMedalGetUI>();
        if (flight && flight->getFlyingCount() > 0)
            ++flyingFrames;
        else if (flyingFrames > 0 && landedFrame < 0)
            landedFrame = frame;
        if (drive::seesText("LEVEL UP!"))
            bannerFrame = frame;
    }
    EXPECT_GE(flyingFrames, 12) << "the medals are seen on their way";
    ASSERT_GE(landedFrame, 0);
    EXPECT_GE(bannerFrame, landedFrame);
    EXPECT_LE(bannerFrame, landedFrame + 3);
}

// A price on sale is drawn in the gold of one the player can pay for, and in red once it is dearer than the player's
// medals: the card's template gave that red the pale coral of the main action.
TEST_F(ShopScreen, APriceBeyondThePlayersMedalsIsDrawnInRed) {
    const auto drawn = [](const Text& price) {
        return price.gradient ? price.color * price.gradient->at(Vec2(0.5f)) : price.color;
    };
    int payable = 0, tooDear = 0;
    for (const Ref<ShopGoodsUI>& card : World::get().findComponents<ShopGoodsUI>()) {
        const Ref<SceneObject> price = card->getSceneObject()->find("Button/Face/Medal/Price");
        if (card->getCategoryType() == ShopCategoryType::Purchase || !price || !price->isActiveInHierarchy())
            continue;
        SCOPED_TRACE(price->getComponent<Text>()->text);
        EXPECT_EQ(drawn(*price->getComponent<Text>()),
                  card->canBuyMedal() ? ShopCanPurchaseTextColor : ShopWaitListTextColor);
        ++(card->canBuyMedal() ? payable : tooDear);
    }
    EXPECT_GT(payable, 0);
    EXPECT_GT(tooDear, 0) << "the Legend Rod costs more than a first play earns";
}

// A purchase makes the rows anew, and the row of stages stays where the player had scrolled it: it went back to its
// first card after every purchase.
TEST_F(ShopScreen, ARowKeepsThePlaceThePlayerScrolledItToThroughAPurchase) {
    const auto stagesScrolled = [] {
        const Ref<ShopUIController> shop = World::get().findComponent<ShopUIController>();
        for (const Ref<ShopCategoryUI>& row : shop ? shop->getCategoryList() : std::vector<Ref<ShopCategoryUI>>{})
            if (row->getCategoryType() == ShopCategoryType::Stage)
                return row->getScrolledDistance();
        return -1.f;
    };
    ASSERT_EQ(stagesScrolled(), 0);
    // Along the row of stages by a little less than a card, so that the reef's card can still be pressed.
    // The finger rests before it lifts, so that the row does not run on.
    ASSERT_TRUE(runLines(_driver, {"down 1100 330", "move 1050 330", "move 1000 330", "move 950 330", "move 900 330",
                                   "wait 20", "up", "wait 90"}));
    const float scrolled = stagesScrolled();
    ASSERT_GT(scrolled, 100);
    ASSERT_LT(scrolled, 300);
    ASSERT_TRUE(tapCard("Coral Garden"));
    ASSERT_TRUE(runLines(_driver, {"until text \"Buy this?\" 60", "wait 20", "tap Button2", "wait 400",
                                   "expect texts has \"Level 2 → 3\""}));
    EXPECT_NEAR(stagesScrolled(), scrolled, 1);
}

// An owned card of a stage's top level says "Level 4 → MAX" above the fish it brought and the tag that its payouts
// went up: wrapped, its "MAX" ran down under the tag and beside "+1 fish".
TEST(ShopCard, KeepsALevelOnOneLineAboveWhatItBrings) {
    drive::Driver driver({});
    ASSERT_EQ(drive::startInStage(driver.session(), "Ship", 5), "");
    ASSERT_TRUE(runLines(driver, {"autoplay until result 30000", "until screen Home 4000", "wait 540", "tap Tab1",
                                  "wait 90", "expect texts has \"Level 4 → MAX\""}));
    int levels = 0;
    for (const Ref<Text>& text : World::get().findComponents<Text>()) {
        if (text->text == "Level 4 → MAX" || text->text.starts_with("Level 1 →")) {
            ++levels;
            EXPECT_EQ(text->getLayout().lineCount, 1) << text->text;
        }
    }
    EXPECT_EQ(levels, 2);
}

}  // namespace
}  // namespace tide
