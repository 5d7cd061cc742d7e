#include <gtest/gtest.h>

#include "play/seat/lost_advice.h"

namespace tide {
namespace {

using enum AppDef::RodType;
constexpr ArcadeTipsId None = ArcadeTipsId::Invalid;

// After a fight that got away, the seat's hint gives the advice that the fight earns, each kind only every so often:
// the losses are counted kind by kind, and of the kinds due at a loss the first in the list is given.
TEST(LostAdvice, EachKindComesEverySoOftenAndTheFirstDueIsGiven) {
    const struct {
        const char* fights;
        LostFight fight;
        std::vector<ArcadeTipsId> advice;  ///< After each loss in turn.
    } cases[] = {
        {"a small fish, no skill",
         {.fishClass = FishClassId::SMALL},
         {None, None, None, None, ArcadeTipsId::Advice_Special, None, None, None, None, ArcadeTipsId::Advice_Special}},
        {"the normal rod with the super rod at hand, no skill",
         {.rod = Normal, .ownsSuperRod = true, .fishClass = FishClassId::SUPER},
         {None, None, None, None, ArcadeTipsId::Advice_SuperRod}},
        {"a monster struck with skills but not the ultra one",
         {.rod = Devil, .fishClass = FishClassId::MONSTER, .isMonsterPack = true, .skills = 2},
         {None, None, None, None, ArcadeTipsId::Advice_Ultra}},
        {"a monster struck with the ultra skill",
         {.rod = Devil, .fishClass = FishClassId::MONSTER, .isMonsterPack = true, .skills = 1, .ultraSkills = 1},
         {None, None, None, None, None, None}},
        {"a skill with no medal to pay for it",
         {.fishClass = FishClassId::GREAT, .skills = 1, .lackedMedal = true},
         {None, None, ArcadeTipsId::Advice_Medal}},
        {"a legend on the ultra rod",
         {.rod = Ultra, .fishClass = FishClassId::LEGEND, .skills = 1},
         {None, None, ArcadeTipsId::Advice_LegendRod}},
        {"a legend on the legend rod",
         {.rod = Legend, .fishClass = FishClassId::LEGEND, .skills = 1},
         {None, None, None, None}},
        {"a phantom fish on the legend rod",
         {.rod = Legend, .fishClass = FishClassId::MABOROSI, .skills = 1},
         {None, None, ArcadeTipsId::Advice_DevilRod}},
    };
    for (const auto& c : cases) {
        LostAdviceCounters counters;
        for (size_t loss = 0; loss < c.advice.size(); ++loss)
            EXPECT_EQ(chooseLostAdvice(c.fight, counters), c.advice[loss]) << c.fights << ", loss " << loss + 1;
    }
}

// Each kind keeps its own count: a loss that earns one piece of advice still counts toward the others.
TEST(LostAdvice, AKindThatIsDueButNotFirstIsCountedAndStartsAgain) {
    LostAdviceCounters counters;
    const LostFight superRodAtHand{.rod = Normal, .ownsSuperRod = true, .fishClass = FishClassId::SMALL};
    for (int loss = 1; loss < 5; ++loss)
        ASSERT_EQ(chooseLostAdvice(superRodAtHand, counters), None) << loss;
    // The fifth is due both the dearer rod and a skill; the rod comes first, and the skill's count starts again.
    EXPECT_EQ(chooseLostAdvice(superRodAtHand, counters), ArcadeTipsId::Advice_SuperRod);
    const LostFight onTheSuperRod{.rod = Super, .fishClass = FishClassId::SMALL};
    for (int loss = 1; loss < 5; ++loss)
        EXPECT_EQ(chooseLostAdvice(onTheSuperRod, counters), None) << loss;
    EXPECT_EQ(chooseLostAdvice(onTheSuperRod, counters), ArcadeTipsId::Advice_Special);
}

}  // namespace
}  // namespace tide
