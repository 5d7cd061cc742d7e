/*
 * Makes sure that each stage level can always be given its missions, and that event and arcade
 * mission rows fit together. For every shop stage level, candidates narrows the mission rows to
 * those the level's fish allow, using fishClassesOf, and alwaysDrawsTwo decides whether enough are
 * left under the draw rules. Event and arcade mission tables are checked separately and share no
 * data with that path. Findings go to the TableCheck that checkMissionRules passes on.
 */
#include "bake/tables/stage_content.h"
#include "bake/tables/table_check.h"
#include "data/tables/home/arcade_mission_tables.h"
#include "data/tables/home/shop_tables.h"
#include "data/tables/play/ingame_event_tables.h"
#include "data/tables/play/ingame_mission_tables.h"

namespace tide::bake {
namespace {

using Mission = DataRecordIngameMission;

// The highest slot a mission row may have. Slots 0 and 1 feed the ordinary draw, while this one
// holds the monster missions that checkLineUp looks for.
constexpr int kMonsterSlot = 2;
// Takes the step from the low byte of a mission level id; the bits above it name the mission.
constexpr uint32_t kMissionStepMask = 0xFF;

/// The rows of a slot that a play at this level can always draw.
std::vector<const Mission*> candidates(const DataRecordShopStageLevelType& level, int slot) {
    // Only classes that can come at this level count, so a mission is dropped when its fish is
    // still closed.
    const auto classes = fishClassesOf(level.stage_id, level.level);
    return DataTableIngameMission::findAllRecord([&](const Mission& row) {
        if (row.stage_id != level.stage_id || row.stage_level != level.level || row.level != slot)
            return false;
        const FishClassId wanted = row.condition_fish_class_id;
        if (row.type == IngameMissionTypeId::FishClass)
            return classes.contains(wanted) && wanted != FishClassId::MONSTER && wanted != FishClassId::GOLD_MONSTER;
        // A FishKind row stays only if the level offers at least condition_num classes: with 4
        // classes, a row asking for 4 stays and one asking for 5 goes. Types other than FishClass
        // and FishKind stay regardless.
        return row.type != IngameMissionTypeId::FishKind || row.condition_num <= classes.size();
    });
}

/// A play leaves out the last play's two rows, and its two missions differ in kind. Two must remain whatever it drew.
bool alwaysDrawsTwo(const DataRecordShopStageLevelType& level) {
    const auto first = candidates(level, 0);
    const auto second = candidates(level, 1);
    // The size test is needed because all_of is true for an empty range. Two rows per choice leave
    // one after the last play's row is taken out. If slot 1 holds types A, A, B, a first mission
    // of type A leaves only the B row, so the level fails; A, A, B, B passes.
    return first.size() >= 2 && std::ranges::all_of(first, [&](const Mission* drawn) {
               return std::ranges::count_if(second, [&](const Mission* row) { return row->type != drawn->type; }) >= 2;
           });
}

void checkLineUp(TableCheck& check, const DataRecordShopStageLevelType& level) {
    check.need(level, alwaysDrawsTwo(level),
               "two ingame_mission rows of slot 0, and for each of them two of slot 1 of another type");

    const auto classes = fishClassesOf(level.stage_id, level.level);
    for (const FishClassId monster : {FishClassId::MONSTER, FishClassId::GOLD_MONSTER}) {
        const auto isItsMission = [&](const Mission& row) {
            return row.stage_id == level.stage_id && row.stage_level == level.level && row.level == kMonsterSlot &&
                   row.condition_fish_class_id == monster;
        };
        // Demanded only when the monster can come at this very level, so the lower levels of a
        // stage may lack the mission. The stage Otakara is exempt.
        if (classes.contains(monster) && level.stage_id != ArcadeStageId::Otakara)
            check.need(level, DataTableIngameMission::findRecord(isItsMission), "a mission for " + idText(monster));
    }
}

void checkPlayMissions(TableCheck& check) {
    for (const Mission& row : DataTableIngameMission::getAllRecord()) {
        check.expect(row, row.level >= 0 && row.level <= kMonsterSlot, "level must be 0, 1 or 2");
        check.expect(row, row.level != kMonsterSlot || row.type == IngameMissionTypeId::FishClass,
                     "a monster mission must be of the type FishClass");
        check.expect(row, row.condition_num > 0, "condition_num must be above 0");
        // Relies on the enum order: a FishClass mission may only ask for a class that stands
        // before TONKACHI.
        check.expect(row,
                     row.condition_fish_class_id < FishClassId::TONKACHI || row.type != IngameMissionTypeId::FishClass,
                     "its class has no name to show");
    }
    for (const auto& level : DataTableShopStageLevelType::getAllRecord()) {
        checkLineUp(check, level);
        check.need(level, DataTableIngameResult::findRecord(&DataRecordIngameResult::stage_id, level.stage_id),
                   "an ingame_result row for its stage");
    }
    for (const auto& row : DataTableIngameResult::getAllRecord()) {
        // Listed from lowest to highest medal. is_sorted accepts equal neighbours, so 100, 100,
        // 300, 500 passes and 100, 300, 200, 500 fails.
        const std::array scores{row.rank_c_medal, row.rank_b_medal, row.rank_a_medal, row.rank_s_medal};
        check.expect(row, std::ranges::is_sorted(scores), "the scores must rise from C to S");
    }
}

void checkEvents(TableCheck& check) {
    check.needRow<DataTableIngameEventType>(IngameEventTypeId::Mission);
    for (const auto& row : DataTableIngameEventType::getAllRecord()) {
        check.expect(row, isValidId(row.stage_id), "stage_id must name a stage, or no event is ever drawn");
        check.expect(row, row.min_num <= row.max_num, "min_num may not be above max_num");
    }
    check.expectDistinct<DataTableIngameEvent>(&DataRecordIngameEvent::stage_id, "stage");
    for (const auto& row : DataTableIngameEvent::getAllRecord())
        check.expect(row, row.weight >= 0, "weight may not be negative");
}

void checkArcadeMissions(TableCheck& check) {
    for (const auto id : DataRecordArcadeMissionWorkContent::ids())
        check.needRow<DataTableArcadeMissionWorkContent>(id);
    for (const auto& row : DataTableArcadeMission::getAllRecord()) {
        // A mission and its step 0 share one id. This lookup and the one for step 0 below tie the
        // two tables in both directions.
        check.follow<DataTableArcadeMissionLevel>(row, row.id);
        check.follow<DataTableArcadeMissionOutline>(row, row.outline_number);
    }
    for (const auto& row : DataTableArcadeMissionLevel::getAllRecord()) {
        // Step 0 must belong to a mission, and any later step needs the one before it. As that row
        // is checked in turn, the chain reaches back to step 0: 0x0302 needs 0x0301, which needs
        // 0x0300.
        if ((rawId(row.id) & kMissionStepMask) == 0)
            check.follow<DataTableArcadeMission>(row, row.id);
        else
            check.expect(row, DataTableArcadeMissionLevel::find(offsetId(row.id, -1)), "the step before it has no row");
    }
    for (const auto& row : DataTableArcadeDailymission::getAllRecord()) {
        const auto canDrawFrom = [](ArcadeMissionWorkCategoryId category) {
            return DataTableArcadeDailymission::findRecord([&](const auto& other) {
                return other.work_category == category && other.machine_level == ArcadeMachinedevelopId::NORMAL00;
            });
        };
        // Fish is treated as the first category, with none before it to look up. For the others,
        // one step back is enough, because the rows of the previous category go through the same
        // test.
        const bool isFirst = row.work_category == ArcadeMissionWorkCategoryId::Fish;
        check.expect(row, canDrawFrom(row.work_category) && (isFirst || canDrawFrom(offsetId(row.work_category, -1))),
                     "its category and those before it must each have a row of the machine level NORMAL00");
    }
}

}  // namespace

void checkMissionRules(TableCheck& check) {
    checkPlayMissions(check);
    checkEvents(check);
    checkArcadeMissions(check);
}

}  // namespace tide::bake
