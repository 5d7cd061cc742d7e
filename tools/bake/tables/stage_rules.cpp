/*
 * Checks that stages can be played as their tables describe: timetables run in a workable order,
 * fish entries have sensible ranges, lessons get their fish, and the fish book agrees with what
 * stages bring. A pattern id holds its stage id with an extra low byte, and the first pattern has
 * the stage's own number, so stage ids are used directly as pattern ids in several lookups.
 * checkStageRules walks the stages, patterns, entries and lines, then runs the checks across whole
 * tables. fishClassesOf is shared with the mission rules and reports nothing itself.
 */
#include <fmt/ranges.h>
#include "bake/tables/stage_content.h"

#include "bake/tables/table_check.h"
#include "data/tables/fish/fish_performance_tables.h"
#include "data/tables/fish/fish_tables.h"
#include "data/tables/home/fishbook_tables.h"
#include "data/tables/home/shop_tables.h"
#include "data/tables/play/arcade_stage_tables.h"
#include "data/tables/play/monster_mission_tables.h"

namespace tide::bake {
namespace {

using Kind = FishStageShadowId;
using Entry = DataRecordArcadeStageFishEntry;
using Line = DataRecordArcadeStageFishTime;

// Inclusive: both 0 and 25 are accepted by checkLine, whose message repeats the numbers.
constexpr int kLastAppearPoint = 25;
constexpr int kCertain = 100;

ArcadeStageId stageOf(StagePatternId pattern) {
    // Clears the low byte, so patterns 0x0500 and 0x0501 both give stage 0x0500.
    return ArcadeStageId{rawId(pattern) & ~0xFFu};
}

bool isTutorial(ArcadeStageId stage) {
    // Relies on the enum order: every stage id from tutorial1 upward counts as a tutorial, so an
    // ordinary stage must be numbered below it.
    return stage >= ArcadeStageId::tutorial1;
}

// Null means that no level opens the fish. The first match suffices because checkShop demands that
// a fish is listed once.
const DataRecordShopStageLevelFish* shopRowOf(FishId fish) {
    return DataTableShopStageLevelFish::findRecord(&DataRecordShopStageLevelFish::fish_id, fish);
}

// An entry with weight 0 does not count. The kind is compared as it stands, so MONS and GMONS are
// told apart here, unlike in a timetable.
bool hasEntry(StagePatternId pattern, Kind kind) {
    return DataTableArcadeStageFishEntry::findRecord([&](const Entry& entry) {
        const auto* fish = DataTableFish::find(entry.fish_id);
        return entry.stage_pattern_id == pattern && entry.appear_probability > 0 && fish &&
               fish->stage_shadow_id == kind;
    });
}

// Gives the first match in table order, or null. The order checks therefore judge one line of each
// kind, even if a pattern has several.
const Line* firstLine(StagePatternId pattern, Kind kind) {
    return DataTableArcadeStageFishTime::findRecord(
        [&](const Line& line) { return line.stage_pattern_id == pattern && line.fish_stage_shadow_id == kind; });
}

bool isOrdered(int32_t entryMin, int32_t entryMax, int32_t fishMin, int32_t fishMax) {
    // A negative entry bound falls back to the fish's own. With an entry minimum of 50, a maximum
    // of -1 and a fish range of 20 to 40, it compares 50 with 40 and fails, although the entry
    // alone looks fine.
    return (entryMin < 0 ? fishMin : entryMin) <= (entryMax < 0 ? fishMax : entryMax);
}

void checkEntry(TableCheck& check, const Entry& entry) {
    check.follow<DataTableArcadeStagePattern>(entry, entry.stage_pattern_id);
    check.expect(entry, entry.appear_probability >= 0, "appear_probability may not be negative");
    check.expect(entry, entry.strage_medal_min != 0 && entry.strage_medal_max != 0,
                 "it must pay at least one medal; -1 keeps the fish's own range");
    check.expect(entry, !isTutorial(stageOf(entry.stage_pattern_id)) || !shopRowOf(entry.fish_id),
                 "a tutorial's fish may not be one that the shop unlocks");
    // The range test needs the fish's own bounds for the fallback, so it is left out when the fish
    // has no row.
    if (const auto* fish = check.follow<DataTableFish>(entry, entry.fish_id)) {
        check.expect(entry,
                     isOrdered(entry.length_min, entry.length_max, fish->length_min, fish->length_max) &&
                         isOrdered(entry.weight_min, entry.weight_max, fish->weight_min, fish->weight_max) &&
                         isOrdered(entry.strage_medal_min, entry.strage_medal_max, fish->strage_medal_min,
                                   fish->strage_medal_max),
                     "with the fish's own bounds, a minimum ends up above its maximum");
    }
}

void checkLine(TableCheck& check, const Line& line) {
    const Kind kind = line.fish_stage_shadow_id;
    check.follow<DataTableArcadeStagePattern>(line, line.stage_pattern_id);
    check.expect(line, kind != Kind::GMONS, "a timetable says MONS for the gold monster too");
    check.expect(line, line.appear_start_point >= 0 && line.appear_start_point <= kLastAppearPoint,
                 "appear_start_point must be 0 to 25");
    // Relies on the enum order: kinds from EXTENSION upward mark moments, not fish, and need no
    // entry. Any other kind needs an entry of exactly that kind with a weight above 0.
    check.need(line, kind >= Kind::EXTENSION || hasEntry(line.stage_pattern_id, kind),
               fmt::format("an entry of a {} fish in its pattern", idText(kind)));
}

/// The monster event waits for the mark of the first fish of its presentation: without one it never ends.
void checkMonsterPresentation(TableCheck& check, const Line& monsterLine, bool isGold) {
    // Searched by stage, not pattern, so all patterns of a stage share one plain and one gold
    // presentation.
    const auto* show = DataTableFishPerformanceStage::findRecord([&](const auto& row) {
        return row.stage_id == stageOf(monsterLine.stage_pattern_id) && row.is_gold == isGold;
    });
    check.need(monsterLine, show, fmt::format("a {} fish_performance_stage for its stage", isGold ? "gold" : "plain"));
    if (!show)
        return;

    using Entrance = DataRecordFishPerformanceStageFish;
    const auto entrances = DataTableFishPerformanceStageFish::findAllRecord(&Entrance::performance_stage_id, show->id);
    // Picks the entrance with the lowest timing whatever the row order: timings 30, 10, 20 give
    // the one at 10. On a tie the first row wins, and only that fish is searched for the mark.
    const auto first = std::ranges::min_element(entrances, {}, &Entrance::timing);
    // The end() test must come first, as a presentation without fish leaves nothing to
    // dereference. A cue exactly at the length still counts: with length 300, timing 300 passes
    // and 301 fails.
    const bool hasMark =
        first != entrances.end() && DataTableFishPerformanceFishCommand::findRecord([&](const auto& cue) {
            return cue.performance_fish_id == (*first)->performance_fish_id && cue.timing <= show->length &&
                   cue.performance_fish_command_type_id == FishPerformanceFishCommandTypeId::SetMonsterMission;
        });
    check.expect(*show, hasMark, "its earliest fish must have a SetMonsterMission command within its length");
}

void checkTimetable(TableCheck& check, const DataRecordArcadeStagePattern& pattern) {
    const Line* great = firstLine(pattern.id, Kind::GREAT);
    const Line* monster = firstLine(pattern.id, Kind::MONS);
    const Line* limit = firstLine(pattern.id, Kind::EXTENSION);
    const Line* end = firstLine(pattern.id, Kind::END);
    check.need(pattern, limit && end, "a timetable with EXTENSION and END lines");
    // Equal times are allowed here, whereas the monster's two comparisons below are strict.
    if (limit && end)
        check.expect(*end, limit->appear_time <= end->appear_time, "END may not come before EXTENSION");
    if (!monster)
        return;

    // A missing line makes its comparison pass: a pattern may have a monster without a great fish,
    // and a missing EXTENSION has been reported above.
    check.expect(*monster, !great || great->appear_time < monster->appear_time, "the great fish must come first");
    check.expect(*monster, !limit || monster->appear_time < limit->appear_time, "it must come before EXTENSION");
    checkMonsterPresentation(check, *monster, false);
    // The gold monster has no line of its own, so the MONS line is passed again, this time to look
    // for the gold presentation.
    if (hasEntry(pattern.id, Kind::GMONS))
        checkMonsterPresentation(check, *monster, true);
}

/// Each lesson waits for a fish of these kinds.
void checkTutorials(TableCheck& check) {
    using enum ArcadeStageId;
    constexpr std::pair<ArcadeStageId, Kind> lessons[] = {
        {tutorial1, Kind::NML},   {tutorial1, Kind::SUPER}, {tutorial2, Kind::GREAT}, {tutorial3, Kind::NML},
        {tutorial3, Kind::SUPER}, {tutorial4, Kind::NML},   {tutorial4, Kind::SUPER}};
    for (const auto& [stage, kind] : lessons) {
        // The stage id doubles as the id of its first pattern, so only that pattern's timetable is
        // searched.
        const Line* line = firstLine(stage, kind);
        check.needIn<DataTableArcadeStageFishTime>(line, fmt::format("a {} line for {}", idText(kind), idText(stage)));
        if (line && kind == Kind::GREAT)
            check.expect(*line, line->appear_percent >= kCertain, "the lesson's great fish must be sure to come");
    }
}

/// Whether a play of the pattern can bring the fish: it has an entry with a weight, the timetable has a line of its
/// kind that can take place, and a fish that a level opens is opened by a level of this very stage.
bool canBring(StagePatternId pattern, const DataRecordFish& fish) {
    // Asks for this very fish, whereas the function of the same name, hidden here, accepts any
    // fish of a kind.
    const bool hasEntry = DataTableArcadeStageFishEntry::findRecord([&](const Entry& entry) {
        return entry.stage_pattern_id == pattern && entry.fish_id == fish.id && entry.appear_probability > 0;
    });
    // Timetables write MONS for both monsters, so a gold one has to be looked up under that kind
    // or it would never find a line.
    const Kind kind = fish.stage_shadow_id == Kind::GMONS ? Kind::MONS : fish.stage_shadow_id;
    const bool hasLine = DataTableArcadeStageFishTime::findRecord([&](const Line& line) {
        // appear_percent is weighed for GREAT and KEY alone; a line of another kind counts even at
        // 0 percent, provided that its duration is above 0.
        const bool takesPlace = (kind != Kind::GREAT && kind != Kind::KEY) || line.appear_percent > 0;
        return line.stage_pattern_id == pattern && line.fish_stage_shadow_id == kind && line.appear_duration > 0 &&
               takesPlace;
    });
    const auto* lock = shopRowOf(fish.id);
    const auto* level = lock ? DataTableShopStageLevelType::find(lock->stage_level_id) : nullptr;
    // A fish without a lock passes the last part. A locked one needs its level row to exist and to
    // belong to this stage: a fish opened by a level of another stage cannot be brought here.
    return hasEntry && hasLine && (!lock || (level && level->stage_id == stageOf(pattern)));
}

/// Every fish of the book can be caught in a play of some stage, lessons aside.
void checkBookFishCanBeCaught(TableCheck& check) {
    for (const auto& row : DataTableArcadeFishbookFish::getAllRecord()) {
        const auto* fish = DataTableFish::find(row.fish_id);
        // One fitting pattern is enough, and it need not be a first pattern. A fish without a row
        // fails before canBring would dereference it.
        const bool caught = fish && DataTableArcadeStagePattern::findRecord([&](const auto& pattern) {
                                return !isTutorial(stageOf(pattern.id)) && canBring(pattern.id, *fish);
                            });
        check.expect(row, caught,
                     "no stage can bring this fish: it needs an entry with a weight, a timetable line of its kind "
                     "and, if a level opens it, a level of the same stage");
    }
}

/// A stage's first pattern is what its book and its fish count stand for: the same fish, each listed once.
void checkStageBooks(TableCheck& check) {
    for (const Entry& entry : DataTableArcadeStageFishEntry::getAllRecord()) {
        const auto first = DataTableArcadeStageFishEntry::findRecord([&](const Entry& other) {
            return other.stage_pattern_id == entry.stage_pattern_id && other.fish_id == entry.fish_id;
        });
        // Compares addresses: the first listing of a fish in a pattern finds itself and passes,
        // while every later one finds the first and is reported.
        check.expect(entry, first == &entry, "its pattern lists this fish already, so its stage would count it twice");
    }
    for (const auto& bonus : DataTableArcadeFishbookBonus::getAllRecord()) {
        std::set<FishId> inBook;
        for (const auto* row :
             DataTableArcadeFishbookFish::findAllRecord(&DataRecordArcadeFishbookFish::category_id, bonus.category_id))
            inBook.insert(row->fish_id);
        std::set<FishId> inStage;
        // bonus.stage_id is used as a pattern id, which selects the stage's first pattern; fish
        // found only in its other patterns are not collected.
        for (const Entry* entry :
             DataTableArcadeStageFishEntry::findAllRecord(&Entry::stage_pattern_id, bonus.stage_id)) {
            const auto* fish = DataTableFish::find(entry->fish_id);
            // KEY fish stay out of the stage's set, so the book must not list them: one that does
            // shows up as a stray.
            if (fish && fish->class_id != FishClassId::KEY)
                inStage.insert(entry->fish_id);
        }
        // Collects differences in both directions, so that one message names them all. A book of A
        // and B against a stage of B and C gives A "only in the book" and C "only in the stage".
        std::vector<std::string> strays;
        for (const FishId fish : inBook)
            if (!inStage.contains(fish))
                strays.push_back(idText(fish) + " only in the book");
        for (const FishId fish : inStage)
            if (!inBook.contains(fish))
                strays.push_back(idText(fish) + " only in the stage");
        check.expect(
            bonus, strays.empty(),
            fmt::format("the book must hold the fish of its stage's first pattern: {}", fmt::join(strays, ", ")));
    }
}

}  // namespace

std::set<FishClassId> fishClassesOf(ArcadeStageId stage, int openLevel) {
    std::set<FishClassId> classes;
    for (const Entry* entry : DataTableArcadeStageFishEntry::findAllRecord(&Entry::stage_pattern_id, stage)) {
        const auto* fish = DataTableFish::find(entry->fish_id);
        const auto* lock = shopRowOf(entry->fish_id);
        const auto* level = lock ? DataTableShopStageLevelType::find(lock->stage_level_id) : nullptr;
        // Drops a fish only if a level of this same stage above openLevel opens it: one opened at
        // level 3 is missing for openLevel 2 and present for 3. A fish without a lock, or whose
        // lock names another stage, is kept.
        if (fish && (!level || level->stage_id != stage || level->level <= openLevel))
            classes.insert(fish->class_id);
    }
    return classes;
}

void checkStageRules(TableCheck& check) {
    for (const auto& stage : DataTableArcadeStage::getAllRecord()) {
        // Demands the first pattern, which has the same id as the stage; tutorialInit is exempt.
        // Lookups that use a stage id as a pattern id depend on this row.
        if (stage.id != ArcadeStageId::tutorialInit)
            check.follow<DataTableArcadeStagePattern>(stage, stage.id);
        // Called without a level, so it assumes the top one and also counts a gold monster that
        // has to be opened first.
        if (fishClassesOf(stage.id).contains(FishClassId::GOLD_MONSTER))
            check.follow<DataTableMonsterMissionStageInfo>(stage, stage.id);
    }
    for (const auto& pattern : DataTableArcadeStagePattern::getAllRecord()) {
        check.follow<DataTableArcadeStage>(pattern, stageOf(pattern.id));
        checkTimetable(check, pattern);
    }
    for (const Entry& entry : DataTableArcadeStageFishEntry::getAllRecord())
        checkEntry(check, entry);
    for (const Line& line : DataTableArcadeStageFishTime::getAllRecord())
        checkLine(check, line);
    checkTutorials(check);
    checkBookFishCanBeCaught(check);
    checkStageBooks(check);
}

}  // namespace tide::bake
