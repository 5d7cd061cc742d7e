/*
 * Takes one play from loading to leaving. Loading fetches initParam, asks for the scenes and books
 * the start of a play that counts; the controllers get their settings as they connect. The end
 * arrives by two separate messages: AppGameCommunicationMessage records the score and saves, while
 * AppGameMainEndMessage only fills resultParam. processUpdate picks the next screen from
 * resultParam, so nothing leaves before that second message has come.
 */
#include "flow/fishing/app_fishing_arcade_scene_director.h"

#include "arcade/hud/scene/fishing_arcade_ui_scene_controller.h"
#include "framework/ui/fw_ui_manager.h"
#include "menus/popups/common_ui_scene_controller.h"
#include "messages/ui/overlay_messages.h"
#include "play/stage/fishing_arcade_scene_controller.h"
#include "player_data/ingame_result_data.h"
#include "player_data/missions/ingame_mission_manager.h"
#include "player_data/missions/mission_progress_param.h"
#include "player_data/packs/arcade_com_save_data.h"
#include "player_data/packs/mobile_com_save_data.h"
#include "player_data/packs/ranking_save_data.h"
#include "player_data/rules/app_game_open_data.h"
#include "player_data/save/app_save_data.h"
#include "player_data/save/app_save_data_manager.h"
#include "player_data/tutorial_manager.h"

namespace tide {

TIDE_TYPE(AppFishingArcadeSceneDirector);

namespace {

/// The rods that every play may use; the monster rod is earned elsewhere.
constexpr ArcadeRodId GrantedRods[] = {ArcadeRodId::Normal, ArcadeRodId::Super, ArcadeRodId::Ultra, ArcadeRodId::Legend,
                                       ArcadeRodId::Devil};

/// The lessons at home that end by playing a stage, and the step that follows each.
constexpr std::pair<TutorialStep, TutorialStep> PlayGameSteps[] = {
    {TutorialStep::Phase5_15_playGame, TutorialStep::Phase5_end},
    {TutorialStep::Phase6_9_playGame, TutorialStep::Phase6_end},
    {TutorialStep::Phase7_9_playGame, TutorialStep::Phase7_end},
    {TutorialStep::Phase8_9_playGame, TutorialStep::Phase8_end},
};

/// The medals of the stage's cleared missions, without the monster's.
int clearedMissionMedals(ArcadeStageId stage) {
    // The monster flag is lowered only while the group is made and put back before the null check,
    // so the early return for a stage without a group also leaves it as it was found.
    IngameMissionManager* missions = AppSaveDataManager::getIngameMissionManager();
    const bool wasMonsterOpen = missions && missions->getIsOpenMonsterMission();
    if (missions)
        missions->setOpenMonsterMission(false);
    const auto group = MissionProgressParamGroup::createMissionProgressParamGroup(stage);
    if (missions)
        missions->setOpenMonsterMission(wasMonsterOpen);
    if (!group)
        return 0;
    // Progress is brought up to date before isCleared() is read below. Uncleared missions add
    // nothing: medals of 100, 200 and 300 with the second still open give 400.
    group->updateProgressStatus();
    int medals = 0;
    for (const MissionProgressParam& mission : group->getMissions()) {
        if (mission.isCleared())
            medals += static_cast<int>(mission.getGetMedal());
    }
    return medals;
}

}  // namespace

// A missing initParam answers false, so a caller that has got true may use initParam without
// another check. A missing TutorialManager counts as no lesson.
bool AppFishingArcadeSceneDirector::isNormalStart() const {
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    return initParam && !initParam->isDebugScreen && !(tutorial && tutorial->isTutorialMode());
}

void AppFishingArcadeSceneDirector::processAwake() {
    AppSceneDirectorBase::processAwake();
    listen(&AppFishingArcadeSceneDirector::callbackGameMainEndMessage);
    listen(&AppFishingArcadeSceneDirector::callbackAppGameCommunicationMessage);
    listen(&AppFishingArcadeSceneDirector::callbackAdWindowMessage);
    if (ArcadeComSaveData* arcade = AppSaveDataManager::GetArcadeComSaveData()) {
        for (const ArcadeRodId rod : GrantedRods)
            arcade->supplyRod(rod, true);
    }
    // With the end type back at None, processUpdate has no reason to leave until the stage
    // reports.
    ResultParamInit();
}

void AppFishingArcadeSceneDirector::processLoad() {
    AppSceneDirectorBase::processLoad();
    // initParam has to be set before the scenes are asked for, as their controllers are given its
    // values when they connect.
    initParam = getInitParam<AppFishingArcadeSceneDirectorInitParam>();
    loadScenes({"BuildScn_Tutorial", "BuildScn_ArcadeCommonUI", "BuildScn_FishingArcadeUI", "BuildScn_FishingArcade"});
    if (isNormalStart())
        startStage();
}

bool AppFishingArcadeSceneDirector::processLoadWait() {
    return AppSceneDirectorBase::processLoadWait() &&
           (!_commonUISceneController || _commonUISceneController->isScriptLoadFinish());
}

void AppFishingArcadeSceneDirector::processInitialize() {
    AppSceneDirectorBase::processInitialize();
    FwQualitySettings::setQuality(FwQualitySettings::QualityLevel::Default);
    FwQualitySettings::setQuality(FwQualitySettings::QualityLevel::Fishing);
    if (_commonUISceneController)
        _commonUISceneController->initTreePriority();
    setUpdateFlag(UpdateType::Update, true);
}

// Controllers may connect in any order, since each branch needs only the controller itself and
// initParam; other types are passed over. The stage controller is handed a bare pointer, null
// included, while initParam keeps its share of the ownership.
void AppFishingArcadeSceneDirector::callbackConnectedSceneController(Ref<FwSceneControllerBase> controller) {
    if (const Ref<FishingArcadeSceneController> fishing = controller.as<FishingArcadeSceneController>()) {
        _fishingArcadeSceneController = fishing;
        fishing->initSceneStageInfo(initParam.get());
    } else if (const Ref<FishingArcadeUISceneController> hud = controller.as<FishingArcadeUISceneController>()) {
        _fishingArcadeUISceneController = hud;
        if (initParam)
            hud->initSceneController(initParam->jumpStage, AppDef::PlayerNumberMax, initParam->playerCount);
    } else if (const Ref<CommonUISceneController> common = controller.as<CommonUISceneController>()) {
        _commonUISceneController = common;
        common->initSceneController(CommonUISceneController::HelpMode::Arcade);
    }
}

// Call it only after isNormalStart() has said yes, because initParam is read unchecked. The play
// is counted at its start, so one broken off later has counted too. The lesson also moves on now:
// Phase6_9_playGame becomes Phase6_end before the stage is played.
void AppFishingArcadeSceneDirector::startStage() {
    if (ArcadeComSaveData* arcade = AppSaveDataManager::GetArcadeComSaveData())
        arcade->addStagePlayCount(initParam->jumpStage, 1);
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    if (!tutorial || !tutorial->isFirstTutorial())
        return;
    for (const auto& [playing, next] : PlayGameSteps) {
        if (tutorial->getTutorialStep() == playing)
            return tutorial->setTutorialStep(next);
    }
}

// The score joins the play's medals and those of its cleared missions: 1200 and 300 give 1500, and
// a missing record counts as 0. isStageEnd concerns only the treasure stamp, which also needs the
// tutorial to be over; score and save do not depend on it.
void AppFishingArcadeSceneDirector::endStage(bool isStageEnd) {
    const ArcadeStageId stage = initParam->jumpStage;
    const IngameResultData* record = AppSaveDataManager::getIngameResultData();
    const int64_t score = int64_t{record ? record->GetTotalMedal() : 0} + clearedMissionMedals(stage);
    if (RankingSaveData* ranking = AppSaveDataManager::getAppSaveData()->getRankingData())
        ranking->RenewHighScore(stage, score);
    const AppGameOpenData* open = AppSaveDataManager::getAppGameOpenData();
    if (open && open->IsTutorialEnd() && isStageEnd) {
        if (MobileComSaveData* player = AppSaveDataManager::GetMobileComSaveData())
            player->addUserTreasureStamp();
    }
    // What the play won is kept now, not only when home is reached.
    AppSaveDataManager::requestSave();
}

// This only notes the end, and a later report replaces the earlier one whole. The leaving itself
// waits for processUpdate.
void AppFishingArcadeSceneDirector::callbackGameMainEndMessage(AppGameMainEndMessage& message) {
    resultParam = {message.stageIndex, message.endType};
}

// A lesson or a developer play stops at the guard, so it records no score and earns no stamp. Of
// the ends handled here, GamePlayEnd alone passes true.
void AppFishingArcadeSceneDirector::callbackAppGameCommunicationMessage(AppGameCommunicationMessage& message) {
    if (!isNormalStart())
        return;
    switch (message.endType) {
        case ResultType::GameEnd:
        case ResultType::GameEndStarthing: endStage(false); break;
        case ResultType::GamePlayEnd: endStage(true); break;
        default: break;
    }
}

// An advert that finishes while the end type is still None leaves the flag down, and the screen is
// then left without the instant mask.
void AppFishingArcadeSceneDirector::callbackAdWindowMessage(AppAdWindowUIMessage& message) {
    // The advert that follows a play says it is over only after the play has ended in its answer.
    if (message.msgType == AppAdWindowUIMessage::MsgType::FinishPlayAd && resultParam._gameEndType != ResultType::None)
        _isEndedUnderAdvert = true;
}

// std::exchange lowers the flag as it reads it, so one advert starts at most one mask. The mask
// must be read from next before the last line gives next away.
void AppFishingArcadeSceneDirector::leaveFor(FwSceneDirectorInitParam::Ptr next) {
    // Once the advert is gone, the water would show again, dimmed, until the loading card had faded in over it. The
    // card takes the advert's place whole instead, in the frame the advert closes.
    if (std::exchange(_isEndedUnderAdvert, false))
        FwUIManager::Instance()->startMaskIn(next->getSceneMask(), true);
    endSceneDirector(std::move(next));
}

void AppFishingArcadeSceneDirector::processUpdate() {
    AppSceneDirectorBase::processUpdate();
    switch (resultParam._gameEndType) {
        case ResultType::GameEnd:
        case ResultType::GamePlayEnd:
            // afterPlay, when set, is the screen to go to; without it the play goes home. GameEnd
            // and GamePlayEnd differ in what endStage does, not in where they lead.
            if (initParam && initParam->afterPlay)
                leaveFor(initParam->afterPlay);
            else
                leaveFor(std::make_shared<AppHomeSceneDirectorInitParam>());
            break;
        case ResultType::TutorialPhase1_4End: leaveFor(std::make_shared<AppHomeSceneDirectorInitParam>()); break;
        case ResultType::GameEndStarthing: leaveFor(std::make_shared<AppStartingSceneDirectorInitParam>()); break;
        case ResultType::None: break;
    }
}

void AppFishingArcadeSceneDirector::processOnDestroy() {
    AppSceneDirectorBase::processOnDestroy();
    AppHalfFadeMessage::sendMsg_setupRequestOut(CanvasType::FrontMost);
}

}  // namespace tide
