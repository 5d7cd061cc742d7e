#pragma once

#include <map>
#include <set>
#include <span>
#include <vector>

#include "data/tables/play/arcade_stage_tables.h"

namespace tide {

/// A fish that a stage may bring, with its weight and bounds, as the generic code reads it. A negative bound keeps
/// the fish's own.
class IStageFishEntryParameter {
public:
    virtual ~IStageFishEntryParameter() = default;
    virtual uint32_t getId() const = 0;
    virtual FishId getFishId() const = 0;
    virtual int32_t getAppearProbability() const = 0;
    virtual int32_t getSpecialFishAppearProbability() const = 0;
    virtual int32_t getFishLengthMin() const = 0;
    virtual int32_t getFishLengthMax() const = 0;
    virtual int32_t getFishWeightMin() const = 0;
    virtual int32_t getFishWeightMax() const = 0;
    virtual int32_t getFishMedalMin() const = 0;
    virtual int32_t getFishMedalMax() const = 0;
};

/// A fish of an arcade stage pattern.
class ArcadeStageFishEntryParameter final : public IStageFishEntryParameter {
public:
    explicit ArcadeStageFishEntryParameter(const DataRecordArcadeStageFishEntry& record) : _record(&record) {}

    uint32_t getId() const override { return _record->id; }
    FishId getFishId() const override { return _record->fish_id; }
    int32_t getAppearProbability() const override { return _record->appear_probability; }
    int32_t getSpecialFishAppearProbability() const override { return _record->gold_mission_appear_probability; }
    int32_t getFishLengthMin() const override { return _record->length_min; }
    int32_t getFishLengthMax() const override { return _record->length_max; }
    int32_t getFishWeightMin() const override { return _record->weight_min; }
    int32_t getFishWeightMax() const override { return _record->weight_max; }
    int32_t getFishMedalMin() const override { return _record->strage_medal_min; }
    int32_t getFishMedalMax() const override { return _record->strage_medal_max; }

private:
    const DataRecordArcadeStageFishEntry* _record;
};

using StageFishEntryList = std::vector<const IStageFishEntryParameter*>;

class StageFishEntryTableModuleBase {
public:
    virtual ~StageFishEntryTableModuleBase() = default;
    virtual StageFishEntryList getAllStageFishEntryParameterList() const = 0;
};

/// The fish of an arcade stage pattern, grouped by their own stage shadow kind, so that a timetable line of a kind
/// draws among the fish of that kind. Set up once per manager.
class ArcadeStageFishEntryTableModule final : public StageFishEntryTableModuleBase {
public:
    /// Takes the pattern's rows whose fish are not withheld. A fish without a record joins no kind.
    void setup(StagePatternId patternId, const std::set<FishId>& notAppearFishIds);

    StageFishEntryList getAllStageFishEntryParameterList() const override;
    /// Null for a kind without entries.
    const StageFishEntryList* getArcadeStageFishEntryParameterList(FishStageShadowId kind) const;

private:
    // Stable addresses: the lists point into this.
    std::vector<std::unique_ptr<ArcadeStageFishEntryParameter>> _allArcadeStageFishEntryParameterList;
    std::map<FishStageShadowId, StageFishEntryList> _arcadeStageFishEntryParameterTable;
};

// Weighted picks among entries. Each draws once when the weights add up to more than 0, and gives null otherwise.

/// By appear_probability.
const IStageFishEntryParameter* randomStageFishEntry(const StageFishEntryList* entries);
/// By gold_mission_appear_probability.
const IStageFishEntryParameter* randomStageSpecialFishEntry(const StageFishEntryList* entries);
/// By appear_probability, among the entries whose fish are not on screen if there are any. `onScreen` holds the
/// entry ids of the fish on screen, one per fish.
const IStageFishEntryParameter* randomNonAppearingStageFishEntry(const StageFishEntryList* entries,
                                                                 std::span<const uint32_t> onScreen);

}  // namespace tide
