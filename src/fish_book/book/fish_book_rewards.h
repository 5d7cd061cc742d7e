#pragma once

#include <optional>
#include <span>
#include <vector>

#include "fish_book/book/fish_book_ui_param.h"
#include "messages/home/home_book_messages.h"

namespace tide {

/// The arithmetic of a book's rewards: the medals that wait on its spreads, the crown bonus that is due next, and
/// the payouts. A payout adds the medals and marks what it paid for in one go, so that a save can never fall between
/// the two and pay twice or not at all.
namespace FishBookRewards {

/// The medals of the fish on spreads [first, end) whose reward waits.
int pageMedalNum(const FishBookUIParam::FishBookStageData& book, int first, int end);
int allMedalNum(const FishBookUIParam::FishBookStageData& book);
int totalMedal(std::span<const AppHomeBookCtrlMessage::GetRewardData> items);

/// The first crown, in the order bronze, silver, gold, that every fish of the book has reached and whose bonus is
/// not yet paid; none when no bonus is due.
std::optional<FishBookUIParam::FishBookBonusType> nextDueBonus(const FishBookUIParam::FishBookStageData& book);
/// The medals of a crown of a book; 0, and a problem, when the book has no bonus row.
int bonusMedal(ArcadeFishbookCategoryId book, FishBookUIParam::FishBookBonusType crown);

/// Adds the medals of the items and marks the fish as paid, together.
void payFish(std::span<const AppHomeBookCtrlMessage::GetRewardData> items, std::span<const FishId> paidFish);
/// Adds a crown's bonus and marks it as paid, together.
void payBonus(ArcadeFishbookCategoryId book, FishBookUIParam::FishBookBonusType crown, int medals);

}  // namespace FishBookRewards

}  // namespace tide
