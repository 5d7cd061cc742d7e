#include "fish/tutorial/fish_tutorial_manager.h"
#include "framework/ui/fw_ui_manager.h"
#include "play/seat/player_unit.h"
#include "play/stage/stage_manager.h"
#include "play/tutorial/tutorial_play.h"
#include "player_data/packs/mobile_com_save_data.h"
#include "player_data/save/app_save_data_manager.h"
#include "player_data/tutorial_manager.h"

// The lessons that are plays: the stage manager runs the lesson's script in its two tutorial states and answers what
// the script asks of the play, the seat and the fish.
namespace tide {

namespace {

FishTutorialManager* lessonFishOf(const Ref<Component>& manager) {
    return manager ? dynamic_cast<FishTutorialManager*>(manager.get()) : nullptr;
}

}  // namespace

void StageManager::driveTutorial_Init() {
    if (_tutorialPlay)
        _tutorialPlay->driveTutorial_Init(_phase);
}

void StageManager::driveTutorial_Normal() {
    // The state's own phase stays 0: the lesson counts its steps itself.
    if (_tutorialPlay && _phase == 0)
        _tutorialPlay->driveTutorial_Normal();
}

void StageManager::setTutorialStage(ArcadeStageId stage) {
    _stageIdxOld = _stageIdx;
    _stageIdx = stage;
}

void StageManager::endTutorialPlay() {
    setGameCommunication(ResultType::TutorialPhase1_4End);
    changeState(State::gameEnd);
}

bool StageManager::isEndMask() const {
    const Ref<FwUIManager> ui = FwUIManager::Instance();
    return !ui || ui->isEndMask();
}

void StageManager::startStageClock() {
    initStageParam(true);
    _InfoBitFlag |= InitPlayerUIFlag;
    changeStageBGM(false);
    clearTimer();
}

void StageManager::showSeatUI(bool isShown) {
    if (!isShown)
        return sendPlayerUICtrlMessage(false);
    sendDispUIPlayer(true, true, false);
    sendMedalDisp(true, getSaveMedal());
    sendGoldFloatUltraStoneBoxUICtrlMessageDisp(true);
}

void StageManager::resetTutorialMedal() {
    if (MobileComSaveData* player = AppSaveDataManager::GetMobileComSaveData())
        player->resetTutorialMedal();
}

bool StageManager::isTutorialSpGaugeEnd() const {
    const PlayerUnit* seat = getPlayerUnit(0);
    return seat && seat->isTutorialSpGaugeEnd();
}

bool StageManager::isSkillActive() const {
    const PlayerUnit* seat = getPlayerUnit(0);
    return seat && seat->isHooking();
}

bool StageManager::isReadyToCast() const {
    const PlayerUnit* seat = getPlayerUnit(0);
    return seat && seat->getState() == PlayerUnit::State::RodConfirmThrow;
}

bool StageManager::isReelHeld() const {
    const PlayerUnit* seat = getPlayerUnit(0);
    return seat && seat->isReelButtonPress();
}

bool StageManager::isUltraSkillMax() const {
    const PlayerUnit* seat = getPlayerUnit(0);
    return seat && seat->isUltraSkillMax();
}

void StageManager::endTutorialMode() {
    // A replay is ended by the home screen, which puts back where the player stood.
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    if (tutorial && !tutorial->isReplay() && tutorial->getTutorialStep() >= TutorialStep::Phase5_start)
        tutorial->setTutorialMode(false);
}

void StageManager::resetAppearShadowClass() {
    if (FishTutorialManager* fish = lessonFishOf(_fishMng))
        fish->resetAppearShadowClass();
}

void StageManager::setAppearShadowClass(FishStageShadowId shadowClass) {
    if (FishTutorialManager* fish = lessonFishOf(_fishMng))
        fish->setAppearShadowClass(shadowClass);
}

bool StageManager::isFishManagerReady() const {
    // Without a fish manager there is nothing to wait for.
    const FishTutorialManager* fish = lessonFishOf(_fishMng);
    return !fish || (fish->isScriptReady() && !fish->isLoading());
}

}  // namespace tide
