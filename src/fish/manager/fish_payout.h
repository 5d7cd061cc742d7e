#pragma once

#include <cstdint>

#include "data/ids/fish_class_ids.h"
#include "data/ids/stage_ids.h"
#include "data/ids/tackle_ids.h"

namespace tide {

class IStageFishEntryParameter;

/// How the machine pays: a fish's worth in medals, and the chance that a bite or an attack lands it. Over many casts a
/// seat gets back about the payout rate of what it spends, because the chance falls as the fish's worth rises:
///
///     catch chance = payout rate x adjust x class rate x medal rate x rod cost / fish medals, capped at 100 %
namespace FishPayout {

inline constexpr int32_t HIT_CATCH_PERCENT_MIN = 0;
inline constexpr int32_t HIT_CATCH_PERCENT_MAX = 100;
inline constexpr int32_t CATCH_PERCENT_SCALE = 100;  ///< Chances are drawn below 10000.
inline constexpr ArcadeStageId TREASURE_STAGE = ArcadeStageId::Otakara;

/// The entry's medal range; a negative bound is the fish's own. 0 .. 0 without an entry.
void getFishMedalRange(const IStageFishEntryParameter* entry, int32_t& min, int32_t& max);
/// The medals of a fish of that entry and score rate: every value of the range equally likely over the rate, and the
/// top of the range in a tutorial play.
int32_t calcFishStorageMedal(const IStageFishEntryParameter* entry, float scoreRate, bool isTutorial);

/// What the catch chance of a seat is multiplied by.
struct PayoutRates {
    float medalRate = 1;
    float baseRate = 1.1f;  ///< The seat's: payout_rate, cpu_payout_rate for a computer, 0 without a seat.
    float adjustRate = 1;   ///< otakara_payout_adjust_rate on the treasure stage.
    float payoutRate() const { return baseRate * adjustRate; }
};
/// The treasure stage's adjustment of the first mobile row there, 1 elsewhere.
float getPayoutAdjustRate(ArcadeStageId stage);

/// The chance of a bite, of 10000, in single precision and in the order that keeps it reproducible. A fish worth
/// nothing is always caught.
int32_t calcHitCatchPercent(float classFishingRate, int32_t storageMedal, int32_t rodCost, const PayoutRates& rates);
/// The same for a fish of this class on this rod (an Invalid rod is the Normal one); 0 for a class without a row.
int32_t calcHitCatchPercent(FishClassId fishClass, int32_t storageMedal, ArcadeRodId rod, const PayoutRates& rates);
/// The chance that an attack of this family lands the fish, of 10000; the rod's cost does not enter. 0 for a family
/// without a row.
int32_t calcSpecialCatchPercent(FishClassId fishClass, int32_t storageMedal, ArcadeRodSpecialTypeId specialType,
                                const PayoutRates& rates);
/// Draws below 10000 once.
bool randomCatchFlag(int32_t percent);

/// The effect of an attack of that family: weighted by escape_probability for a fish that must get away, else by
/// critical_probability after a critical hit, else by get_probability once the catch is granted, else by
/// escape_probability. Normal, not critical, when nothing can be drawn.
ArcadeRodSpecialId randomSpecialId(ArcadeRodSpecialTypeId specialType, bool catchFlag, bool criticalFlag,
                                   bool forceEscapeFlag, bool& isCritical);

/// The swim-height layer of a fish going into a seat's net.
inline int32_t getCatchSwimHeightPriority(int32_t playerIndex) {
    return playerIndex < 2 ? playerIndex + 2 : playerIndex - 2;
}

}  // namespace FishPayout

}  // namespace tide
