/*
 * Runs the result screen as a chain of states: a state waits until one child window reports Stay,
 * then starts the next. startIn works out the score and rank once, hands them to the score window
 * and fills the medal account; the mission window fills itself from the stage id when its turn
 * comes. Two inputs cut into the chain: a tap calls skip, which puts the windows in their final
 * look and goes to Stay, and the back key does much the same over several updates, then leaves.
 * Leaving goes through startOut, whose animation must end before the callback runs.
 */
#include "arcade/result/result_ui.h"

#include "arcade/result/result_windows.h"
#include "data/ids/help_id.h"
#include "data/sound/sound_acc.h"
#include "engine/core/time.h"
#include "framework/input/fw_input_manager.h"
#include "framework/ui/fw_ui_manager.h"
#include "messages/hud/flow_messages.h"
#include "messages/hud/medal_messages.h"
#include "messages/hud/mission_messages.h"
#include "messages/hud/notice_messages.h"
#include "messages/hud/rod_select_messages.h"
#include "messages/hud/seat_messages.h"
#include "messages/hud/stage_overlay_messages.h"
#include "messages/menus/menu_messages.h"
#include "messages/tutorial/help_messages.h"
#include "player_data/ingame_result_data.h"
#include "player_data/missions/mission_progress_param.h"
#include "player_data/packs/ranking_save_data.h"
#include "player_data/save_data.h"
#include "ui/overlays/cmn_tap_screen_ui.h"

namespace tide {

TIDE_TYPE(ResultUI);

// With a balance of 120 and cleared missions worth 30 and 50, score is 200 and missionMedal 80.
// Without a record the balance counts as 0 and the rank is D, though mission rewards are still
// added.
ResultScore calcResultScore(ArcadeStageId stageId, int64_t highScoreBefore) {
    ResultScore result;
    const IngameResultData* record = AppSaveDataManager::getIngameResultData();
    result.score = record ? record->GetTotalMedal() : 0;
    // No list in the tutorial: the balance alone counts.
    if (const auto missions = MissionProgressParamGroup::createMissionProgressParamGroup(stageId)) {
        for (const MissionProgressParam& mission : missions->getMissions()) {
            if (!mission.isCleared())
                continue;
            result.score += static_cast<int>(mission.getGetMedal());
            result.missionMedal += static_cast<int>(mission.getGetMedal());
        }
    }
    result.rank = record ? record->GetTotalRank(result.missionMedal) : ScoreRank::DRank;
    // Equalling the old best is no record: 200 against 200 gives false, 201 gives true.
    result.isNewRecord = highScoreBefore < static_cast<int64_t>(result.score);
    return result;
}

std::optional<ResultUI::ParticleType> ResultUI::fireworksFor(ScoreRank rank) {
    switch (rank) {
        case ScoreRank::SRank: return ParticleType::Fireworks_L;
        case ScoreRank::ARank:
        case ScoreRank::BRank: return ParticleType::Fireworks_M;
        case ScoreRank::CRank: return ParticleType::Fireworks_S;
        default: return std::nullopt;
    }
}

void ResultUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("window", window).required("fishing", fishing).required("mission", mission);
    // particles is not marked as required, so the code that plays or waits for an effect tests its
    // slot for null.
    fields.required("scoreRank", scoreRank).required("tapScreen", tapScreen)("particles", particles);
    fields("toEndTimeMax", toEndTimeMax);
}

void ResultUI::processAwake() {
    FwAnimUIBase::processAwake();
    stateCtrl.registerState(State::WindowIn, {this, &ResultUI::stateWindowIn});
    stateCtrl.registerState(State::FishingIn, {this, &ResultUI::stateFishingIn});
    stateCtrl.registerState(State::MissionIn, {this, &ResultUI::stateMissionIn});
    stateCtrl.registerState(State::ScoreRankIn, {this, &ResultUI::stateScoreRankIn});
    stateCtrl.registerState(State::Stay, {this, &ResultUI::stateStay});
    stateCtrl.registerState(State::Out, {this, &ResultUI::stateOut});
    stateCtrl.registerState(State::End, {this, &ResultUI::stateEnd});
    stateCtrl.registerState(State::BackKey, {this, &ResultUI::stateBackKey});
    listen(&ResultUI::callbackTapScreen);
}

void ResultUI::processLoad() {
    FwAnimUIBase::processLoad();
    SoundAcc::loadBGM(SoundBgm::bgm_fishing_result);
}

bool ResultUI::processLoadWait() {
    return FwAnimUIBase::processLoadWait() && window->isScriptReady() && fishing->isScriptReady() &&
           mission->isScriptReady() && scoreRank->isScriptReady() && tapScreen->isScriptReady() &&
           isScriptsReady(particles) && SoundAcc::isLoadFinish();
}

void ResultUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

void ResultUI::processOnDestroy() {
    stopListening(&ResultUI::callbackTapScreen);
    FwAnimUIBase::processOnDestroy();
}

void ResultUI::startIn(ArcadeStageId stage, Action onEnded) {
    // The back key stays ours until the next owner takes it; once we are gone it reaches nothing.
    if (const auto input = FwInputManager::Instance())
        input->setOnAndroidBackKeyPressedListener({this, &ResultUI::callbackBackKey});
    callback = std::move(onEnded);
    stageId = stage;
    stateCtrl.changeState(State::WindowIn);
    setSceneObjectActive(true);
    SoundAcc::playBGM(SoundBgm::bgm_fishing_result);

    // The end of the play may already have raised the stage's best to this very score, so a record is judged against
    // the best from before the play.
    const IngameResultData* record = AppSaveDataManager::getIngameResultData();
    AppSaveData* save = AppSaveDataManager::getAppSaveData();
    const RankingSaveData* ranking = save ? save->getRankingData() : nullptr;
    // The save's best is the fallback; the record's own value wins if it is for this stage and was
    // stored. With the save already raised to 500, an earlier best of 300 and a score of 500, 300
    // < 500 makes a record where 500 < 500 would not.
    int64_t best = ranking ? ranking->GetHighScore(stageId) : 0;
    if (record && record->getStageId() == stageId && record->getHighScoreBeforePlay())
        best = *record->getHighScoreBeforePlay();
    const ResultScore result = calcResultScore(stageId, best);
    score = result.score;
    rank = result.rank;
    scoreRank->init(score, result.isNewRecord, rank, stageId);
    fishing->initPanel();
    hideHud();
    // Done before the score window finishes, because its requestReview reads this count to decide
    // whether to ask.
    if (rank == ScoreRank::SRank)
        if (MobileComSaveData* common = AppSaveDataManager::GetMobileComSaveData())
            common->updateCountRankS();
}

void ResultUI::hideHud() {
    AppUserMedalUICtrlMessage::sendMsg_setupOut();
    AppStageTimerUICtrlMessage::sendMsg_setupOut();
    AppMissionProgressUIMessage::sendMsg_setupRequestOut();
    AppOpenGameEndPopupMessage::sendMsg_setupHide();
    AppPlayerUICtrlMessage(0, AppPlayerUICtrlMessage::CtrlType::HideUI).send();
    AppRodSelectUICtrlMessage(0, AppRodSelectUICtrlMessage::CtrlType::HideUI, false).send();
    AppTipsIconUICtrlMessage(0, AppTipsIconUICtrlMessage::CtrlType::Out).send();
}

// Reached from a tap, the timer in Stay or the back key. The animation starts before the state
// changes, since stateOut takes an idle animation to mean that the way out is over.
void ResultUI::startOut() {
    playAnimation(AnimId::Out);
    stateCtrl.changeState(State::Out);
}

void ResultUI::showTapPrompt(bool withHelp) {
    tapScreen->startIn(SoundSe::se_system_decide);
    stateCtrl.changeState(State::Stay);
    if (withHelp)
        AppTutorialCtrlMessage::sendMsg_setupTutorialHelpStart(std::vector<HelpId>{HelpId::TipsMobile_010_ScreenO},
                                                               false, false);
}

// Windows that have not started yet go straight to their final look. The mission window is given
// stageId because its own startIn may not have run.
void ResultUI::skip() {
    window->skip();
    fishing->skip();
    mission->skip(stageId);
    scoreRank->skip();
    playParticleRank();
    playParticleFireworks();
    showTapPrompt(true);
}

void ResultUI::playParticleRank() {
    if (const auto& effect = particles[toIndex(ParticleType::RankEffect)])
        effect->startIn();
}

void ResultUI::playParticleFireworks() {
    if (rank == ScoreRank::DRank)
        return;
    // The enum value doubles as the index into particles: rank S gives Fireworks_L, index 2.
    // particleIndex keeps it so that isFireworksOver later looks at the same effect.
    if (const auto fireworks = fireworksFor(rank))
        particleIndex = static_cast<int>(*fireworks);
    if (const auto& effect = particles[particleIndex])
        effect->startIn();
}

// An empty slot counts as over, so a missing effect does not hold the screen back.
bool ResultUI::isFireworksOver() const {
    const auto& effect = particles[particleIndex];
    return !effect || effect->isStay();
}

void ResultUI::callbackTapScreen(AppTapScreenUIMessage&) {
    const State state = stateCtrl.getCurrentState();
    // In WindowIn a tap counts from step 1 on, once window->startIn has been called; at step 0 the
    // screen may still wait for its script. Out, End and BackKey ignore taps.
    const bool isComing = state == State::FishingIn || state == State::MissionIn || state == State::ScoreRankIn ||
                          (state == State::WindowIn && stateCtrl.getStateStep() >= 1);
    if (isComing)
        skip();
    else if (state == State::Stay)
        startOut();
}

void ResultUI::callbackBackKey() {
    // The screen is on its way out: the prompt to tap on goes at once, so that the key is seen to have been heard.
    tapScreen->startOut();
    // Enters with the step reached so far, so a second press carries on. Pressed again at step 2,
    // it neither skips the windows nor starts the effects a second time.
    stateCtrl.changeState(State::BackKey, backKeyStep);
}

void ResultUI::stateWindowIn(int step) {
    if (step == 0) {
        if (!isScriptReady())
            return;
        setSceneObjectActive(true);
        window->startIn();
        // Taps must be heard while the windows come in, before showTapPrompt. The trigger gets the
        // size of the Front canvas, so that it covers all of it.
        tapScreen->startInNoDisplay();
        if (const Ref<RectTransform> canvas = FwUIManager::Instance()->getCanvasRect(CanvasType::Front)) {
            const Vec2 size = canvas->getSize();
            tapScreen->setEventTriggerSize(size.x, size.y);
        }
        stateCtrl.nextStep();
    } else if (window->isStay()) {
        fishing->startIn();
        stateCtrl.changeState(State::FishingIn);
    }
}

void ResultUI::stateFishingIn(int step) {
    if (step == 0) {
        // The window must first reach Stay, then a pause of WAIT_TIME_05 runs out before the
        // missions start. stateMissionIn has the same shape.
        if (fishing->isStay()) {
            waitTimer.initTimer(WAIT_TIME_05);
            stateCtrl.nextStep();
        }
    } else if (waitTimer.update()) {
        mission->startIn(stageId);
        stateCtrl.changeState(State::MissionIn);
    }
}

void ResultUI::stateMissionIn(int step) {
    if (step == 0) {
        if (mission->isStay()) {
            waitTimer.initTimer(WAIT_TIME_05);
            stateCtrl.nextStep();
        }
    } else if (waitTimer.update()) {
        scoreRank->startIn();
        stateCtrl.changeState(State::ScoreRankIn);
    }
}

void ResultUI::stateScoreRankIn(int step) {
    const auto& rankEffect = particles[toIndex(ParticleType::RankEffect)];
    switch (step) {
        case 0:
            if (!scoreRank->isStay())
                return;
            playParticleRank();
            stateCtrl.nextStep();
            return;
        case 1:
            if (rankEffect && !rankEffect->isStay())
                return;
            // Rank D has no fireworks to wait for, so the prompt follows the rank effect directly.
            if (rank == ScoreRank::DRank) {
                showTapPrompt(false);
                return;
            }
            playParticleFireworks();
            stateCtrl.nextStep();
            return;
        default:
            if (isFireworksOver())
                showTapPrompt(true);
    }
}

void ResultUI::stateStay(int) {
    toEndTimer += Time::deltaTime();
    if (toEndTimer > toEndTimeMax)
        startOut();
}

void ResultUI::stateOut(int) {
    if (isPlayingAnimation())
        return;
    // State and visibility are settled before the callback, because no member may be touched once
    // it has run; ended is a local copy for the same reason.
    stateCtrl.changeState(State::End);
    setSceneObjectActive(false);
    // The callback may destroy this screen; the report is sent all the same.
    const Action ended = callback;
    if (ended)
        ended();
    AppArcadeResultUIMessage::sendMsg_setupEnded();
}

void ResultUI::stateBackKey(int step) {
    // Kept in a member so that callbackBackKey can resume here. The assignments after nextStep
    // keep it right until the next update, or a press in between would repeat the step just done.
    backKeyStep = step;
    switch (step) {
        case 0:
            window->skip();
            stateCtrl.nextStep();
            backKeyStep = 1;
            return;
        case 1:
            if (!window->isStay())
                return;
            fishing->skip();
            mission->skip(stageId);
            scoreRank->skip();
            playParticleRank();
            playParticleFireworks();
            stateCtrl.nextStep();
            backKeyStep = 2;
            return;
        default:
            // No prompt is shown on this path: the screen waits for the fireworks, or for nothing
            // at rank D, and then leaves.
            if (rank == ScoreRank::DRank || isFireworksOver())
                startOut();
    }
}

}  // namespace tide
