/*
 * Checks the odds and the medals of a bite: the catch chance, the medals a fish carries, the
 * attack effect that follows from its fate, and the order of the nets. One test pins the chance on
 * single cases; the next plays many bites through the same functions in the order they depend on
 * each other: medals first, then the chance from those medals, then the catch.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "data/tables/fish/fish_class_tables.h"
#include "data/tables/play/arcade_rod_tables.h"
#include "fish/manager/fish_parameter_table.h"
#include "fish/manager/fish_payout.h"
#include "fish/manager/fish_random.h"
#include "fish/manager/stage_fish_entry_table_module.h"
#include "fish_tables_fixture.h"

namespace tide {

using namespace FishPayout;

TEST(FishPayout, CatchChanceFallsWithTheFishsWorthAndIsCapped) {
    const struct {
        float classRate;
        int32_t medals, cost;
        float base, adjust;
        int32_t expected;
    } cases[] = {
        {1, 100, 10, 1.1f, 1, 1100},                                // 11 %
        {1, 5, 10, 1.1f, 1, 10000},                                 // 220 %, capped
        {1, 100, 10, 0.6f, 1, 600},                                 // a computer's seat
        {1, 100, 10, 1.1f, 0.5f, 550}, {1, 0, 10, 1.1f, 1, 10000},  // worth nothing: always caught
        {1, 0, 0, 1.1f, 1, 0},                                      // nothing over nothing is no chance
        {1, 100, 10, 0, 1, 0},                                      // a seat without a record
    };
    // The chance counts in hundredths of a percent: rates times cost over medals, so 1 x 1.1 x 10
    // / 100 = 0.11 gives 1100, and 10000 is certain.
    for (const auto& c : cases)
        EXPECT_EQ(calcHitCatchPercent(c.classRate, c.medals, c.cost, {1, c.base, c.adjust}), c.expected)
            << c.medals << " medals on a rod of " << c.cost;
}

// Over many bites, the share of fish caught is the chance of the formula, and a seat gets back about the payout rate
// of what it spends.
TEST(FishPayout, ManyBitesAgreeWithTheFormula) {
    DataTableFishClass::slot().initFromJson(R"({"records": [{"id": 1, "fishing_rate": 1.3}]})");
    DataTableArcadeRod::slot().initFromJson(R"({"records": [{"id": 67108864, "cost": 3}]})");
    // With 4 to 40 medals and a rod cost of 3, the uncapped chance is 1.1 x 1.3 x 3 = 4.29 over
    // the medals, so the cap applies at 4 medals alone and hardly moves the average.
    FishTablesFixture::setSpecies({{FishId::kakr00, FishStageShadowId::NML, 4, 40}});
    FishTablesFixture::setEntries({{FishId::kakr00}});
    ArcadeStageFishEntryTableModule entries;
    entries.setup(ArcadeStageId{FishTablesFixture::Pattern}, {});
    const auto* entry = entries.getAllStageFishEntryParameterList().front();
    const PayoutRates rates{1, 1.1f, 1};

    FishRandom::setSeed(2027);
    constexpr int Bites = 200000;
    double expectedCaught = 0, caught = 0, paid = 0;
    for (int bite = 0; bite < Bites; ++bite) {
        const int32_t medals = calcFishStorageMedal(entry, randomFishScoreRate(), false);
        const int32_t percent = calcHitCatchPercent(FishClassId::NORMAL, medals, ArcadeRodId::Normal, rates);
        expectedCaught += percent / 10000.0;
        if (randomCatchFlag(percent)) {
            ++caught;
            paid += medals;
        }
    }
    // The variance of the catches is the sum of p x (1 - p), which is at most the sum of p, so
    // this allows at least four standard deviations.
    const double spread = 4 * std::sqrt(expectedCaught);
    EXPECT_NEAR(caught, expectedCaught, spread);
    // Each fish pays back 1.1 x 1.3 x its cost while its chance is below the cap.
    EXPECT_NEAR(paid / (3.0 * Bites), 1.1 * 1.3, 0.05);
}

TEST(FishPayout, MedalsComeFromTheEntryOrTheFish) {
    FishTablesFixture::setSpecies({{FishId::kakr00, FishStageShadowId::NML, 8, 12}});
    // The first entry gives no minimum and takes the fish's 8, but its own 30 wins over the fish's
    // 12.
    FishTablesFixture::setEntries({{FishId::kakr00, 10, -1, 30}, {FishId::kakr00, 10, 10, 19}});
    ArcadeStageFishEntryTableModule entries;
    entries.setup(ArcadeStageId{FishTablesFixture::Pattern}, {});
    const auto list = entries.getAllStageFishEntryParameterList();
    int32_t min = 0, max = 0;
    getFishMedalRange(list[0], min, max);
    EXPECT_EQ(min, 8);
    EXPECT_EQ(max, 30);
    EXPECT_EQ(calcFishStorageMedal(list[1], 0, false), 10);
    EXPECT_EQ(calcFishStorageMedal(list[1], 0.999f, false), 19);
    // The last argument asks for the maximum, whatever the rate.
    EXPECT_EQ(calcFishStorageMedal(list[1], 0, true), 19);
    EXPECT_EQ(calcFishStorageMedal(nullptr, 0.5f, false), 0);
}

TEST(FishPayout, AttackEffectWeightsFollowTheFishsFate) {
    // Each row has weight under a single fate, so the draw is certain and the expected id shows
    // which weight column was used.
    DataTableArcadeRodSpecial::slot().initFromJson(R"({"records": [
        {"id": 0, "special_type": 0, "escape_probability": 1, "get_probability": 0, "critical_probability": 0},
        {"id": 1, "special_type": 0, "escape_probability": 0, "get_probability": 1, "critical_probability": 0},
        {"id": 3, "special_type": 0, "escape_probability": 0, "get_probability": 0, "critical_probability": 1,
         "is_critical": true}]})");
    // An escape that must happen outranks both other flags, and critical counts ahead of a plain
    // catch.
    const struct {
        bool caught, critical, mustEscape;
        ArcadeRodSpecialId expected;
    } cases[] = {
        {true, true, true, ArcadeRodSpecialId::Normal},
        {true, true, false, ArcadeRodSpecialId::Critical},
        {true, false, false, ArcadeRodSpecialId::Middle},
        {false, false, false, ArcadeRodSpecialId::Normal},
    };
    FishRandom::setSeed(3);
    for (const auto& c : cases) {
        bool isCritical = false;
        EXPECT_EQ(randomSpecialId(ArcadeRodSpecialTypeId::Normal, c.caught, c.critical, c.mustEscape, isCritical),
                  c.expected);
        EXPECT_EQ(isCritical, c.expected == ArcadeRodSpecialId::Critical);
    }
    // The flag starts as true to show that it is overwritten. No row has the Ultra type, so the
    // result falls back to Normal.
    bool isCritical = true;
    EXPECT_EQ(randomSpecialId(ArcadeRodSpecialTypeId::Ultra, true, false, false, isCritical),
              ArcadeRodSpecialId::Normal);
    EXPECT_FALSE(isCritical);
}

TEST(FishPayout, NetLayersPutTheFirstSeatsBehind) {
    // Same as (seat + 2) % 4: seat 1 gives 3 and seat 2 wraps round to 0.
    const int32_t expected[] = {2, 3, 0, 1};
    for (int seat = 0; seat < 4; ++seat)
        EXPECT_EQ(getCatchSwimHeightPriority(seat), expected[seat]);
}

}  // namespace tide
