#pragma once

#include <array>

#include "messages/home/roulette_messages.h"

namespace tide {

/// One 45-degree sector of the roulette wheel and the rank that it pays. The wheel and its double-up twin share the
/// same eight sectors; only the rank enumeration differs.
template <class Rank>
class RouletteAreaOf {
public:
    static constexpr int AreaCount = 8;

    constexpr RouletteAreaOf(float minDegree, float maxDegree, Rank areaRank)
        : _minDegree(minDegree), _maxDegree(maxDegree), _degreeRange(maxDegree - minDegree), _areaRank(areaRank) {}

    /// The sectors in order round the wheel: one Jackpot, one Large, two Medium, four Small.
    static const std::array<RouletteAreaOf, AreaCount>& areas();

    /// One of the sectors of that rank, picked at random; null when it has none.
    static const RouletteAreaOf* getRouletteAreaByRank(Rank rank);
    /// The sector under that angle, or null outside [0, 360).
    static const RouletteAreaOf* getRouletteAreaByDegree(float degree);
    /// The angle at which the wheel is aimed for that rank: the lower bound of one of its sectors.
    static float calcStoppingDegree(Rank rank);

    Rank getAreaRank() const { return _areaRank; }
    float getMinDegree() const { return _minDegree; }
    float getMaxDegree() const { return _maxDegree; }
    float getDegreeRange() const { return _degreeRange; }

private:
    float _minDegree;
    float _maxDegree;
    float _degreeRange;
    Rank _areaRank;
};

/// The wheel of a normal spin, with the prizes used when the rank table is absent.
class RouletteArea : public RouletteAreaOf<RouletteAreaRank> {
public:
    static constexpr std::array<int, 4> DUMMY_ROULETTE_RANK_SCORES{500, 250, 100, 50};
};

/// The wheel of a double-up spin, with the multipliers used when the rate table is absent.
class RouletteAreaBonus : public RouletteAreaOf<RouletteAreaRankBonus> {
public:
    static constexpr std::array<float, 4> DUMMY_ROULETTE_BONUS_RATES{3.0f, 2.5f, 2.0f, 1.5f};
};

extern template class RouletteAreaOf<RouletteAreaRank>;
extern template class RouletteAreaOf<RouletteAreaRankBonus>;

}  // namespace tide
