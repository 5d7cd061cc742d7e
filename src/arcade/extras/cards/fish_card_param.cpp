/*
 * Builds the fish cards from the card table and the save, and loads the pictures of their faces
 * pack by pack. Both sets sit in one global store, made on request and kept until
 * destroyAllFishCardParams empties it. For the faces the order is startAllFishCardSpriteLoader,
 * then isLoaderLoadEnded until it is true, then updateAllFishCardSprite, which gives each card its
 * picture from its pack's loader. FishCardOpenParam marks a card as new, in memory, when it comes
 * out of a pack.
 */
#include "arcade/extras/cards/fish_card_param.h"

#include <fmt/format.h>

#include "data/tables/fish/fish_tables.h"
#include "data/tables/home/cardpack_tables.h"
#include "data/text/data_table_text_manager.h"
#include "engine/core/global.h"
#include "framework/ui/fw_sprite_reference.h"
#include "ui/ui_sd_def.h"

namespace tide {

namespace {

/// The cards and the album's loaders by pack, which live from first use until the arcade menu lets them go.
struct FishCardStore {
    // Unset means not built yet; a list that was built and came out empty is not built again.
    std::optional<std::vector<std::shared_ptr<FishCardParam>>> _allFishCardParams;
    /// In the order of the pack table.
    std::optional<std::vector<std::pair<ArcadeCardpackId, std::unique_ptr<FishCardSpriteLoader>>>>
        _fishCardSpriteLoaderDict;
};

FishCardStore& store() {
    return global<FishCardStore>();
}

// Ownership is asked first, so a new mark on a card that is not owned counts for nothing.
FishCardParam::CardStatus savedStatus(FishId fishId) {
    if (!UISDDef::sd_isOwnerFishCard(fishId))
        return FishCardParam::CardStatus::NotCollected;
    return UISDDef::sd_isOwnerFishCardNew(fishId) ? FishCardParam::CardStatus::New
                                                  : FishCardParam::CardStatus::Collected;
}

}  // namespace

// The loader of one pack's faces.

std::string FishCardSpriteLoader::createFilePath(std::string_view packLabel) {
    return fmt::format("download/_res_/ui/shared/arcade/menu/fishcard/scriptableobject/sto_fishcard_{}", packLabel);
}

// An empty label returns before anything changes, so an earlier load and its pictures stay.
// Otherwise the cached set is dropped together with the request it came from.
void FishCardSpriteLoader::startLoad(std::string_view packLabel) {
    if (packLabel.empty())
        return;
    _spriteRef = nullptr;
    _assetRequestPack = FwAssetRequestPack(FwResourceLoadData(createFilePath(packLabel)));
}

void FishCardSpriteLoader::startLoad(ArcadeCardpackId packId) {
    if (const auto* pack = DataTableArcadeCardpack::find(packId))
        startLoad(pack->cardpack_label);
}

bool FishCardSpriteLoader::isLoadEnded() const {
    return _assetRequestPack.isDone();
}

// Looks the set up on first use and then keeps it. A null result does not stick: the next call
// looks again.
Ref<FwSpriteReference> FishCardSpriteLoader::spriteSet() {
    if (!_spriteRef && _assetRequestPack.getRequestCount() > 0) {
        if (const auto request = _assetRequestPack.getAssetRequest(0))
            _spriteRef = request->getAsset<FwSpriteReference>("Sto_");
    }
    return _spriteRef;
}

Ref<Sprite> FishCardSpriteLoader::getSprite(int index) {
    const Ref<FwSpriteReference> set = spriteSet();
    return set && index >= 0 ? set->getSprite(index) : nullptr;
}

Ref<Sprite> FishCardSpriteLoader::getSprite(std::string_view name) {
    const Ref<FwSpriteReference> set = spriteSet();
    return set ? set->getSprite(name) : nullptr;
}

// One card.

FishCardParam::FishCardParam(FishId fishId, int32_t fishIndexInPack, int32_t fishIndexInExPack,
                             int32_t fishIndexInAlbum, CardStatus status, UIDef::CardRank rank, std::string name,
                             int32_t exchangeMedalCount, const DataRecordFish* fishData, ArcadeCardpackId packId) {
    setup(fishId, fishIndexInPack, fishIndexInExPack, fishIndexInAlbum, status, rank, std::move(name),
          exchangeMedalCount, fishData, packId);
}

void FishCardParam::setup(FishId fishId, int32_t fishIndexInPack, int32_t fishIndexInExPack, int32_t fishIndexInAlbum,
                          CardStatus status, UIDef::CardRank rank, std::string name, int32_t exchangeMedalCount,
                          const DataRecordFish* fishData, ArcadeCardpackId packId) {
    this->fishId = fishId;
    this->fishIndexInPack = fishIndexInPack;
    this->fishIndexInExPack = fishIndexInExPack;
    this->fishIndexInAlbum = fishIndexInAlbum;
    cardStatus = status;
    cardRank = rank;
    // Rarity is derived from the rank and set nowhere else, so the two stay in step.
    _cardRarity = UIDef::convCardRankToCardRarity(rank);
    cardName = std::move(name);
    cardExchangeMedalCount = exchangeMedalCount;
    this->fishData = fishData;
    cardPackId = packId;
}

bool FishCardParam::gettingCard() {
    if (cardStatus != CardStatus::NotCollected)
        return false;
    cardStatus = CardStatus::New;
    return true;
}

void FishCardParam::setupFishSprite(FishCardSpriteLoader* loader) {
    // The picture is picked by the index in the ex pack, not the index in the pack. A face already
    // set is kept, and a null result leaves room for a later try.
    if (!_fishCardSprite && loader)
        _fishCardSprite = loader->getSprite(fishIndexInExPack);
}

void FishCardParam::updateFishSprite() {
    if (!_fishCardSprite)
        setupFishSprite(getFishCardSpriteLoader(cardPackId));
}

// All the cards.

void FishCardParam::createAllFishCardParams() {
    auto& cards = store()._allFishCardParams;
    if (cards)
        return;
    cards.emplace();
    const auto rows = DataTableArcadeCardpackFish::getAllRecord();
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        // The table rules see to it that the fish, its class's rank and the rank's row are there.
        const auto* fish = DataTableFish::find(row.fish_id);
        // Fish to class, class to map row, map row to rarity row: a miss at any link leaves the
        // rest null. The card is still made, with rank 0 and no medals, and without a fish its
        // name is empty.
        const auto* map = fish ? DataTableArcadeCardpackRarityMap::findRecord(
                                     &DataRecordArcadeCardpackRarityMap::class_id, fish->class_id)
                               : nullptr;
        const auto* rarity = map ? DataTableArcadeCardpackRarity::find(map->rarity_id) : nullptr;
        // The rank is the low byte of the row's id: a raw id of 0x0102 gives 2.
        const auto rank = static_cast<UIDef::CardRank>(rarity ? rawId(rarity->id) & 0xFF : 0);
        // The row number becomes the album position, so reordering the table moves cards in the
        // album.
        cards->push_back(std::make_shared<FishCardParam>(
            row.fish_id, row.fish_index_in_cardpack, row.fish_index_in_ex_cardpack, static_cast<int32_t>(i),
            savedStatus(row.fish_id), rank, fish ? localText(fish->name_label) : std::string(),
            rarity ? rarity->medal_count : 0, fish, row.cardpack_id));
    }
}

const std::vector<std::shared_ptr<FishCardParam>>& FishCardParam::getAllFishCardParams() {
    createAllFishCardParams();
    return *store()._allFishCardParams;
}

std::shared_ptr<FishCardParam> FishCardParam::getFishCardParam(FishId fishId) {
    for (const auto& card : getAllFishCardParams()) {
        if (card->getFishId() == fishId)
            return card;
    }
    return nullptr;
}

// A card still held elsewhere lives on, but a rebuild makes new objects, so the two no longer
// share a status. Pointers from getFishCardSpriteLoader and the list reference from
// getAllFishCardParams dangle after this.
void FishCardParam::destroyAllFishCardParams() {
    store()._allFishCardParams.reset();
    store()._fishCardSpriteLoaderDict.reset();
}

void FishCardParam::startAllFishCardSpriteLoader() {
    auto& loaders = store()._fishCardSpriteLoaderDict;
    if (loaders)
        return;
    loaders.emplace();
    for (const auto& pack : DataTableArcadeCardpack::getAllRecord()) {
        auto loader = std::make_unique<FishCardSpriteLoader>();
        loader->startLoad(pack.cardpack_label);
        loaders->emplace_back(pack.id, std::move(loader));
    }
}

bool FishCardParam::isLoaderLoadEnded() {
    const auto& loaders = store()._fishCardSpriteLoaderDict;
    // Also true when no loading was ever started, so the answer alone does not mean that there are
    // faces to show.
    return !loaders || std::ranges::all_of(*loaders, [](const auto& entry) { return entry.second->isLoadEnded(); });
}

void FishCardParam::updateAllFishCardSprite() {
    for (const auto& card : getAllFishCardParams())
        card->updateFishSprite();
}

FishCardSpriteLoader* FishCardParam::getFishCardSpriteLoader(ArcadeCardpackId packId) {
    const auto& loaders = store()._fishCardSpriteLoaderDict;
    if (!loaders)
        return nullptr;
    for (const auto& [id, loader] : *loaders) {
        if (id == packId)
            return loader.get();
    }
    return nullptr;
}

// A card out of a pack.

FishCardOpenParam::FishCardOpenParam(std::shared_ptr<FishCardParam> card) : fishCardParam(std::move(card)) {
    // The order of making matters. With two copies of an unowned fish in one pack, the first turns
    // the shared card from NotCollected to New and counts as new; the second finds it New and
    // counts as a duplicate.
    _isNewGeted = fishCardParam && fishCardParam->gettingCard();
}

bool FishCardOpenParam::isNotNewNormalRarity() const {
    return !_isNewGeted && fishCardParam && fishCardParam->isNormalCard();
}

}  // namespace tide
