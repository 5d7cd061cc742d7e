/*
 * Flattens the packs' cards into one run of pockets and answers questions about it by index. A
 * pack has no card list of its own here: it is the stretch from its starting index up to the next
 * pack's, so the starts and the names must grow together, in pack order. The geometry functions
 * turn a pocket index into a spread, row and column, and a pocket of the spread back into a slot
 * of the cursor's grid.
 */
#include "arcade/extras/cards/card_album_param.h"

#include "arcade/extras/cards/card_pack_param.h"

namespace tide {

CardAlbumParam CardAlbumParam::createParamByDataTable() {
    CardAlbumParam album;
    const CardPackParamGroup packs = CardPackParamGroup::createParamByDataTable_CardAlbum();
    for (int i = 0; i < packs.getCardPackParamCount(); ++i) {
        const auto pack = packs.getCardPackParam(i);
        // The start is taken before the pack's own cards go in. Packs of 10, 0 and 5 cards start
        // at 0, 10 and 10, and the opened list holds 0 and 2.
        album.packStartingIndexes.push_back(album.getTotalPocketCount());
        album.cardPackNames.push_back(pack->getCardPackName());
        album.isPackOpendFlags.push_back(true);
        for (const auto& card : pack->getFishCardParams())
            album.pocketParams.emplace_back(pack->getCardPackName(), true, card);
        // A pack without a card has no pocket to open on: listing it would open the album past its end.
        if (!pack->getFishCardParams().empty())
            album._opendPackIndexes.push_back(i);
    }
    return album;
}

const CardAlbumPocketParam* CardAlbumParam::getPocketParam(int pocketIndex) const {
    return pocketIndex >= 0 && pocketIndex < getTotalPocketCount() ? &pocketParams[static_cast<size_t>(pocketIndex)]
                                                                   : nullptr;
}

int CardAlbumParam::getOpendPackIndex(int index) const {
    return index >= 0 && index < getOpendCardPackCount() ? _opendPackIndexes[static_cast<size_t>(index)] : -1;
}

int CardAlbumParam::getCardPackStartingIndex(int packIndex) const {
    return packIndex >= 0 && packIndex < getCardPackCount() ? packStartingIndexes[static_cast<size_t>(packIndex)] : 0;
}

const std::string& CardAlbumParam::getCardPackName(int packIndex) const {
    static const std::string none;
    return packIndex >= 0 && packIndex < getCardPackCount() ? cardPackNames[static_cast<size_t>(packIndex)] : none;
}

int CardAlbumParam::getCardPackCollectedCount(int cardPackIdx, int& total) const {
    total = 0;
    if (cardPackIdx < 0 || cardPackIdx >= getCardPackCount())
        return 0;
    const int first = getCardPackStartingIndex(cardPackIdx);
    // The last pack has no successor, so it ends at the album's total. With starts 0, 10, 10 and
    // 15 pockets, pack 1 runs from 10 to 10 and counts nothing.
    const int end =
        cardPackIdx + 1 < getCardPackCount() ? getCardPackStartingIndex(cardPackIdx + 1) : getTotalPocketCount();
    int collected = 0;
    for (int i = first; i < end; ++i)
        collected += pocketParams[static_cast<size_t>(i)].getCardStatus() != FishCardParam::CardStatus::NotCollected;
    total = end - first;
    return collected;
}

bool CardAlbumParam::existsNewCard(int cardPackIdx) const {
    int total = 0;
    getCardPackCollectedCount(cardPackIdx, total);
    // A bad pack index gives start 0, but its total is 0 as well, so the loop does not run.
    const int first = getCardPackStartingIndex(cardPackIdx);
    for (int i = first; i < first + total; ++i) {
        if (pocketParams[static_cast<size_t>(i)].getCardStatus() == FishCardParam::CardStatus::New)
            return true;
    }
    return false;
}

namespace CardAlbumGeometry {

int pageCountOf(int totalPockets) {
    return totalPockets / PAGE_POCKET_COUNT + (totalPockets % PAGE_POCKET_COUNT != 0 ? 1 : 0);
}

// Pocket 20 is pocket 8 of spread 1, the third on the right page, hence row 0 and column 5.
CardAlbumPlace placeOf(int pocketIndex) {
    const int onSpread = pocketIndex % PAGE_POCKET_COUNT;
    const bool isLeft = onSpread < SIDE_POCKET_COUNT;
    const int onPage = isLeft ? onSpread : onSpread - SIDE_POCKET_COUNT;
    return {.page = pocketIndex / PAGE_POCKET_COUNT,
            .row = onPage / 3,
            .column = onPage % 3 + (isLeft ? 0 : 3),
            .pocket = onSpread};
}

// The inverse of POCKET_INDEXES: pocket 3 sits in slot 6. A number that is not on the spread gives
// slot 0.
int slotOf(int pocketOnSpread) {
    for (size_t slot = 0; slot < POCKET_INDEXES.size(); ++slot) {
        if (POCKET_INDEXES[slot] == pocketOnSpread)
            return static_cast<int>(slot);
    }
    return 0;
}

}  // namespace CardAlbumGeometry

}  // namespace tide
