/*
 * Turns the rows of the performance tables into parameter objects for one stage, and answers
 * lookups on them. load() builds the normal and the gold performance first, then one parameter for
 * each presentation fish that they place; loadResources() walks those results to request particles
 * and sounds, so it has to come after load(). Each timeline is sorted by timing as it is built,
 * and isMonsterMissionDue() relies on that to take the earliest placement and command. Both sets
 * are empty until load() and again after unload(), and the lookups then return null or an empty
 * list.
 */
#include "fish/performance/performance_parameter_table.h"

#include <algorithm>

#include "data/particles/particle_acc.h"
#include "data/sound/sound_acc.h"
#include "engine/core/problems.h"

namespace tide {

namespace {

/// Every row of a timeline table that belongs to `owner`, sorted by timing, made into records.
template <class Record, class Table, class Row = typename Table::Record>
std::vector<Record> timelineOf(uint32_t owner, uint32_t Row::*ownerField, bool byIdWithinTiming) {
    std::vector<const Row*> rows = Table::findAllRecord(ownerField, owner);
    // Stable, so rows of equal timing keep the order in which the table returned them when ids are
    // not compared. With timings 2, 1, 1 and ids 5, 9, 4, the order is 4, 9, 5 by id, and 9, 4, 5
    // otherwise.
    std::ranges::stable_sort(rows, [&](const Row* a, const Row* b) {
        if (a->timing != b->timing)
            return a->timing < b->timing;
        return byIdWithinTiming && a->id < b->id;
    });
    std::vector<Record> records;
    records.reserve(rows.size());
    for (const Row* row : rows)
        records.emplace_back(*row);
    return records;
}

// A label that is empty or has "Invalid" anywhere in it means no sound, and gets the one id that
// loadFishResources() skips.
uint32_t cueOf(const std::string& label) {
    if (label.empty() || label.find("Invalid") != std::string::npos)
        return PerformanceFishSeParameter::InvalidSeId;
    return CueId(label).value;
}

}  // namespace

PerformanceFishSeParameter::PerformanceFishSeParameter(const DataRecordFishPerformanceFishSe& row)
    : _row(row), _seId(cueOf(row.se_label)) {}

// Without a row only the id is set and the timelines stay empty. Callers that must tell this apart
// have to look for the row themselves, as load() does.
PerformanceFishParameter::PerformanceFishParameter(uint32_t performanceFishId) {
    if (const DataRecordFishPerformanceFish* row =
            DataTableFishPerformanceFish::findRecord(&DataRecordFishPerformanceFish::id, performanceFishId))
        setRecord(*row);
    else
        _id = performanceFishId;
}

void PerformanceFishParameter::setRecord(const DataRecordFishPerformanceFish& row) {
    // Set before the timelines below, which are looked up by it.
    _id = row.id;
    _fishId = row.fish_id;
    _appearAnimationNumber = row.animation_number;
    _useStory = row.use_story;
    _length = row.length;
    _timing = row.timing;
    _posX = row.pos_x;
    _posZ = row.pos_z;
    _rotY = row.rot_y;
    _fishShadowColor = {row.fish_shadow_color_r, row.fish_shadow_color_g, row.fish_shadow_color_b, 1};
    _fishShadowColorRate = row.fish_shadow_color_rate;
    _modelScale = row.model_scale;
    _performanceFishParticleParameters =
        timelineOf<PerformanceFishParticleParameter, DataTableFishPerformanceFishParticle>(
            _id, &DataRecordFishPerformanceFishParticle::performance_fish_id, true);
    _performanceFishSeParameters = timelineOf<PerformanceFishSeParameter, DataTableFishPerformanceFishSe>(
        _id, &DataRecordFishPerformanceFishSe::performance_fish_id, true);
    _performanceFishCommandParameters =
        timelineOf<PerformanceFishCommandParameter, DataTableFishPerformanceFishCommand>(
            _id, &DataRecordFishPerformanceFishCommand::performance_fish_id, true);
    _performanceFishVibrationParameters =
        timelineOf<PerformanceFishVibrationParameter, DataTableFishPerformanceFishVibration>(
            _id, &DataRecordFishPerformanceFishVibration::performance_fish_id, true);
}

PerformanceStageParameter::PerformanceStageParameter(ArcadeStageId stageId, bool goldFlag) {
    setRecord(DataTableFishPerformanceStage::findRecord(
        [&](const DataRecordFishPerformanceStage& row) { return row.stage_id == stageId && row.is_gold == goldFlag; }));
}

// A stage may have no performance of this kind. The object then keeps its default values, and
// users of its lists test them for null first.
void PerformanceStageParameter::setRecord(const DataRecordFishPerformanceStage* row) {
    if (!row)
        return;
    _id = row->id;
    _stageId = rawId(row->stage_id);
    _length = row->length;
    _goldFlag = row->is_gold;
    _performanceStageFishParameters = timelineOf<PerformanceStageFishParameter, DataTableFishPerformanceStageFish>(
        _id, &DataRecordFishPerformanceStageFish::performance_stage_id, false);
    _performanceStageParticleParameters =
        timelineOf<PerformanceStageParticleParameter, DataTableFishPerformanceStageParticle>(
            _id, &DataRecordFishPerformanceStageParticle::performance_stage_id, false);
    _performanceStageSeParameters = timelineOf<PerformanceStageSeParameter, DataTableFishPerformanceStageSe>(
        _id, &DataRecordFishPerformanceStageSe::performance_stage_id, false);
    _performanceStageVibrationParameters =
        timelineOf<PerformanceStageVibrationParameter, DataTableFishPerformanceStageVibration>(
            _id, &DataRecordFishPerformanceStageVibration::performance_stage_id, false);
}

void PerformanceParameterTable::load(ArcadeStageId stageId) {
    // The order is that of PerformanceStageType, normal then gold, because
    // getPerformanceStageParameter() indexes the array by it.
    _performanceStageParameters.emplace(
        std::array{PerformanceStageParameter(stageId, false), PerformanceStageParameter(stageId, true)});
    // Replaces the map of an earlier load, so pointers handed out from that one are no longer
    // valid.
    _performanceFishParameters.emplace();
    for (const PerformanceStageParameter& performance : *_performanceStageParameters) {
        const auto* placements = performance.getPerformanceStageFishParameters();
        if (!placements)
            continue;
        for (const PerformanceStageFishParameter& placement : *placements) {
            const uint32_t id = placement.getPerformanceFishId();
            // One presentation fish can be placed several times, or in both performances, and its
            // parameter is shared.
            if (_performanceFishParameters->contains(id))
                continue;
            // Checked here because the constructor accepts an id without a row and would put an
            // empty fish in the map.
            if (!DataTableFishPerformanceFish::findRecord(&DataRecordFishPerformanceFish::id, id)) {
                // Placing nothing is better than a fish without a model; the stage plays on without it.
                Problems::report("fish_performance_stage_fish {}: there is no presentation fish {}", placement.getId(),
                                 id);
                continue;
            }
            // The first id is the key; the second is the constructor's argument, used to build the
            // parameter in place.
            _performanceFishParameters->try_emplace(id, id);
        }
    }
}

void PerformanceParameterTable::loadFishResources(const PerformanceFishParameter& fish) {
    for (const PerformanceFishParticleParameter& particle : fish.getPerformanceFishParticleParameters())
        ParticleAcc::load(particle.getParticleId(), false);
    for (const PerformanceFishSeParameter& sound : fish.getPerformanceFishSeParameters()) {
        if (sound.getSeId() != PerformanceFishSeParameter::InvalidSeId)
            SoundAcc::loadSE(CueId(sound.getSeId()));
    }
}

// Covers both performances, normal and gold, so either can be played without a further request.
void PerformanceParameterTable::loadResources() const {
    if (_performanceFishParameters) {
        for (const auto& [id, fish] : *_performanceFishParameters)
            loadFishResources(fish);
    }
    if (!_performanceStageParameters)
        return;
    for (const PerformanceStageParameter& performance : *_performanceStageParameters) {
        if (const auto* particles = performance.getPerformanceStageParticleParameters()) {
            for (const PerformanceStageParticleParameter& particle : *particles)
                ParticleAcc::load(particle.getParticleId(), false);
        }
        if (const auto* sounds = performance.getPerformanceStageSeParameters()) {
            for (const PerformanceStageSeParameter& sound : *sounds) {
                // The stage's sounds carry a cue id directly, so validity is asked of the cue and
                // not compared with InvalidSeId.
                if (const CueId cue(sound.getSeId()); cue.isValid())
                    SoundAcc::loadSE(cue);
            }
        }
    }
}

void PerformanceParameterTable::unload() {
    _performanceStageParameters.reset();
    _performanceFishParameters.reset();
}

// The boss and gold phases share the gold performance. After load() the result is not null even if
// the stage has no row; its lists tell whether there is anything to play.
const PerformanceStageParameter* PerformanceParameterTable::getPerformanceStageParameter(
    AppDef::StagePhase stagePhase) const {
    if (!_performanceStageParameters)
        return nullptr;
    const bool gold = stagePhase == AppDef::StagePhase::Boss || stagePhase == AppDef::StagePhase::Gold;
    return &(*_performanceStageParameters)[toIndex(gold ? PerformanceStageType::Gold : PerformanceStageType::Normal)];
}

// Also null for a placed fish that load() left out because its row was missing. The pointer holds
// until the next load() or unload().
const PerformanceFishParameter* PerformanceParameterTable::getPerformanceFishParameter(
    uint32_t performanceFishId) const {
    if (!_performanceFishParameters)
        return nullptr;
    const auto found = _performanceFishParameters->find(performanceFishId);
    return found == _performanceFishParameters->end() ? nullptr : &found->second;
}

std::vector<FishId> PerformanceParameterTable::getPerformanceFishIds() const {
    std::vector<FishId> fish;
    if (_performanceFishParameters) {
        for (const auto& [id, parameter] : *_performanceFishParameters) {
            // Different presentation fish can show the same fish, so each id is added once, at its
            // first appearance: fish 7, 9, 7 give 7, 9.
            if (std::ranges::find(fish, parameter.getFishId()) == fish.end())
                fish.push_back(parameter.getFishId());
        }
    }
    return fish;
}

// Reads the data table directly, so it needs no load() and leaves the stage's parameters alone.
// The caller owns the result, which is null when the fish has no story row.
std::unique_ptr<PerformanceFishParameter> PerformanceParameterTable::loadPerformanceFishParameterForStory(
    FishId fishId) {
    const DataRecordFishPerformanceFish* row = DataTableFishPerformanceFish::findRecord(
        [&](const DataRecordFishPerformanceFish& r) { return r.fish_id == fishId && r.use_story; });
    return row ? std::make_unique<PerformanceFishParameter>(*row) : nullptr;
}

// The mission waits for the command of the first placed fish, whose timing counts from that fish's
// own placement: a placement at 2 and a command at 1.5 make it due at 3.5. Wherever there is
// nothing to wait for, it is due at once.
bool isMonsterMissionDue(const PerformanceStageParameter* performance, const PerformanceParameterTable& table,
                         float elapsedTime) {
    const auto* placements = performance ? performance->getPerformanceStageFishParameters() : nullptr;
    if (!placements || placements->empty())
        return true;
    // The upper limit of the wait: a command that is missing or timed after the end of the
    // performance cannot hold the mission back any longer.
    if (elapsedTime >= performance->getLength())
        return true;
    const PerformanceStageFishParameter& first = placements->front();
    const PerformanceFishParameter* fish = table.getPerformanceFishParameter(first.getPerformanceFishId());
    // load() leaves out a fish without a row, and no command will ever come from it.
    if (!fish)
        return true;
    for (const PerformanceFishCommandParameter& command : fish->getPerformanceFishCommandParameters()) {
        // The commands are sorted by timing, so the first match is the earliest, and later ones
        // are not looked at.
        if (command.getPerformanceFishCommandTypeId() == FishPerformanceFishCommandTypeId::SetMonsterMission)
            return elapsedTime >= first.getTiming() + command.getTiming();
    }
    // The fish has no such command, so the mission waits for the length of the performance tested
    // above.
    return false;
}

}  // namespace tide
