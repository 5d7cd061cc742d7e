/*
 * Keeps a lineup of event stages in the save and raises mission rewards while one of them is
 * played. isEventSet marks a new lineup as due once the saved time has come, and
 * settingEventLineup then draws it and moves that time on. Choosing a listed stage through
 * isEventStageCheck takes it out of the lineup and remembers it in this object, where
 * getMissionRewardNum looks for it.
 */
#include "player_data/missions/ingame_event_manager.h"

#include <cmath>

#include "data/tables/play/ingame_event_tables.h"
#include "engine/core/random.h"
#include "framework/util/fw_date_timer.h"
#include "framework/util/fw_random.h"
#include "framework/util/fw_search.h"
#include "player_data/save_data.h"

namespace tide {
namespace {

// The values of the save's event count, which is 0 before the first lineup.
constexpr int LineupDue = 1;
constexpr int LineupDrawn = -1;

/// Draws by weight, and no row twice; fewer than `count` when the weights run out.
std::vector<ArcadeStageId> drawStages(int count) {
    auto candidates = DataTableIngameEvent::findAllRecord([](const auto& event) { return event.weight > 0; });
    if (candidates.empty())
        Problems::report("no event can be drawn: no row of ingame_event has a weight");
    std::vector<ArcadeStageId> stages;
    while (std::ssize(stages) < count && !candidates.empty()) {
        int sum = 0;
        for (const auto* event : candidates)
            sum += event->weight;

        auto drawn = candidates.begin();
        // Walks the rows until the rest falls inside one's weight: weights 5, 3 and 2 with a draw
        // of 6 leave 1 after the first row, so the second is taken. The draw must stay below the
        // sum, or the walk would pass the end.
        for (int rest = FwRandom::random(sum); rest >= (*drawn)->weight; ++drawn)
            rest -= (*drawn)->weight;
        stages.push_back((*drawn)->stage_id);
        candidates.erase(drawn);
    }
    return stages;
}

}  // namespace

const DataRecordIngameEventType* IngameEventManager::getEventType(EventType type) {
    return DataTableIngameEventType::find(type);
}

int IngameEventManager::getLotsCount(EventType type) {
    const auto* row = getEventType(type);
    // The upper bound is exclusive, so 1 is added to let max_num itself be drawn.
    return row ? Random::shared().range(row->min_num, row->max_num + 1) : 0;
}

void IngameEventManager::setNextEvent(EventType type) {
    if (const auto* row = getEventType(type))
        AppSaveDataManager::GetMobileComSaveData()->setNextEventTimer(FwDateTimer::Now() +
                                                                      TimeSpan::fromHours(row->reset_time));
}

// Once the saved time has come, each call returns true until a new time is set.
bool IngameEventManager::isEventSet() {
    auto* saved = AppSaveDataManager::GetMobileComSaveData();
    if (!saved || saved->getNextEventTimer() > FwDateTimer::Now())
        return false;
    saved->setEventSetCount(LineupDue);
    saved->setEventList(std::nullopt);
    return true;
}

void IngameEventManager::settingEventLineup() {
    auto* saved = AppSaveDataManager::GetMobileComSaveData();
    const int count = getLotsCount(EventType::Mission);
    if (!saved || count < 1 || saved->getEventSetCount() < LineupDue)
        return;
    saved->setEventList(drawStages(count));
    // Blocks another draw until isEventSet marks the next lineup as due.
    saved->setEventSetCount(LineupDrawn);
    setNextEvent(EventType::Mission);
}

bool IngameEventManager::isEvent(ArcadeStageId stageId) const {
    const auto* saved = AppSaveDataManager::GetMobileComSaveData();
    return saved && isListed(saved->getEventList(), stageId) &&
           DataTableIngameEvent::findRecord(&DataRecordIngameEvent::stage_id, stageId);
}

void IngameEventManager::isEventStageCheck(ArcadeStageId stageId) {
    if (!isEvent(stageId))
        return;
    auto* saved = AppSaveDataManager::GetMobileComSaveData();
    std::vector pending(saved->getEventList().begin(), saved->getEventList().end());
    // isEvent has just found the stage in the list, so find cannot return the end here, which
    // erase would not accept.
    pending.erase(std::ranges::find(pending, stageId));
    saved->setEventList(std::move(pending));
    _nowPlayStageId = stageId;
}

uint32_t IngameEventManager::getMissionRewardNum(ArcadeStageId stageId, uint32_t num) const {
    const auto* row = getEventType(EventType::Mission);
    if (!row || !isNowEventStage(stageId))
        return num;
    // Rounds up, so a rate of 1.5 on 25 medals pays 38. The clamp comes before the cast because a
    // float outside the range of uint32_t has no defined conversion.
    const float reward = std::ceil(row->reward_rate * static_cast<float>(num));
    return static_cast<uint32_t>(std::clamp<double>(reward, 0, AppDef::MAX_MEDAL_COUNT));
}

}  // namespace tide
