/*
 * Works out the roulette's numbers and keeps no state: prizes and rates by rank, the way back from
 * a value to its rank, the double-up's medals and when a spin is allowed. Callers load the values
 * once and hand them to the rank lookups.
 */
#include "arcade/extras/roulette/roulette_rules.h"

#include "arcade/extras/roulette/roulette_area.h"
#include "data/tables/home/roulette_tables.h"
#include "engine/core/problems.h"

namespace tide::RouletteRules {

namespace {

template <class Table, class Value, class Read>
std::array<std::optional<Value>, RankCount> loadByRank(const std::array<Value, RankCount>& defaults, Read read) {
    std::array<std::optional<Value>, RankCount> values;
    // The defaults serve only when the whole table is absent. In a loaded table a missing row
    // leaves that rank empty and is reported.
    if (!Table::isLoaded()) {
        std::copy(defaults.begin(), defaults.end(), values.begin());
        return values;
    }
    for (int rank = 0; rank < RankCount; ++rank) {
        if (const auto* row = Table::getRecordByIndex(rank))
            values[static_cast<size_t>(rank)] = read(*row);
        else
            Problems::report("The roulette's table {} has no row for rank {}", Table::slot().key(), rank);
    }
    return values;
}

// Scans upwards from 0, so of equal values the lowest rank number wins: with 500, 100, 100, 50 a
// score of 100 gives rank 1. Empty entries match nothing, and no match gives Small.
template <class Rank, class Values, class Value>
Rank lowestRankOf(const Values& values, Value value) {
    for (int rank = 0; rank < RankCount; ++rank) {
        if (values[static_cast<size_t>(rank)] == value)
            return static_cast<Rank>(rank);
    }
    return Rank::Small;
}

}  // namespace

RankScores loadRankScores() {
    return loadByRank<DataTableArcadeRouletteRank, int>(
        RouletteArea::DUMMY_ROULETTE_RANK_SCORES,
        [](const DataRecordArcadeRouletteRank& row) { return row.medal_count; });
}

RankBonusRates loadRankBonusRates() {
    return loadByRank<DataTableArcadeRouletteBonusRate, float>(
        RouletteAreaBonus::DUMMY_ROULETTE_BONUS_RATES,
        [](const DataRecordArcadeRouletteBonusRate& row) { return row.rate; });
}

RouletteAreaRank rankOfScore(const RankScores& scores, int score) {
    return lowestRankOf<RouletteAreaRank>(scores, score);
}

// Compared exactly, so pass a rate as loaded, not one recomputed.
RouletteAreaRankBonus rankOfRate(const RankBonusRates& rates, float rate) {
    return lowestRankOf<RouletteAreaRankBonus>(rates, rate);
}

int doubleUpMedals(float rate, int prize) {
    // The cast drops the fraction: 1.5 times 25 is 37.5 and gives 37.
    return static_cast<int>(rate * static_cast<float>(prize));
}

bool isPlayable(DateTime enableTime, DateTime now, bool viewedAd) {
    return enableTime <= now || viewedAd;
}

SpinRecord afterSpin(SpinRecord before, DateTime now, bool viewedAd, bool isDoubleUp) {
    // Only a free normal spin starts the cool time; the others leave the record unchanged.
    if (viewedAd || isDoubleUp)
        return before;
    return {now + FREE_SPIN_COOL_TIME, 0};
}

}  // namespace tide::RouletteRules
