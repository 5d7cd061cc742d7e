#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "arcade/extras/cards/fish_card_param.h"

namespace tide {

/// One pocket of the album: a card, and the pack it belongs to. The card is the shared one, so a mark cleared here is
/// cleared for every other screen.
class CardAlbumPocketParam {
public:
    CardAlbumPocketParam(std::string packName, bool isPackOpened, std::shared_ptr<FishCardParam> card)
        : cardPackName(std::move(packName)), isCardPackOpend_(isPackOpened), fishCardParam(std::move(card)) {}

    FishId getFishId() const { return fishCardParam->getFishId(); }
    int getPocketIndex() const { return fishCardParam->getFishIndexInAlbum(); }
    int getPackPocketIndex() const { return fishCardParam->getFishIndexInPack(); }
    int getExPackPocketIndex() const { return fishCardParam->getFishIndexInExPack(); }
    const std::string& getCardPackName() const { return cardPackName; }
    bool isCardPackOpend() const { return isCardPackOpend_; }
    FishCardParam::CardStatus getCardStatus() const { return fishCardParam->getCardStatus(); }
    void changeCardStatus(FishCardParam::CardStatus status) { fishCardParam->changeCardStatus(status); }
    Ref<Sprite> getFishCardSprite() const { return fishCardParam->getFishCardSprite(); }

private:
    std::string cardPackName;
    bool isCardPackOpend_;
    std::shared_ptr<FishCardParam> fishCardParam;
};

/// The album: every card of every pack in the album's order, and where each pack begins. Built afresh whenever it is
/// shown, so that it follows the save.
class CardAlbumParam {
public:
    static CardAlbumParam createParamByDataTable();

    const CardAlbumPocketParam* getPocketParam(int pocketIndex) const;
    int getTotalPocketCount() const { return static_cast<int>(pocketParams.size()); }
    int getCardPackCount() const { return static_cast<int>(packStartingIndexes.size()); }
    int getOpendCardPackCount() const { return static_cast<int>(_opendPackIndexes.size()); }
    int getOpendPackIndex(int index) const;
    int getCardPackStartingIndex(int packIndex) const;
    const std::string& getCardPackName(int packIndex) const;
    /// The pack's collected cards; `total` is given its number of cards.
    int getCardPackCollectedCount(int cardPackIdx, int& total) const;
    bool existsNewCard(int cardPackIdx) const;

private:
    std::vector<CardAlbumPocketParam> pocketParams;
    std::vector<int> packStartingIndexes;
    std::vector<std::string> cardPackNames;
    std::vector<bool> isPackOpendFlags;
    std::vector<int> _opendPackIndexes;
};

/// Where the album's cursor stands: a spread, and a row and a column on it.
struct CardAlbumPlace {
    int page = 0;
    int row = 0;
    int column = 0;
    int pocket = 0;  ///< On the spread.

    bool operator==(const CardAlbumPlace&) const = default;
};

namespace CardAlbumGeometry {

inline constexpr int PAGE_POCKET_COUNT = 12;
inline constexpr int SIDE_POCKET_COUNT = 6;
inline constexpr int COLUMN_POCKET_COUNT = 6;
inline constexpr int ROW_POCKET_COUNT = 2;
/// The pocket of the spread at each slot of the cursor's grid, column + row × 6: three columns on each page.
inline constexpr std::array<int, PAGE_POCKET_COUNT> POCKET_INDEXES{0, 1, 2, 6, 7, 8, 3, 4, 5, 9, 10, 11};

int pageCountOf(int totalPockets);
/// The place of a pocket of the album, as the album opens on it.
CardAlbumPlace placeOf(int pocketIndex);
/// The slot of the grid that shows a pocket of the spread.
int slotOf(int pocketOnSpread);

}  // namespace CardAlbumGeometry

}  // namespace tide
