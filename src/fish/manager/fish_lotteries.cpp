/*
 * Turns a fish class and rod into a table percentage, and draws how a shoal bite splits between
 * caught and merely hooked fish. The two lookups keep no state and draw nothing, while
 * calcShoalHitCount uses up random numbers, so two equal calls can differ.
 */
#include "fish/manager/fish_lotteries.h"

#include <algorithm>

#include "data/tables/fish/fish_class_tables.h"
#include "fish/manager/fish_manager_data.h"
#include "fish/manager/fish_random.h"

namespace tide::FishLotteries {

int32_t getRodNoticePercent(FishClassId fishClass, ArcadeRodId rod) {
    const auto* row = DataTableFishClass::find(fishClass);
    if (!row)
        return 0;
    switch (rod) {
        case ArcadeRodId::Normal: return row->normal_rod_notice_percent;
        case ArcadeRodId::Super: return row->super_rod_notice_percent;
        case ArcadeRodId::Ultra: return row->ultra_rod_notice_percent;
        case ArcadeRodId::Legend: return row->legend_rod_notice_percent;
        case ArcadeRodId::Devil: return row->devil_rod_notice_percent;
        default: return 0;
    }
}

int32_t getRodHitPercent(FishClassId fishClass, ArcadeRodId rod) {
    const auto* row = DataTableFishClass::find(fishClass);
    if (!row)
        return 0;
    switch (rod) {
        case ArcadeRodId::Normal: return row->normal_rod_hit_percent;
        case ArcadeRodId::Super: return row->super_rod_hit_percent;
        case ArcadeRodId::Ultra: return row->ultra_rod_hit_percent;
        case ArcadeRodId::Legend: return row->legend_rod_hit_percent;
        case ArcadeRodId::Devil: return row->devil_rod_hit_percent;
        default: return 0;
    }
}

ShoalHitCount calcShoalHitCount(bool shoalHasGold) {
    using namespace FishManagerData;
    // The caught fish, normal and gold, by one draw.
    static constexpr int32_t caught[8][2] = {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {0, 1}, {0, 2}, {2, 1}};
    // The index must stay within 0 to 7; a row added to the table needs this bound raised with it.
    const int32_t k = FishRandom::random(0, 8);
    ShoalHitCount count{caught[k][0], caught[k][1]};
    // Without gold in the shoal, gold catches become normal ones and the total stays: {2, 1} turns
    // into {3, 0}.
    if (!shoalHasGold) {
        count.normalCatchCount += count.goldCatchCount;
        count.goldCatchCount = 0;
    }

    const int32_t caughtTotal = count.normalCatchCount + count.goldCatchCount;
    // With limits of 3 and 5, one caught fish needs 2 extra; room is then 5 - 1 - 2 = 2, so 3 to 5
    // fish end up on the line.
    int32_t extra = std::max(0, SHOAL_HIT_FISH_COUNT_MIN - caughtTotal);
    const int32_t room = SHOAL_HIT_FISH_COUNT_MAX - caughtTotal - extra;
    if (room >= 1)
        extra += FishRandom::random(room + 1);
    count.normalHitCount = count.normalCatchCount + extra;
    count.goldHitCount = count.goldCatchCount;

    if (count.goldCatchCount <= 1) {
        for (int32_t turn = 0; turn < SHOAL_HIT_GOLD_FISH_COUNT_MAX - count.goldCatchCount; ++turn) {
            // Only an uncaught normal fish may turn gold, so the hooked count never falls below
            // the caught one.
            if (count.normalHitCount <= count.normalCatchCount)
                break;
            if (!shoalHasGold)
                break;
            if (randomPercent(SHOAL_HIT_GOLD_FISH_PERCENT)) {
                --count.normalHitCount;
                ++count.goldHitCount;
            }
        }
    }
    return count;
}

}  // namespace tide::FishLotteries
