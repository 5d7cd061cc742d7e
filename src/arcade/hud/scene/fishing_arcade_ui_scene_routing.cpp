// The routing of the play's messages to the parts of its HUD.

#include "arcade/hud/scene/fishing_arcade_ui_scene_controller.h"
#include "arcade/hud/seat/player_main_ui.h"
#include "arcade/hud/seat/player_skill_ui.h"
#include "arcade/hud/seat/player_special_gauge_ui.h"
#include "arcade/hud/stage/hud_buttons.h"
#include "arcade/hud/stage/special_time_ui.h"
#include "arcade/presentation/maboroshi_keyhole_ui.h"
#include "data/sound/sound_acc.h"
#include "framework/message/fw_message.h"
#include "messages/home/home_layout_messages.h"
#include "messages/hud/button_messages.h"
#include "messages/hud/casting_messages.h"
#include "messages/hud/flow_messages.h"
#include "messages/hud/medal_messages.h"
#include "messages/hud/mission_messages.h"
#include "messages/hud/notice_messages.h"
#include "messages/hud/seat_messages.h"
#include "messages/hud/special_messages.h"
#include "messages/hud/stage_overlay_messages.h"
#include "messages/menus/guide_messages.h"
#include "messages/play/player_messages.h"
#include "messages/system/advert_messages.h"
#include "messages/tutorial/tutorial_messages.h"
#include "messages/ui/overlay_messages.h"
#include "player_data/tutorial_manager.h"
#include "ui/overlays/half_fade.h"
#include "ui/overlays/mask_ui.h"
#include "ui/widgets/fishing_text_guide_ui.h"

namespace tide {

using Scene = FishingArcadeUISceneController;

// Each handler's message type follows from its parameter, so the method pointer is all that has to
// be given. The list must match detachMessageListener entry for entry: a handler added here and
// not there would stay registered after the scene stops listening.
void Scene::attachMessageListener() {
    listen(&Scene::callbackAlertUICtrl);
    // State messages are heard as well as commands. The scene sends some of them itself when a
    // piece could not be made, and they come back through these handlers to move the play on.
    listen(&Scene::callbackAlertUIState);
    listen(&Scene::callbackFishHitUICtrl);
    listen(&Scene::callbackHookWarningUICtrl);
    listen(&Scene::callbackStageFadeUICtrl);
    listen(&Scene::callbackStageFadeUIState);
    listen(&Scene::callbackInfoWaitingCtrl);
    listen(&Scene::callbackPlayerUICtrl);
    listen(&Scene::callbackStageTimerUICtrl);
    listen(&Scene::callbackStageTimerSignalUICtrl);
    listen(&Scene::callbackStageSignalUICtrl);
    listen(&Scene::callbackStageSignalUIState);
    listen(&Scene::callbackFishDamageUICtrl);
    listen(&Scene::callbackScreenFadeUICtrl);
    listen(&Scene::callbackScreenFadeUIState);
    listen(&Scene::callbackSpetialTimeUICtrl);
    listen(&Scene::callbackMaboroshiKeyholeUICtrl);
    listen(&Scene::callbackMaboroshiTitleUICtrl);
    listen(&Scene::callbackFishingTextGuideUICtrl);
    listen(&Scene::callbackChangeStationInfo);
    listen(&Scene::callbackTipsIconUICtrl);
    listen(&Scene::callbackDarkMaskUICtrl);
    listen(&Scene::callbackFishingArcadeUISceneCtrl);
    listen(&Scene::callbackFishingReelButtonUI);
    listen(&Scene::callbackFishingSkillButtonUI);
    listen(&Scene::callbackOpenGameEndPopup);
    listen(&Scene::callbackCmnMedalRankUICtrl);
    listen(&Scene::callbackSkillEffectUI);
    listen(&Scene::callbackMissionProgressUI);
    listen(&Scene::callbackInGameStartUI);
    listen(&Scene::callbackInGameFinishUI);
    listen(&Scene::callbackAdWindowUI);
    listen(&Scene::callbackCountLimitUI);
    listen(&Scene::callbackArcadeResultUI);
    listen(&Scene::callbackUserMedalUICtrl);
    listen(&Scene::callbackFangGetUIState);
    listen(&Scene::callbackSeatMedalsHeld);
    listen(&Scene::callbackMobileTutorialUI);
    listen(&Scene::callbackMobileTutorialSkipButtonUI);
    listen(&Scene::callbackFishGetMissionClearUI);
    listen(&Scene::callbackHomeScreenUICtrl);
    listen(&Scene::callbackMobileReelHandUI);
    listen(&Scene::callbackMonsterMissionUI);
    listen(&Scene::callbackArcadeFishingNoticeUICtrl);
    listen(&Scene::callbackCastingGaugeUICtrl);
}

// Undoes attachMessageListener with the same method pointers in the same order, which makes the
// two lists easy to compare when a handler is added or removed.
void Scene::detachMessageListener() {
    stopListening(&Scene::callbackAlertUICtrl);
    stopListening(&Scene::callbackAlertUIState);
    stopListening(&Scene::callbackFishHitUICtrl);
    stopListening(&Scene::callbackHookWarningUICtrl);
    stopListening(&Scene::callbackStageFadeUICtrl);
    stopListening(&Scene::callbackStageFadeUIState);
    stopListening(&Scene::callbackInfoWaitingCtrl);
    stopListening(&Scene::callbackPlayerUICtrl);
    stopListening(&Scene::callbackStageTimerUICtrl);
    stopListening(&Scene::callbackStageTimerSignalUICtrl);
    stopListening(&Scene::callbackStageSignalUICtrl);
    stopListening(&Scene::callbackStageSignalUIState);
    stopListening(&Scene::callbackFishDamageUICtrl);
    stopListening(&Scene::callbackScreenFadeUICtrl);
    stopListening(&Scene::callbackScreenFadeUIState);
    stopListening(&Scene::callbackSpetialTimeUICtrl);
    stopListening(&Scene::callbackMaboroshiKeyholeUICtrl);
    stopListening(&Scene::callbackMaboroshiTitleUICtrl);
    stopListening(&Scene::callbackFishingTextGuideUICtrl);
    stopListening(&Scene::callbackChangeStationInfo);
    stopListening(&Scene::callbackTipsIconUICtrl);
    stopListening(&Scene::callbackDarkMaskUICtrl);
    stopListening(&Scene::callbackFishingArcadeUISceneCtrl);
    stopListening(&Scene::callbackFishingReelButtonUI);
    stopListening(&Scene::callbackFishingSkillButtonUI);
    stopListening(&Scene::callbackOpenGameEndPopup);
    stopListening(&Scene::callbackCmnMedalRankUICtrl);
    stopListening(&Scene::callbackSkillEffectUI);
    stopListening(&Scene::callbackMissionProgressUI);
    stopListening(&Scene::callbackInGameStartUI);
    stopListening(&Scene::callbackInGameFinishUI);
    stopListening(&Scene::callbackAdWindowUI);
    stopListening(&Scene::callbackCountLimitUI);
    stopListening(&Scene::callbackArcadeResultUI);
    stopListening(&Scene::callbackUserMedalUICtrl);
    stopListening(&Scene::callbackFangGetUIState);
    stopListening(&Scene::callbackSeatMedalsHeld);
    stopListening(&Scene::callbackMobileTutorialUI);
    stopListening(&Scene::callbackMobileTutorialSkipButtonUI);
    stopListening(&Scene::callbackFishGetMissionClearUI);
    stopListening(&Scene::callbackHomeScreenUICtrl);
    stopListening(&Scene::callbackMobileReelHandUI);
    stopListening(&Scene::callbackMonsterMissionUI);
    stopListening(&Scene::callbackArcadeFishingNoticeUICtrl);
    stopListening(&Scene::callbackCastingGaugeUICtrl);
}

// The seat commands.

void Scene::callbackPlayerUICtrl(AppPlayerUICtrlMessage& message) {
    using Ctrl = AppPlayerUICtrlMessage::CtrlType;
    const int seat = message.playerIndex;
    // This one check covers each use of the seat as an index below, and also those in showSeat,
    // hideSeat and pausePlayOff, which do not test it again.
    if (!hasSeat(seat))
        return;
    const Ref<PlayerMainUI> main = _playerMainUIs[seat];
    // The main panel belongs to a seat, but there is one skill panel for the whole play. A skill
    // command sent for any valid seat therefore acts on the same panel.
    const Ref<PlayerSkillUI> skill = _playerSkillUI;
    switch (message.ctrlType) {
        case Ctrl::ShowUI: showSeat(seat); break;
        case Ctrl::HideUI: hideSeat(seat); break;
        // The position commands are questions: the answer is written into the message for its
        // sender. If the piece does not exist the field is left as it was, so the sender should
        // give it a sensible value first. The position is that of the panel's parent, not of the
        // panel.
        case Ctrl::GetUIPosition:
            if (main && main->getParent())
                message.playerUIWorldPos = main->getParent()->getPosition();
            break;
        case Ctrl::GetUIRodPosition:
            if (const Ref<SceneObject> rod = getRodPosObject(seat))
                message.playerUIRodWorldPos = rod->getPosition();
            break;
        // A special time still running for the seat is ended before the panels are reset. Each of
        // the three pieces is checked alone, so one that does not exist does not keep the others
        // from being reset.
        case Ctrl::ResetStation:
            if (_specialTimeUICtrls[seat])
                _specialTimeUICtrls[seat]->forceEnd();
            if (main)
                main->resetStation(message.stationResetParam);
            if (skill)
                skill->resetStation(message.stationResetParam);
            break;
        // The two commands share one call, with the flag worked out from which of them arrived.
        // The SpSkill and UltraSkill pairs further down follow the same pattern.
        case Ctrl::ShowRodSelect:
        case Ctrl::HideRodSelect:
            if (main)
                main->setActiveRodSelect(message.ctrlType == Ctrl::ShowRodSelect);
            break;
        case Ctrl::ShowSkillUI:
            // In the tutorial the phase decides what is shown, so this request may leave the skill
            // panel out altogether.
            if (_isTutorial)
                setTutorialUI();
            else if (skill)
                skill->startIn();
            break;
        case Ctrl::HideSkillUI:
            if (skill) {
                // The gauge's effect is ended before the panel goes out. hideSeat does the same
                // and also ends the ultra stone display.
                skill->endSpGaugeEffectAnimation();
                skill->startOut();
            }
            break;
        case Ctrl::GetRodButtonPosition:
            if (main)
                message.playerUIRod2dPosList = main->getRodButtonPosList();
            break;
        case Ctrl::ShowSpSkillUI:
        case Ctrl::HideSpSkillUI:
            if (skill)
                skill->setSkillUIActive(PlayerSkillUI::SkillType::SpSkill, message.ctrlType == Ctrl::ShowSpSkillUI);
            break;
        case Ctrl::ShowUltraSkillUI:
        case Ctrl::HideUltraSkillUI:
            if (skill)
                skill->setSkillUIActive(PlayerSkillUI::SkillType::UltraSkill,
                                        message.ctrlType == Ctrl::ShowUltraSkillUI);
            break;
        case Ctrl::PausePlay: pausePlayOff(seat); break;
        // The tutorial's canvas commands come as a Set and a Revart for each part of the skill
        // panel. Whoever sends a Set has to send the matching Revart later, since nothing here
        // undoes it.
        case Ctrl::SetSpGaugeTutorialCanvas:
            if (skill)
                skill->setSPGaugeTutorialCanvas();
            break;
        case Ctrl::RevartSpGaugeTutorialCanvas:
            if (skill)
                skill->revertSPGaugeTutorialCanvas();
            break;
        case Ctrl::SetSpGaugeMaxTutorialCanvas:
            if (skill)
                skill->setSPGaugeMaxTutorialCanvas();
            break;
        case Ctrl::RevartSpGaugeMaxTutorialCanvas:
            if (skill)
                skill->revertSPGaugeMaxTutorialCanvas();
            break;
        case Ctrl::SetUltraStoneBoardTutorialCanvas:
            if (skill)
                skill->setUltraStoneBoardTutorialCanvas();
            break;
        case Ctrl::RevartUltraStoneBoardTutorialCanvas:
            // The name of this call differs from the others in its pattern, but it is the one that
            // undoes setUltraStoneBoardTutorialCanvas.
            if (skill)
                skill->revertStoneBoardTutorialCanvas();
            break;
        // This starts an effect and, unlike the canvas commands around it, has no counterpart to
        // undo it.
        case Ctrl::AllUltraStoneGet:
            if (skill)
                skill->setTutorialAllStoneEffect();
            break;
        case Ctrl::SetUltraStoneMaxTutorialCanvas:
            if (skill)
                skill->setUltraStoneMaxTutorialCanvas();
            break;
        case Ctrl::RevartUltraStoneMaxTutorialCanvas:
            if (skill)
                skill->revertUltraStoneMaxTutorialCanvas();
            break;
    }
}

// Expects a seat already checked by the caller. The main panel is optional; the skill panel, the
// count limit, the missions and the text guide are handled even without it.
void Scene::showSeat(int seat) {
    if (const Ref<PlayerMainUI> main = _playerMainUIs[seat]) {
        // The object is made active before its rod selection animation is started, so that the
        // animation begins on an active panel.
        main->setSceneObjectActive(true);
        main->startRodSelectAnimation();
    }
    if (_isTutorial)
        setTutorialUI();
    else if (_playerSkillUI)
        _playerSkillUI->startIn();
    if (!_isTutorial) {
        // The count limit is started directly, while the mission board is asked by message, which
        // arrives at callbackMissionProgressUI. Both are left out of the tutorial.
        startCountLimit();
        AppMissionProgressUIMessage::sendMsg_setupRequestIn();
    }
    if (_fishingTextGuideUI)
        _fishingTextGuideUI->startIn();
}

// Takes back what showSeat brought in for the seat, except the count limit and the mission board,
// which keep their state. The skill panel and the text guide are shared, so they go out whichever
// seat is hidden.
void Scene::hideSeat(int seat) {
    if (const Ref<PlayerMainUI> main = _playerMainUIs[seat])
        main->setSceneObjectActive(false);
    if (_fishingTextGuideUI)
        _fishingTextGuideUI->startOut();
    if (const Ref<PlayerSkillUI> skill = _playerSkillUI) {
        // Both running effects are ended first, and the panel is sent out after them.
        skill->endSpGaugeEffectAnimation();
        skill->endUltraStoneGetUI();
        skill->startOut();
    }
}

void Scene::setTutorialUI() {
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    if (!tutorial || !_playerSkillUI)
        return;
    const TutorialPhase phase = tutorial->getTutorialPhase();
    // The skill panel has a place in Phase3 and Phase4 alone. In the other phases the method
    // returns without sending out a panel that may already be shown.
    if (phase != TutorialPhase::Phase3 && phase != TutorialPhase::Phase4)
        return;
    _playerSkillUI->startIn();
    // Set after startIn, so that the phase has the last word on the ultra skill: Phase3 gives a
    // panel with it switched off, Phase4 one with it switched on.
    _playerSkillUI->setSkillUIActive(PlayerSkillUI::SkillType::UltraSkill, phase == TutorialPhase::Phase4);
}

// Releases the pause on the pieces of the play, although the command that leads here is called
// PausePlay. The main panel and the special time are the seat's own; the skill panel and the reel
// button are shared, so they resume whichever seat is given.
void Scene::pausePlayOff(int seat) {
    if (const Ref<PlayerMainUI> main = _playerMainUIs[seat])
        main->forceResumePause();
    if (_playerSkillUI)
        _playerSkillUI->forceResumePause();
    if (_specialTimeUICtrls[seat])
        _specialTimeUICtrls[seat]->forceResumePause();
    if (_reelButtonUI)
        _reelButtonUI->forceResumePause();
}

// The masks and fades.

void Scene::callbackFishDamageUICtrl(AppFishDamageUICtrlMessage& message) {
    // Guards the index for startFishDamage, which does not test it. A message without a valid seat
    // also shows no mask.
    if (!hasSeat(message.playerIndex))
        return;
    startFishDamage(message);
    // Either condition is enough: a Dmg100 hit shows the mask even when isUltraSP is false, and an
    // ultra hit shows it at any damage type. It does not depend on the seat having a damage mark.
    if ((message.isUltraSP || message.damageType == AppFishDamageUICtrlMessage::DamageType::Dmg100) && _ultraSPMaskUI)
        _ultraSPMaskUI->startIn(true, 0.6f);
}

void Scene::callbackScreenFadeUICtrl(AppScreenFadeUICtrlMessage& message) {
    if (!_screenFadeUI)
        return;
    // Only FadeInStart brings the fade in; anything else takes it out. Both directions are given
    // the same 0.3.
    if (message.ctrlType == AppScreenFadeUICtrlMessage::CtrlType::FadeInStart)
        _screenFadeUI->startIn(0.3f);
    else
        _screenFadeUI->startOut(0.3f);
}

void Scene::callbackScreenFadeUIState(AppScreenFadeUIStateMessage& /*message*/) {}

void Scene::callbackDarkMaskUICtrl(AppDarkMaskUICtrlMessage& message) {
    if (!_darkMaskUI)
        return;
    switch (message.ctrlType) {
        // Brought in with false and 0, where the mask for ultra damage uses true and 0.6; the two
        // are separate objects, so neither call disturbs the other.
        case AppDarkMaskUICtrlMessage::CtrlType::In: _darkMaskUI->startIn(false, 0); break;
        case AppDarkMaskUICtrlMessage::CtrlType::Out: _darkMaskUI->startOut(); break;
        case AppDarkMaskUICtrlMessage::CtrlType::ForceEnd: _darkMaskUI->forceEnd(); break;
    }
}

void Scene::callbackSkillEffectUI(AppSkillEffectUIMessage& message) {
    using Kind = AppSkillEffectUIMessage::MsgType;
    // Accepts an effect that was not made and then does nothing, which lets the cases below play
    // their sound without testing for the effect first.
    const auto flash = [](const Ref<PlayerSkillEffectUI>& effect) {
        if (effect)
            effect->startFlashAnimation();
    };
    // The half fade's object may have been switched off, so it is made active again. The two cases
    // that need it call this before their flash; the start of special time does not.
    const auto wakeHalfFade = [] {
        if (const Ref<HalfFadeManager> fades = HalfFadeManager::Instance())
            fades->setSceneObjectActive(true);
    };
    switch (message.msgType) {
        case Kind::SPTime:
            flash(_playerSPSkillEffectUI);
            // The sound is played whether or not there is a flash to go with it.
            SoundAcc::playSE(SoundSe::arc_st_se_00_038);
            // Special time begins when its flash has played: without one, at once.
            if (!_playerSPSkillEffectUI)
                AppSpetialTimeUIStateMessage(0, AppSpetialTimeUIStateMessage::SpecialTimeState::SPTimeStartProductEnd)
                    .send();
            break;
        case Kind::Ultra:
            // Nothing is sent in place of this flash when it does not exist, unlike at the start
            // of special time: the case then comes down to the half fade and the sound.
            wakeHalfFade();
            flash(_playerUltraSkillEffectUI);
            SoundAcc::playSE(SoundSe::arc_st_se_03_002);
            break;
        case Kind::SPTimeEnd:
            wakeHalfFade();
            flash(_playerSPSkillEndEffectUI);
            SoundAcc::playSE(SoundSe::arc_st_se_00_044);
            break;
        case Kind::SPGetAnimationEnd: break;
    }
}

// The play's flow.

void Scene::callbackStageFadeUIState(AppStageFadeUIStateMessage& message) {
    // The text guide is changed once the fade has finished coming in, when the screen is covered,
    // and not at the start or end of the fade. The count passed is the present one, so a player
    // who joined meanwhile is included.
    if (message.fadeState == AppStageFadeUIStateMessage::FadeState::FadeInFinish)
        changeTextGuide(_playerCount);
}

void Scene::callbackStageSignalUIState(AppStageSignalUIStateMessage& message) {
    // One of three ways into the Fishing state, next to the end of a Lumotto alert and the end of
    // the start banner. Other signal states change nothing.
    if (message.signalState == AppStageSignalUIStateMessage::SignalState::SignalEnd)
        _uiStateCtrl.changeState(UIState::Fishing);
}

void Scene::callbackAlertUIState(AppAlertUIStateMessage& message) {
    using State = AppAlertUIStateMessage::AlertState;
    // Two states share this branch but do opposite things: AlertThreeShakeStarted passes true and
    // starts the boards shaking, GoldStarted passes false and stops them.
    if (message.alertState == State::AlertThreeShakeStarted || message.alertState == State::GoldStarted)
        shakeWaitingBoards(message.alertState == State::AlertThreeShakeStarted);
    else if (message.alertState == State::Ended && message.alertType == AppAlertUICtrlMessage::AlertType::Lumotto)
        _uiStateCtrl.changeState(UIState::Fishing);
}

void Scene::callbackInGameStartUI(AppInGameStartUIMessage& message) {
    using Kind = AppInGameStartUIMessage::MsgType;
    // The ended state is used up here and does not reach startStartBanner, which deals with the
    // requests. It may come from the banner or from startStartBanner itself when there is no
    // banner.
    if (message.msgType == Kind::StateEnded)
        _uiStateCtrl.changeState(UIState::Fishing);
    else
        startStartBanner(message);
}

void Scene::callbackOpenGameEndPopup(AppOpenGameEndPopupMessage& message) {
    // The tutorial ignores the whole message, so there neither the menu button nor the move to
    // FishingEnd can be driven this way.
    if (_isTutorial)
        return;
    // GameEnd concerns the play's state and not the button, so it is taken out here;
    // driveMenuButton would let it fall through to its default.
    if (message.state == AppOpenGameEndPopupMessage::State::GameEnd)
        _uiStateCtrl.changeState(UIState::FishingEnd);
    else
        driveMenuButton(message);
}

void Scene::callbackFishingArcadeUISceneCtrl(AppFishingArcadeUISceneCtrlMessage& message) {
    // Only the flag is stored here; nothing is paused or resumed by this handler itself.
    if (message.ctrlType == AppFishingArcadeUISceneCtrlMessage::CtrlType::Pause)
        _usePauseFlag = message.enablePause;
}

void Scene::callbackChangeStationInfo(AppChangeStationInfoMessage& message) {
    // A change that arrives before the scripts are loaded is dropped and not kept for later, so it
    // has no effect on the player count once they are.
    if (isScriptLoadFinish())
        changePlayerCount(message.stationCount);
}

void Scene::callbackHomeScreenUICtrl(AppHomeScreenUICtrlMessage& message) {
    using Kind = AppHomeScreenUICtrlMessage::MsgType;
    switch (message.msgType) {
        // Prohibitions are counted, so several senders can hold one at the same time and each must
        // give back its own. After two adds and one sub the counter is 1, and input is still
        // prohibited.
        case Kind::AddProhibitInputCount: ++_prohibitInputCounter; break;
        case Kind::SubProhibitInputCount:
            // Stops the count at zero. A surplus sub would otherwise leave it at -1, and the next
            // add would bring it to 0 and fail to prohibit anything.
            if (_prohibitInputCounter > 0)
                --_prohibitInputCounter;
            break;
        // The answer is the count and not a yes or no: zero means that no prohibition is held.
        case Kind::IsInputable: message.prohibitInputCounter = _prohibitInputCounter; break;
    }
}

void Scene::callbackMaboroshiKeyholeUICtrl(AppMaboroshiKeyholeUICtrlMessage& message) {
    if (message.ctrlType != AppMaboroshiKeyholeUICtrlMessage::CtrlType::In)
        return;
    // Starts as the zero position, which is used when the seat has no main panel to take a
    // position from.
    Vec3 at{};
    if (const Ref<PlayerMainUI> main = getPlayerMainUI(message.playerIndex))
        at = main->getPosition();
    if (!startKeyhole(message, at)) {
        // The phantom stage waits for the keyhole's end: without one, it ends at once.
        Problems::report("The play has no keyhole to show for the phantom event");
        // Tells the sender that there is no animation to wait for. With a keyhole, startKeyhole
        // has already written the real length into this field.
        message.totalAnimationLength = 0;
        AppMaboroshiKeyholeUIStateMessage().send();
    }
    // Reached with or without a keyhole, so the play goes to Ready in both cases. Controls other
    // than In have left the method before this.
    _uiStateCtrl.changeState(UIState::Ready);
}

void Scene::callbackMaboroshiTitleUICtrl(AppMaboroshiTitleUICtrlMessage& message) {
    // Nothing waits for the banner: without it the play goes on all the same.
    if (_maboroshiTitleUI)
        _maboroshiTitleUI->startIn(message.stageIdx);
}

void Scene::callbackFishingTextGuideUICtrl(AppFishingTextGuideUICtrlMessage& message) {
    // The phone's play holds no text guide; the row comes and goes with the seat, whatever the message says.
    if (_fishingTextGuideUI && message.ctrlType == AppFishingTextGuideUICtrlMessage::CtrlType::ChangeGuideSetType)
        _fishingTextGuideUI->changeGuideSet(message.guideSetType);
}

void Scene::callbackStageTimerSignalUICtrl(AppStageTimerSignalUICtrlMessage& /*message*/) {
    // The play shows its time in the remaining-time display, not on a stage timer.
}

void Scene::callbackSpetialTimeUICtrl(AppSpetialTimeUICtrlMessage& /*message*/) {
    // The skill panel and the skill button hear special time themselves.
}

// The result screen.

void Scene::callbackArcadeResultUI(AppArcadeResultUIMessage& message) {
    // Only Start opens the screen. The ended message that openResult and
    // callbackResultInstantiated send on failure has this same type, and the test keeps it from
    // opening the screen again.
    if (message.type == AppArcadeResultUIMessage::MsgType::Start)
        openResult(message.stageId);
}

}  // namespace tide
