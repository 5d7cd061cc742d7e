/*
 * Works out what a fish is worth in medals, turns that worth into a catch chance and draws the
 * outcome. The calc functions multiply in floating point and end in toScaledPercent, which yields
 * a whole number out of 10000; randomCatchFlag compares such a number with a draw. No state is
 * kept here, but fish rows are read through the shared FishParameterTable and draws advance the
 * FishRandom stream, so adding, dropping or reordering a draw changes how a seeded stage plays on.
 */
#include "fish/manager/fish_payout.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "data/tables/fish/fish_class_tables.h"
#include "data/tables/play/arcade_rod_tables.h"
#include "data/tables/play/arcade_tables.h"
#include "fish/manager/fish_parameter_table.h"
#include "fish/manager/fish_random.h"
#include "fish/manager/stage_fish_entry_table_module.h"

namespace tide::FishPayout {

void getFishMedalRange(const IStageFishEntryParameter* entry, int32_t& min, int32_t& max) {
    min = max = 0;
    if (!entry)
        return;
    min = entry->getFishMedalMin();
    max = entry->getFishMedalMax();
    if (min >= 0 && max >= 0)
        return;
    // Each bound falls back by itself: an entry of -1 .. 50 on a fish of 10 .. 30 gives 10 .. 50.
    // Without a fish row a negative bound stays as it is.
    if (const auto* fish = FishParameterTable::instance().getFishParameter(entry->getFishId())) {
        if (min < 0)
            min = fish->storageMedalMin;
        if (max < 0)
            max = fish->storageMedalMax;
    }
}

int32_t calcFishStorageMedal(const IStageFishEntryParameter* entry, float scoreRate, bool isTutorial) {
    int32_t min = 0, max = 0;
    getFishMedalRange(entry, min, max);
    return isTutorial ? max : calcFishScore(min, max, scoreRate);
}

float getPayoutAdjustRate(ArcadeStageId stage) {
    if (stage != TREASURE_STAGE)
        return 1;
    const auto* mobile = DataTableMobile::getFirstRecord();
    return mobile ? mobile->otakara_payout_adjust_rate : 1.f;
}

namespace {

/// Holds a chance to 0 .. 100 % and scales it to 0 .. 10000; what is not a number counts as no chance.
int32_t toScaledPercent(float percent) {
    // Must come before the clamp, which would pass a NaN through to the integer cast. A NaN arises
    // from 0 / 0, when both the rod cost and the medals are 0.
    if (std::isnan(percent))
        return 0;
    percent = std::clamp(percent, static_cast<float>(HIT_CATCH_PERCENT_MIN), static_cast<float>(HIT_CATCH_PERCENT_MAX));
    // The cast drops the rest: 12.345 % becomes 1234.
    return static_cast<int32_t>(percent * static_cast<float>(CATCH_PERCENT_SCALE));
}

}  // namespace

int32_t calcHitCatchPercent(float classFishingRate, int32_t storageMedal, int32_t rodCost, const PayoutRates& rates) {
    float a = rates.baseRate * rates.adjustRate;
    float q = rates.medalRate * static_cast<float>(rodCost);
    // With medals at 0 and a positive cost this is infinity, which the clamp later turns into 100
    // %. Ordinary case: rates 1.1 and 1, medal rate 1, cost 10, 100 medals and class rate 1 give
    // 0.1, then 10, then 11 %, returned as 1100.
    q = q / static_cast<float>(storageMedal);
    q = q * 100.f;
    q = classFishingRate * q;
    a = a * q;
    return toScaledPercent(a);
}

int32_t calcHitCatchPercent(FishClassId fishClass, int32_t storageMedal, ArcadeRodId rod, const PayoutRates& rates) {
    const auto* classRow = DataTableFishClass::find(fishClass);
    if (!classRow)
        return 0;
    if (rod == ArcadeRodId::Invalid)
        rod = ArcadeRodId::Normal;
    const auto* rodRow = DataTableArcadeRod::find(rod);
    // A rod without a row costs 0, which brings the chance to 0.
    return calcHitCatchPercent(classRow->fishing_rate, storageMedal, rodRow ? rodRow->cost : 0, rates);
}

int32_t calcSpecialCatchPercent(FishClassId fishClass, int32_t storageMedal, ArcadeRodSpecialTypeId specialType,
                                const PayoutRates& rates) {
    const auto* classRow = DataTableFishClass::find(fishClass);
    const auto* typeRow = DataTableArcadeRodSpecialType::find(specialType);
    if (!classRow || !typeRow)
        return 0;
    float a = rates.baseRate * rates.adjustRate;
    float q = rates.medalRate / static_cast<float>(storageMedal);
    q = q * 100.f;
    q = typeRow->fishing_rate * q;
    q = classRow->fishing_rate * q;
    a = a * q;
    return toScaledPercent(a);
}

bool randomCatchFlag(int32_t percent) {
    // The draw is 0 .. 9999, so 10000 always wins and 0 never does; both still use up a draw.
    return FishRandom::random(10000) < percent;
}

ArcadeRodSpecialId randomSpecialId(ArcadeRodSpecialTypeId specialType, bool catchFlag, bool criticalFlag,
                                   bool forceEscapeFlag, bool& isCritical) {
    const auto rows = DataTableArcadeRodSpecial::findAllRecord(&DataRecordArcadeRodSpecial::special_type, specialType);
    // Kept parallel to rows, one weight for each, so that the drawn index fits both.
    std::vector<int32_t> weights;
    for (const auto* row : rows) {
        // The order of the tests is the priority: a forced escape overrides a critical hit, which
        // overrides a granted catch.
        if (forceEscapeFlag)
            weights.push_back(row->escape_probability);
        else if (criticalFlag)
            weights.push_back(row->critical_probability);
        else if (catchFlag)
            weights.push_back(row->get_probability);
        else
            weights.push_back(row->escape_probability);
    }
    const int32_t index = randomIndex(weights);
    if (index < 0) {
        isCritical = false;
        return ArcadeRodSpecialId::Normal;
    }
    isCritical = rows[index]->is_critical;
    return rows[index]->id;
}

}  // namespace tide::FishPayout
