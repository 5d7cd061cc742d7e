#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/ids/fish_id.h"
#include "data/ids/home_ids.h"
#include "framework/media/assets/fw_asset_request_pack.h"
#include "ui/ui_def.h"

namespace tide {

class FwSpriteReference;
class Sprite;
struct DataRecordFish;

/// The pictures of one pack's card faces, loaded as one set.
class FishCardSpriteLoader {
public:
    /// The label of a pack's set of faces.
    static std::string createFilePath(std::string_view packLabel);

    /// Forgets any earlier load. An empty label, or a pack without a row, starts nothing.
    void startLoad(std::string_view packLabel);
    void startLoad(ArcadeCardpackId packId);
    bool isLoadEnded() const;

    /// Read once the load has ended; null past the end of the set.
    Ref<Sprite> getSprite(int index);
    Ref<Sprite> getSprite(std::string_view name);

private:
    Ref<FwSpriteReference> spriteSet();

    FwAssetRequestPack _assetRequestPack;
    Ref<FwSpriteReference> _spriteRef;
};

/// One collectable fish card: which fish, where it stands in its pack and in the album, how rare it is, what a
/// duplicate pays, and whether the player has it. Every screen shares the one card of each row of the card table,
/// so a card revealed in the shop is seen as owned by the album at once.
class FishCardParam {
public:
    enum class CardStatus { NotCollected, New, Collected };

    /// A blank card, of no fish.
    FishCardParam() = default;
    FishCardParam(FishId fishId, int32_t fishIndexInPack, int32_t fishIndexInExPack, int32_t fishIndexInAlbum,
                  CardStatus status, UIDef::CardRank rank, std::string name, int32_t exchangeMedalCount,
                  const DataRecordFish* fishData, ArcadeCardpackId packId);

    void setup(FishId fishId, int32_t fishIndexInPack, int32_t fishIndexInExPack, int32_t fishIndexInAlbum,
               CardStatus status, UIDef::CardRank rank, std::string name, int32_t exchangeMedalCount,
               const DataRecordFish* fishData, ArcadeCardpackId packId);

    FishId getFishId() const { return fishId; }
    int32_t getFishIndexInPack() const { return fishIndexInPack; }
    int32_t getFishIndexInExPack() const { return fishIndexInExPack; }
    int32_t getFishIndexInAlbum() const { return fishIndexInAlbum; }
    CardStatus getCardStatus() const { return cardStatus; }
    UIDef::CardRank getCardRank() const { return cardRank; }
    UIDef::CardRarity getCardRarity() const { return _cardRarity; }
    const std::string& getCardName() const { return cardName; }
    int32_t getExchangeMedalCount() const { return cardExchangeMedalCount; }
    Ref<Sprite> getFishCardSprite() const { return _fishCardSprite; }
    const DataRecordFish* getFishData() const { return fishData; }
    ArcadeCardpackId getCardPackId() const { return cardPackId; }

    // The collection state, in memory; the save data is written by whoever changes it.
    void changeCardStatus(CardStatus status) { cardStatus = status; }
    /// NotCollected becomes New, and says so; any other card stays as it is.
    bool gettingCard();
    bool isNotCollected() const { return cardStatus == CardStatus::NotCollected; }
    bool isNew() const { return cardStatus == CardStatus::New; }
    bool isNormalCard() const { return _cardRarity == UIDef::CardRarity::Normal; }
    bool isRareCard() const { return _cardRarity == UIDef::CardRarity::Rare; }
    bool isSuperRareCard() const { return _cardRarity == UIDef::CardRarity::SRare; }

    // The face: set once, and kept for the card's life.
    void setupFishSprite(FishCardSpriteLoader* loader);
    void updateFishSprite();

    // Every card, built from the tables and the saved card bits on first use.
    static void createAllFishCardParams();
    static const std::vector<std::shared_ptr<FishCardParam>>& getAllFishCardParams();
    /// The first card of that fish, or null.
    static std::shared_ptr<FishCardParam> getFishCardParam(FishId fishId);
    /// Forgets every card and every loader; the next use builds them again from the save data.
    static void destroyAllFishCardParams();

    // The faces of every pack, for the album.
    static void startAllFishCardSpriteLoader();
    static bool isLoaderLoadEnded();
    static void updateAllFishCardSprite();
    static FishCardSpriteLoader* getFishCardSpriteLoader(ArcadeCardpackId packId);

private:
    FishId fishId = FishId::Invalid;
    int32_t fishIndexInPack = 0;
    int32_t fishIndexInExPack = 0;
    int32_t fishIndexInAlbum = 0;
    CardStatus cardStatus = CardStatus::NotCollected;
    UIDef::CardRank cardRank = UIDef::CardRank::Normal;
    UIDef::CardRarity _cardRarity = UIDef::CardRarity::Normal;
    std::string cardName;
    int32_t cardExchangeMedalCount = 0;
    Ref<Sprite> _fishCardSprite;
    const DataRecordFish* fishData = nullptr;
    ArcadeCardpackId cardPackId = ArcadeCardpackId::Invalid;
};

/// One card as it comes out of a pack. Making it is what turns a card that was not owned into a new one.
class FishCardOpenParam {
public:
    explicit FishCardOpenParam(std::shared_ptr<FishCardParam> card);

    const std::shared_ptr<FishCardParam>& getFishCardParam() const { return fishCardParam; }
    bool isNewGeted() const { return _isNewGeted; }
    /// A common card that the player had already turns over on the table, without a close-up.
    bool isNotNewNormalRarity() const;

private:
    std::shared_ptr<FishCardParam> fishCardParam;
    bool _isNewGeted = false;
};

}  // namespace tide
