/*
 * Keeps what a player owns and has done in the arcade: fish, rods, stages, gold floats, card
 * packs, plays and logins. Ownership is held as flags and goes through the flag routines of the
 * base class, while amounts are clamped to limits from AppDef. OnDeserialization has to run before
 * the fish methods are used, since it gives the arrays the length they index into. A catch enters
 * through supplyFishID, which updates the flags, the fish's own count and the total together.
 */
#include "player_data/packs/arcade_com_save_data.h"

#include <numeric>

#include "engine/serial/time_fields.h"
#include "framework/util/fw_search.h"
#include "player_data/rules/app_arcade_element.h"
#include "player_data/rules/app_fish_element.h"

namespace tide {
namespace {

using AppArcadeElement::getArcadeStageID2Index;

/// An index past the word's last bit is ignored by the flag routines.
int bitOf(ArcadeRodId id) {
    return static_cast<int>(rawId(id) & AppArcadeElement::ArcadeRodIDIndexMask);
}

// An id that is not valid becomes -1, which the flag routines ignore. Without that, the remainder
// could land on the flag of a real pack.
int bitOf(ArcadeCardpackId id) {
    return isValidId(id) ? static_cast<int>(rawId(id) % AppDef::UintBitCount) : -1;
}

int bitOf(ArcadeComSaveData::ComBitType type) {
    return type < ArcadeComSaveData::ComBitType::Count ? toUnderlying(type) : -1;
}

}  // namespace

// It can run more than once on the same data: arrays are only lengthened, the time is filled in
// only where it is missing, and setting a flag that is already set changes nothing.
void ArcadeComSaveData::OnDeserialization() {
    for (FlagWords* set :
         {&_FishSheetBitFlag, &_FishBookBitFlag, &_FishBookNewBitFlag, &_FishCardBitFlag, &_FishCardNewBitFlag})
        changeArraySummer(*set, _FishUintNumMax);
    // getFishCount and setFishCount index this array without looking at its length, so it must be
    // full size before they are called.
    changeArraySummer(_NumberOfFish, FishIDWorkCount);
    if (_useRouletteLastTime.isMissing())
        _useRouletteLastTime = TimePack();

    // The two starting rods and three starting stages are given on each run, so a loaded save that
    // lacks one of them gets it back.
    for (const ArcadeRodId rod : {ArcadeRodId::Normal, ArcadeRodId::Super})
        changeUintFlag(_RodOwnerBit, bitOf(rod), true);
    for (const ArcadeStageId stage : {ArcadeStageId::Sango, ArcadeStageId::Bluehole, ArcadeStageId::Ruins})
        supplyStage(stage);
}

void ArcadeComSaveData::supplyFishID(FishId fishId, int count) {
    // This must be read before the loop, which sets the very flag it looks at. Read later, no fish
    // would ever be marked as new.
    const bool isNew = !isOwnerFishBook(fishId);
    const auto sameKind = AppFishElement::isJellOwanFishID(fishId)
                              ? std::span<const FishId>(AppFishElement::JellOwanFishIds)
                              : std::span<const FishId>(&fishId, 1);
    // The Jell Owan fish share their entries: catching one of them marks the whole group on the
    // sheet and, if new, in the book. The counts below go to the caught id and the total only.
    for (const FishId fish : sameKind) {
        supplyFishSheetFlag(fish, true);
        if (isNew) {
            suplyFishBookFlag(fish, true);
            suplyFishBookNewFlag(fish, true);
        }
    }
    addFishCount(fishId, count);
    addTotalFishCount(count);
    AppFishElement::checkMonster(fishId);
}

int ArcadeComSaveData::getFishCount(FishId fishId) const {
    if (!isValidId(fishId))
        return 0;
    // The comparison is unsigned, so a loaded value above the limit reads as the limit and the
    // cast to int cannot turn negative.
    return static_cast<int>(std::min<uint32_t>(_NumberOfFish[getFishID2FishIdx(fishId)], AppDef::MAX_SAVE_FISH_COUNT));
}

// A negative count takes fish away and stops at 0: 3 with -5 gives 0. The upper limit is applied
// in setFishCount.
void ArcadeComSaveData::addFishCount(FishId fishId, int count) {
    setFishCount(fishId, addWithin(getFishCount(fishId), count));
}

void ArcadeComSaveData::setFishCount(FishId fishId, int count) {
    if (isValidId(fishId))
        _NumberOfFish[getFishID2FishIdx(fishId)] = std::clamp(count, 0, AppDef::MAX_SAVE_FISH_COUNT);
}

void ArcadeComSaveData::addTotalFishCount(int count) {
    _TotalFishingCount = addWithin(_TotalFishingCount, static_cast<uint16_t>(count), AppDef::MAX_SAVE_FISH_COUNT);
}

bool ArcadeComSaveData::isOwnerRod(ArcadeRodId id) const {
    return isUintFlag(_RodOwnerBit, bitOf(id));
}

// A rod that canUseRodData refuses can be neither given nor taken away here.
void ArcadeComSaveData::supplyRod(ArcadeRodId id, bool flag) {
    if (AppArcadeElement::canUseRodData(id))
        changeUintFlag(_RodOwnerBit, bitOf(id), flag);
}

// A negative count spends floats. The result stays between 0 and MAX_GOLD_FLOAT_COUNT.
void ArcadeComSaveData::addGoldFloat(int count) {
    _GoldFloatCount = addWithin(_GoldFloatCount, static_cast<int16_t>(count), AppDef::MAX_GOLD_FLOAT_COUNT);
}

bool ArcadeComSaveData::canUseStage(ArcadeStageId id) const {
    return isUintFlag(_CanUseStageFlag, getArcadeStageID2Index(id));
}

void ArcadeComSaveData::supplyStage(ArcadeStageId id) {
    changeUintFlag(_CanUseStageFlag, getArcadeStageID2Index(id), true);
}

// Takes the stage away again. For one of the starting stages this lasts until OnDeserialization
// next runs.
void ArcadeComSaveData::debSupplyStage(ArcadeStageId id) {
    changeUintFlag(_CanUseStageFlag, getArcadeStageID2Index(id), false);
}

bool ArcadeComSaveData::canUseSpecialStage(ArcadeStageId id) const {
    return isUintFlag(_CanUseSpecialStageFlag, getArcadeStageID2Index(id));
}

void ArcadeComSaveData::supplySpecialStatge(ArcadeStageId id) {
    changeUintFlag(_CanUseSpecialStageFlag, getArcadeStageID2Index(id), true);
}

// A jewel type is usable once its legend stage is open. The type is the index into the table, so
// the table must keep the order of JewelType: the type with value 1 needs Ryugu.
bool ArcadeComSaveData::canUseJuwelType(AppDef::JewelType type) const {
    constexpr std::array LegendStages{ArcadeStageId::Kodai, ArcadeStageId::Ryugu, ArcadeStageId::Machine,
                                      ArcadeStageId::Dragon};
    return canUseStage(valueAt(LegendStages, type, ArcadeStageId::Invalid));
}

int ArcadeComSaveData::getStagePlayCount(ArcadeStageId id) const {
    return valueAt(_stagePlayCount, AppDef::getHomeSlot(id));
}

void ArcadeComSaveData::addStagePlayCount(ArcadeStageId id, int add) {
    storeAt(_stagePlayCount, AppDef::getHomeSlot(id),
            addWithin(getStagePlayCount(id), add, AppDef::MAX_TOTAL_PLAY_COUNT));
}

int ArcadeComSaveData::getTotalPlayCount() const {
    // The int64_t start value makes the whole sum run in 64 bits. Two slots of 2,000,000,000 would
    // already be too much for an int, and the limit is applied only after adding.
    const int64_t total = std::accumulate(_stagePlayCount.begin(), _stagePlayCount.end(), int64_t{0});
    return addWithin(0, total, AppDef::MAX_TOTAL_PLAY_COUNT);
}

ArcadeComSaveData::stageSkillData ArcadeComSaveData::getStageSkillData(int slot) const {
    return valueAt(_stageSkillList, slot);
}

void ArcadeComSaveData::setStageSkillData(int slot, const stageSkillData& data) {
    storeAt(_stageSkillList, slot, data);
}

// Counts at most one login for each date. Logins at 23:50 and at 00:10 the next day count as two,
// while two on the same date count as one. If the clock is set back, nothing counts until the date
// passes the stored one. A default _lastLoginTime means that no login has been stored yet, so the
// first one counts.
void ArcadeComSaveData::RenewLoginDayCounter(DateTime now) {
    if (_lastLoginTime != DateTime() && _lastLoginTime.date() >= now.date())
        return;
    _lastLoginTime = now;
    _loginDayCounter = addWithin(_loginDayCounter, 1, AppDef::MAX_LOGIN_COUNT);
}

// Moves the stored time of the last roulette use by the given minutes, backwards if they are
// negative. The result is never earlier than the time of a default TimePack.
void ArcadeComSaveData::initRouletteTime(float minutes) {
    const DateTime moved = _useRouletteLastTime.getDateTime() + TimeSpan::fromMinutes(minutes);
    _useRouletteLastTime.setTicks(std::max(moved.ticks(), TimePack().getTicks()));
}

bool ArcadeComSaveData::getCardPackFlag(ArcadeCardpackId id) const {
    return isUintFlag(_CardPackFlags, bitOf(id));
}

void ArcadeComSaveData::setCardPackFlag(ArcadeCardpackId id, bool flag) {
    changeUintFlag(_CardPackFlags, bitOf(id), flag);
}

bool ArcadeComSaveData::isComFlag(ComBitType type) const {
    return isUintFlag(_ComBitFlag, bitOf(type));
}

// A type at or past Count maps to -1, so setting it does nothing and isComFlag answers false for
// it.
void ArcadeComSaveData::setComFlag(ComBitType type, bool flag) {
    changeUintFlag(_ComBitFlag, bitOf(type), flag);
}

void ArcadeComSaveData::stageSkillData::describe(Fields& fields) {
    fields("spValue", spValue)("spTimer", spTimer)("isSPTime", isSPTime)("remainSPGaugeValue", remainSPGaugeValue);
    fields("ultraStoneCount", ultraStoneCount)("ultraSkillCount", ultraSkillCount);
}

// Fields sees a member only through its entry here, so a new member that should reach it needs one
// too.
void ArcadeComSaveData::describe(Fields& fields) {
    fields("_TotalFishingCount", _TotalFishingCount)("_TotalFishingKg", _TotalFishingKg);
    fields("_GoldFloatCount", _GoldFloatCount)("_RodOwnerBit", _RodOwnerBit);
    fields("_CanUseStageFlag", _CanUseStageFlag)("_CanUseSpecialStageFlag", _CanUseSpecialStageFlag);
    fields("_FishSheetBitFlag", _FishSheetBitFlag)("_CardPackFlags", _CardPackFlags);
    fields("_FishBookBitFlag", _FishBookBitFlag)("_FishBookNewBitFlag", _FishBookNewBitFlag);
    fields("_FishCardBitFlag", _FishCardBitFlag)("_FishCardNewBitFlag", _FishCardNewBitFlag);
    fields("_NumberOfFish", _NumberOfFish)("_useRouletteLastTime", _useRouletteLastTime)("_ComBitFlag", _ComBitFlag);
    fields("_stagePlayCount", _stagePlayCount)("_lastLoginTime", _lastLoginTime)("_loginDayCounter", _loginDayCounter);
    fields("_preHomeLoginDayCounter", _preHomeLoginDayCounter)("_stageSkillList", _stageSkillList);
}

}  // namespace tide
