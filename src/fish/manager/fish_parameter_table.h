#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "data/tables/fish/fish_tables.h"

namespace tide {

/// What the fish side needs of a species, copied from its row once.
struct FishParameter {
    FishId id = FishId::Invalid;
    std::string label;
    std::string name;  ///< In the language of the moment it was made.
    FishShadowId fishShadowId{};
    FishStageShadowId fishStageShadowId{};
    FishTypeId fishTypeId{};
    FishMotionId fishMotionId{};
    FishClassId fishClassId{};
    int32_t storageScale = 0;  ///< "Storage" is the catch net.
    int32_t storagePositionX = 0;
    int32_t storagePositionZ = 0;
    int32_t storageRotationX = 0;
    int32_t storageRotationY = 0;
    int32_t storageRotationZ = 0;
    int32_t storageMedalMin = 0;
    int32_t storageMedalMax = 0;
    FishingElementId fishingElementId{};
    float modelScale = 1;

    explicit FishParameter(const DataRecordFish& row);
};

/// How a fish swims free: the whole shadow row.
struct FishShadowParameter : DataRecordFishShadow {
    explicit FishShadowParameter(const DataRecordFishShadow& row) : DataRecordFishShadow(row) {}
};

/// How a hooked fish pulls: the whole type row.
struct FishTypeParameter : DataRecordFishType {
    explicit FishTypeParameter(const DataRecordFishType& row) : DataRecordFishType(row) {}
};

/// A set of animations and the bones its effects hang from.
struct FishMotionParameter {
    FishMotionId id{};
    std::string label;
    bool catchTurnUp = false;
    bool catchLoopLong = false;
    std::string elementIconBoneName;
    std::string twinkleEffectBoneName;

    explicit FishMotionParameter(const DataRecordFishMotion& row);
    FishMotionId getId() const { return id; }
    const std::string& getLabel() const { return label; }
    bool getCatchTurnUp() const { return catchTurnUp; }
    bool getCatchLoopLong() const { return catchLoopLong; }
    const std::string& getElementIconBoneName() const { return elementIconBoneName; }
    const std::string& getTwinkleEffectBoneName() const { return twinkleEffectBoneName; }
};

/// A fish class, read through its row, which lives for the whole run.
struct FishClassParameter {
    const DataRecordFishClass* record;

    FishClassId getId() const { return record->id; }
    const std::string& getLabel() const { return record->label; }
    FishHitClassId getHitClassId() const { return record->hit_class_id; }
    FishGetClassId getGetClassId() const { return record->get_class_id; }
    FishScaleClassId getScaleClassId() const { return record->scale_class_id; }
    bool getIsGold() const { return record->is_gold; }
    bool getIsGreat() const { return record->is_great; }
    bool getIsMonster() const { return record->is_monster; }
    float getStrageArcadeTime() const { return record->strage_arcade_time; }
    float getStrageStoryTime() const { return record->strage_story_time; }
    CollaborationId getCollaborationId() const { return record->collaboration_id; }
    float getFishingRate() const { return record->fishing_rate; }
    int32_t getForcePullCountMin() const { return record->force_pull_count_min; }
    int32_t getForcePullCountMax() const { return record->force_pull_count_max; }
    float getPullVelocity() const { return record->pull_velocity; }
    float getForcePullVelocity() const { return record->force_pull_velocity; }
    float getForcePullDuration() const { return record->force_pull_duration; }
    float getReelWeight() const { return record->reel_weight; }
    float getStrageScale() const { return record->strage_scale; }
    int32_t getNormalRodNoticePercent() const { return record->normal_rod_notice_percent; }
    int32_t getNormalRodHitPercent() const { return record->normal_rod_hit_percent; }
    int32_t getSuperRodNoticePercent() const { return record->super_rod_notice_percent; }
    int32_t getSuperRodHitPercent() const { return record->super_rod_hit_percent; }
    int32_t getUltraRodNoticePercent() const { return record->ultra_rod_notice_percent; }
    int32_t getUltraRodHitPercent() const { return record->ultra_rod_hit_percent; }
    int32_t getLegendRodNoticePercent() const { return record->legend_rod_notice_percent; }
    int32_t getLegendRodHitPercent() const { return record->legend_rod_hit_percent; }
    int32_t getDevilRodNoticePercent() const { return record->devil_rod_notice_percent; }
    int32_t getDevilRodHitPercent() const { return record->devil_rod_hit_percent; }
};

/// A size class, read through its row.
struct FishScaleClassParameter {
    const DataRecordFishScaleClass* record;

    FishScaleClassId getId() const { return record->id; }
    float getModelScale() const { return record->model_scale; }
};

/// The fish side's cache of what it reads of the fish tables, by id. The fish manager fills it for the fish of a
/// stage and empties it when it ends; an id that was not filled is looked up in the tables once, and an id without a
/// row is remembered as missing.
class FishParameterTable {
public:
    /// The one the fish side shares. The fish book keeps its own.
    static FishParameterTable& instance();

    void clear();
    /// Fills the records of these fish, their shadows, types, motions and classes, and every scale class.
    void initialize(std::span<const FishId> fishIds);
    /// Fills only the fish and their motions.
    void initializeFishOnly(std::span<const FishId> fishIds);

    // Null when the tables have no such row.
    const FishParameter* getFishParameter(FishId id);
    const FishShadowParameter* getFishShadowParameter(FishShadowId id);
    const FishTypeParameter* getFishTypeParameter(FishTypeId id);
    const FishMotionParameter* getFishMotionParameter(FishMotionId id);
    const FishClassParameter* getFishClassParameter(FishClassId id);
    const FishScaleClassParameter* getFishScaleClassParameter(FishScaleClassId id);

    /// The id of a cached fish of that label; Invalid for a fish not yet cached.
    FishId getFishId(std::string_view fishLabel) const;
    /// The model scale of the class's size class; 1 when either is missing.
    float getFishClassModelScale(FishClassId id);

    /// Whether a lookup of this fish would search the table (for tests of the cache).
    bool isCached(FishId id) const { return _fishParameters.contains(id); }
    bool isCached(FishClassId id) const { return _fishClassParameters.contains(id); }
    bool isCached(FishScaleClassId id) const { return _fishScaleClassParameters.contains(id); }

private:
    template <class Id, class T>
    using Cache = std::map<Id, std::optional<T>>;

    Cache<FishId, FishParameter> _fishParameters;
    Cache<FishShadowId, FishShadowParameter> _fishShadowParameters;
    Cache<FishTypeId, FishTypeParameter> _fishTypeParameters;
    Cache<FishMotionId, FishMotionParameter> _fishMotionParameters;
    Cache<FishClassId, FishClassParameter> _fishClassParameters;
    Cache<FishScaleClassId, FishScaleClassParameter> _fishScaleClassParameters;
};

}  // namespace tide
