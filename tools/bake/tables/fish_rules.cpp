/*
 * Checks the tables that decide how fish look, move, fight and are presented. It tests three kinds
 * of rule: links between tables must resolve, weights must leave something to draw, and values
 * that work as pairs must agree. Failures are collected in the shared TableCheck rather than
 * stopping the run, so the groups do not depend on each other's order.
 */
#include "bake/tables/table_check.h"
#include "data/tables/fish/fish_battle_tables.h"
#include "data/tables/fish/fish_performance_tables.h"
#include "data/tables/fish/fish_tables.h"
#include "data/tables/system/particle_tables.h"

namespace tide::bake {
namespace {

/// Whether the ordinary or the monster cut-in has an animation for the hook class; nothing when neither has.
std::optional<bool> needsMonsterCutIn(FishHitClassId hitClass) {
    using enum FishHitClassId;
    switch (hitClass) {
        case NORMAL:
        case SUPER:
        case GOLD:
        case GREAT:
        case OTAKARA:
        case KAPPA: return false;
        case MONSTER:
        case GOLD_MONSTER:
        case LEGEND:
        case GOLD_LEGEND:
        case MABOROSI: return true;
        // A hook class that is not listed gives no answer, and checkClasses then accepts the row
        // whichever way is_monster is set.
        default: return std::nullopt;
    }
}

void checkSpecies(TableCheck& check) {
    // The monster collection has a place for each of these.
    using enum FishId;
    // Asked for by id, because a row that is missing altogether could not be noticed by the loop
    // over the rows below.
    for (const FishId id :
         {shrk00, anko03, squd01, kame02, shrk14, rcmo00, shrk50, anko53, squd51, kame52, shrk53, rcgm00})
        check.needRow<DataTableFish>(id);

    check.expectDistinct<DataTableFish>(&DataRecordFish::label, "label");
    for (const auto& fish : DataTableFish::getAllRecord()) {
        // With the order of minimum and maximum checked next, this keeps the maximum above 0 too.
        check.expect(fish, fish.strage_medal_min > 0, "it must pay at least one medal");
        check.expect(fish,
                     fish.strage_medal_min <= fish.strage_medal_max && fish.length_min <= fish.length_max &&
                         fish.weight_min <= fish.weight_max,
                     "no minimum may be above its maximum");
        check.expect(fish, fish.model_scale > 0, "model_scale must be above 0");
        check.follow<DataTableFishShadow>(fish, fish.shadow_id);
        check.follow<DataTableFishType>(fish, fish.type_id);
        check.follow<DataTableFishMotion>(fish, fish.motion_id);
        check.follow<DataTableFishClass>(fish, fish.class_id);
    }
}

void checkClasses(TableCheck& check) {
    // Finds ids that have no row; the position test below can only look at rows that exist.
    for (const FishClassId id : DataRecordFishClass::ids())
        check.needRow<DataTableFishClass>(id);
    for (const auto& row : DataTableFishClass::getAllRecord()) {
        // Compares addresses, so the row must be a reference into the table and not a copy. If ids
        // count from 0 and the row for id 2 is missing, id 3 sits at position 2, so looking up
        // position 3 does not return it.
        check.expect(row, DataTableFishClass::getRecordByIndex(static_cast<int>(row.id)) == &row,
                     "classes are read by position, so every class before it needs a row");
        check.expect(row, row.force_pull_count_min <= row.force_pull_count_max,
                     "force_pull_count_min may not be above force_pull_count_max");
        // When the hook class gives no answer, the row is compared with itself and passes. LEGEND
        // gives true, so a LEGEND row with is_monster false fails.
        check.expect(row, needsMonsterCutIn(row.hit_class_id).value_or(row.is_monster) == row.is_monster,
                     "hit_class_id must suit is_monster, or the cut-in has no animation");
        check.follow<DataTableFishScaleClass>(row, row.scale_class_id);
    }
}

void checkMovement(TableCheck& check) {
    for (const auto& row : DataTableFishShadow::getAllRecord()) {
        check.expect(row,
                     canDraw({row.stop_probability, row.low_probability, row.mid_probability, row.high_probability}),
                     "its speed weights must add up to more than 0");
        check.follow<DataTableFishMotion>(row, row.motion_id);
    }
    for (const auto& row : DataTableFishType::getAllRecord()) {
        check.expect(
            row,
            canDraw({row.adv_center_probability, row.adv_left_probability, row.adv_right_probability}) &&
                canDraw({row.disadv_center_probability, row.disadv_left_probability, row.disadv_right_probability}),
            "each group of pull weights must add up to more than 0");
    }
}

// Gives pointers to the rows of one battle type and kind that can be drawn; rows with a weight of
// 0 are left out, so they neither satisfy the need for a time nor limit a Max time.
auto battleTimes(ArcadeFishBattleTypeId battle, ArcadeFishBattleTimeTypeId kind) {
    return DataTableArcadeFishBattleTime::findAllRecord([&](const auto& row) {
        return row.fish_battle_type_id == battle && row.fish_battle_time_type_id == kind && row.percent > 0;
    });
}

void checkBattleTimes(TableCheck& check) {
    using Kind = ArcadeFishBattleTimeTypeId;
    for (const auto& fishClass : DataTableFishClass::getAllRecord()) {
        // A class that no fish belongs to needs no battle times.
        if (!DataTableFish::findRecord(&DataRecordFish::class_id, fishClass.id))
            continue;
        const auto* link =
            DataTableArcadeFishClass::findRecord(&DataRecordArcadeFishClass::fish_class_id, fishClass.id);
        // A class without a row of its own in the arcade table is checked as a Normal battle, so
        // the Normal times must be complete as soon as one such class has a fish.
        const auto battle = link ? link->fish_battle_type_id : ArcadeFishBattleTypeId::Normal;
        // Every kind of time must have a row that can be drawn, so a new kind in the enum is
        // demanded here without a change to this loop.
        for (const Kind kind : IdList<Kind>::ids()) {
            check.need(fishClass, !battleTimes(battle, kind).empty(),
                       fmt::format("a {} time of the battle type {}", idText(kind), idText(battle)));
        }
    }
    for (const auto& row : DataTableArcadeFishBattleTime::getAllRecord()) {
        check.expect(row, row.percent >= 0, "percent may not be negative");
        if (row.fish_battle_time_type_id != Kind::Max)
            continue;
        const auto isShorter = [&](const auto* shortest) { return shortest->time < row.time; };
        // The comparison is strict and covers every drawable Min: with Min times of 10 and 20, a
        // Max of 20 fails and 21 passes. With no drawable Min this passes, and the loop above
        // reports the lack if a class in use needs one.
        check.expect(row, std::ranges::all_of(battleTimes(row.fish_battle_type_id, Kind::Min), isShorter),
                     "a Max time must be above every Min time, or the fish cannot be landed");
    }
}

// Each table has its own row type but the same column name, so the generic lambda is compiled once
// per table and the fold runs it over them in the order given. A table without performance_fish_id
// does not compile here.
template <class... Tables>
void checkFishCues(TableCheck& check) {
    const auto checkRows = [&](auto rows) {
        for (const auto& row : rows)
            check.follow<DataTableFishPerformanceFish>(row, row.performance_fish_id);
    };
    (checkRows(Tables::getAllRecord()), ...);
}

// The same walk for tables whose rows carry performance_stage_id.
template <class... Tables>
void checkStageCues(TableCheck& check) {
    const auto checkRows = [&](auto rows) {
        for (const auto& row : rows)
            check.follow<DataTableFishPerformanceStage>(row, row.performance_stage_id);
    };
    (checkRows(Tables::getAllRecord()), ...);
}

void checkPerformances(TableCheck& check) {
    for (const auto& row : DataTableFishPerformanceFish::getAllRecord())
        check.follow<DataTableFish>(row, row.fish_id);
    for (const auto& row : DataTableFishPerformanceFishParticle::getAllRecord())
        check.follow<DataTableParticle>(row, row.particle_id);
    for (const auto& row : DataTableFishPerformanceStageParticle::getAllRecord())
        check.follow<DataTableParticle>(row, row.particle_id);
    // New cue tables must be added to these lists by hand. The StageFish table stands in both,
    // because its rows name a fish performance as well as a stage performance.
    checkFishCues<DataTableFishPerformanceFishParticle, DataTableFishPerformanceFishSe,
                  DataTableFishPerformanceFishCommand, DataTableFishPerformanceFishVibration,
                  DataTableFishPerformanceStageFish>(check);
    checkStageCues<DataTableFishPerformanceStageFish, DataTableFishPerformanceStageParticle,
                   DataTableFishPerformanceStageSe, DataTableFishPerformanceStageVibration>(check);
}

}  // namespace

void checkFishRules(TableCheck& check) {
    checkSpecies(check);
    checkClasses(check);
    checkMovement(check);
    checkBattleTimes(check);
    checkPerformances(check);
}

}  // namespace tide::bake
