#pragma once

#include <functional>
#include <set>
#include <vector>

#include "data/tables/play/arcade_stage_tables.h"

namespace tide {

/// A line of a stage's fish timetable, as the generic clock reads it.
class IStageFishAppearParameter {
public:
    virtual ~IStageFishAppearParameter() = default;
    virtual uint32_t getId() const = 0;
    virtual int32_t getTime() const = 0;
    virtual int32_t getRandomTime() const = 0;
    virtual int32_t getDuration() const = 0;
    virtual int32_t getStartPoint() const = 0;  ///< 1-based; 0 or less for any free point.
    virtual int32_t getShoalAppearType() const = 0;
    virtual int32_t getAngle() const = 0;  ///< Degrees; negative for a random heading.
};

/// A line of an arcade stage pattern's timetable.
class ArcadeStageFishAppearParameter final : public IStageFishAppearParameter {
public:
    explicit ArcadeStageFishAppearParameter(const DataRecordArcadeStageFishTime& record) : _record(&record) {}

    uint32_t getId() const override { return _record->id; }
    int32_t getTime() const override { return _record->appear_time; }
    int32_t getRandomTime() const override { return _record->appear_random_time; }
    int32_t getDuration() const override { return _record->appear_duration; }
    int32_t getStartPoint() const override { return _record->appear_start_point; }
    int32_t getShoalAppearType() const override { return _record->shoal_appear_type; }
    int32_t getAngle() const override { return _record->appear_angle; }
    FishStageShadowId getFishStageShadowId() const { return _record->fish_stage_shadow_id; }
    int32_t getPercent() const { return _record->appear_percent; }
    int32_t getGoldPercent() const { return _record->gold_appear_percent; }

private:
    const DataRecordArcadeStageFishTime* _record;
};

/// The fish clock of a stage. Lines are taken in table order: each starts at its randomized time, stays active for its
/// duration, and is reported when it starts and when it ends. The clock holds in front of a line that may not be
/// processed yet, and compares whole seconds.
class StageFishAppearTimerModuleBase {
public:
    using RowCallback = std::function<void(int)>;

    virtual ~StageFishAppearTimerModuleBase() = default;

    /// Advances the clock.
    void update(float deltaTime) { setElapsedTime(getElapsedTime() + deltaTime); }
    /// Moves the clock, forwards or back; lines passed on the way start and end as they would have.
    void setElapsedTime(float seconds);
    /// To a line's start; to 0 for an index that is no line.
    void setElapsedTimeOfAppearParameterIndex(int index);
    float getElapsedTime() const { return _elapsedTime; }
    /// Clock to 0 and nothing active, without callbacks.
    void reset();

    /// -1 for an index that is no line.
    int32_t getRandomizedAppearTime(int index) const;
    /// The active lines, in ascending order.
    const std::set<int>& getAppearingParameterIndices() const { return _appearingParameterIndexHashSet; }

    void setOnAppear(RowCallback callback) { _onAppear = std::move(callback); }
    void setOnDisappear(RowCallback callback) { _onDisappear = std::move(callback); }

    virtual bool isProcessable(int index) const = 0;
    virtual bool isAppearable(int index) const = 0;
    virtual std::vector<const IStageFishAppearParameter*> getAppearParameterArray() const = 0;
    virtual int32_t getLimitTime() const = 0;
    virtual int32_t getExtensionTime() const = 0;

protected:
    virtual int rowCount() const = 0;
    virtual const IStageFishAppearParameter& row(int index) const = 0;

    std::vector<int32_t> _randomizedAppearTimeArray;

private:
    void setElapsedTimeInt(int32_t seconds);

    float _elapsedTime = 0;
    int32_t _elapsedTimeInt = 0;
    int _currentAppearParameterIndex = 0;
    std::set<int> _appearingParameterIndexHashSet;
    std::set<int> _disappearParameterIndexHashSet;
    RowCallback _onAppear;
    RowCallback _onDisappear;
};

/// The timetable of an arcade stage pattern: its great and key lines take part by chance, its monster lines wait for
/// monster time, its EXTENSION line is the time limit and its END line the end of the extension.
class ArcadeStageFishAppearTimerModule final : public StageFishAppearTimerModuleBase {
public:
    /// Takes the pattern's lines, draws which great and key lines take part, and draws the start times.
    void setup(StagePatternId patternId);

    /// The first line of a kind that takes part; with `extended`, the first EXTENSION line whatever the kind. -1 for
    /// none.
    int findStartStageFishAppearParameterIndex(FishStageShadowId kind, bool extended = false) const;
    /// The last line of a kind that takes part; -1 for none.
    int findStartStageFishAppearParameterIndexRev(FishStageShadowId kind) const;
    bool isNotAppearableIndex(int index) const { return _notAppearIndexHashSet.contains(index); }

    void setMonsterFishTimeFlag(bool isOn) { _monsterFishTimeFlag = isOn; }
    int32_t getLimitTime() const override { return _limitTime; }
    void setLimitTime(int32_t seconds) { _limitTime = seconds; }
    int32_t getExtensionTime() const override { return _extensionTime; }

    const std::vector<ArcadeStageFishAppearParameter>& getArcadeStageFishAppearParameterArray() const {
        return _appearParameterArray;
    }

    bool isProcessable(int index) const override;
    bool isAppearable(int index) const override { return !isNotAppearableIndex(index); }
    std::vector<const IStageFishAppearParameter*> getAppearParameterArray() const override;

    static bool isValidIndex(size_t count, int index) { return index >= 0 && static_cast<size_t>(index) < count; }

private:
    int rowCount() const override { return static_cast<int>(_appearParameterArray.size()); }
    const IStageFishAppearParameter& row(int index) const override { return _appearParameterArray[index]; }

    std::set<int> _notAppearIndexHashSet;
    std::vector<ArcadeStageFishAppearParameter> _appearParameterArray;
    bool _monsterFishTimeFlag = false;
    int32_t _limitTime = -1;
    int32_t _extensionTime = 0;
};

}  // namespace tide
