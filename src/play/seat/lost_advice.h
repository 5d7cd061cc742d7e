#pragma once

#include <array>

#include "data/app_def.h"
#include "data/ids/fish_class_ids.h"
#include "data/ids/stage_ids.h"

namespace tide {

/// What a fight that got away tells the seat's hint about, to choose its advice.
struct LostFight {
    AppDef::RodType rod = AppDef::RodType::Normal;
    bool ownsSuperRod = false;
    FishClassId fishClass = FishClassId::Invalid;
    bool isMonsterPack = false;  ///< The fish's class is one of the monsters'.
    int skills = 0;              ///< Skills struck in the fight, ultra skills among them.
    int ultraSkills = 0;
    bool lackedMedal = false;  ///< The last press of the skill button found no medal to pay with.
};

/// Counts the losses after which each piece of advice could be given, so that each is given only every so often.
class LostAdviceCounters {
public:
    enum class Kind { SuperRod, LegendRod, DevilRod, Special, Medal, Ultra, Count };
    /// Counts one; answers true, and starts again, when the count reaches the kind's limit.
    bool count(Kind kind);

private:
    static constexpr std::array<int, int(Kind::Count)> Limits{5, 3, 3, 5, 3, 5};
    std::array<int, int(Kind::Count)> _counts{};
};

/// The advice that a lost fight earns, `Invalid` for none: a dearer rod for a fish too strong for the one cast, a
/// skill for a fight without one, a medal for a skill that found none, the ultra skill for a monster fought without
/// it. Only the first that is due is given; the counters of the others still count.
ArcadeTipsId chooseLostAdvice(const LostFight& fight, LostAdviceCounters& counters);

}  // namespace tide
