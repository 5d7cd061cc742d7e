#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/app_def.h"
#include "data/tables/fish/fish_performance_tables.h"
#include "engine/core/math.h"

namespace tide {

// A stage's event performances as the tables write them: when each presentation fish comes on, where, and what it
// and the stage do meanwhile. Every timeline is sorted by its timing; nothing changes a record once it is built.

/// Where and when a presentation fish comes on.
class PerformanceStageFishParameter {
public:
    explicit PerformanceStageFishParameter(const DataRecordFishPerformanceStageFish& row) : _row(row) {}
    uint32_t getId() const { return _row.id; }
    uint32_t getPerformanceStageId() const { return _row.performance_stage_id; }
    float getTiming() const { return _row.timing; }
    uint32_t getPerformanceFishId() const { return _row.performance_fish_id; }
    float getPosX() const { return _row.pos_x; }
    float getPosZ() const { return _row.pos_z; }
    float getRotY() const { return _row.rot_y; }

private:
    DataRecordFishPerformanceStageFish _row;
};

/// An effect of the stage, at the height of its priority.
class PerformanceStageParticleParameter {
public:
    explicit PerformanceStageParticleParameter(const DataRecordFishPerformanceStageParticle& row) : _row(row) {}
    uint32_t getId() const { return _row.id; }
    uint32_t getPerformanceStageId() const { return _row.performance_stage_id; }
    float getTiming() const { return _row.timing; }
    ParticleId getParticleId() const { return _row.particle_id; }
    float getPosX() const { return _row.pos_x; }
    float getPosZ() const { return _row.pos_z; }
    float getRotY() const { return _row.rot_y; }
    FishPerformancePriorityId getPerformancePriorityId() const { return _row.performance_priority_id; }

private:
    DataRecordFishPerformanceStageParticle _row;
};

/// A sound of the stage, by its cue's name, which is looked up when it plays.
class PerformanceStageSeParameter {
public:
    explicit PerformanceStageSeParameter(const DataRecordFishPerformanceStageSe& row) : _row(row) {}
    uint32_t getId() const { return _row.id; }
    uint32_t getPerformanceStageId() const { return _row.performance_stage_id; }
    float getTiming() const { return _row.timing; }
    const std::string& getSeId() const { return _row.se_id; }

private:
    DataRecordFishPerformanceStageSe _row;
};

/// A vibration of the stage; it reads its row, which stays loaded for the whole run.
class PerformanceStageVibrationParameter {
public:
    explicit PerformanceStageVibrationParameter(const DataRecordFishPerformanceStageVibration& row) : _record(&row) {}
    uint32_t getId() const { return _record->id; }
    uint32_t getPerformanceStageId() const { return _record->performance_stage_id; }
    float getTiming() const { return _record->timing; }
    uint32_t getVibrationId() const { return _record->vibration_id; }

private:
    const DataRecordFishPerformanceStageVibration* _record;
};

/// An effect that a presentation fish starts at one of its bones.
class PerformanceFishParticleParameter {
public:
    explicit PerformanceFishParticleParameter(const DataRecordFishPerformanceFishParticle& row) : _row(row) {}
    uint32_t getId() const { return _row.id; }
    uint32_t getPerformanceFishId() const { return _row.performance_fish_id; }
    float getTiming() const { return _row.timing; }
    ParticleId getParticleId() const { return _row.particle_id; }
    const std::string& getParentBoneName() const { return _row.parent_bone_name; }
    bool isAttach() const { return _row.is_attach; }
    float getPosX() const { return _row.pos_x; }
    float getPosY() const { return _row.pos_y; }
    float getPosZ() const { return _row.pos_z; }
    float getRotY() const { return _row.rot_y; }
    FishPerformanceAdjustTypeId getPosPerformanceAdjustTypeId() const { return _row.pos_performance_adjust_type_id; }
    FishPerformanceAdjustTypeId getRotPerformanceAdjustTypeId() const { return _row.rot_performance_adjust_type_id; }
    FishPerformancePriorityId getPerformancePriorityId() const { return _row.performance_priority_id; }

private:
    DataRecordFishPerformanceFishParticle _row;
};

/// A sound of a presentation fish, its cue found once when the record is built.
class PerformanceFishSeParameter {
public:
    static constexpr uint32_t InvalidSeId = 0xFFFFFFFF;

    explicit PerformanceFishSeParameter(const DataRecordFishPerformanceFishSe& row);
    uint32_t getId() const { return _row.id; }
    uint32_t getPerformanceFishId() const { return _row.performance_fish_id; }
    float getTiming() const { return _row.timing; }
    /// InvalidSeId for an empty label, one that says "Invalid", or one that no cue has.
    uint32_t getSeId() const { return _seId; }

private:
    DataRecordFishPerformanceFishSe _row;
    uint32_t _seId = InvalidSeId;
};

/// A change to a presentation fish: a fade, a new model, the lantern, or the moment the monster's mission opens.
class PerformanceFishCommandParameter {
public:
    explicit PerformanceFishCommandParameter(const DataRecordFishPerformanceFishCommand& row) : _row(row) {}
    uint32_t getId() const { return _row.id; }
    uint32_t getPerformanceFishId() const { return _row.performance_fish_id; }
    float getTiming() const { return _row.timing; }
    FishPerformanceFishCommandTypeId getPerformanceFishCommandTypeId() const {
        return _row.performance_fish_command_type_id;
    }
    /// The seconds that a fade takes.
    float getValue() const { return _row.value; }

private:
    DataRecordFishPerformanceFishCommand _row;
};

class PerformanceFishVibrationParameter {
public:
    explicit PerformanceFishVibrationParameter(const DataRecordFishPerformanceFishVibration& row) : _record(&row) {}
    uint32_t getId() const { return _record->id; }
    uint32_t getPerformanceFishId() const { return _record->performance_fish_id; }
    float getTiming() const { return _record->timing; }
    uint32_t getVibrationId() const { return _record->vibration_id; }

private:
    const DataRecordFishPerformanceFishVibration* _record;
};

/// One presentation fish and its own timelines.
class PerformanceFishParameter {
public:
    /// From the first row of that id; an id without a row gives an empty fish.
    explicit PerformanceFishParameter(uint32_t performanceFishId);
    explicit PerformanceFishParameter(const DataRecordFishPerformanceFish& row) { setRecord(row); }

    uint32_t getId() const { return _id; }
    FishId getFishId() const { return _fishId; }
    int32_t getAppearAnimationNumber() const { return _appearAnimationNumber; }
    bool isUseStory() const { return _useStory; }
    float getLength() const { return _length; }
    float getTiming() const { return _timing; }
    float getPosX() const { return _posX; }
    float getPosZ() const { return _posZ; }
    float getRotY() const { return _rotY; }
    Color getFishShadowColor() const { return _fishShadowColor; }
    float getFishShadowColorRate() const { return _fishShadowColorRate; }
    float getModelScale() const { return _modelScale; }
    const std::vector<PerformanceFishParticleParameter>& getPerformanceFishParticleParameters() const {
        return _performanceFishParticleParameters;
    }
    const std::vector<PerformanceFishSeParameter>& getPerformanceFishSeParameters() const {
        return _performanceFishSeParameters;
    }
    const std::vector<PerformanceFishCommandParameter>& getPerformanceFishCommandParameters() const {
        return _performanceFishCommandParameters;
    }
    const std::vector<PerformanceFishVibrationParameter>& getPerformanceFishVibrationParameters() const {
        return _performanceFishVibrationParameters;
    }

private:
    void setRecord(const DataRecordFishPerformanceFish& row);

    uint32_t _id = 0xFFFFFFFF;
    FishId _fishId = FishId::Invalid;
    int32_t _appearAnimationNumber = 0;
    bool _useStory = false;
    float _length = 0;
    float _timing = 0;
    float _posX = 0;
    float _posZ = 0;
    float _rotY = 0;
    Color _fishShadowColor{};
    float _fishShadowColorRate = 0;
    float _modelScale = 0;
    std::vector<PerformanceFishParticleParameter> _performanceFishParticleParameters;
    std::vector<PerformanceFishSeParameter> _performanceFishSeParameters;
    std::vector<PerformanceFishCommandParameter> _performanceFishCommandParameters;
    std::vector<PerformanceFishVibrationParameter> _performanceFishVibrationParameters;
};

/// One performance of a stage. Without its row it is empty: no length, and no timelines at all.
class PerformanceStageParameter {
public:
    PerformanceStageParameter(ArcadeStageId stageId, bool goldFlag);

    uint32_t getId() const { return _id; }
    uint32_t getStageId() const { return _stageId; }
    float getLength() const { return _length; }
    bool isGold() const { return _goldFlag; }
    bool hasRow() const { return _performanceStageFishParameters.has_value(); }
    /// Null without a row.
    const std::vector<PerformanceStageFishParameter>* getPerformanceStageFishParameters() const {
        return optionalList(_performanceStageFishParameters);
    }
    const std::vector<PerformanceStageParticleParameter>* getPerformanceStageParticleParameters() const {
        return optionalList(_performanceStageParticleParameters);
    }
    const std::vector<PerformanceStageSeParameter>* getPerformanceStageSeParameters() const {
        return optionalList(_performanceStageSeParameters);
    }
    const std::vector<PerformanceStageVibrationParameter>* getPerformanceStageVibrationParameters() const {
        return optionalList(_performanceStageVibrationParameters);
    }

private:
    template <class T>
    static const std::vector<T>* optionalList(const std::optional<std::vector<T>>& list) {
        return list ? &*list : nullptr;
    }
    void setRecord(const DataRecordFishPerformanceStage* row);

    uint32_t _id = 0xFFFFFFFF;
    uint32_t _stageId = 0xFFFFFFFF;
    float _length = 0;
    bool _goldFlag = false;
    std::optional<std::vector<PerformanceStageFishParameter>> _performanceStageFishParameters;
    std::optional<std::vector<PerformanceStageParticleParameter>> _performanceStageParticleParameters;
    std::optional<std::vector<PerformanceStageSeParameter>> _performanceStageSeParameters;
    std::optional<std::vector<PerformanceStageVibrationParameter>> _performanceStageVibrationParameters;
};

/// The two performances of the stage being played, normal and gold, and every presentation fish that they place.
class PerformanceParameterTable {
public:
    TIDE_MEMBER_ENUM(PerformanceStageType, int32_t, Normal, Gold);

    /// Replaces whatever was loaded.
    void load(ArcadeStageId stageId);
    /// Asks for every effect and sound that the loaded performances use.
    void loadResources() const;
    void unload();

    /// The gold performance in the gold and boss phases, the normal one in the others; null before a load.
    const PerformanceStageParameter* getPerformanceStageParameter(AppDef::StagePhase stagePhase) const;
    const PerformanceFishParameter* getPerformanceFishParameter(uint32_t performanceFishId) const;
    /// Every fish whose model a performance shows.
    std::vector<FishId> getPerformanceFishIds() const;

    static void loadFishResources(const PerformanceFishParameter& fish);
    /// The first presentation of this fish that is meant for a story scene.
    static std::unique_ptr<PerformanceFishParameter> loadPerformanceFishParameterForStory(FishId fishId);

private:
    std::optional<std::array<PerformanceStageParameter, 2>> _performanceStageParameters;
    std::optional<std::map<uint32_t, PerformanceFishParameter>> _performanceFishParameters;
};

/// Whether the monster's mission should open now: its mark has come, or the performance that would carry it is over
/// or missing, so that the event can never wait for ever.
bool isMonsterMissionDue(const PerformanceStageParameter* performance, const PerformanceParameterTable& table,
                         float elapsedTime);

}  // namespace tide
