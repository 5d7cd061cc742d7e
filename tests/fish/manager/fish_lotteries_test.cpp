#include <gtest/gtest.h>

#include "data/tables/play/arcade_rod_tables.h"
#include "data/tables/play/arcade_stage_tables.h"
#include "data/tables/play/arcade_tables.h"
#include "fish/manager/fish_lotteries.h"
#include "fish/manager/fish_parameter_table.h"
#include "fish/manager/fish_payout.h"
#include "fish/manager/stage_fish_entry_table_module.h"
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

// The treasure cove opens once for seven plays, and its missions ask for numbers of fish and for runs of them. A fish
// that bites there must be landed most of the time on the rods it comes for, whatever it turns out to be worth, or the
// player reels it to the net only to see it get away; and the cove must still pay far better than the open sea, where
// a cast gives back about 1.4 times its cost.
TEST_F(RodOdds, TheTreasureCoveLandsMostOfWhatBitesAndStillPaysWell) {
    ASSERT_TRUE(bootInto());
    const auto* arcade = DataTableArcade::getFirstRecord();
    ASSERT_NE(arcade, nullptr);
    const FishPayout::PayoutRates rates{arcade->medal_rate, arcade->payout_rate,
                                        FishPayout::getPayoutAdjustRate(ArcadeStageId::Otakara)};
    const auto entries = DataTableArcadeStageFishEntry::findAllRecord(&DataRecordArcadeStageFishEntry::stage_pattern_id,
                                                                      StagePatternId::Otakara);
    ASSERT_FALSE(entries.empty());
    constexpr float LeastLandedShare = 0.8f;
    constexpr float LeastReturnOnTheCheapestRod = 3;
    const auto* cheapest = DataTableArcadeRod::find(ArcadeRodId::Normal);
    ASSERT_NE(cheapest, nullptr);
    for (const auto* row : entries) {
        const ArcadeStageFishEntryParameter entry(*row);
        const auto* fish = FishParameterTable::instance().getFishParameter(row->fish_id);
        ASSERT_NE(fish, nullptr) << enumName(row->fish_id);
        int32_t least = 0, most = 0;
        FishPayout::getFishMedalRange(&entry, least, most);
        ASSERT_GT(most, 0) << enumName(row->fish_id);
        // Every worth of the range is as likely as the next. What a bite lands on average, and pays.
        struct Odds {
            float landed = 0;
            float paid = 0;
        };
        const auto oddsOn = [&](ArcadeRodId rod) {
            Odds odds;
            const auto worths = static_cast<float>(most - least + 1);
            for (int32_t medals = least; medals <= most; ++medals) {
                const float chance = FishPayout::calcHitCatchPercent(fish->fishClassId, medals, rod, rates) / 10000.f;
                odds.landed += chance / worths;
                odds.paid += chance * static_cast<float>(medals) / worths;
            }
            return odds;
        };
        for (const ArcadeRodId rod :
             {ArcadeRodId::Normal, ArcadeRodId::Super, ArcadeRodId::Ultra, ArcadeRodId::Legend, ArcadeRodId::Devil}) {
            if (FishLotteries::getRodNoticePercent(fish->fishClassId, rod) < 90)
                continue;
            EXPECT_GE(oddsOn(rod).landed, LeastLandedShare) << enumName(row->fish_id) << " on rod " << enumName(rod);
        }
        EXPECT_GE(oddsOn(ArcadeRodId::Normal).paid / static_cast<float>(cheapest->cost), LeastReturnOnTheCheapestRod)
            << enumName(row->fish_id) << " on the cheapest rod";
    }
}

}  // namespace
}  // namespace tide
