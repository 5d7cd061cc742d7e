/*
 * Draws the missions of one play and counts landed catches towards them. A StageOffer first works
 * out which fish classes the stage can yield, and rows that cannot be achieved with these are left
 * out of the draw. Ordinary missions are drawn level by level into one list, while the monster
 * mission waits in its own list until getCurrentIngameMissionList appends it. Catches and cut
 * lines are passed to the missions in the first list, each of which keeps its own progress.
 */
#include "player_data/missions/ingame_mission_manager.h"

#include <set>

#include "data/tables/fish/fish_tables.h"
#include "data/tables/play/arcade_stage_tables.h"
#include "data/tables/play/ingame_mission_tables.h"
#include "engine/core/random.h"
#include "framework/util/fw_search.h"
#include "player_data/save_data.h"

namespace tide {
namespace {

using MissionType = IngameMissionTypeId;
using Row = DataRecordIngameMission;
using MissionList = IngameMissionManager::MissionList;

/// One mission is drawn for each level below the monster mission's.
constexpr int OrdinaryMissionCount = AppDef::MISSON_MONSTER_MISSON_LEVEL;
constexpr int GramsPerKilogram = 1000;

/// What the coming play offers, and so what a mission may ask for.
class StageOffer {
public:
    StageOffer(ArcadeStageId stageId, bool isGoldMonsterAppear);

    /// The stage's rows of one level that can be achieved in this play.
    std::vector<const Row*> missionsOfLevel(int level) const;

private:
    bool isAchievable(const Row& row) const;

    ArcadeStageId _stageId;
    // Stays at -1, with no classes collected, when the stage has no pattern or the open data is
    // missing.
    int _stageLevel = -1;
    FishClassId _absentMonster;
    std::set<FishClassId> _classes;
};

StageOffer::StageOffer(ArcadeStageId stageId, bool isGoldMonsterAppear)
    : _stageId(stageId), _absentMonster(isGoldMonsterAppear ? FishClassId::MONSTER : FishClassId::GOLD_MONSTER) {
    constexpr uint32_t PatternNumberMask = 0xFF;
    const auto* openData = AppSaveDataManager::getAppGameOpenData();
    // A pattern's id is the stage's id with a pattern number in the low byte, so the comparison
    // masks that byte out. The pattern found supplies the fish list.
    const auto* pattern = DataTableArcadeStagePattern::findRecord(
        [stageId](const auto& row) { return (rawId(row.id) & ~PatternNumberMask) == rawId(stageId); });
    if (!pattern)
        Problems::report("no missions can be drawn: the stage {} has no pattern", idText(stageId));
    if (!pattern || !openData)
        return;

    _stageLevel = openData->getStageOpenLevel(stageId);
    for (const auto* entry : AppGameOpenData::getFishEntryList(pattern->id)) {
        // Fish that are not open add no class, so no class mission is drawn for a class that only
        // they belong to.
        if (!openData->isFishOpen(entry->fish_id))
            continue;
        if (const auto* fish = DataTableFish::find(entry->fish_id))
            _classes.insert(fish->class_id);
        else
            Problems::report("the stage {} lists the fish {}, which has no row", idText(stageId),
                             idText(entry->fish_id));
    }
}

std::vector<const Row*> StageOffer::missionsOfLevel(int level) const {
    return DataTableIngameMission::findAllRecord([&](const Row& row) {
        return row.level == level && row.stage_id == _stageId && row.stage_level == _stageLevel && isAchievable(row);
    });
}

// A class mission needs its class on offer and must not name the monster that stays away. A kinds
// mission needs enough classes: with 4 on offer, a row asking for 5 is dropped. Other types pass.
bool StageOffer::isAchievable(const Row& row) const {
    if (row.type == MissionType::FishClass)
        return _classes.contains(row.condition_fish_class_id) && row.condition_fish_class_id != _absentMonster;
    return row.type != MissionType::FishKind || row.condition_num <= _classes.size();
}

void drawOneInto(MissionList& missions, const std::vector<const Row*>& candidates) {
    if (candidates.empty())
        return;
    const Row* drawn = candidates[Random::shared().range(0, static_cast<int>(candidates.size()))];
    missions.push_back(std::make_shared<IngameMissionManager::IngameMissionData>(*drawn));
}

template <class Column>
bool sharesColumn(const MissionList& missions, const Row* row, Column Row::*column) {
    return std::ranges::any_of(missions, [&](const auto& mission) { return mission->_table->*column == row->*column; });
}

}  // namespace

bool IngameMissionManager::IngameMissionData::isAchieved() const {
    return std::cmp_greater_equal(_num, _table->condition_num);
}

void IngameMissionManager::IngameMissionData::successFishing(const FishCatchParameter& landed) {
    // Each class is listed once, so the list's length can serve as the count of a FishKind
    // mission.
    if (!isListed(_fish_class_list, landed._fish_class_id))
        _fish_class_list.push_back(landed._fish_class_id);

    switch (_table->type) {
        case MissionType::FishClass:
            if (landed._fish_class_id == _table->condition_fish_class_id)
                _num += landed._fish_count;
            break;
        case MissionType::FishNum:
        case MissionType::SuccessContinueNum: _num += landed._fish_count; break;
        case MissionType::FishKind: _num = static_cast<int>(_fish_class_list.size()); break;
        case MissionType::TotalWeight:
            // Kilograms are taken from the running total and not from each catch, so that grams
            // carry over: two catches of 700 g make 1400 g and count as 1.
            _weight_total = addWithin(_weight_total, landed._fish_weight);
            _num = _weight_total / GramsPerKilogram;
            break;
        default: break;
    }
    // Once set, the flag stays set whatever _num does later.
    _isAchieved = _isAchieved || isAchieved();
}

void IngameMissionManager::IngameMissionData::failureFishing() {
    if (!_isAchieved && _table->type == MissionType::SuccessContinueNum)
        _num = 0;
}

void IngameMissionManager::settingMissionLineup(ArcadeStageId stageId, bool isGoldMonsterAppear) {
    // Moving the old lineup out leaves _missionList empty, so the type check below sees only
    // missions of this draw, while the old lineup serves to exclude rows by id. After reset there
    // is nothing to exclude.
    const MissionList previous = std::exchange(_missionList, {});
    const StageOffer offer(stageId, isGoldMonsterAppear);
    for (int level = 0; level < OrdinaryMissionCount; ++level) {
        auto candidates = offer.missionsOfLevel(level);
        std::erase_if(candidates, [&](const Row* row) {
            return sharesColumn(previous, row, &Row::id) || sharesColumn(_missionList, row, &Row::type);
        });
        drawOneInto(_missionList, candidates);
    }
}

// Replaces only the waiting list. If no row fits the monster, that list is left empty and nothing
// joins later.
void IngameMissionManager::settingMonsterMissionLineup(ArcadeStageId stageId, bool isGoldMonsterAppear) {
    auto candidates = StageOffer(stageId, isGoldMonsterAppear).missionsOfLevel(AppDef::MISSON_MONSTER_MISSON_LEVEL);
    const FishClassId monster = isGoldMonsterAppear ? FishClassId::GOLD_MONSTER : FishClassId::MONSTER;
    std::erase_if(candidates, [monster](const Row* row) {
        return row->type != MissionType::FishClass || row->condition_fish_class_id != monster;
    });
    _monsterMissionList.clear();
    drawOneInto(_monsterMissionList, candidates);
}

const MissionList& IngameMissionManager::getCurrentIngameMissionList() {
    // The size test also keeps the mission from joining twice: after one insertion the list is
    // longer than OrdinaryMissionCount, and the next call skips this step.
    if (isOpenMonsterMission && std::ssize(_missionList) == OrdinaryMissionCount)
        _missionList.insert(_missionList.end(), _monsterMissionList.begin(), _monsterMissionList.end());
    return _missionList;
}

// The monster mission counts only after it has joined _missionList; catches landed before that do
// not reach it.
void IngameMissionManager::successFishing(const FishCatchParameter& landed) {
    for (const auto& mission : _missionList)
        mission->successFishing(landed);
}

void IngameMissionManager::failureFishing() {
    for (const auto& mission : _missionList)
        mission->failureFishing();
}

}  // namespace tide
