/*
 * Works out what a book owes the player and pays it. The sums and the due crown are computed from
 * the book that is passed in, and only the two pay functions write to the save. For a crown,
 * nextDueBonus picks it, bonusMedal prices it and payBonus marks it, after which nextDueBonus
 * moves on to the next one.
 */
#include "fish_book/book/fish_book_rewards.h"

#include <algorithm>

#include "data/tables/home/fishbook_tables.h"
#include "engine/core/problems.h"
#include "player_data/packs/mobile_com_save_data.h"
#include "player_data/rules/app_game_open_data.h"
#include "player_data/save/app_save_data_manager.h"

namespace tide::FishBookRewards {

using BonusType = FishBookUIParam::FishBookBonusType;

namespace {

::tide::FishBookBonusType saveType(BonusType crown) {
    // The crown crosses over as a bare number, so both enums must give bronze, silver and gold the
    // same values.
    return static_cast<::tide::FishBookBonusType>(static_cast<int>(crown));
}

}  // namespace

int pageMedalNum(const FishBookUIParam::FishBookStageData& book, int first, int end) {
    const auto& spreads = book.getFishBookPageDataArray();
    int sum = 0;
    // The range is clamped at both ends: with 5 spreads, first -1 and end 9 add up spreads 0 to 4,
    // and a range outside the book gives 0.
    for (int spread = std::max(first, 0); spread < std::min<int>(end, static_cast<int>(spreads.size())); ++spread) {
        for (const auto& fish : spreads[static_cast<size_t>(spread)].getFishDataArray()) {
            if (fish.canGetReward())
                sum += AppGameOpenData::getFishBookMedal(fish.getfishId());
        }
    }
    return sum;
}

int allMedalNum(const FishBookUIParam::FishBookStageData& book) {
    return pageMedalNum(book, 0, static_cast<int>(book.getFishBookPageDataArray().size()));
}

int totalMedal(std::span<const AppHomeBookCtrlMessage::GetRewardData> items) {
    int sum = 0;
    for (const auto& item : items)
        sum += item._medal;
    return sum;
}

std::optional<BonusType> nextDueBonus(const FishBookUIParam::FishBookStageData& book) {
    const MobileComSaveData* player = AppSaveDataManager::GetMobileComSaveData();
    // A book without slots has no crowns to give.
    if (book.getBonusTypeList().empty())
        return std::nullopt;
    // With 30 fish and counts of 30, 30 and 12, a paid bronze leaves silver as the answer; once
    // payBonus has marked silver, gold fails on 12 < 30 and nothing is due.
    for (const BonusType crown : {BonusType::Bronze, BonusType::Silver, BonusType::Gold}) {
        const bool paid = player && player->isFishBookBonusRewardDone(book.getStageId(), saveType(crown));
        if (!paid && book.getBonusCount(crown) >= book.getStageMaxCount())
            return crown;
    }
    return std::nullopt;
}

int bonusMedal(ArcadeFishbookCategoryId book, BonusType crown) {
    const auto* row = DataTableArcadeFishbookBonus::findRecord(&DataRecordArcadeFishbookBonus::category_id, book);
    if (!row) {
        Problems::report("fish book: no bonus row for book {}", enumName(book));
        return 0;
    }
    switch (crown) {
        case BonusType::Bronze: return row->bronze_bonus_medal;
        case BonusType::Silver: return row->silver_bonus_medal;
        case BonusType::Gold: return row->gold_bonus_medal;
        case BonusType::None: break;
    }
    return 0;
}

void payFish(std::span<const AppHomeBookCtrlMessage::GetRewardData> items, std::span<const FishId> paidFish) {
    MobileComSaveData* player = AppSaveDataManager::GetMobileComSaveData();
    if (!player)
        return;
    // Earlier payments are not looked up here, so a second call with the same items adds their
    // medals again.
    player->addMedalNum(totalMedal(items));
    for (const FishId fish : paidFish)
        player->setFishBookRewardFish(fish);
    AppSaveDataManager::requestSave();
}

void payBonus(ArcadeFishbookCategoryId book, BonusType crown, int medals) {
    MobileComSaveData* player = AppSaveDataManager::GetMobileComSaveData();
    // Without a save, or for no crown, neither the medals nor the mark are written.
    if (!player || crown == BonusType::None)
        return;
    player->addMedalNum(medals);
    player->setFishBookBonusRewardDone(book, saveType(crown));
    AppSaveDataManager::requestSave();
}

}  // namespace tide::FishBookRewards
