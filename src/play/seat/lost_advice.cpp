/*
 * Collects the advice that is due for a lost fight, in order of priority, and returns the first. A
 * counter rises only when the tests before it in its condition hold, so the order within each
 * condition decides which losses are counted.
 */
#include "play/seat/lost_advice.h"

#include <vector>

namespace tide {

bool LostAdviceCounters::count(Kind kind) {
    int& counted = _counts[size_t(kind)];
    // With a limit of 5, four calls answer false and the fifth true.
    if (++counted < Limits[size_t(kind)])
        return false;
    counted = 0;
    return true;
}

ArcadeTipsId chooseLostAdvice(const LostFight& fight, LostAdviceCounters& counters) {
    using Kind = LostAdviceCounters::Kind;
    using enum AppDef::RodType;
    std::vector<ArcadeTipsId> due;
    if (fight.rod == Normal && fight.ownsSuperRod && counters.count(Kind::SuperRod))
        due.push_back(ArcadeTipsId::Advice_SuperRod);
    const bool isLegend = fight.fishClass == FishClassId::LEGEND || fight.fishClass == FishClassId::GOLD_LEGEND;
    if (isLegend && fight.rod <= Ultra && counters.count(Kind::LegendRod))
        due.push_back(ArcadeTipsId::Advice_LegendRod);
    // The phantom fish shares the legend's count.
    if (fight.fishClass == FishClassId::MABOROSI && fight.rod <= Legend && counters.count(Kind::LegendRod))
        due.push_back(ArcadeTipsId::Advice_DevilRod);
    // A Special that is not yet due falls through, so the same loss can still count for Medal or
    // Ultra.
    if (fight.skills == 0 && counters.count(Kind::Special)) {
        due.push_back(ArcadeTipsId::Advice_Special);
    } else if (fight.lackedMedal && counters.count(Kind::Medal)) {
        due.push_back(ArcadeTipsId::Advice_Medal);
    } else if (fight.isMonsterPack && fight.ultraSkills == 0 && counters.count(Kind::Ultra)) {
        due.push_back(ArcadeTipsId::Advice_Ultra);
    }
    return due.empty() ? ArcadeTipsId::Invalid : due.front();
}

}  // namespace tide
