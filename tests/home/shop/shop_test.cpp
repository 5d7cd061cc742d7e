/*
 * Checks the shop's rules on small hand-written tables: what can be bought, what each row lists,
 * and how cards, the popup and the announcement describe a goods. The tables are filled first and
 * GetShopItemPrice is called after them, because goods without a price entry are not listed.
 * buyShopGoods then changes the player's data, and lists() and the look functions are asked again
 * after each purchase to see its effect. A second fixture does the same on the game's own tables,
 * where the names on neighbouring cards have to agree.
 */
#include <gmock/gmock.h>

#include <map>

#include "data/catalogue.h"
#include "data/tables/play/arcade_rod_tables.h"
#include "data/text/data_table_text_manager.h"
#include "engine/core/problems.h"
#include "home/shop/shop_goods_lists.h"
#include "home/shop/shop_purchase.h"
#include "support/player_data_test.h"
#include "ui/tabs/home_ui_utility.h"

namespace tide {
namespace {

using enum ArcadeStageId;

/// Coral has five levels (the first free), Bluehole two, the treasure stage one; the legend rod is for sale.
class Shop : public PlayerDataTest {
protected:
    // No goods are filled in here, so a test starts with an empty shop and calls stock() or fills
    // its own.
    Shop() {
        fill<DataTableShopStageLevelType>(R"(
            {"id": "Sango01", "stage_id": "Sango", "level": 1, "default_open": true},
            {"id": "Sango02", "stage_id": "Sango", "level": 2}, {"id": "Sango03", "stage_id": "Sango", "level": 3},
            {"id": "Sango04", "stage_id": "Sango", "level": 4}, {"id": "Sango05", "stage_id": "Sango", "level": 5},
            {"id": "Bluehole01", "stage_id": "Bluehole", "level": 1},
            {"id": "Bluehole02", "stage_id": "Bluehole", "level": 2},
            {"id": "Otakara", "stage_id": "Otakara", "level": 1})");
        // Sango03 is the only level here with fish rows.
        fill<DataTableShopStageLevelFish>(R"({"stage_level_id": "Sango03", "fish_id": "shrk00"},
                                             {"stage_level_id": "Sango03", "fish_id": "shrk01"})");
        fill<DataTableArcadeRod>(R"({"id": "Normal", "is_used": true}, {"id": "Legend", "is_used": true})");
        endTutorial();
    }

    // Goods 0 to 3 sell coral's levels 2 to 5, and 10 and 11 sell Bluehole's two levels. Goods 10
    // waits for goods 1, and 11 waits for 10. Goods 14 and 12, the free first level and the
    // treasure stage, are there to be left out of the rows.
    static void stock() {
        fill<DataTableShop>(stageGoods(0, "Sango02", 100) + "," + stageGoods(1, "Sango03", 300) + "," +
                            stageGoods(2, "Sango04", 400) + "," + stageGoods(3, "Sango05", 500) + "," +
                            stageGoods(14, "Sango01", 10) + "," + stageGoods(10, "Bluehole01", 300, 1) + "," +
                            stageGoods(11, "Bluehole02", 300, 10) + "," + stageGoods(12, "Otakara", 1) + "," +
                            R"({"id": "Shop_Item_Rod0000", "label": "rod", "rod_id": "Legend", "price": 500,
                                "stage_level_id": "Invalid", "open_condition_item0": "Invalid",
                                "open_condition_item1": "Invalid", "arrival_notice_condition": "Invalid"})");
        // Has to follow the fill, since it is the goods in the table that get their price entries.
        Manager::GetShopItemPrice();
    }

    /// A stage goods as the table writes it, where an omitted id field is Invalid.
    static std::string stageGoods(int id, const std::string& level, int price, int condition = -1) {
        // A condition goes into the JSON as a bare number and its absence as a quoted word: 1
        // gives "open_condition_item0": 1, while -1 gives "open_condition_item0": "Invalid".
        const std::string cond = condition < 0 ? R"("Invalid")" : std::to_string(condition);
        return R"({"id": )" + std::to_string(id) + R"(, "label": "goods)" + std::to_string(id) +
               R"(", "stage_level_id": ")" + level + R"(", "price": )" + std::to_string(price) +
               R"(, "rod_id": "Invalid", "open_condition_item0": )" + cond +
               R"(, "open_condition_item1": "Invalid", "arrival_notice_condition": "Invalid"})";
    }
    // The goods must already be in the table, because the result of the lookup is dereferenced at
    // once.
    static const DataRecordShop& goods(ShopId id) { return *AppGameOpenData::getShopGoods(id); }
    // Built anew at every call, so it shows the purchases made up to that moment; a result that is
    // kept does not follow later ones.
    static ShopGoodsLists lists() {
        return ShopGoodsLists::setShopGoodsData(openData(), AppGameOpenData::getAllRecordShopList());
    }
    // Keeps the order of the cards, so comparing with a vector checks their places as well as
    // which goods are there.
    static std::vector<uint32_t> rowIds(ShopCategoryType type) {
        std::vector<uint32_t> ids;
        for (const ShopCardEntry& card : lists().rowGoods(type))
            ids.push_back(toUnderlying(card.goods->id));
        return ids;
    }
};

TEST_F(Shop, BuyingAStageLevelAndTheRodOpensThemAndTakesTheMedalsOnce) {
    stock();
    player().setMedalNum(1000);
    EXPECT_TRUE(buyShopGoods(goods(ShopId::Shop_Item_Stage0000)));
    EXPECT_FALSE(buyShopGoods(goods(ShopId::Shop_Item_Stage0000)));
    EXPECT_EQ(openData().getStageOpenLevel(Sango), 2);
    EXPECT_TRUE(buyShopGoods(goods(ShopId::Shop_Item_Rod0000)));
    EXPECT_FALSE(buyShopGoods(goods(ShopId::Shop_Item_Rod0000)));
    EXPECT_TRUE(openData().isRodOpen(ArcadeRodId::Legend));
    // 1000 less 100 for level 2 and 500 for the rod; the two refused repeats have cost nothing.
    EXPECT_EQ(player().getMedalNum(), 400);

    // The rod leaves its row, which is then not made, and comes first among what is owned.
    EXPECT_FALSE(lists().checkShopListData(ShopCategoryType::Rod));
    EXPECT_EQ(rowIds(ShopCategoryType::Purchase), (std::vector<uint32_t>{0x20000, 0}));
    // Coral has moved on from goods 0 to goods 1, its level 3. Bluehole keeps its place although
    // its condition is not met yet.
    EXPECT_EQ(rowIds(ShopCategoryType::Stage), (std::vector<uint32_t>{1, 10}));
}

TEST_F(Shop, ARefusedPurchaseChangesNothing) {
    stock();
    player().setMedalNum(2000);
    // Goods 1 is the condition of goods 10. With it owned, medals are the only thing left that can
    // refuse the purchase below. Level 3 can be bought here without level 2.
    ASSERT_TRUE(buyShopGoods(goods(ShopId::Shop_Item_Stage0001)));
    ASSERT_TRUE(openData().isShopItemActive(ShopId::Shop_Item_Stage0010));
    // One medal short of the price of 300.
    player().setMedalNum(299);
    EXPECT_FALSE(buyShopGoods(goods(ShopId::Shop_Item_Stage0010)));
    EXPECT_EQ(player().getMedalNum(), 299);
    EXPECT_FALSE(openData().isStageOpen(Bluehole));
    EXPECT_FALSE(player().isNewOpenStage(Bluehole));
    EXPECT_FALSE(player().isStageBadge(Bluehole));
    // The popup's look judges by the medals passed to it, so the number is given again here and
    // must match what the player holds.
    EXPECT_FALSE(
        makeShopPopupLook(ShopCategoryType::Stage, goods(ShopId::Shop_Item_Stage0010), 1, openData(), 299).canBuy);

    // The exact price is enough and leaves nothing. The same three marks that stayed off after the
    // refusal must now be set.
    player().setMedalNum(300);
    EXPECT_TRUE(
        makeShopPopupLook(ShopCategoryType::Stage, goods(ShopId::Shop_Item_Stage0010), 1, openData(), 300).canBuy);
    EXPECT_TRUE(buyShopGoods(goods(ShopId::Shop_Item_Stage0010)));
    EXPECT_TRUE(player().isNewOpenStage(Bluehole));
    EXPECT_TRUE(player().isStageBadge(Bluehole));
    EXPECT_EQ(player().getMedalNum(), 0);
}

TEST_F(Shop, RowsShowTheNextLevelOfEachStageAndTheHighestOwned) {
    stock();
    // Goods without a price entry are never listed.
    openData().ClearShopItemPrice();
    // The goods are still in their table, so the missing prices alone empty all three rows.
    for (const ShopCategoryType type : {ShopCategoryType::Rod, ShopCategoryType::Stage, ShopCategoryType::Purchase})
        EXPECT_FALSE(lists().checkShopListData(type));
    Manager::GetShopItemPrice();

    // Neither the free first level nor the treasure stage is ever sold.
    EXPECT_EQ(rowIds(ShopCategoryType::Stage), (std::vector<uint32_t>{0, 10}));
    EXPECT_EQ(rowIds(ShopCategoryType::Rod), (std::vector<uint32_t>{0x20000}));
    // The free first level is open from the start but does not count as a purchase, so there is no
    // row of owned goods yet.
    EXPECT_FALSE(lists().checkShopListData(ShopCategoryType::Purchase));
    EXPECT_EQ(lists()._stageList.size(), 6u);

    player().setMedalNum(100'000);
    // The four levels cost 1300 together, so medals never run short here.
    for (const ShopId id : {ShopId::Shop_Item_Stage0000, ShopId::Shop_Item_Stage0001, ShopId::Shop_Item_Stage0002,
                            ShopId::Shop_Item_Stage0003})
        ASSERT_TRUE(buyShopGoods(goods(id)));
    // With its top level bought, coral has nothing left to sell and leaves the row.
    EXPECT_EQ(rowIds(ShopCategoryType::Stage), (std::vector<uint32_t>{10}));
    // Four goods are owned, but a stage shows one owned card, that of its highest level.
    EXPECT_EQ(rowIds(ShopCategoryType::Purchase), (std::vector<uint32_t>{3}));
    // Zero medals are passed on purpose: an owned card must not turn into one that is too dear, so
    // it has no price, no badge and nothing to buy.
    const ShopCardLook owned =
        makeShopCardLook(ShopCategoryType::Purchase, lists().rowGoods(ShopCategoryType::Purchase)[0], openData(), 0);
    EXPECT_EQ(owned.frame, ShopCardLook::FrameType::Gray);
    EXPECT_TRUE(owned.toneDown);
    EXPECT_FALSE(owned.medalShown || owned.buyBadge || owned.canBuyMedal);
    // Owned level 5 is shown as the step from 4, which adds fish and names the top level.
    EXPECT_TRUE(owned.bonusUp);
}

TEST_F(Shop, AnEmptyShopMakesNoRows) {
    for (const ShopCategoryType type : {ShopCategoryType::Rod, ShopCategoryType::Stage, ShopCategoryType::Purchase}) {
        EXPECT_FALSE(lists().checkShopListData(type));
        // Asking for a row that has no goods gives an empty list, so callers can loop over it
        // without checking first.
        EXPECT_TRUE(lists().rowGoods(type).empty());
    }
}

TEST_F(Shop, OnlyLeftoversThatNoStageTakesMakeAnEmptyStageRow) {
    fill<DataTableShop>(stageGoods(14, "Sango01", 10) + "," + stageGoods(12, "Otakara", 1));
    Manager::GetShopItemPrice();
    // The check can say yes for a row that then has no cards, so code that uses rowGoods must not
    // count on a first card.
    EXPECT_TRUE(lists().checkShopListData(ShopCategoryType::Stage));
    EXPECT_TRUE(lists().rowGoods(ShopCategoryType::Stage).empty());
}

TEST_F(Shop, CardsShowPriceLevelAndLock) {
    stock();
    const struct {
        ShopId id;
        // The stage's place as a card entry carries it, 0 for Sango and 1 for Bluehole, and not
        // its ArcadeStageId.
        int stageId;
        int64_t medals;
        bool locked, canBuy, bonusUp, newStage;
    } cases[] = {
        {ShopId::Shop_Item_Stage0000, 0, 100, false, true, true, false},    // the exact price is affordable
        {ShopId::Shop_Item_Stage0000, 0, 99, false, false, true, false},    // one short
        {ShopId::Shop_Item_Stage0010, 1, 9999, true, false, false, false},  // its condition is not owned yet
    };
    for (const auto& c : cases) {
        const ShopCardLook look =
            makeShopCardLook(ShopCategoryType::Stage, {&goods(c.id), c.stageId}, openData(), c.medals);
        EXPECT_EQ(look.lockIcon, c.locked) << toUnderlying(c.id);
        EXPECT_EQ(look.canBuyMedal, c.canBuy) << toUnderlying(c.id);
        EXPECT_EQ(look.buyBadge, c.canBuy) << toUnderlying(c.id);
        EXPECT_EQ(look.bonusUp, c.bonusUp) << toUnderlying(c.id);
        // A locked card hides its price however rich the player is, as the row with 9999 medals
        // shows.
        EXPECT_EQ(look.medalShown, !c.locked) << toUnderlying(c.id);
        // The colour matters only where a price is shown: at a price of 100, 100 medals give the
        // payable colour and 99 the other.
        if (!c.locked)
            EXPECT_EQ(look.medalColor, c.canBuy ? ShopCanPurchaseTextColor : ShopWaitListTextColor);
    }

    // A stage on sale whose first level is the one sold is shown as new; one at the top level only says so.
    player().setMedalNum(100'000);
    // Meets the condition of goods 10, which was locked in the table above.
    ASSERT_TRUE(buyShopGoods(goods(ShopId::Shop_Item_Stage0001)));
    // Passing no medals shows that the lock depends on what is owned and not on what the player
    // can pay.
    const ShopCardLook fresh =
        makeShopCardLook(ShopCategoryType::Stage, {&goods(ShopId::Shop_Item_Stage0010), 1}, openData(), 0);
    EXPECT_TRUE(fresh.conditionShown);
    EXPECT_FALSE(fresh.lockIcon || fresh.bonusUp);
    ASSERT_TRUE(buyShopGoods(goods(ShopId::Shop_Item_Stage0002)));
    ASSERT_TRUE(buyShopGoods(goods(ShopId::Shop_Item_Stage0003)));
    // Asked for directly as a Stage card, since the lists would by now put this goods among what
    // is owned.
    const ShopCardLook top =
        makeShopCardLook(ShopCategoryType::Stage, {&goods(ShopId::Shop_Item_Stage0003), 0}, openData(), 0);
    EXPECT_FALSE(top.bonusUp || top.fishIcon || top.conditionShown);
}

TEST_F(Shop, ThePurchaseNamesItsAnnouncement) {
    stock();
    const struct {
        ShopId id;
        ShopBuyImageType type;
        int level;
        bool top;
    } cases[] = {{ShopId::Shop_Item_Rod0000, ShopBuyImageType::Rod, 0, false},
                 {ShopId::Shop_Item_Stage0010, ShopBuyImageType::StageOpen, 1, false},
                 {ShopId::Shop_Item_Stage0000, ShopBuyImageType::StageLevel, 2, false},
                 {ShopId::Shop_Item_Stage0003, ShopBuyImageType::StageLevel, 5, true}};
    // Nothing is bought in this test: the goods and the level table are enough. Level 1 is
    // announced as an opening and a higher one as a level-up, a rod has level 0, and only Sango05,
    // the last of its stage, counts as the top.
    for (const auto& c : cases) {
        const ShopPurchaseInfo info = makeShopPurchaseInfo(goods(c.id));
        EXPECT_EQ(info.imageType, c.type) << toUnderlying(c.id);
        EXPECT_EQ(info.stageLevel, c.level) << toUnderlying(c.id);
        EXPECT_EQ(info.isStageLevelMax, c.top) << toUnderlying(c.id);
        EXPECT_EQ(info.medalNum, goods(c.id).price);
    }
}

TEST_F(Shop, AGoodsWhoseLevelHasNoRowIsShownPlainAndReported) {
    // The fixture's level table has no row for Ruins02, so this goods points to a level that
    // cannot be found.
    fill<DataTableShop>(stageGoods(20, "Ruins02", 50));
    Manager::GetShopItemPrice();
    // No stage takes it, so the row stays empty rather than breaking.
    EXPECT_TRUE(lists().rowGoods(ShopCategoryType::Stage).empty());
    // The card is built directly because no row holds it; 2 is the place of Ruins. It still shows
    // its price but claims nothing about levels.
    const ShopCardLook look =
        makeShopCardLook(ShopCategoryType::Stage, {&goods(ShopId::Shop_Item_Stage0020), 2}, openData(), 100);
    EXPECT_TRUE(look.medalShown);
    EXPECT_FALSE(look.bonusUp || look.conditionShown);
    EXPECT_THAT(Problems::take(), testing::Contains(testing::HasSubstr("sells a level without a row")));
}

/// The shop of the game's own tables, for a player past the lessons.
class ShopOfTheGame : public PlayerDataTest {
protected:
    ShopOfTheGame() {
        DataTableCatalogue::loadNow();
        // Runs after loadNow, as the prices are taken from the goods just loaded.
        Manager::GetShopItemPrice();
        endTutorial();
    }
    static ShopGoodsLists lists() {
        return ShopGoodsLists::setShopGoodsData(openData(), AppGameOpenData::getAllRecordShopList());
    }
};

// A card that waits for another stage's level names that stage as the stage's own card in the row names it: once
// the next ground is on sale its name is on its card, and the card beside it that waits for it says the same.
TEST_F(ShopOfTheGame, ACardThatWaitsForAStageNamesItAsItsOwnCardDoes) {
    using enum ShopId;
    // The steps add up: nothing is reset between them, so each starts from all that the earlier
    // ones opened. The empty first step looks at a new player's shop.
    const std::vector<std::vector<ShopId>> bought = {
        {},
        {Shop_Item_Stage0000, Shop_Item_Stage0001},                       // Blue Hole on sale
        {Shop_Item_Stage0010},                                            // Blue Hole open
        {Shop_Item_Stage0011, Shop_Item_Stage0012},                       // Ruins on sale
        {Shop_Item_Stage0020, Shop_Item_Stage0021, Shop_Item_Stage0022},  // the wreck on sale
    };
    std::vector<std::string> shown;
    for (const auto& goods : bought) {
        // Opens the goods directly instead of buying them, so no medals need to be set.
        for (const ShopId id : goods)
            openData().open(id);
        const std::vector<ShopCardEntry> row = lists().rowGoods(ShopCategoryType::Stage);
        // All titles are gathered before any card is compared, because a waiting card may stand
        // before the one it names.
        std::map<int, std::string> titles;
        for (const ShopCardEntry& card : row)
            titles[card.stageId] = makeShopCardLook(ShopCategoryType::Stage, card, openData(), 0).title;
        for (const ShopCardEntry& card : row) {
            const ShopCardLook look = makeShopCardLook(ShopCategoryType::Stage, card, openData(), 0);
            const auto notice = AppGameOpenData::getStageLevelType(card.goods->arrival_notice_condition);
            // Only a locked card whose notice refers to a stage level has a name to compare.
            if (!look.lockIcon || notice.empty())
                continue;
            // Turns the stage's id into the index that the titles are keyed by.
            const int before = HomeUIUtility::getSelectIndex(notice.front()->stage_id);
            // Without this check, titles[before] would insert an empty title for a missing stage
            // and the comparison would run against no name at all.
            ASSERT_TRUE(titles.contains(before)) << look.title;
            EXPECT_EQ(look.condition, localText("Mobile_ShopGoods_OpenCondition", titles[before]))
                << look.title << " beside " << titles[before];
            shown.push_back(look.condition);
        }
    }
    // Guards against a loop that skips every card and so passes without having compared anything.
    EXPECT_GE(shown.size(), 5u);
    // The comparison above builds its expected text from the same localized pattern, so one
    // finished sentence is also checked word for word.
    EXPECT_THAT(shown, testing::Contains("Raise Blue Hole to level 3"));
}

TEST(ShopRow, IsWideEnoughForAllItsCards) {
    // Both results fit 3 × 10 + count × (300 + 2 × 10). With no cards 30 is left, and three cards
    // give 30 + 960 = 990.
    EXPECT_FLOAT_EQ(shopRowWidth(300, 10, 0), 30);
    EXPECT_FLOAT_EQ(shopRowWidth(300, 10, 3), 990);
}

}  // namespace
}  // namespace tide
