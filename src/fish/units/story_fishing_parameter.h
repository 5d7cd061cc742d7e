/*
 * Puts named getters over one fishing record without copying it. Each call reads the record
 * afresh, so a change made to the record shows at once. Values come out as the table holds them,
 * with no clamping or conversion.
 */
#pragma once

#include "data/tables/play/fishing_tables.h"

namespace tide {

/// The tuning of a story fight, read from its row of the `fishing` table: line break, the in-fight and skill gauges,
/// powerful and guard states, critical hits, damage and attack intervals. The arcade play has no story fights, so
/// nothing makes one.
class StoryFishingParameter {
public:
    // Binds to the caller's record, which must outlive this object. A temporary would bind too,
    // and would be gone by the first getter call.
    explicit StoryFishingParameter(const DataRecordFishing& fishingRecord) : _fishingRecord(fishingRecord) {}

    FishingId getId() const { return _fishingRecord.id; }
    float getLineBreakGainRate() const { return _fishingRecord.line_break_gain_rate; }
    float getLineBreakGainMax() const { return _fishingRecord.line_break_gain_max; }
    float getLineBreakGainSelf() const { return _fishingRecord.line_break_gain_self; }
    float getLineBreakStartSafe() const { return _fishingRecord.line_break_start_safe; }
    // A whole number, unlike the float rates around it: divided by 100 in integers it would lose
    // its fraction, as 25 / 100 gives 0.
    int32_t getLineBreakDamagePercent() const { return _fishingRecord.line_break_damage_percent; }
    float getInfaightGainRate() const { return _fishingRecord.infaight_gain_rate; }
    float getInfaightGainMax() const { return _fishingRecord.infaight_gain_max; }
    float getInfaightStartSafe() const { return _fishingRecord.infaight_start_safe; }
    float getSkillGaugeMax() const { return _fishingRecord.skill_gauge_max; }
    float getPowerfulRate() const { return _fishingRecord.powerful_rate; }
    float getPowerfulDamageRate() const { return _fishingRecord.powerful_damage_rate; }
    float getPowerfulLoseSpeed() const { return _fishingRecord.powerful_lose_speed; }
    float getGuardRate() const { return _fishingRecord.guard_rate; }
    float getGuardLoseSpeed() const { return _fishingRecord.guard_lose_speed; }
    int32_t getCriticalChancePercent() const { return _fishingRecord.critical_chance_percent; }
    float getCriticalInputTime() const { return _fishingRecord.critical_input_time; }
    float getCriticalDamageRate() const { return _fishingRecord.critical_damage_rate; }
    float getCriticalPullDistance() const { return _fishingRecord.critical_pull_distance; }
    int32_t getDamageMin() const { return _fishingRecord.damage_min; }
    // Both random bounds come out as stored and are not put in order here, so a draw between them
    // relies on the table.
    int32_t getRandomDamageMin() const { return _fishingRecord.random_damage_min; }
    int32_t getRandomDamageMax() const { return _fishingRecord.random_damage_max; }
    float getPlayerPullAttackInterval() const { return _fishingRecord.player_pull_attack_interval; }
    float getFishPullAttackInterval() const { return _fishingRecord.fish_pull_attack_interval; }
    float getFishMoveVelocity() const { return _fishingRecord.fish_move_velocity; }
    float getAngerStartStopRemainingTime() const { return _fishingRecord.anger_start_stop_remaining_time; }

private:
    // Being a reference, it cannot be pointed at another row: the object can be copied, the copy
    // sharing this record, but not assigned.
    const DataRecordFishing& _fishingRecord;
};

}  // namespace tide
