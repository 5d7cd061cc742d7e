/*
 * Keeps the fish records that play code asks for, built from the data tables and cached by id in
 * one map per kind. The initialize methods fill the maps in advance for a known set of fish; any
 * id they left out is searched for at its first lookup. An id without a row is remembered as an
 * empty entry and read as null. Returned pointers lead into the maps, so they hold through later
 * lookups but not past clear() or a new initialize.
 */
#include "fish/manager/fish_parameter_table.h"

#include <algorithm>
#include <set>

#include "data/text/data_table_text_manager.h"
#include "engine/core/global.h"

namespace tide {

// The name is resolved through localText here, when the record is built, not each time it is read.
FishParameter::FishParameter(const DataRecordFish& row)
    : id(row.id),
      label(row.label),
      name(localText(row.name_label)),
      fishShadowId(row.shadow_id),
      fishStageShadowId(row.stage_shadow_id),
      fishTypeId(row.type_id),
      fishMotionId(row.motion_id),
      fishClassId(row.class_id),
      storageScale(row.strage_scale),
      storagePositionX(row.strage_pos_x),
      storagePositionZ(row.strage_pos_z),
      storageRotationX(row.strage_rot_x),
      storageRotationY(row.strage_rot_y),
      storageRotationZ(row.strage_rot_z),
      storageMedalMin(row.strage_medal_min),
      storageMedalMax(row.strage_medal_max),
      fishingElementId(row.element_id),
      modelScale(row.model_scale) {}

FishMotionParameter::FishMotionParameter(const DataRecordFishMotion& row)
    : id(row.id),
      label(row.label),
      catchTurnUp(row.catch_turn_up),
      catchLoopLong(row.catch_loop_long),
      elementIconBoneName(row.element_icon_bone_name),
      twinkleEffectBoneName(row.twinkle_effect_bone_name) {}

namespace {

template <class T, class Row>
T makeParameter(const Row& row) {
    // Chosen at compile time: a record type with a constructor from the row uses it, and the
    // others are given the row's address. The rows must therefore stay in place while such records
    // are in use.
    if constexpr (std::is_constructible_v<T, const Row&>)
        return T(row);
    else
        return T{&row};
}

/// The cached record of an id, searching its table the first time.
template <class Table, class T, class Id>
const T* lookUp(std::map<Id, std::optional<T>>& cache, Id id) {
    auto found = cache.find(id);
    if (found == cache.end()) {
        const auto* row = Table::find(id);
        // A miss is stored as nullopt, so the table is not searched again for it. A row that turns
        // up later is found only after clear().
        found = cache.emplace(id, row ? std::optional<T>(makeParameter<T>(*row)) : std::nullopt).first;
    }
    return found->second ? &*found->second : nullptr;
}

}  // namespace

FishParameterTable& FishParameterTable::instance() {
    return global<FishParameterTable>();
}

// Also forgets remembered misses. Pointers handed out earlier dangle from here on.
void FishParameterTable::clear() {
    _fishParameters.clear();
    _fishShadowParameters.clear();
    _fishTypeParameters.clear();
    _fishMotionParameters.clear();
    _fishClassParameters.clear();
    _fishScaleClassParameters.clear();
}

// Follows the references from table to table, so the order matters: the fish rows name the
// shadows, types, motions and classes to keep, and the shadow rows add motions of their own. Going
// through the motions before the shadows would leave those out, to be searched for later.
void FishParameterTable::initialize(std::span<const FishId> fishIds) {
    clear();
    std::set<FishShadowId> shadows;
    std::set<FishTypeId> types;
    std::set<FishMotionId> motions;
    std::set<FishClassId> classes;
    for (const auto& row : DataTableFish::getAllRecord()) {
        // Ids in the list that have no row are passed over without an entry, so a later lookup
        // still searches for them.
        if (std::ranges::find(fishIds, row.id) == fishIds.end())
            continue;
        _fishParameters.emplace(row.id, FishParameter(row));
        shadows.insert(row.shadow_id);
        types.insert(row.type_id);
        motions.insert(row.motion_id);
        classes.insert(row.class_id);
    }
    for (const auto& row : DataTableFishShadow::getAllRecord()) {
        if (!shadows.contains(row.id))
            continue;
        _fishShadowParameters.emplace(row.id, FishShadowParameter(row));
        motions.insert(row.motion_id);
    }
    for (const auto& row : DataTableFishType::getAllRecord())
        if (types.contains(row.id))
            _fishTypeParameters.emplace(row.id, FishTypeParameter(row));
    for (const auto& row : DataTableFishMotion::getAllRecord())
        if (motions.contains(row.id))
            _fishMotionParameters.emplace(row.id, FishMotionParameter(row));
    for (const auto& row : DataTableFishClass::getAllRecord())
        if (classes.contains(row.id))
            _fishClassParameters.emplace(row.id, FishClassParameter{&row});
    // Taken whole, because the scale classes are named by the class records and no set of their
    // ids was gathered.
    for (const auto& row : DataTableFishScaleClass::getAllRecord())
        _fishScaleClassParameters.emplace(row.id, FishScaleClassParameter{&row});
}

// A smaller preparation, for use of the fish and their own motions. Shadows, types and classes are
// not barred; they are fetched one by one when asked for.
void FishParameterTable::initializeFishOnly(std::span<const FishId> fishIds) {
    clear();
    std::set<FishMotionId> motions;
    for (const auto& row : DataTableFish::getAllRecord()) {
        if (std::ranges::find(fishIds, row.id) == fishIds.end())
            continue;
        _fishParameters.emplace(row.id, FishParameter(row));
        motions.insert(row.motion_id);
    }
    for (const auto& row : DataTableFishMotion::getAllRecord())
        if (motions.contains(row.id))
            _fishMotionParameters.emplace(row.id, FishMotionParameter(row));
}

const FishParameter* FishParameterTable::getFishParameter(FishId id) {
    return lookUp<DataTableFish>(_fishParameters, id);
}
const FishShadowParameter* FishParameterTable::getFishShadowParameter(FishShadowId id) {
    return lookUp<DataTableFishShadow>(_fishShadowParameters, id);
}
const FishTypeParameter* FishParameterTable::getFishTypeParameter(FishTypeId id) {
    return lookUp<DataTableFishType>(_fishTypeParameters, id);
}
const FishMotionParameter* FishParameterTable::getFishMotionParameter(FishMotionId id) {
    return lookUp<DataTableFishMotion>(_fishMotionParameters, id);
}
const FishClassParameter* FishParameterTable::getFishClassParameter(FishClassId id) {
    return lookUp<DataTableFishClass>(_fishClassParameters, id);
}
const FishScaleClassParameter* FishParameterTable::getFishScaleClassParameter(FishScaleClassId id) {
    return lookUp<DataTableFishScaleClass>(_fishScaleClassParameters, id);
}

// Searches only the records already cached, so a fish that was neither initialized nor looked up
// gives Invalid even if its row exists. The match is exact, including case. Should two fish share
// a label, the lower id wins, as the map is ordered by id.
FishId FishParameterTable::getFishId(std::string_view fishLabel) const {
    if (fishLabel.empty())
        return FishId::Invalid;
    for (const auto& [id, parameter] : _fishParameters)
        if (parameter && parameter->label == fishLabel)
            return id;
    return FishId::Invalid;
}

// Goes from the class to its scale class and takes the scale there. If either has no row the
// result is 1, which leaves a model's size unchanged when multiplied in.
float FishParameterTable::getFishClassModelScale(FishClassId id) {
    const auto* fishClass = getFishClassParameter(id);
    const auto* scaleClass = fishClass ? getFishScaleClassParameter(fishClass->getScaleClassId()) : nullptr;
    return scaleClass ? scaleClass->getModelScale() : 1.f;
}

}  // namespace tide
