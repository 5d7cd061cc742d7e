/*
 * Checks the card album's arithmetic and its view of the player's cards. The geometry test needs
 * no data, while the fixture fills small tables from which the album lays out its packs, and the
 * save flags decide which cards count as owned or new. Card params are shared between the album
 * and the shop, so the fixture destroys them after each test.
 */
#include "arcade/extras/cards/card_album_param.h"
#include "data/tables/fish/fish_tables.h"
#include "data/tables/home/cardpack_tables.h"
#include "support/player_data_test.h"

namespace tide {
namespace {

using Status = FishCardParam::CardStatus;
using namespace CardAlbumGeometry;

// A spread holds twelve pockets, six a page in two rows of three, and a place lists spread, row,
// column and pocket within the spread. Pocket 21 is 12 + 9: spread 1, and 9 - 6 = 3 on the right
// page gives row 1, column 3.
TEST(CardAlbumGeometry, APocketOpensOnItsSpreadRowAndColumn) {
    const struct {
        int pocket;
        CardAlbumPlace place;
    } cases[] = {
        {0, {0, 0, 0, 0}},   {5, {0, 1, 2, 5}},
        {6, {0, 0, 3, 6}},   {14, {1, 0, 2, 2}},  // the left page's top row, third column
        {21, {1, 1, 3, 9}},                       // the right page's bottom row, first column
        {103, {8, 0, 4, 7}},                      // the last pocket of the last spread, on its right page
    };
    for (const auto& c : cases) {
        // Grid slots run across both pages, six to a row, while pockets fill one page first.
        // Pocket 5 sits in row 1, column 2, so its slot is 2 + 1 * 6 = 8.
        EXPECT_EQ(placeOf(c.pocket), c.place) << c.pocket;
        // The grid slot of the place shows that very pocket.
        EXPECT_EQ(POCKET_INDEXES[static_cast<size_t>(c.place.column + c.place.row * 6)], c.place.pocket) << c.pocket;
        EXPECT_EQ(slotOf(c.place.pocket), c.place.column + c.place.row * 6) << c.pocket;
    }
    // Counts round up to whole spreads: 104 pockets fill eight with 96 and put the last 8 on a
    // ninth.
    EXPECT_EQ(pageCountOf(0), 0);
    EXPECT_EQ(pageCountOf(12), 1);
    EXPECT_EQ(pageCountOf(13), 2);
    EXPECT_EQ(pageCountOf(104), 9);
}

/// Three packs in the album's order; the last has no card of its own.
class CardAlbum : public PlayerDataTest {
protected:
    CardAlbum() {
        fill<DataTableFish>(R"({"id": "ruri00", "class_id": "SMALL"}, {"id": "kakr00", "class_id": "NORMAL"},
                               {"id": "maji01", "class_id": "SMALL"})");
        fill<DataTableArcadeCardpack>(R"({"id": "Sango"}, {"id": "Bluehole"}, {"id": "Ruins"})");
        fill<DataTableArcadeCardpackRarity>(R"({"id": "Normal", "medal_count": 5})");
        fill<DataTableArcadeCardpackRarityMap>(R"({"class_id": "SMALL", "rarity_id": "Normal"},
                                                  {"class_id": "NORMAL", "rarity_id": "Normal"})");
        fill<DataTableArcadeCardpackShop>(R"({"cardpack_id": "Sango", "expansion_cardpack_id": "Invalid"},
            {"cardpack_id": "Bluehole", "expansion_cardpack_id": "Invalid"},
            {"cardpack_id": "Ruins", "expansion_cardpack_id": "Invalid"})");
        fill<DataTableArcadeCardpackFish>(R"(
            {"cardpack_id": "Sango", "fish_index_in_cardpack": 0, "fish_id": "ruri00"},
            {"cardpack_id": "Sango", "fish_index_in_cardpack": 1, "fish_id": "kakr00"},
            {"cardpack_id": "Bluehole", "fish_index_in_cardpack": 0, "fish_id": "maji01"})");
    }
    ~CardAlbum() override { FishCardParam::destroyAllFishCardParams(); }
};

TEST_F(CardAlbum, PacksStartWhereTheOneBeforeEndsAndAnEmptyPackIsNotListed) {
    arcade().suplyFishCardFlag(FishId::kakr00, true);
    arcade().suplyFishCardFlag(FishId::maji01, true);
    arcade().suplyFishCardNewFlag(FishId::maji01, true);
    const CardAlbumParam album = CardAlbumParam::createParamByDataTable();
    EXPECT_EQ(album.getTotalPocketCount(), 3);
    EXPECT_EQ(album.getCardPackCount(), 3);
    // Sango's two cards take pockets 0 and 1, Bluehole's one takes 2, and the empty Ruins gets 3,
    // which equals the total.
    EXPECT_EQ(album.getCardPackStartingIndex(1), 2);
    EXPECT_EQ(album.getCardPackStartingIndex(2), 3);
    // The last pack would open one pocket past the album's end: the list leaves it out.
    ASSERT_EQ(album.getOpendCardPackCount(), 2);
    EXPECT_EQ(album.getOpendPackIndex(1), 1);
    EXPECT_EQ(album.getOpendPackIndex(2), -1);

    int total = 0;
    // The return value is the number owned, and total receives the size of the pack: of Sango's
    // two cards only kakr00 is owned.
    EXPECT_EQ(album.getCardPackCollectedCount(0, total), 1);
    EXPECT_EQ(total, 2);
    EXPECT_EQ(album.getCardPackCollectedCount(2, total), 0);
    EXPECT_EQ(total, 0);
    // kakr00 is owned but has no new flag, so owning a card is not enough to mark its pack.
    EXPECT_FALSE(album.existsNewCard(0));
    EXPECT_TRUE(album.existsNewCard(1));
    EXPECT_EQ(album.getPocketParam(2)->getCardStatus(), Status::New);
    EXPECT_FALSE(album.getPocketParam(3));
}

TEST_F(CardAlbum, APocketAndTheShopShareOneCard) {
    const CardAlbumParam album = CardAlbumParam::createParamByDataTable();
    // The order matters: making the first open param uses up the card's newness, so the second
    // finds it owned. Each keeps its own answer, as first still reports new after second was made.
    const FishCardOpenParam first(FishCardParam::getFishCardParam(FishId::ruri00));
    const FishCardOpenParam second(FishCardParam::getFishCardParam(FishId::ruri00));
    EXPECT_TRUE(first.isNewGeted());
    EXPECT_FALSE(second.isNewGeted()) << "the second copy of a pack is a duplicate";
    // ruri00 is of class SMALL, which the fixture's rarity map turns into Normal.
    EXPECT_TRUE(second.isNotNewNormalRarity());
    EXPECT_EQ(album.getPocketParam(0)->getCardStatus(), Status::New) << "the album sees the shop's card";
}

}  // namespace
}  // namespace tide
