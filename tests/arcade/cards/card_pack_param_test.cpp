/*
 * These tests check how packs weigh ranks, draw cards, list themselves for the shop and the album,
 * and keep a card's status, on tables small enough to work out each expected number by hand. The
 * fixture fills the tables, and a test may then change a pack's weights before it builds a pack or
 * a group and draws from it. Draws that are counted use a seeded generator, so their counts repeat
 * from run to run. Cards live in a store shared by the packs and looked up by fish, which is why a
 * status set in one place is seen in another and why the store is emptied after each test.
 */
#include <fmt/format.h>

#include <map>
#include <numeric>

#include "arcade/extras/cards/card_pack_param.h"
#include "data/tables/fish/fish_tables.h"
#include "data/tables/home/cardpack_tables.h"
#include "support/player_data_test.h"

namespace tide {
namespace {

using Status = FishCardParam::CardStatus;

/// Two packs: the first with four common fish, a gold one and a monster; the second sold as an expansion of it,
/// with one great fish of its own.
class CardPacks : public PlayerDataTest {
protected:
    CardPacks() {
        fill<DataTableFish>(R"(
            {"id": "ruri00", "class_id": "SMALL"}, {"id": "kakr00", "class_id": "NORMAL"},
            {"id": "nyoh00", "class_id": "NORMAL"}, {"id": "choc00", "class_id": "SMALL"},
            {"id": "ruri50", "class_id": "GOLD"}, {"id": "shrk00", "class_id": "MONSTER"},
            {"id": "nple00", "class_id": "GREAT"})");
        fill<DataTableArcadeCardpack>(R"({"id": "Sango", "price": 10, "MedalPrice": 100},
                                         {"id": "SangoEx", "price": 20, "MedalPrice": 200})");
        fill<DataTableArcadeCardpackRarity>(R"({"id": "Normal", "medal_count": 5}, {"id": "Gold", "medal_count": 20},
            {"id": "Great", "medal_count": 40}, {"id": "Monster", "medal_count": 80})");
        // SMALL and NORMAL both lead to the Normal rank, with GOLD listed between them, so a
        // Normal draw has to gather its cards from two classes that are not neighbours.
        fill<DataTableArcadeCardpackRarityMap>(R"({"class_id": "SMALL", "rarity_id": "Normal"},
            {"class_id": "GOLD", "rarity_id": "Gold"}, {"class_id": "NORMAL", "rarity_id": "Normal"},
            {"class_id": "GREAT", "rarity_id": "Great"}, {"class_id": "MONSTER", "rarity_id": "Monster"})");
        // From these two rows the shop makes two packs, while the album makes three, as the
        // expansion also stands there by itself.
        fill<DataTableArcadeCardpackShop>(R"({"cardpack_id": "Sango", "expansion_cardpack_id": "Invalid"},
            {"cardpack_id": "Sango", "expansion_cardpack_id": "SangoEx"})");
        fill<DataTableArcadeCardpackFish>(R"(
            {"cardpack_id": "Sango", "fish_index_in_cardpack": 0, "fish_id": "ruri00"},
            {"cardpack_id": "Sango", "fish_index_in_cardpack": 1, "fish_id": "kakr00"},
            {"cardpack_id": "Sango", "fish_index_in_cardpack": 2, "fish_id": "nyoh00"},
            {"cardpack_id": "Sango", "fish_index_in_cardpack": 3, "fish_id": "choc00"},
            {"cardpack_id": "Sango", "fish_index_in_cardpack": 4, "fish_id": "ruri50"},
            {"cardpack_id": "Sango", "fish_index_in_cardpack": 5, "fish_id": "shrk00"},
            {"cardpack_id": "SangoEx", "fish_index_in_cardpack": 0, "fish_id": "nple00"})");
        // These weights add up to 100, so each reads as a percentage. A pack with a single rank,
        // as below, draws that rank whatever its positive weight.
        weigh("Sango", {{"Normal", 70}, {"Gold", 25}, {"Monster", 5}});
        weigh("SangoEx", {{"Great", 1}});
    }
    // A built card keeps the status it read from the save, so one left in the store would carry
    // this test's status into the next.
    ~CardPacks() override { FishCardParam::destroyAllFishCardParams(); }

    /// Gives one pack these weights, keeping the other pack's.
    void weigh(const std::string& pack, std::vector<std::pair<std::string, int>> weights) {
        // The weights are kept for both packs because the percent table is replaced as a whole:
        // the rows of the pack not named here are written again from this map.
        _weights[pack] = std::move(weights);
        std::string rows;
        for (const auto& [id, ranks] : _weights) {
            for (const auto& [rank, percent] : ranks)
                rows += fmt::format(R"({}{{"cardpack_id": "{}", "rarity_id": "{}", "percent": {}}})",
                                    rows.empty() ? "" : ",", id, rank, percent);
        }
        // The old table goes before the new rows are filled in. After weighing Sango as Normal 1,
        // the table holds two rows: Sango with Normal 1 and SangoEx with Great 1.
        DataTableArcadeCardpackRarityPercent::slot().remove();
        fill<DataTableArcadeCardpackRarityPercent>(rows);
    }
    std::map<std::string, std::vector<std::pair<std::string, int>>> _weights;

    static std::shared_ptr<CardPackParam> sango() {
        return CardPackParam::createParamByDataTable(ArcadeCardpackId::Sango, nullptr);
    }
    // The names come in the order of the draw with duplicates kept, so tests can compare whole
    // draws or count copies.
    static std::vector<std::string> names(const CardPackParam::Cards& cards) {
        std::vector<std::string> fish;
        for (const auto& card : cards)
            fish.emplace_back(enumName(card->getFishId()));
        return fish;
    }
};

TEST(CardPackLottery, EachEntryWinsExactlyItsWeight) {
    // Every draw r from 0 to the sum less one, walked as the lottery walks: the mended walk stops below 0.
    const struct {
        std::vector<int32_t> weights;
        // How many values of r each entry must win. For 70, 25, 5 the sum is 100, and an entry
        // that took one value too many would show 71 instead of 70. The 0 in the last case must
        // win nothing.
        std::vector<int> wins;
    } cases[] = {{{70, 25, 5}, {70, 25, 5}}, {{1, 1}, {1, 1}}, {{3}, {3}}, {{2, 0, 1}, {2, 0, 1}}};
    for (const auto& c : cases) {
        std::vector<int> wins(c.weights.size());
        const int sum = std::accumulate(c.weights.begin(), c.weights.end(), 0);
        // A pick of -1 inside the range becomes a huge index, at which at() throws, so a draw
        // without a winner fails the test instead of writing outside the vector.
        for (int r = 0; r < sum; ++r)
            ++wins.at(static_cast<size_t>(pickByWeight(c.weights, r)));
        EXPECT_EQ(wins, c.wins) << c.weights.size() << " entries";
        // The sum itself is one past the last valid draw and belongs to no entry.
        EXPECT_EQ(pickByWeight(c.weights, sum), -1);
    }
}

TEST_F(CardPacks, ASeededRunOfManyDrawsGivesEachRankItsWeightsShare) {
    FwRandomGenerator random(20270101);
    constexpr int kDraws = 100000;
    std::map<ArcadeCardpackRarityId, int> counts;
    for (const auto* rank : CardPackParamGroup::randomSelectCardRarity(ArcadeCardpackId::Sango, kDraws, random))
        ++counts[rank->id];
    // Checked before the lookups below, since operator[] adds a zero entry for a missing rank and
    // would change the size.
    ASSERT_EQ(counts.size(), 3u);
    // Within half a percent of the draws, some thirty standard deviations wide of the old one-too-many fault at 5%.
    EXPECT_NEAR(counts[ArcadeCardpackRarityId::Normal], kDraws * 70 / 100, kDraws / 200);
    // The margin is 500 draws, so gold may fall between 24500 and 25500 and monster between 4500
    // and 5500. Monster's own standard deviation is about 69 draws.
    EXPECT_NEAR(counts[ArcadeCardpackRarityId::Gold], kDraws * 25 / 100, kDraws / 200);
    EXPECT_NEAR(counts[ArcadeCardpackRarityId::Monster], kDraws * 5 / 100, kDraws / 200);
}

TEST_F(CardPacks, ALastRankOfWeightOneIsDrawnAndNoWeightlessRankEver) {
    // The weights add up to 2, so Normal and Monster should take half of the 2000 draws each, with
    // the weightless Gold lying between them.
    weigh("Sango", {{"Normal", 1}, {"Gold", 0}, {"Monster", 1}});
    FwRandomGenerator random(7);
    std::map<ArcadeCardpackRarityId, int> counts;
    for (const auto* rank : CardPackParamGroup::randomSelectCardRarity(ArcadeCardpackId::Sango, 2000, random))
        ++counts[rank->id];
    EXPECT_EQ(counts[ArcadeCardpackRarityId::Gold], 0);
    EXPECT_NEAR(counts[ArcadeCardpackRarityId::Monster], 1000, 100);
    EXPECT_NEAR(counts[ArcadeCardpackRarityId::Normal], 1000, 100);
}

TEST_F(CardPacks, CardsOfARankAreDrawnEvenlyClassByClassInMapOrder) {
    // With Normal as the sole rank, all 4000 draws fall on the four common fish, about 1000 for
    // each.
    weigh("Sango", {{"Normal", 1}});
    FwRandomGenerator random(3);
    std::map<std::string, int> counts;
    for (const auto& fish : names(sango()->randomSelectFishCard(4000, random)))
        ++counts[fish];
    // The small fish come first (the map lists SMALL first), but each of the four is as likely as the others.
    EXPECT_EQ(counts.size(), 4u);
    for (const auto& [fish, count] : counts)
        EXPECT_NEAR(count, 1000, 120) << fish;
}

TEST_F(CardPacks, ARankWithoutACardOfItsOwnGivesThePacksFirstCard) {
    // No fish in Sango is of class GREAT, as nple00 belongs to the expansion, so the card at index
    // 0 stands in for each of the three draws.
    weigh("Sango", {{"Great", 10}});
    EXPECT_EQ(names(sango()->randomSelectFishCard(3)), (std::vector<std::string>{"ruri00", "ruri00", "ruri00"}));
    weigh("Sango", {{"Gold", 0}});
    EXPECT_TRUE(sango()->randomSelectFishCard(5).empty()) << "no positive weight draws nothing";
}

TEST_F(CardPacks, TheShopSellsTheExpansionInPlaceOfItsBaseAndTheAlbumShowsBothApart) {
    const auto shop = CardPackParamGroup::createParamByDataTable();
    ASSERT_EQ(shop.getCardPackParamCount(), 2);
    const auto expansion = shop.getCardPackParam(1);
    EXPECT_EQ(expansion->getCardPackId(), ArcadeCardpackId::SangoEx);
    // Six cards from the base and one of its own. In the album the same expansion counts just its
    // own card.
    EXPECT_EQ(expansion->getMaxCardCount(), 7);
    // True asks for the price in medals and false for the other price, both from the expansion's
    // row and not from the base's 100 and 10.
    EXPECT_EQ(expansion->getCardPackPriceParam(true), 200);
    EXPECT_EQ(expansion->getCardPackPriceParam(false), 20);
    EXPECT_EQ(expansion->getCardPackIndex(), 13);
    EXPECT_FALSE(shop.getCardPackParam(2));

    const auto album = CardPackParamGroup::createParamByDataTable_CardAlbum();
    ASSERT_EQ(album.getCardPackParamCount(), 3);
    EXPECT_EQ(album.getCardPackParam(2)->getMaxCardCount(), 1);
    EXPECT_EQ(album.getCardPackParam(ArcadeCardpackId::SangoEx), album.getCardPackParam(2));

    // The shop's draws from the expansion reach its base's cards, and its count takes in the base's.
    weigh("SangoEx", {{"Normal", 1}});
    EXPECT_EQ(names(expansion->randomSelectFishCard(1)).size(), 1u);
    // The status is set on the card found by its fish, and the pack built earlier sees the change,
    // so it holds that same card and not a copy.
    FishCardParam::getFishCardParam(FishId::ruri00)->changeCardStatus(Status::Collected);
    FishCardParam::getFishCardParam(FishId::nple00)->changeCardStatus(Status::New);
    // Counts ruri00 from the base and nple00 from the expansion, so a card still marked New is
    // counted as well.
    EXPECT_EQ(expansion->getAllCollectedCount(), 2);
    EXPECT_EQ(expansion->getCollectedCount(), 1);
}

TEST_F(CardPacks, CardsTakeTheirStatusFromTheSavedBitsWhenBuilt) {
    arcade().suplyFishCardFlag(FishId::kakr00, true);
    arcade().suplyFishCardFlag(FishId::nyoh00, true);
    arcade().suplyFishCardNewFlag(FishId::nyoh00, true);
    const auto status = [](FishId fish) { return FishCardParam::getFishCardParam(fish)->getCardStatus(); };
    EXPECT_EQ(status(FishId::ruri00), Status::NotCollected);
    EXPECT_EQ(status(FishId::kakr00), Status::Collected);
    EXPECT_EQ(status(FishId::nyoh00), Status::New);
    EXPECT_EQ(FishCardParam::getFishCardParam(FishId::shrk00)->getCardRarity(), UIDef::CardRarity::Rare);
    EXPECT_EQ(FishCardParam::getFishCardParam(FishId::shrk00)->getExchangeMedalCount(), 80);
    // This fish is in no pack of the tables, so the lookup gives null.
    EXPECT_FALSE(FishCardParam::getFishCardParam(FishId::akae00));

    // Only a rebuild reads the save again.
    arcade().suplyFishCardFlag(FishId::ruri00, true);
    // The card was built by the first status lookup above, before the flag was set, and still
    // holds what it read then.
    EXPECT_EQ(status(FishId::ruri00), Status::NotCollected);
    FishCardParam::destroyAllFishCardParams();
    EXPECT_EQ(status(FishId::ruri00), Status::Collected);
}

TEST_F(CardPacks, AnOpeningMarksCardsOwnedAndPaysForTheSecondCopyOfANewCard) {
    // The monster is the one rank left and shrk00 its one fish, so all five cards are copies of
    // the same fish.
    weigh("Sango", {{"Monster", 1}});
    const auto cards = sango()->randomSelectFishCard(nullptr, true);
    ASSERT_EQ(cards.size(), 5u);
    EXPECT_TRUE(arcade().isOwnerFishCard(FishId::shrk00));
    EXPECT_TRUE(arcade().isOwnerFishCardNew(FishId::shrk00));
    EXPECT_TRUE(cards[0]->isNotCollected()) << "the draw leaves the status to the opening";

    // The order matters here: making the first open param turns the shared card from not collected
    // to New, so the four after it find it already owned and count as duplicates.
    std::vector<FishCardOpenParam> opened(cards.begin(), cards.end());
    EXPECT_TRUE(opened[0].isNewGeted());
    for (size_t i = 1; i < opened.size(); ++i)
        EXPECT_FALSE(opened[i].isNewGeted()) << i;
    // The first copy is new and pays nothing; the other four pay the monster rank's 80 each, 320
    // in all.
    EXPECT_EQ(exchangeMedalOf(opened), 4 * 80);
    EXPECT_TRUE(cards[0]->isNew());
    EXPECT_FALSE(opened[1].isNotNewNormalRarity()) << "a monster card always gets its close-up";
}

}  // namespace
}  // namespace tide
