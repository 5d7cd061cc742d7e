/*
 * Builds card packs from the data tables and draws cards from them. A draw has two stages:
 * randomSelectCardRarity picks ranks by the pack's percentages, then randomSelectFishCard gathers
 * the cards of each rank and picks one, both through pickByWeight. Packs hold shared pointers to
 * FishCardParam objects, so a base, its expansion and the drawn cards refer to the same objects.
 * The tables have to be loaded before packs are created, because a pack copies its name, prices
 * and card list once, at creation.
 */
#include "arcade/extras/cards/card_pack_param.h"

#include "data/tables/fish/fish_tables.h"
#include "data/tables/home/cardpack_tables.h"
#include "data/text/data_table_text_manager.h"
#include "ui/ui_sd_def.h"

namespace tide {

namespace {

/// Every card of a rank weighs the same in the second draw.
constexpr int32_t kCardWeight = 100;

}  // namespace

// With weights 30 and 70, a draw of 29 falls to -1 at the first entry and gives 0. A draw of 30
// leaves 0 there, goes on to -70 and gives 1. A draw of 100 ends at 0 and gives -1, as does an
// empty list.
int pickByWeight(std::span<const int32_t> weights, int r) {
    // Each entry takes the draws below its running total; stopping at "0 or less" instead would hand the first entry
    // one draw too many and leave a last entry of weight 1 out altogether.
    for (size_t i = 0; i < weights.size(); ++i) {
        r -= weights[i];
        if (r < 0)
            return static_cast<int>(i);
    }
    return -1;
}

// Three cards worth 2, 3 and 5 medals, of which only the first is newly got, pay 3 + 5 = 8. A card
// without a FishCardParam adds nothing.
int exchangeMedalOf(std::span<const FishCardOpenParam> opened) {
    int medals = 0;
    for (const FishCardOpenParam& card : opened) {
        if (!card.isNewGeted() && card.getFishCardParam())
            medals += card.getFishCardParam()->getExchangeMedalCount();
    }
    return medals;
}

// A pack.

std::shared_ptr<CardPackParam> CardPackParam::createParamByDataTable(ArcadeCardpackId packId,
                                                                     std::shared_ptr<CardPackParam> basePack) {
    const auto* row = DataTableArcadeCardpack::find(packId);
    if (!row)
        return nullptr;
    auto pack = std::make_shared<CardPackParam>();
    pack->cardPackId = packId;
    for (const auto& card : DataTableArcadeCardpackFish::getAllRecord()) {
        if (card.cardpack_id != packId)
            continue;
        // Fish without a card are left out, so the list never holds null; the counting and drawing
        // below dereference its entries unchecked.
        if (auto shared = FishCardParam::getFishCardParam(card.fish_id))
            pack->fishCardParams.push_back(std::move(shared));
    }
    pack->cardPackName = localText(row->name_text_label);
    pack->cardPackPrice = row->price;
    pack->_cardPackMedalPrice = row->MedalPrice;
    // The index is the low byte of the id: an id of 0x0203 would give 3.
    pack->cardPackIndex = static_cast<int32_t>(rawId(packId) & 0xFF);
    // The base is moved into the pack first, and from here on it has to be read through the
    // member, since the parameter is empty after the move.
    pack->basePackParam = std::move(basePack);
    // The base's own cards come first and this pack's follow. Only the base's fishCardParams are
    // taken, not its combined list, so a base of the base would not be drawn from.
    pack->_allFishCardParams = pack->basePackParam ? pack->basePackParam->fishCardParams : Cards{};
    std::ranges::copy(pack->fishCardParams, std::back_inserter(pack->_allFishCardParams));
    return pack;
}

bool CardPackParam::offNew() {
    return std::exchange(_isNew, false);
}

int CardPackParam::getCollectedCount() const {
    return static_cast<int>(
        std::ranges::count_if(fishCardParams, [](const auto& card) { return !card->isNotCollected(); }));
}

int CardPackParam::getAllCollectedCount() const {
    // Counts over the same two lists that make up _allFishCardParams, so the result can't exceed
    // getMaxCardCount().
    return getCollectedCount() + (basePackParam ? basePackParam->getCollectedCount() : 0);
}

CardPackParam::Cards CardPackParam::randomSelectFishCard(int count, FwRandomGenerator& random) const {
    Cards picked;
    // One card a rank, in the order the ranks were drawn. The result can be shorter than `count`,
    // because fewer ranks may come back.
    for (const auto* rank : CardPackParamGroup::randomSelectCardRarity(cardPackId, count, random)) {
        // The cards of the rank, class by class in the order of the map.
        Cards candidates;
        // A rank can cover several classes, and the cards of all of them compete on equal terms: a
        // class of 3 cards and one of 5 give 8 candidates, each with one chance in eight.
        for (const auto& map : DataTableArcadeCardpackRarityMap::getAllRecord()) {
            if (map.rarity_id != rank->id)
                continue;
            for (const auto& card : _allFishCardParams) {
                if (card->getFishData() && card->getFishData()->class_id == map.class_id)
                    candidates.push_back(card);
            }
        }
        if (candidates.empty()) {
            // A rank that no card belongs to still yields a card, the first of the pack's own.
            // Only a pack without cards of its own skips the draw.
            if (!fishCardParams.empty())
                picked.push_back(fishCardParams.front());
            continue;
        }
        const std::vector<int32_t> weights(candidates.size(), kCardWeight);
        // With three candidates the weights total 300; a draw of 250 leaves 150, 50 and then -50,
        // which picks the third.
        const int index = pickByWeight(weights, random.random(kCardWeight * static_cast<int>(candidates.size())));
        picked.push_back(candidates[static_cast<size_t>(std::max(index, 0))]);
    }
    return picked;
}

CardPackParam::Cards CardPackParam::randomSelectFishCard(FishCardSpriteLoader* loader, bool isSave,
                                                         FwRandomGenerator& random) const {
    Cards cards = randomSelectFishCard(CARD_PACK_DRAW_COUNT, random);
    // A card drawn twice is in the list twice and goes through both steps each time.
    for (const auto& card : cards) {
        card->setupFishSprite(loader);
        if (isSave)
            UISDDef::sd_suplyFishCardFlag(card->getFishId());
    }
    return cards;
}

// The groupings.

CardPackParamGroup CardPackParamGroup::createParamByDataTable() {
    CardPackParamGroup group;
    for (const auto& row : DataTableArcadeCardpackShop::getAllRecord()) {
        auto base = CardPackParam::createParamByDataTable(row.cardpack_id, nullptr);
        // A row with an expansion yields only the expansion, which keeps the base through its
        // shared pointer. If the expansion isn't in the pack table the row yields nothing, so an
        // index into the group need not equal the row's number.
        if (row.expansion_cardpack_id == ArcadeCardpackId::Invalid) {
            if (base)
                group.cardPackParams.push_back(std::move(base));
        } else if (auto expansion = CardPackParam::createParamByDataTable(row.expansion_cardpack_id, base)) {
            group.cardPackParams.push_back(std::move(expansion));
        }
    }
    return group;
}

CardPackParamGroup CardPackParamGroup::createParamByDataTable_CardAlbum() {
    CardPackParamGroup group;
    const auto add = [&](ArcadeCardpackId id) {
        // Without a base, the pack's counts and its maximum cover its own cards alone.
        if (auto pack = CardPackParam::createParamByDataTable(id, nullptr))
            group.cardPackParams.push_back(std::move(pack));
    };
    for (const auto& row : DataTableArcadeCardpackShop::getAllRecord()) {
        add(row.cardpack_id);
        if (row.expansion_cardpack_id != ArcadeCardpackId::Invalid)
            add(row.expansion_cardpack_id);
    }
    return group;
}

std::shared_ptr<CardPackParam> CardPackParamGroup::getCardPackParam(int index) const {
    return index >= 0 && index < getCardPackParamCount() ? cardPackParams[static_cast<size_t>(index)] : nullptr;
}

std::shared_ptr<CardPackParam> CardPackParamGroup::getCardPackParam(ArcadeCardpackId packId) const {
    const auto found = std::ranges::find(cardPackParams, packId, &CardPackParam::getCardPackId);
    return found != cardPackParams.end() ? *found : nullptr;
}

std::vector<const DataRecordArcadeCardpackRarity*> CardPackParamGroup::randomSelectCardRarity(
    ArcadeCardpackId packId, int count, FwRandomGenerator& random) {
    std::vector<const DataRecordArcadeCardpackRarity*> ranks;
    if (DataTableArcadeCardpack::getAllRecord().empty())
        return ranks;
    std::vector<const DataRecordArcadeCardpackRarityPercent*> rows;
    std::vector<int32_t> weights;
    int sum = 0;
    for (const auto& row : DataTableArcadeCardpackRarityPercent::getAllRecord()) {
        // Rows without a positive percentage can't win and are dropped. `rows` and `weights` grow
        // together, so an index into one is valid for the other.
        if (row.cardpack_id == packId && row.percent > 0) {
            rows.push_back(&row);
            weights.push_back(row.percent);
            sum += row.percent;
        }
    }
    // The draw runs over the actual sum, so the percentages need not add up to 100. With 60, 30
    // and 20 the sum is 110, and a draw of 95 gives the third rank. A pack without usable rows has
    // a sum of 0 and draws nothing.
    for (int i = 0; i < count && sum > 0; ++i) {
        const int index = pickByWeight(weights, random.random(0, sum));
        if (index < 0)
            continue;
        if (const auto* rank = DataTableArcadeCardpackRarity::find(rows[static_cast<size_t>(index)]->rarity_id))
            ranks.push_back(rank);
    }
    return ranks;
}

CardPackParam::Cards CardPackParamGroup::randomSelectFishCard(ArcadeCardpackId packId, int count) const {
    const auto pack = getCardPackParam(packId);
    return pack ? pack->randomSelectFishCard(count) : CardPackParam::Cards{};
}

}  // namespace tide
