/*
 * Takes the values out of a timetable record once, at construction, and hands them out through
 * const getters. It keeps no link to the record, which may go away afterwards. With no setters, an
 * object changes only when it is assigned as a whole.
 */
#pragma once

#include "data/tables/play/arcade_stage_tables.h"

namespace tide {

/// A read-only copy of one line of a stage's fish timetable. Nothing makes one: the fish manager reads its lines as
/// they stand.
class StageFishTimeParameter {
public:
    // Each value goes over as it stands, so units and ranges are the table's own and an odd one,
    // such as a percent above 100, passes unchecked.
    explicit StageFishTimeParameter(const DataRecordArcadeStageFishTime& record)
        : _id(record.id),
          _stagePatternId(record.stage_pattern_id),
          _fishStageShadowId(record.fish_stage_shadow_id),
          _appearTime(record.appear_time),
          _appearRandomTime(record.appear_random_time),
          _appearDuration(record.appear_duration),
          _appearPercent(record.appear_percent),
          _goldAppearPercent(record.gold_appear_percent),
          _appearStartPoint(record.appear_start_point),
          _appearEndPoint(record.appear_end_point),
          _shoalAppearType(record.shoal_appear_type),
          _appearAngle(record.appear_angle) {}

    uint32_t getId() const { return _id; }
    // Gives the stage pattern id, although the getter speaks of a type.
    StagePatternId getStageTypeId() const { return _stagePatternId; }
    FishStageShadowId getFishStageShadowId() const { return _fishStageShadowId; }
    int32_t getAppearTime() const { return _appearTime; }
    int32_t getAppearRandomTime() const { return _appearRandomTime; }
    int32_t getAppearDuration() const { return _appearDuration; }
    int32_t getAppearPercent() const { return _appearPercent; }
    int32_t getGoldAppearPercent() const { return _goldAppearPercent; }
    int32_t getAppearStartPoint() const { return _appearStartPoint; }
    int32_t getAppearEndPoint() const { return _appearEndPoint; }
    int32_t getShoalAppearType() const { return _shoalAppearType; }
    int32_t getAppearAngle() const { return _appearAngle; }

private:
    // The constructor above sets each member, so these defaults would count only for a further
    // constructor that left one out.
    uint32_t _id = 0xFFFFFFFF;
    StagePatternId _stagePatternId = StagePatternId::Invalid;
    FishStageShadowId _fishStageShadowId = FishStageShadowId::Invalid;
    int32_t _appearTime = 0;
    int32_t _appearRandomTime = 0;
    int32_t _appearDuration = 0;
    int32_t _appearPercent = 0;
    int32_t _goldAppearPercent = 0;
    int32_t _appearStartPoint = 0;
    int32_t _appearEndPoint = 0;
    int32_t _shoalAppearType = 0;
    int32_t _appearAngle = 0;
};

}  // namespace tide
