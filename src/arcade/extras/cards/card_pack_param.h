#pragma once

#include <memory>
#include <span>
#include <vector>

#include "arcade/extras/cards/fish_card_param.h"
#include "framework/util/fw_random.h"

namespace tide {

struct DataRecordArcadeCardpackRarity;

/// A pack of fish cards: its name, its two prices and the cards it holds. Opening one draws five cards, each by a
/// rank first (by the pack's weights) and then by a card of that rank.
class CardPackParam {
public:
    using Cards = std::vector<std::shared_ptr<FishCardParam>>;

    /// From the tables; null when there is no such pack. An expansion draws from its base's cards as well.
    static std::shared_ptr<CardPackParam> createParamByDataTable(ArcadeCardpackId packId,
                                                                 std::shared_ptr<CardPackParam> basePack);

    ArcadeCardpackId getCardPackId() const { return cardPackId; }
    int32_t getCardPackIndex() const { return cardPackIndex; }
    UIDef::CardPackType getCardPackType() const { return UIDef::convCardPackIdToCardPackType(rawId(cardPackId)); }
    const std::string& getCardPackName() const { return cardPackName; }
    int32_t getCardPackPrice() const { return cardPackPrice; }
    int32_t getCardPackMedalPrice() const { return _cardPackMedalPrice; }
    int32_t getCardPackPriceParam(bool isMedal) const { return isMedal ? _cardPackMedalPrice : cardPackPrice; }
    bool isNew() const { return _isNew; }
    /// Clears the new mark and says whether it was set.
    bool offNew();
    const std::shared_ptr<CardPackParam>& getBaseCardPackParam() const { return basePackParam; }
    const Cards& getFishCardParams() const { return fishCardParams; }
    const Cards& getAllFishCardParams() const { return _allFishCardParams; }

    // How far the player has come with it.
    int getCollectedCount() const;
    int getAllCollectedCount() const;
    int getMaxCardCount() const { return static_cast<int>(_allFishCardParams.size()); }

    /// That many cards by the two-stage lottery, in draw order; the same card may come twice.
    Cards randomSelectFishCard(int count, FwRandomGenerator& random = FwRandom::shared()) const;
    /// The five cards of one opening, each given its face and, when `isSave`, marked owned in the save data.
    Cards randomSelectFishCard(FishCardSpriteLoader* loader, bool isSave,
                               FwRandomGenerator& random = FwRandom::shared()) const;

private:
    ArcadeCardpackId cardPackId = ArcadeCardpackId::Invalid;
    int32_t cardPackIndex = 0;
    std::string cardPackName;
    int32_t cardPackPrice = 0;
    int32_t _cardPackMedalPrice = 0;
    bool _isNew = false;
    std::shared_ptr<CardPackParam> basePackParam;
    Cards fishCardParams;
    Cards _allFishCardParams;
};

/// The packs of one screen, in the order of the shop table.
class CardPackParamGroup {
public:
    /// The shop's carousel: one entry a shop row, the expansion in place of its base.
    static CardPackParamGroup createParamByDataTable();
    /// The album: each base pack and each expansion, with only their own cards.
    static CardPackParamGroup createParamByDataTable_CardAlbum();

    std::shared_ptr<CardPackParam> getCardPackParam(int index) const;
    std::shared_ptr<CardPackParam> getCardPackParam(ArcadeCardpackId packId) const;
    int getCardPackParamCount() const { return static_cast<int>(cardPackParams.size()); }

    /// The ranks of `count` draws from the pack; none before the tables are loaded.
    static std::vector<const DataRecordArcadeCardpackRarity*> randomSelectCardRarity(
        ArcadeCardpackId packId, int count, FwRandomGenerator& random = FwRandom::shared());
    CardPackParam::Cards randomSelectFishCard(ArcadeCardpackId packId, int count) const;

private:
    std::vector<std::shared_ptr<CardPackParam>> cardPackParams;
};

/// How many draws a pack gives, and what the opening pays for the duplicates among them.
inline constexpr int CARD_PACK_DRAW_COUNT = 5;

/// The index that a walk over these weights stops at for a draw r in [0, sum): the first whose running total exceeds
/// r, so that each entry wins exactly its weight's share. -1 when r is past them all.
int pickByWeight(std::span<const int32_t> weights, int r);

/// The medals that an opening pays: the duplicates' worth, newly got cards paying nothing.
int exchangeMedalOf(std::span<const FishCardOpenParam> opened);

}  // namespace tide
