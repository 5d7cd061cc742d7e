#include "messages/play/fish_manager_demand_message.h"
#include "play/stage/stage_manager.h"
#include "player_data/rules/gold_monster.h"

// The stage's fish manager. Until one is made, there are no fish: every wait for them is over, and the stage runs on
// its default times.
namespace tide {

void StageManager::createFishMng() {}

void StageManager::delFishMng() {
    if (_fishMng)
        _fishMng->object().destroy();
    _fishMng = nullptr;
}

bool StageManager::isLoadingFishManager() const {
    return false;
}

void StageManager::freeFish() {}

bool StageManager::isFreeFish() const {
    return true;
}

void StageManager::forceDeleteFish() {}

void StageManager::setFishStageTimeRunning(bool /*isRunning*/) {}

void StageManager::startFishTime(bool /*isMonster*/, bool /*isGold*/) {}

void StageManager::setFishStageTime(float /*seconds*/) {}

void StageManager::setFishStageGameFlow(StageFlow /*flow*/) {}

float StageManager::getFishGameFlowTime(StageFlow /*flow*/) const {
    return 0;
}

void StageManager::extendFishTime() {}

void StageManager::startEventFish(bool /*isShortStart*/) {}

bool StageManager::isBackEventFish() const {
    return true;
}

bool StageManager::isFinishEventFish() const {
    return true;
}

void StageManager::setForcaEscapeKeyFishFlag(bool isOn) {
    AppFishManagerDemandMessage(AppFishManagerDemandMessage::DemandType::KeyFishForceEscapeFlag, isOn).send();
}

std::optional<StageManager::FishTimes> StageManager::readFishTimes() const {
    return std::nullopt;
}

bool StageManager::CalcGoldMonsterAppear(ArcadeStageId stageId) {
    return tide::CalcGoldMonsterAppear(stageId);
}

}  // namespace tide
