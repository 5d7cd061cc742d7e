#pragma once

#include <array>
#include <optional>

#include "engine/core/date_time.h"
#include "messages/home/roulette_messages.h"

// The arithmetic of the medal roulette: prizes, draws, the double-up and the wait for the next free spin.
namespace tide::RouletteRules {

inline constexpr int RankCount = 4;
/// A free spin makes the next one wait this long.
inline constexpr TimeSpan FREE_SPIN_COOL_TIME = TimeSpan::fromHours(6);

/// A prize by rank; a rank without its row has none and is shown blank.
using RankScores = std::array<std::optional<int>, RankCount>;
using RankBonusRates = std::array<std::optional<float>, RankCount>;

/// From the rank table's first four rows, or the built-in prizes while the table is not loaded. A missing row is
/// recorded as a problem.
RankScores loadRankScores();
RankBonusRates loadRankBonusRates();

/// The lowest rank with that prize, so that two ranks of one prize show the richer.
RouletteAreaRank rankOfScore(const RankScores& scores, int score);
RouletteAreaRankBonus rankOfRate(const RankBonusRates& rates, float rate);

/// The double-up total: the prize times the rate, in single precision, cut toward zero.
int doubleUpMedals(float rate, int prize);

/// Free from the enable time on, or whenever an advert has granted the spin.
bool isPlayable(DateTime enableTime, DateTime now, bool viewedAd);

/// What a finished spin writes to the save: a free normal spin moves the enable time on and counts advert spins
/// afresh; an advert spin and a double-up leave both as they were.
struct SpinRecord {
    DateTime enableTime;
    int execCount = 0;
};
SpinRecord afterSpin(SpinRecord before, DateTime now, bool viewedAd, bool isDoubleUp);

}  // namespace tide::RouletteRules
