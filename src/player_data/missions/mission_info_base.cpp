/*
 * Works out what one cast adds to a mission's count, following the mission's work content.
 * checkFishID gives the amount for a landed catch and leaves adding it to the caller, while
 * useComUpdate counts rods, items and runs of one fish directly into _count. A content that one of
 * the two counts gets 0 from the other, so a cast may go through both. The conversions to rods and
 * fish classes work by distance within the enums, so the order of the enumerators matters here.
 */
#include "player_data/missions/mission_info_base.h"

#include "engine/core/fields.h"
#include "player_data/rules/app_fish_element.h"

namespace tide {
namespace {

using WorkContent = ArcadeMissionWorkContentId;

/// Counts as a gold fish, whatever class its row names.
constexpr FishId AlwaysGoldFish = FishId::kapa61;

bool isWithin(WorkContent content, WorkContent first, WorkContent last) {
    return content >= first && content <= last;
}

bool asksForRod(WorkContent content) {
    return isWithin(content, WorkContent::Item_NormalRod, WorkContent::Item_DevilRod);
}

bool asksForFishAndRod(WorkContent content) {
    return isWithin(content, WorkContent::fishID_NormalRod, WorkContent::fishID_DevilRod);
}

// The content must not lie before `first`, which the callers make sure of with a range check.
int distance(WorkContent first, WorkContent content) {
    return static_cast<int>(rawId(content) - rawId(first));
}

}  // namespace

// Without a target there is nothing to divide by, so the gauge stays at 0. A count of 3 with a
// target of 12 gives 0.25.
float MissionInfoBase::getGaugeRate() const {
    return target() > 0 ? static_cast<float>(_count) / static_cast<float>(target()) : 0.0f;
}

// Both runs of rod contents must list the rods in the order of ArcadeRodId. The content two places
// after Item_NormalRod, or two after fishID_NormalRod, gives the rod two places after Normal.
ArcadeRodId MissionInfoBase::getMissionWorkContent2ArcadeRod(WorkContent content) {
    if (asksForRod(content))
        return offsetId(ArcadeRodId::Normal, distance(WorkContent::Item_NormalRod, content));
    if (asksForFishAndRod(content))
        return offsetId(ArcadeRodId::Normal, distance(WorkContent::fishID_NormalRod, content));
    return ArcadeRodId::Invalid;
}

// The contents from fishclass_Normal to fishclass_GoldMonster must keep the order of
// FishGetClassId from NORMAL on, as only the distance is carried over.
FishGetClassId MissionInfoBase::getMissionWorkContent2FishGetClass(WorkContent content) {
    if (!isWithin(content, WorkContent::fishclass_Normal, WorkContent::fishclass_GoldMonster))
        return FishGetClassId::Invalid;
    return offsetId(FishGetClassId::NORMAL, distance(WorkContent::fishclass_Normal, content));
}

bool MissionInfoBase::checkFishIDMissionWorkContent(FishId id, WorkContent content) {
    if (!AppFishElement::isFishID(id))
        return false;
    using enum FishGetClassId;
    const FishGetClassId getClass = AppFishElement::get_FishGetClassID(id);
    const FishSheetClassId sheetClass = AppFishElement::get_FishGetSheetClassID(id);
    switch (content) {
        case WorkContent::fishclass_Normal:
        case WorkContent::fishclass_Super:
        case WorkContent::fishclass_GoldMonster:
            // AlwaysGoldFish is left out here even if its row names this class, so that it counts
            // for the gold content alone.
            return getClass == getMissionWorkContent2FishGetClass(content) && id != AlwaysGoldFish;
        case WorkContent::fishclass_Gold: return id == AlwaysGoldFish || getClass == GOLD || getClass == OTAKARA;
        case WorkContent::fishclass_Great:
            // A LUMOTTO fish has a class of its own, so its sheet class decides whether it also
            // counts as a great one.
            return getClass == GREAT || (getClass == LUMOTTO && sheetClass == FishSheetClassId::GREAT);
        case WorkContent::fishclass_Monster:
            return getClass == MONSTER || getClass == GOLD_MONSTER ||
                   ((getClass == GOLD_LUMOTTO || getClass == GOLD_BERILLO) &&
                    sheetClass == FishSheetClassId::GOLD_MONS);
        default: return false;
    }
}

// The amount depends on the content: a number of fish, a weight, or 1 for a cast that meets the
// condition. A wanted fish therefore adds 1 even when FishCount is higher, while a fish class adds
// the whole FishCount.
int MissionInfoBase::checkFishID(const ArcadeAssessmentInfo& info) const {
    const WorkContent content = getWorkContent();
    const bool isWanted = getFishID() != FishId::Invalid && AppFishElement::sameKindFishID(info.FishID(), getFishID());
    if (asksForFishAndRod(content))
        return isWanted && info.RodID() == getMissionWorkContent2ArcadeRod(content);
    switch (content) {
        case WorkContent::count: return info.FishCount();
        case WorkContent::weight: return info.FishKg();
        case WorkContent::fishID:
        case WorkContent::fishID_count: return isWanted;
        case WorkContent::notUseDeathBlow_count: return info.UseDeathBlow() == 0;
        default: return checkFishIDMissionWorkContent(info.FishID(), content) ? info.FishCount() : 0;
    }
}

void MissionInfoBase::useComUpdate(const ArcadeAssessmentInfo& info) {
    switch (const WorkContent content = getWorkContent()) {
        case WorkContent::Item_Deathblow_Count: return addCount(info.UseDeathBlow());
        case WorkContent::Item_SpecialDeathblow_Count: return addCount(info.UseUltraDeathBlow());
        case WorkContent::Item_Medal_Count: return addCount(info.UseMedal());
        case WorkContent::Item_Goldfloat_Count: return addCount(info.UseGoldFloat());
        case WorkContent::challenge_fishcontinuous: {
            // A cut line has no fish, and neither has a daily mission: that is not a match.
            const bool isWanted = getFishID() != FishId::Invalid && info.FishID() == getFishID();
            // The run starts again unless this catch and the one before it are both the wanted
            // fish. With A wanted, the catches A, A, B, A give the counts 1, 2, 0, 1: the last A
            // clears the count because B came before it, and then adds itself.
            if (!isWanted || info.FishIDOld() != getFishID())
                _count = 0;
            return addCount(isWanted);
        }
        default: return addCount(asksForRod(content) && info.RodID() == getMissionWorkContent2ArcadeRod(content));
    }
}

// An amount of 0 or less leaves the count alone. The cap is getClearCount and not target: a count
// of 8 plus 5 with a clear count of 10 gives 10.
void MissionInfoBase::addCount(int amount) {
    if (amount > 0)
        _count = addWithin(_count, amount, getClearCount());
}

void MissionInfoBase::describe(Fields& fields) {
    fields("_missionLevelID", _missionLevelID)("_count", _count)("_finishReward", _finishReward);
}

}  // namespace tide
