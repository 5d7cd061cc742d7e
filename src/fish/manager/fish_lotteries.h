#pragma once

#include <cstdint>

#include "data/ids/fish_class_ids.h"
#include "data/ids/tackle_ids.h"

namespace tide {

/// The odds of a float in the water: which fish notice it and which bite, by fish class and rod, and how a shoal that
/// bites splits into fish caught and fish on the line.
namespace FishLotteries {

/// The percentages of the class's row for this rod; 0 for the Monster rod, another rod or a class without a row.
int32_t getRodNoticePercent(FishClassId fishClass, ArcadeRodId rod);
int32_t getRodHitPercent(FishClassId fishClass, ArcadeRodId rod);

/// What a shoal bite brings. The hooked counts include the caught ones.
struct ShoalHitCount {
    int32_t normalCatchCount = 0;
    int32_t goldCatchCount = 0;
    int32_t normalHitCount = 0;
    int32_t goldHitCount = 0;
    bool operator==(const ShoalHitCount&) const = default;
};
/// Draws the counts of a shoal bite: three to five fish on the line, at most two of them gold, and gold only in a shoal
/// that has gold fish.
ShoalHitCount calcShoalHitCount(bool shoalHasGold);

}  // namespace FishLotteries

/// A seat's side of the lotteries: its rod and whether a computer plays it, and its run of bites from one kind of fish,
/// which the machine breaks up.
struct ArcadePlayerInfo {
    int32_t playerIndex = -1;
    bool cpuFlag = false;
    ArcadeRodId rodId = ArcadeRodId::Invalid;
    float noHitElapsedTime = 0;
    FishStageShadowId prevHitFishStageShadowId = FishStageShadowId::Invalid;
    int32_t fishStageShadowHitCount = 0;

    /// After `countMax` bites in a row from one kind, fish of that kind win no bite lottery of this seat.
    bool isHitLimited(FishStageShadowId kind, int32_t countMax) const {
        return fishStageShadowHitCount >= countMax && prevHitFishStageShadowId == kind;
    }
    /// A bite of this kind; a forced one starts a new run.
    void countHit(FishStageShadowId kind, bool forced) {
        noHitElapsedTime = 0;
        if (kind != prevHitFishStageShadowId || forced) {
            prevHitFishStageShadowId = kind;
            fishStageShadowHitCount = 1;
        } else {
            ++fishStageShadowHitCount;
        }
    }
};

}  // namespace tide
