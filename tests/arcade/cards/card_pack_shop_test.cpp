#include <set>

#include "arcade/extras/cards/card_pack_shop_ui.h"
#include "data/tables/home/cardpack_tables.h"
#include "player_data/save_data.h"
#include "player_data/tutorial_manager.h"
#include "support/menu_pad_test.h"

namespace tide {
namespace {

/// The shop from its layout, over the game's tables and a fresh save, driven by the first player's pad.
class CardPackShopTest : public MenuPadTest {
protected:
    CardPackShopTest() {
        const Ref<SceneObject> managers = SceneObject::create("Managers");
        managers->addComponent<AppSaveDataManager>();
        managers->addComponent<TutorialManager>();
        EXPECT_TRUE(runUntil([] { return AppSaveDataManager::GetMobileComSaveData() != nullptr; }));
        AppSaveDataManager::Instance()->SetIsLoadSuccess(true);
        shop = make<CardPackShopUI>("layouts/cards/shop/Pf_CardPackShop");
        shop->startIn();
        EXPECT_TRUE(runUntil([&] { return shop->isCardPackSelect(); }));
    }
    ~CardPackShopTest() override { FishCardParam::destroyAllFishCardParams(); }

    static int medals() { return AppSaveDataManager::GetMobileComSaveData()->getMedalNum(); }
    static void setMedals(int count) { AppSaveDataManager::GetMobileComSaveData()->setMedalNum(count); }
    static std::set<FishId> owned(ArcadeCardpackId pack) {
        std::set<FishId> cards;
        for (const auto& card : DataTableArcadeCardpackFish::getAllRecord())
            if (card.cardpack_id == pack && AppSaveDataManager::GetArcadeComSaveData()->isOwnerFishCard(card.fish_id))
                cards.insert(card.fish_id);
        return cards;
    }
    static int cardCount(ArcadeCardpackId pack) {
        return static_cast<int>(std::ranges::count(DataTableArcadeCardpackFish::getAllRecord(), pack,
                                                   &DataRecordArcadeCardpackFish::cardpack_id));
    }

    /// Buys the pack in the middle and watches its opening to the end: skipped with Plus, or card by card with A.
    /// False when the opening never came back to the carousel.
    bool buyAndOpen(bool isSkipped) {
        pushPad(PadControl::South);
        pushPad(PadControl::South);
        for (int frame = 0; frame < 3000; frame += 10) {
            if (shop->isCardPackSelect())
                return true;
            pushPad(isSkipped && frame % 40 == 20 ? PadControl::Start : PadControl::South);
            runFrames(8);
        }
        return false;
    }

    Ref<CardPackShopUI> shop;
};

TEST_F(CardPackShopTest, APackCostsItsPriceAndAPlayerShortOfMedalsIsRefused) {
    const int price = DataTableArcadeCardpack::find(ArcadeCardpackId::Sango)->MedalPrice;
    setMedals(price + price / 2);
    runFrames(2);
    // Played card by card: the medals fall by the price, and rise again only by what duplicates pay.
    ASSERT_TRUE(buyAndOpen(false));
    const int afterOne = medals();
    EXPECT_NE(afterOne, price + price / 2) << "a pack was bought";
    EXPECT_GE(afterOne, price / 2);
    EXPECT_EQ(owned(ArcadeCardpackId::Sango).empty(), false);
    if (afterOne < price) {
        // Short of medals: decide asks nothing, and the carousel stays where it is.
        pushPad(PadControl::South);
        runFrames(30);
        EXPECT_TRUE(shop->isCardPackSelect());
        EXPECT_EQ(medals(), afterOne);
    }
}

TEST_F(CardPackShopTest, BuyingTheTreasureCovePackUntilEveryCardIsOwned) {
    const ArcadeCardpackId pack = ArcadeCardpackId::Ryugu;
    const int price = DataTableArcadeCardpack::find(pack)->MedalPrice;
    setMedals(100000);
    // The treasure cove's pack stands last on the carousel.
    for (int step = 0; step < 6; ++step) {
        pushPad(PadControl::Right);
        runFrames(12);
    }
    ASSERT_TRUE(shop->getCenterCardPackParam());
    ASSERT_EQ(shop->getCenterCardPackParam()->getCardPackId(), pack);
    ASSERT_EQ(cardCount(pack), 5);
    int packs = 0;
    while (static_cast<int>(owned(pack).size()) < cardCount(pack) && packs < 80) {
        const int before = medals();
        const size_t ownedBefore = owned(pack).size();
        ASSERT_TRUE(buyAndOpen(packs % 2 == 0)) << "pack " << packs;
        ++packs;
        // Each duplicate pays 40 medals or, for the golden guardian, 80.
        const int duplicates = 5 - static_cast<int>(owned(pack).size() - ownedBefore);
        const int paidBack = medals() - (before - price);
        EXPECT_GE(paidBack, 40 * duplicates) << "pack " << packs;
        EXPECT_LE(paidBack, 80 * duplicates) << "pack " << packs;
    }
    EXPECT_EQ(static_cast<int>(owned(pack).size()), cardCount(pack)) << "after " << packs << " packs";
    EXPECT_GE(packs, 1);
}

}  // namespace
}  // namespace tide
