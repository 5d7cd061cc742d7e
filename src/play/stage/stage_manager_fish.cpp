#include "fish/manager/fish_manager.h"
#include "fish/tutorial/fish_tutorial_manager.h"
#include "messages/play/fish_manager_demand_message.h"
#include "messages/play/stage_mng_info_ai_message.h"
#include "play/stage/stage_manager.h"
#include "player_data/rules/app_arcade_element.h"
#include "player_data/rules/app_game_open_data.h"
#include "player_data/rules/gold_monster.h"
#include "player_data/save/app_save_data_manager.h"

// The stage's fish manager. Without one there are no fish: every wait for them is over, and the stage runs on its
// default times.
namespace tide {

namespace {

using StageFishManager = FishManager;
using GameFlow = StageFishManager::GameFlow;

GameFlow flowOf(StageManager::StageFlow flow) {
    switch (flow) {
        case StageManager::StageFlow::Grate: return GameFlow::Grate;
        case StageManager::StageFlow::Monster: return GameFlow::Monster;
        case StageManager::StageFlow::GameEnd: return GameFlow::GameEnd;
        default: return GameFlow::Normal;
    }
}

}  // namespace

FishManager* StageManager::getFishManager() const {
    // In a lesson this is the lesson's own manager, which plays the part of the stage's.
    return _fishMng ? dynamic_cast<StageFishManager*>(_fishMng.get()) : nullptr;
}

void StageManager::createFishMng() {
    if (getFishManager())
        return;
    // A lesson's fish come from its own manager, which brings only the shadows that the lesson names.
    const Ref<StageFishManager> fish =
        _tutorialPlay ? Ref<StageFishManager>(addComponent<FishTutorialManager>()) : addComponent<StageFishManager>();
    _fishMng = fish;
    // The fish are held as the stage is: a lesson's stage runs through the guides' pauses, and so do its fish.
    fish->setPauseNG(isPauseNG());
    fish->setRandomSeed(std::exchange(_fishSeed, 0xFFFFFFFF));
    if (!AppArcadeElement::canUseMaboroshiStage(_stageIdx)) {
        const StageFishManager::NotAppearFishType key[] = {StageFishManager::NotAppearFishType::Key};
        fish->addNotAppearFish(key);
    }
    if (const AppGameOpenData* open = AppSaveDataManager::getAppGameOpenData()) {
        const std::vector<FishId> withheld = open->getNotAppearFishIdList();
        fish->addNotAppearFish(withheld);
    }
    fish->load(_stageIdx);
}

void StageManager::setPauseNG(bool isNG) {
    StageManagerBase::setPauseNG(isNG);
    if (StageFishManager* fish = getFishManager())
        fish->setPauseNG(isNG);
}

void StageManager::callbackPauseScript(bool isPause) {
    StageManagerBase::callbackPauseScript(isPause);
    // The stage's fish are held with it: nothing bites, swims or fights on behind the menu or a help page.
    if (StageFishManager* fish = getFishManager())
        fish->pauseScript(isPause);
}

void StageManager::delFishMng() {
    if (StageFishManager* fish = getFishManager()) {
        fish->forceDisappearFish();
        fish->destroyComponent();
    }
    _fishMng = nullptr;
}

bool StageManager::isLoadingFishManager() const {
    const StageFishManager* fish = getFishManager();
    return fish && fish->isLoading();
}

void StageManager::freeFish() {
    if (StageFishManager* fish = getFishManager())
        fish->disperseFishes();
}

bool StageManager::isFreeFish() const {
    const StageFishManager* fish = getFishManager();
    return !fish || !fish->getFishExists();
}

void StageManager::forceDeleteFish() {
    if (StageFishManager* fish = getFishManager())
        fish->forceDisappearFish();
}

void StageManager::setFishStageTimeRunning(bool isRunning) {
    if (StageFishManager* fish = getFishManager())
        fish->setStageTimeUpdateFlag(isRunning);
}

void StageManager::startFishTime(bool isMonster, bool isGold) {
    StageFishManager* fish = getFishManager();
    if (!fish)
        return;
    if (isMonster)
        fish->startMonsterFishTime(isGold, _isExtendTime);
    else
        fish->startNormalFishTime();
}

void StageManager::setFishStageTime(float seconds) {
    if (StageFishManager* fish = getFishManager())
        fish->setStageTime(seconds);
}

void StageManager::changeFishManagerGameFlow(StageFlow flow) {
    if (StageFishManager* fish = getFishManager())
        fish->SetStageGameFlow(flowOf(flow));
}

float StageManager::getFishGameFlowTime(StageFlow flow) const {
    const StageFishManager* fish = getFishManager();
    return fish ? fish->GetStageGameFlowTime(flowOf(flow)) : 0;
}

void StageManager::extendFishTime() {
    if (StageFishManager* fish = getFishManager())
        fish->setExtensionTime();
}

void StageManager::startEventFish(bool isShortStart) {
    if (StageFishManager* fish = getFishManager()) {
        fish->startPerformance(_stagePhase == AppDef::StagePhase::Gold ? FishManagerData::MonsterStageType::Gold
                                                                       : FishManagerData::MonsterStageType::Monster,
                               isShortStart);
    }
}

bool StageManager::isBackEventFish() const {
    // A script that has ended, or that has no mission mark, counts as having passed it: the event must go on.
    const StageFishManager* fish = getFishManager();
    return !fish || fish->isPerformanceMonsterMission() || fish->isPerformanceEnd();
}

bool StageManager::isFinishEventFish() const {
    const StageFishManager* fish = getFishManager();
    return !fish || fish->isPerformanceEnd();
}

void StageManager::setForcaEscapeKeyFishFlag(bool isOn) {
    AppFishManagerDemandMessage(AppFishManagerDemandMessage::DemandType::KeyFishForceEscapeFlag, isOn).send();
}

std::optional<StageManager::FishTimes> StageManager::readFishTimes() const {
    const StageFishManager* fish = getFishManager();
    if (!fish || fish->isLoading())
        return std::nullopt;
    return FishTimes{fish->getStartTimeGreat(), fish->getStartTimeMonster(), fish->getLastTime(),
                     fish->getExtensionTime()};
}

bool StageManager::callbackStageMngInfoAIMessage(AppStageMngInfoAIMessage& message) {
    const StageFishManager* fish = getFishManager();
    if (fish && message.style == AppStageMngInfoAIMessage::Style::SwimFishList && message.fishList.empty()) {
        for (const SwimFish* swimming : fish->getSwimFishes())
            message.fishList.push_back(swimming);
    }
    return true;
}

bool StageManager::CalcGoldMonsterAppear(ArcadeStageId stageId) {
    return tide::CalcGoldMonsterAppear(stageId);
}

}  // namespace tide
