#include <gtest/gtest.h>

#include "fish/manager/fish_lotteries.h"
#include "support/game_test.h"

namespace tide {
namespace {

class RodOdds : public GameTest {};

// A player who casts one of the dearest rods right beside a great fish or a monster means that fish. At the first
// notice pass it notices the float for sure, and the super and normal fish swimming about it, three of each, all let
// the float be most of the time; a passing school, which bites by the small fish's odds, seldom takes such a float.
TEST_F(RodOdds, TheDearestRodsBringTheBigFishTheyAreCastBeside) {
    ASSERT_TRUE(bootInto());
    using FishLotteries::getRodHitPercent;
    using FishLotteries::getRodNoticePercent;
    constexpr int RivalsOfEachClass = 3;
    for (const ArcadeRodId rod : {ArcadeRodId::Legend, ArcadeRodId::Devil}) {
        float aloneChance = 1;
        for (const FishClassId rival : {FishClassId::SUPER, FishClassId::NORMAL})
            for (int i = 0; i < RivalsOfEachClass; ++i)
                aloneChance *= 1 - getRodNoticePercent(rival, rod) / 100.f;
        for (const FishClassId big : {FishClassId::GREAT, FishClassId::MONSTER, FishClassId::GOLD_MONSTER}) {
            const float chance = getRodNoticePercent(big, rod) / 100.f * aloneChance;
            EXPECT_GE(chance, 0.85f) << enumName(big) << " beside a float of rod " << enumName(rod);
        }
        EXPECT_LE(getRodHitPercent(FishClassId::SMALL, rod), 20) << "a school at a float of rod " << enumName(rod);
    }
}

}  // namespace
}  // namespace tide
