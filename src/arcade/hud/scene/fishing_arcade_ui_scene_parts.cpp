// The messages that drive the stage-wide overlays, the presentations and the tutorial's pieces of a play's HUD.
//
// Whoever waits for one of these pieces is answered even when the piece could not be made: the play then goes on
// without it, with a problem recorded where the piece was made.

#include "arcade/hud/scene/fishing_arcade_ui_scene_controller.h"
#include "arcade/hud/seat/player_main_ui.h"
#include "framework/media/assets/fw_ui_inst_manager.h"
#include "messages/hud/button_messages.h"
#include "messages/hud/flow_messages.h"
#include "messages/hud/medal_messages.h"
#include "messages/hud/mission_messages.h"
#include "messages/hud/notice_messages.h"
#include "messages/hud/seat_messages.h"
#include "messages/hud/stage_overlay_messages.h"
#include "messages/system/advert_messages.h"
#include "messages/tutorial/tutorial_messages.h"

namespace tide {

using Scene = FishingArcadeUISceneController;

void Scene::startMenuButton() {}

bool Scene::openInGameMenu() {
    return false;
}

void Scene::initMissionBoard() {}

void Scene::startCountLimit() {}

void Scene::startFishDamage(AppFishDamageUICtrlMessage& /*message*/) {}

void Scene::shakeWaitingBoards(bool /*isShake*/) {}

void Scene::driveMenuButton(AppOpenGameEndPopupMessage& /*message*/) {}

bool Scene::startKeyhole(AppMaboroshiKeyholeUICtrlMessage& /*message*/, Vec3 /*at*/) {
    return false;
}

void Scene::startStartBanner(AppInGameStartUIMessage& message) {
    using Kind = AppInGameStartUIMessage::MsgType;
    switch (message.msgType) {
        case Kind::RequestIn:
            if (!_inGameStartUI)
                AppInGameStartUIMessage::sendMsg_setupStateWait();
            break;
        case Kind::RequestFishingIn:
            if (!_inGameStartUI)
                AppInGameStartUIMessage::sendMsg_setupStateEnded();
            break;
        case Kind::RequestTutorialChapterIn:
            if (!_chapterUI)
                AppInGameStartUIMessage::sendMsg_setupStateEnded();
            break;
        default: break;
    }
}

void Scene::callbackInGameFinishUI(AppInGameFinishUIMessage& message) {
    if (_isTutorial || message.msgType != AppInGameFinishUIMessage::MsgType::RequestIn || _inGameFinishUI)
        return;
    AppInGameFinishUIMessage::sendMsg_setupStateWait();
    AppInGameFinishUIMessage::sendMsg_setupStateEnded();
}

void Scene::openResult(ArcadeStageId /*stageId*/) {
    Problems::report("The play has no result screen to show");
    AppArcadeResultUIMessage::sendMsg_setupEnded();
}

void Scene::callbackResultInstantiated(Ref<FwUIBase> result) {
    if (result)
        _rereaseReserveUIList.push_back(result);
}

void Scene::callbackResultEnded() {
    const Ref<FwUIInstManager> panels = FwUIInstManager::Instance();
    for (auto panel = _rereaseReserveUIList.begin(); panel != _rereaseReserveUIList.end();) {
        if (*panel && panels)
            panels->destroyRequest((*panel)->getSceneObject());
        panel = _rereaseReserveUIList.erase(panel);
    }
}

void Scene::callbackAdWindowUI(AppAdWindowUIMessage& message) {
    using Kind = AppAdWindowUIMessage::MsgType;
    if (_adWindowUI)
        return;
    // Without the window no advert can be watched, which is the answer that the offer waits for.
    if (message.msgType == Kind::ExtendIn)
        AppAdWindowUIMessage(Kind::ExtendGameEnd).send();
    else if (message.msgType == Kind::ReliefIn)
        AppAdWindowUIMessage(Kind::ReliefGameEnd).send();
}

void Scene::callbackFishGetMissionClearUI(AppFishGetMissionClearUIMessage& message) {
    if (message.msgType == AppFishGetMissionClearUIMessage::MsgType::Start && !_fishGetMissionClearUI)
        AppFishGetMissionClearUIMessage(AppFishGetMissionClearUIMessage::MsgType::Finish).send();
}

void Scene::callbackAlertUICtrl(AppAlertUICtrlMessage& /*message*/) {}
void Scene::callbackFishHitUICtrl(AppFishHitUICtrlMessage& /*message*/) {}
void Scene::callbackStageFadeUICtrl(AppStageFadeUICtrlMessage& /*message*/) {}
void Scene::callbackInfoWaitingCtrl(AppInfoWaitingCtrlMessage& /*message*/) {}
void Scene::callbackStageTimerUICtrl(AppStageTimerUICtrlMessage& /*message*/) {}
void Scene::callbackStageSignalUICtrl(AppStageSignalUICtrlMessage& /*message*/) {}
void Scene::callbackTipsIconUICtrl(AppTipsIconUICtrlMessage& /*message*/) {}
void Scene::callbackFishingReelButtonUI(AppFishingReelButtonUIMessage& /*message*/) {}
void Scene::callbackFishingSkillButtonUI(AppFishingSkillButtonUIMessage& /*message*/) {}
void Scene::callbackCmnMedalRankUICtrl(AppCmnMedalRankUICtrlMessage& /*message*/) {}
void Scene::callbackMissionProgressUI(AppMissionProgressUIMessage& /*message*/) {}
void Scene::callbackCountLimitUI(AppCountLimitUIMessage& /*message*/) {}
void Scene::callbackUserMedalUICtrl(AppUserMedalUICtrlMessage& /*message*/) {}
void Scene::callbackMobileTutorialUI(AppMobileTutorialUIMessage& /*message*/) {}
void Scene::callbackMobileTutorialSkipButtonUI(AppMobileTutorialSkipButtonUIMessage& /*message*/) {}
void Scene::callbackMobileReelHandUI(AppMobileReelHandUIMessage& /*message*/) {}
void Scene::callbackMonsterMissionUI(AppMonsterMissionUIMessage& /*message*/) {}

}  // namespace tide
