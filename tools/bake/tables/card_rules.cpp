/*
 * Checks that card packs can be sold, drawn from and shown. A card's rank is not stored with it
 * but follows from its fish's class, and a pack sold as an expansion also draws on its base pack,
 * so most rules join several tables through the helpers at the top. The checks only report, and
 * each tolerates broken links, leaving them to the check that follows that link.
 */
#include <set>

#include "bake/tables/table_check.h"
#include "data/tables/fish/fish_tables.h"
#include "data/tables/home/cardpack_tables.h"
#include "data/tables/home/fishbook_tables.h"

namespace tide::bake {
namespace {

/// Card ranks run from Normal to Maboroshi; the screens keep a picture and a sound for each.
constexpr uint32_t kRankCount = 9;
/// Pack ids name the pack's picture, of which there are twenty.
constexpr uint32_t kPackTypeCount = 20;

// A pack counts as sold in either role, as the base of a shop row or as its expansion.
bool isSold(ArcadeCardpackId pack) {
    return DataTableArcadeCardpackShop::findRecord(&DataRecordArcadeCardpackShop::cardpack_id, pack) ||
           DataTableArcadeCardpackShop::findRecord(&DataRecordArcadeCardpackShop::expansion_cardpack_id, pack);
}

// Goes from fish to class to rank, and gives null when the fish or the class's row is missing, so
// callers must test the result.
const DataRecordArcadeCardpackRarityMap* rarityOf(FishId fishId) {
    const auto* fish = DataTableFish::find(fishId);
    return fish ? DataTableArcadeCardpackRarityMap::findRecord(&DataRecordArcadeCardpackRarityMap::class_id,
                                                               fish->class_id)
                : nullptr;
}

/// The packs whose cards a draw from `pack` may give: its own, and its base's when the shop sells it as an expansion.
std::set<ArcadeCardpackId> drawnFrom(ArcadeCardpackId pack) {
    // If a shop row pairs base A with expansion B, this gives A and B for B but only A for A. It
    // goes one step: the base of a base is not added.
    std::set<ArcadeCardpackId> packs{pack};
    for (const auto& row : DataTableArcadeCardpackShop::getAllRecord()) {
        if (row.expansion_cardpack_id == pack)
            packs.insert(row.cardpack_id);
    }
    return packs;
}

bool hasCardOfRank(ArcadeCardpackId pack, ArcadeCardpackRarityId rank) {
    const std::set<ArcadeCardpackId> packs = drawnFrom(pack);
    for (const auto& card : DataTableArcadeCardpackFish::getAllRecord()) {
        const auto* rarity = rarityOf(card.fish_id);
        // Cards without a rank are passed over here, since checkCards reports them.
        if (packs.contains(card.cardpack_id) && rarity && rarity->rarity_id == rank)
            return true;
    }
    return false;
}

void checkPacks(TableCheck& check) {
    for (const auto& pack : DataTableArcadeCardpack::getAllRecord()) {
        // The comparison is unsigned, so an id below Sango wraps to a huge number and fails as
        // well. Sango + 19 passes and Sango + 20 does not.
        check.expect(pack, rawId(pack.id) - rawId(ArcadeCardpackId::Sango) < kPackTypeCount,
                     "a pack's id must be one of the twenty that have a picture");
        check.expect(pack, !pack.cardpack_label.empty(), "cardpack_label names its card pictures");
        check.expect(pack, pack.price >= 0 && pack.MedalPrice > 0, "a pack costs some medals, and no negative fish");
        check.expect(pack, isSold(pack.id), "a pack that the shop does not sell could never be opened");
        // Only the pack's own cards count here, even for an expansion that also draws from its
        // base.
        check.need(pack, DataTableArcadeCardpackFish::findRecord(&DataRecordArcadeCardpackFish::cardpack_id, pack.id),
                   "cards of its own");
        // The zero gives max something to read when a pack has no rows, for the maximum of an
        // empty range is undefined; such a pack then fails the test below.
        std::vector<int32_t> weights{0};
        for (const auto& row : DataTableArcadeCardpackRarityPercent::getAllRecord()) {
            if (row.cardpack_id == pack.id)
                weights.push_back(row.percent);
        }
        check.expect(pack, std::ranges::max(weights) > 0, "a pack needs a rank with a positive weight to draw from");
    }
    for (const auto& row : DataTableArcadeCardpackShop::getAllRecord()) {
        check.follow<DataTableArcadeCardpack>(row, row.cardpack_id);
        // Invalid stands for a shop row without an expansion, so it is not followed.
        if (row.expansion_cardpack_id != ArcadeCardpackId::Invalid)
            check.follow<DataTableArcadeCardpack>(row, row.expansion_cardpack_id);
    }
}

void checkRanks(TableCheck& check) {
    for (const auto& rarity : DataTableArcadeCardpackRarity::getAllRecord()) {
        check.expect(rarity, rawId(rarity.id) < kRankCount, "rarity ids run from 0 to 8");
        check.expect(rarity, rarity.medal_count >= 0, "a duplicate cannot cost medals");
    }
    for (const auto& map : DataTableArcadeCardpackRarityMap::getAllRecord())
        check.follow<DataTableArcadeCardpackRarity>(map, map.rarity_id);
    // rarityOf takes a single row for a class, so a second row with another rank would go
    // unnoticed.
    check.expectDistinct<DataTableArcadeCardpackRarityMap>(&DataRecordArcadeCardpackRarityMap::class_id, "class");
    for (const auto& row : DataTableArcadeCardpackRarityPercent::getAllRecord()) {
        check.follow<DataTableArcadeCardpack>(row, row.cardpack_id);
        check.follow<DataTableArcadeCardpackRarity>(row, row.rarity_id);
        // A rank drawn without a card of its own hands out the pack's first card, again and again.
        check.expect(row, row.percent <= 0 || hasCardOfRank(row.cardpack_id, row.rarity_id),
                     "a rank with a positive weight needs a card of that rank in the pack");
    }
}

void checkCards(TableCheck& check) {
    check.expectDistinct<DataTableArcadeCardpackFish>(&DataRecordArcadeCardpackFish::fish_id, "fish");
    std::map<ArcadeCardpackId, std::set<int32_t>> pictures;
    std::map<ArcadeCardpackId, int32_t> counts;
    for (const auto& card : DataTableArcadeCardpackFish::getAllRecord()) {
        check.follow<DataTableArcadeCardpack>(card, card.cardpack_id);
        check.expect(card, isSold(card.cardpack_id), "its pack must be in the shop table");
        // The rank is asked for only once the fish is found, so a wrong fish id gives one error
        // and not two.
        if (check.follow<DataTableFish>(card, card.fish_id))
            check.need(card, rarityOf(card.fish_id) != nullptr, "a rank for its fish's class");
        pictures[card.cardpack_id].insert(card.fish_index_in_ex_cardpack);
        ++counts[card.cardpack_id];
    }
    // A second pass, because the totals are complete only after every card has been counted.
    for (const auto& card : DataTableArcadeCardpackFish::getAllRecord()) {
        const auto& taken = pictures[card.cardpack_id];
        // As many different numbers as cards rules out repeats, and a first of 0 with a last of
        // count - 1 rules out gaps. Of three cards, 0, 1, 1 fails by its two distinct numbers and
        // 0, 1, 3 by its last. The set is never empty, as this card's own number is in it.
        check.expect(card,
                     static_cast<int32_t>(taken.size()) == counts[card.cardpack_id] && *taken.begin() == 0 &&
                         *taken.rbegin() == counts[card.cardpack_id] - 1,
                     "a pack's cards number their pictures from 0, each once");
    }
    // The reverse of the checks above: a fish in the books without a card is reported on the
    // book's row.
    for (const auto& fish : DataTableArcadeFishbookFish::getAllRecord())
        check.need(fish, DataTableArcadeCardpackFish::findRecord(&DataRecordArcadeCardpackFish::fish_id, fish.fish_id),
                   "a card for each fish of the books");
}

}  // namespace

void checkCardRules(TableCheck& check) {
    checkPacks(check);
    checkRanks(check);
    checkCards(check);
}

}  // namespace tide::bake
