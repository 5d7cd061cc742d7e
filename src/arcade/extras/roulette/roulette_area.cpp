/*
 * Holds the fixed sector layout and the lookups over it: rank to sector, angle to sector, and rank
 * to the angle aimed for. The last goes through the random rank lookup, so two calls for one rank
 * can give different angles.
 */
#include "arcade/extras/roulette/roulette_area.h"

#include <vector>

#include "framework/util/fw_random.h"

namespace tide {

template <class Rank>
const std::array<RouletteAreaOf<Rank>, RouletteAreaOf<Rank>::AreaCount>& RouletteAreaOf<Rank>::areas() {
    static const std::array<RouletteAreaOf, AreaCount> table{{
        {0, 45, Rank::Jackpot},
        {45, 90, Rank::Small},
        {90, 135, Rank::Medium},
        {135, 180, Rank::Small},
        {180, 225, Rank::Large},
        {225, 270, Rank::Small},
        {270, 315, Rank::Medium},
        {315, 360, Rank::Small},
    }};
    return table;
}

template <class Rank>
const RouletteAreaOf<Rank>* RouletteAreaOf<Rank>::getRouletteAreaByRank(Rank rank) {
    std::vector<const RouletteAreaOf*> found;
    for (const auto& area : areas()) {
        if (area._areaRank == rank)
            found.push_back(&area);
    }
    // Small collects four sectors, starting at 45, 135, 225 and 315, and one is drawn; Jackpot has
    // one. The pointers outlive the vector because they point into the static table.
    if (found.empty())
        return nullptr;
    return found[static_cast<size_t>(FwRandom::random(static_cast<int>(found.size())))];
}

template <class Rank>
const RouletteAreaOf<Rank>* RouletteAreaOf<Rank>::getRouletteAreaByDegree(float degree) {
    for (const auto& area : areas()) {
        // Half-open, so 45 falls in the second sector alone, and 360 in none.
        if (area._minDegree <= degree && degree < area._maxDegree)
            return &area;
    }
    return nullptr;
}

template <class Rank>
float RouletteAreaOf<Rank>::calcStoppingDegree(Rank rank) {
    const auto* area = getRouletteAreaByRank(rank);
    if (area == nullptr)
        return 0;
    // Aimed at the lower bound itself: the brake leaves the wheel just short of it.
    float degree = area->_minDegree + area->_degreeRange * 0.0f;
    while (degree < 0)
        degree += 360;
    return degree;
}

// The header declares these two extern, so another rank enumeration needs its own line here to
// link.
template class RouletteAreaOf<RouletteAreaRank>;
template class RouletteAreaOf<RouletteAreaRankBonus>;

}  // namespace tide
