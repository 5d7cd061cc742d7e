// The messages that drive the stage-wide overlays, the presentations and the tutorial's pieces of a play's HUD.
//
// Whoever waits for one of these pieces is answered even when the piece could not be made: the play then goes on
// without it, with a problem recorded where the piece was made.

#include <algorithm>

#include "arcade/extras/missions/mission_board_ui.h"
#include "arcade/hud/casting/casting_widgets.h"
#include "arcade/hud/scene/fishing_arcade_ui_scene_controller.h"
#include "arcade/hud/seat/player_main_ui.h"
#include "arcade/hud/seat/player_rod_select_ui.h"
#include "arcade/hud/stage/fishing_notice_ui.h"
#include "arcade/hud/stage/hud_buttons.h"
#include "arcade/hud/stage/medal_counter_ui.h"
#include "arcade/hud/stage/monster_mission_effect_ui.h"
#include "arcade/hud/stage/play_banners.h"
#include "arcade/hud/stage/remain_time_ui.h"
#include "arcade/hud/stage/seat_notices.h"
#include "arcade/hud/stage/special_time_ui.h"
#include "arcade/hud/stage/stage_fade_ui.h"
#include "arcade/hud/stage/stage_timer_ui.h"
#include "arcade/hud/stage/tips_icon_ui.h"
#include "arcade/menu/game_end_popup_open_btn.h"
#include "arcade/presentation/alert_ui.h"
#include "arcade/presentation/fish_get_mission_clear_ui.h"
#include "arcade/presentation/fish_hit_ui.h"
#include "arcade/presentation/maboroshi_keyhole_ui.h"
#include "arcade/result/result_ui.h"
#include "framework/media/assets/fw_ui_inst_manager.h"
#include "messages/hud/button_messages.h"
#include "messages/hud/casting_messages.h"
#include "messages/hud/flow_messages.h"
#include "messages/hud/medal_messages.h"
#include "messages/hud/mission_messages.h"
#include "messages/hud/notice_messages.h"
#include "messages/hud/seat_messages.h"
#include "messages/hud/stage_overlay_messages.h"
#include "messages/system/advert_messages.h"
#include "messages/tutorial/tutorial_messages.h"
#include "player_data/missions/mission_progress_param.h"
#include "player_data/tutorial_manager.h"
#include "services/adverts/ad_window_ui.h"

namespace tide {

using Scene = FishingArcadeUISceneController;

// The menu button and the mission board.

void Scene::startMenuButton() {
    // Does nothing when there is no button. It makes the same startIn call as driveMenuButton's
    // StartUI, so the button can be started directly or by message, with the current _stageId
    // either way.
    if (_gameEndPopupOpenBtn)
        _gameEndPopupOpenBtn->startIn(_stageId);
}

// The return value tells the caller whether there was a button to open the popup with. False means
// nothing was done, so the caller must not count on a menu being on screen.
bool Scene::openInGameMenu() {
    if (!_gameEndPopupOpenBtn)
        return false;
    _gameEndPopupOpenBtn->OpenPopupUI();
    return true;
}

void Scene::driveMenuButton(AppOpenGameEndPopupMessage& message) {
    using State = AppOpenGameEndPopupMessage::State;
    const Ref<GameEndPopupOpenBtn> button = _gameEndPopupOpenBtn;
    if (!button)
        return;
    switch (message.state) {
        case State::StartUI: button->startIn(_stageId); break;
        // The effect is stopped while the button's object is still active; the object is switched
        // off after that. Keep this order when adding to the hide step.
        case State::Hide:
            button->stopNewEffect();
            button->setSceneObjectActive(false);
            break;
        // The enabled state comes from a static call on the message class, not from a field of
        // this message. The message only says that the state should be read again.
        case State::SetButtonEnable: button->setButtonEnable(AppOpenGameEndPopupMessage::isButtonEnable()); break;
        case State::PlayNewEffect: button->playNewEffect(); break;
        default: break;
    }
}

// In the tutorial the board is left alone even if one exists, which matches
// callbackMissionProgressUI refusing its requests there.
void Scene::initMissionBoard() {
    if (!_isTutorial && _missionUI)
        _missionUI->init(MissionProgressParamGroup::createMissionProgressParamGroup(_stageId));
}

void Scene::callbackMissionProgressUI(AppMissionProgressUIMessage& message) {
    using Kind = AppMissionProgressUIMessage::MsgType;
    if (_isTutorial || !_missionUI)
        return;
    switch (message.msgType) {
        case Kind::RequestIn: _missionUI->startIn(); break;
        case Kind::RequestOut: _missionUI->startOut(); break;
        case Kind::RequestUpdate: _missionUI->startUpdate(); break;
        case Kind::RequestOutBoard: _missionUI->startOutBoard(); break;
        case Kind::RequestInMonster: _missionUI->startMonsterMissionIn(); break;
        // This is a report rather than a request, and nothing here has to follow it. It is listed
        // so that the switch names it as deliberately ignored.
        case Kind::StateEnded: break;
    }
}

void Scene::callbackMonsterMissionUI(AppMonsterMissionUIMessage& message) {
    if (message.msgType != AppMonsterMissionUIMessage::MsgType::Start)
        return;
    // The start presentation and the board are checked separately, so the board still gets its new
    // contents when the presentation could not be made.
    if (_mobileFishingMonsterMissionStartUI)
        _mobileFishingMonsterMissionStartUI->startIn(_stageId);
    // The board is filled again from a newly created parameter group for the current stage,
    // through the same call that initMissionBoard makes.
    if (_missionUI)
        _missionUI->init(MissionProgressParamGroup::createMissionProgressParamGroup(_stageId));
}

// The notices of things that wait outside the play, and the power gauge of a cast by pad.

void Scene::callbackArcadeFishingNoticeUICtrl(AppArcadeFishingNoticeUICtrlMessage& message) {
    if (_fishingNoticeUI) {
        _fishingNoticeUI->startIn(message.fishingNoticeType);
        return;
    }
    // The stage waits for the notice to leave before it shows the next.
    AppArcadeFishingNoticeUIStateMessage::sendMsg_setupEnded();
}

void Scene::callbackCastingGaugeUICtrl(AppCastingGaugeUICtrlMessage& message) {
    using Ctrl = AppCastingGaugeUICtrlMessage::CtrlType;
    // This test has to come before the clamp. With no gauges the upper bound would be 0 - 1 = -1,
    // below the lower bound of 0, which std::clamp does not allow, and there would be no element
    // to index.
    if (_castingGaugeUIs.empty())
        return;
    // An index out of range is moved to the nearest gauge instead of being refused. With two
    // gauges the bounds are 0 and 1, so index 5 uses gauge 1 and index -3 uses gauge 0. The size
    // is cast to int so that all three clamp arguments share one signed type.
    const Ref<CastingGaugeUI> gauge =
        _castingGaugeUIs[std::clamp(message.playerIndex, 0, static_cast<int>(_castingGaugeUIs.size()) - 1)];
    // A slot in the list may exist without a gauge in it, so the element needs its own check after
    // the list's.
    if (!gauge)
        return;
    switch (message.ctrlType) {
        case Ctrl::In: gauge->startIn(); break;
        // The decision is made first and the power is read after it, then written into the message
        // as the answer for the sender. When an early return is taken above, no result is set, and
        // the sender finds whatever the message held before.
        case Ctrl::Decision:
            gauge->startDecision();
            message.setResult(gauge->getPower());
            break;
        case Ctrl::Out: gauge->startOut(); break;
    }
}

// The stage's overlays.

void Scene::callbackAlertUICtrl(AppAlertUICtrlMessage& message) {
    // With a controller the announcement's states are left to it, and the early return keeps the
    // two substitute states below from being sent as well.
    if (_alertUIController) {
        _alertUIController->startAlert(message.alertType, message.points);
        return;
    }
    // The play waits for the announcement to end.
    AppAlertUIStateMessage(AppAlertUIStateMessage::AlertState::Started, message.alertType).send();
    // The alert type has to travel with this state: callbackAlertUIState hears it too and moves
    // the play to Fishing only when the alert that ended is Lumotto. With the type left out, the
    // play could stay in its earlier state.
    AppAlertUIStateMessage(AppAlertUIStateMessage::AlertState::Ended, message.alertType).send();
}

// Reaches each board in the list, whatever the current player count, unlike
// callbackInfoWaitingCtrl, which drives one seat's board. callbackAlertUIState calls it with true
// to start the shake and with false to end it.
void Scene::shakeWaitingBoards(bool isShake) {
    for (const auto& board : _infoWaitingUIs) {
        if (!board)
            continue;
        if (isShake)
            board->startShake();
        else
            board->endShake();
    }
}

void Scene::callbackFishHitUICtrl(AppFishHitUICtrlMessage& message) {
    // The order inside the condition matters: hasSeat is tested first, and the short circuit keeps
    // an index it refuses from reaching the array. The second half then covers a seat whose piece
    // was not made.
    if (hasSeat(message.playerIndex) && _fishHitUICtrls[message.playerIndex])
        _fishHitUICtrls[message.playerIndex]->start(message.fishClassId, message.attachTarget, message.escapeReason);
}

void Scene::callbackHookWarningUICtrl(AppHookWarningUICtrlMessage& message) {
    // Warnings go through the same per-seat controller as the hits in callbackFishHitUICtrl, so a
    // seat without one shows neither.
    if (hasSeat(message.playerIndex) && _fishHitUICtrls[message.playerIndex])
        _fishHitUICtrls[message.playerIndex]->warn(message.reason, message.attachTarget);
}

void Scene::callbackStageFadeUICtrl(AppStageFadeUICtrlMessage& /*message*/) {
    if (_stageFadeUI) {
        _stageFadeUI->startIn();
        return;
    }
    // The next stage is built behind the fade, at its FadeInFinish.
    using Fade = AppStageFadeUIStateMessage::FadeState;
    // The three states go out in the order in which a fade passes through them. FadeInFinish also
    // comes back to this scene, where callbackStageFadeUIState renews the text guide for the
    // current player count, so it must not be dropped from the list.
    for (const Fade state : {Fade::FadeInStart, Fade::FadeInFinish, Fade::FadeEnd})
        AppStageFadeUIStateMessage(state).send();
}

void Scene::callbackInfoWaitingCtrl(AppInfoWaitingCtrlMessage& message) {
    using Kind = AppInfoWaitingCtrlMessage::CtrlType;
    // Two limits apply: the index must be a seat at all, and it must belong to a player taking
    // part now. With _playerCount at 1, a message for index 1 stops here even if hasSeat accepts
    // it.
    if (!hasSeat(message.playerIndex) || message.playerIndex >= _playerCount)
        return;
    const Ref<InfoWaitingUI> board = _infoWaitingUIs[message.playerIndex];
    if (!board)
        return;
    switch (message.ctrlType) {
        case Kind::Start: board->startIn(message.infoType); break;
        case Kind::Shake: board->startShake(); break;
        case Kind::End: board->startOut(); break;
    }
}

void Scene::callbackStageTimerUICtrl(AppStageTimerUICtrlMessage& message) {
    using Kind = AppStageTimerUICtrlMessage::CtrlType;
    // The tutorial runs without these displays, so the whole message is dropped there, including
    // the limit time that Start would set.
    if (_isTutorial)
        return;
    switch (message.ctrlType) {
        case Kind::Start:
            if (_remainTimeUI) {
                RemainTimeUI::InParam in;
                in._stageTimerParam = message.stageTimerParam;
                // StageTime is the one mode with its own display here; whatever else the message
                // holds is shown as Count. A mode added to the message therefore needs a choice in
                // this line.
                in._type = message.mode == AppStageTimerUICtrlMessage::Mode::StageTime ? RemainTimeMode::StageTime
                                                                                       : RemainTimeMode::Count;
                _remainTimeUI->startIn(in);
            }
            // The count limit gets the same timer value, and it gets it even when the
            // remaining-time display does not exist. This only sets the time; startCountLimit or a
            // Reset message starts it.
            if (_countLimitUI)
                _countLimitUI->setLimitTime(message.stageTimerParam);
            break;
        // End sends the remaining-time display out but leaves the count limit as it is.
        case Kind::End:
            if (_remainTimeUI)
                _remainTimeUI->startOut();
            break;
        // In and Out only switch whether the display is shown, through setDisp. They do not start
        // it with a new time or send it out, as Start and End do.
        case Kind::In:
        case Kind::Out:
            if (_remainTimeUI)
                _remainTimeUI->setDisp(message.ctrlType == Kind::In);
            break;
    }
}

void Scene::callbackStageSignalUICtrl(AppStageSignalUICtrlMessage& message) {
    if (_stageSignalUI) {
        // The cast carries over the number, not the name, so the message's signal values must keep
        // the same numbering as StageSignalUI::SignalType. Reordering one of them alone would show
        // the wrong signal.
        _stageSignalUI->startIn(static_cast<StageSignalUI::SignalType>(message.signalType));
        return;
    }
    // The answer relies on the state message's default values, so what the listeners learn here
    // depends on its default constructor.
    AppStageSignalUIStateMessage().send();
}

void Scene::startFishDamage(AppFishDamageUICtrlMessage& message) {
    // The index is used without a check. callbackFishDamageUICtrl tests hasSeat before it calls
    // this, and a new caller has to do the same.
    if (const Ref<FishDamageUI> mark = _fishDamageUIs[message.playerIndex])
        mark->startIn(message.damageType, message.targetPosition);
}

void Scene::callbackTipsIconUICtrl(AppTipsIconUICtrlMessage& message) {
    if (!hasSeat(message.playerIndex) || !_tipsIconUIs[message.playerIndex])
        return;
    // Only In shows the icon; whatever other control the message carries sends it out.
    if (message.ctrlType == AppTipsIconUICtrlMessage::CtrlType::In)
        _tipsIconUIs[message.playerIndex]->startIn(message.tipsType);
    else
        _tipsIconUIs[message.playerIndex]->startOut();
}

// Has no tutorial check of its own: showSeat calls it outside the tutorial only, and a new caller
// needs the same test.
void Scene::startCountLimit() {
    if (_countLimitUI)
        _countLimitUI->startIn();
}

void Scene::callbackCountLimitUI(AppCountLimitUIMessage& message) {
    using Kind = AppCountLimitUIMessage::MsgType;
    if (_isTutorial || !_countLimitUI)
        return;
    switch (message.msgType) {
        // Reset starts the count over with the same startIn that startCountLimit uses when a seat
        // is shown.
        case Kind::Reset: _countLimitUI->startIn(); break;
        case Kind::PlayVoice: _countLimitUI->timeUpHookingPlayVoice(); break;
        // In and Out touch only the text's visibility, so the count limit is neither started nor
        // ended by them.
        case Kind::In:
        case Kind::Out: _countLimitUI->setTextActive(message.msgType == Kind::In); break;
    }
}

// The play's start and finish.

void Scene::startStartBanner(AppInGameStartUIMessage& message) {
    using Kind = AppInGameStartUIMessage::MsgType;
    switch (message.msgType) {
        // The start runs in two steps, each with its own answer: this request is answered by the
        // wait state, the next one by the ended state. Without a banner each answer is sent at
        // once, so the sender can go on to its following step.
        case Kind::RequestIn:
            if (_inGameStartUI)
                _inGameStartUI->startIn();
            else
                AppInGameStartUIMessage::sendMsg_setupStateWait();
            break;
        // The ended state sent here when there is no banner is heard by callbackInGameStartUI,
        // which moves the play to Fishing. Leaving it out would keep the play from starting.
        case Kind::RequestFishingIn:
            if (_inGameStartUI)
                _inGameStartUI->startFishing();
            else
                AppInGameStartUIMessage::sendMsg_setupStateEnded();
            break;
        case Kind::RequestTutorialChapterIn:
            // The chapter's title belongs to the tutorial's own screens, which end the handshake themselves.
            if (!_chapterUI)
                AppInGameStartUIMessage::sendMsg_setupStateEnded();
            break;
        default: break;
    }
}

void Scene::callbackInGameFinishUI(AppInGameFinishUIMessage& message) {
    using Kind = AppInGameFinishUIMessage::MsgType;
    // In the tutorial a finish request is dropped without an answer, so nothing there may wait for
    // one.
    if (_isTutorial)
        return;
    if (message.msgType == Kind::RequestIn) {
        if (_inGameFinishUI) {
            _inGameFinishUI->startIn();
        } else {
            // The finish has a single request, unlike the start's two, so without the banner both
            // of its states are sent one after the other, the wait first.
            AppInGameFinishUIMessage::sendMsg_setupStateWait();
            AppInGameFinishUIMessage::sendMsg_setupStateEnded();
        }
    } else if (message.msgType == Kind::StateEnded && _inGameFinishUI) {
        // The ended state is heard here as well and closes the banner. When the states were sent
        // by the branch above there is no banner, and the check keeps the returning message from
        // doing anything.
        _inGameFinishUI->startEnd();
    }
}

// The buttons and the medals.

void Scene::callbackFishingReelButtonUI(AppFishingReelButtonUIMessage& message) {
    using Kind = AppFishingReelButtonUIMessage::MsgType;
    const Ref<ReelButtonUI> button = _reelButtonUI;
    // There is one reel button and it belongs to player 0; messages for other seats are ignored.
    if (message.playerIndex != 0 || !button)
        return;
    switch (message.msgType) {
        case Kind::RequestShow: button->startIn(); break;
        case Kind::RequestHide: button->startOut(); break;
        // The animation speed is halved to give the handle's power, so a speed of 2.0 adds 1.0.
        case Kind::RequestWindReel: button->addReelHandlePower(message.reelAnimeSpeed * 0.5f, false); break;
        case Kind::SetTutorialCanvas: button->liftOverLessonFade(); break;
        case Kind::RevartTutorialCanvas: button->putBackFromLessonFade(); break;
        case Kind::HandDispTutorial: {
            MobileTutorialSetHandUIInitParam hand;
            // The button's parent and its local position go together, since a local position means
            // something only under that parent. The hand is thus placed where the button is.
            hand.setInitPram(MobileTutorialSetHandUIInitParam::HandType::HandReel,
                             MobileTutorialSetHandUIInitParam::HandAngleType::LeftDown, button->getParent(),
                             button->getLocalPosition());
            AppMobileReelHandUIMessage::sendMsg_HandIn(hand);
            break;
        }
        case Kind::Enable:
        case Kind::Disable: button->setReelButtonEnable(message.msgType == Kind::Enable); break;
        // These report what the player did with the button, so there is nothing to pass on to it.
        case Kind::StateClicked:
        case Kind::StateReleased: break;
    }
}

void Scene::callbackFishingSkillButtonUI(AppFishingSkillButtonUIMessage& message) {
    using Kind = AppFishingSkillButtonUIMessage::MsgType;
    const Ref<SkillButtonUI> button = _skillButtonUI;
    if (!button)
        return;
    switch (message.msgType) {
        case Kind::RequestShow:
            // Three outcomes for one request: outside the tutorial the button comes in. In the
            // tutorial's Phase1 it is sent out, although showing was asked for. In the other
            // phases, or when there is no TutorialManager, it comes in and is then released from a
            // pause.
            if (!_isTutorial) {
                button->startIn();
            } else if (const Ref<TutorialManager> tutorial = TutorialManager::Instance();
                       tutorial && tutorial->getTutorialPhase() == TutorialPhase::Phase1) {
                button->startOut();
            } else {
                button->startIn();
                button->forceResumePause();
            }
            break;
        case Kind::RequestHide: button->startOut(); break;
        case Kind::SetTutorialCanvas: button->liftOverLessonFade(); break;
        case Kind::RevartTutorialCanvas: button->putBackFromLessonFade(); break;
        case Kind::SetHand: {
            MobileTutorialSetHandUIInitParam hand;
            // Unlike the reel button's hand, this one is given the parent and an empty position,
            // not the button's own local position.
            hand.setInitPram(MobileTutorialSetHandUIInitParam::HandType::HandOnly,
                             MobileTutorialSetHandUIInitParam::HandAngleType::LeftDown, button->getParent(), {});
            AppMobileTutorialUIMessage::sendMsg_HandIn(hand);
            button->forceResumePause();
            break;
        }
        case Kind::ResumePause: button->forceResumePause(); break;
        default: break;
    }
}

void Scene::callbackCmnMedalRankUICtrl(AppCmnMedalRankUICtrlMessage& message) {
    using Kind = AppCmnMedalRankUICtrlMessage::UpdateType;
    using Place = MobileUserMedalUI::PosObjType;
    const Ref<MobileUserMedalUI> counter = _userMedalUI;
    if (!counter)
        return;
    switch (message.type) {
        case Kind::Rod: {
            counter->startCountDownText(message.addMedalNum);
            const Ref<PlayerMainUI> seat = getPlayerMainUI(0);
            // A seat that does not exist gives an empty map, so the lookup below needs no separate
            // case for it.
            const std::map<int, Vec2> rods = seat ? seat->getRodButtonPosList() : std::map<int, Vec2>{};
            const auto rod = rods.find(toUnderlying(message.selRodType));
            // When the selected rod has no button position, the effect is sent to the zero
            // position and the count still runs down. A rod found in the map keeps its two
            // coordinates and gets 0 as the third.
            const Vec3 to = rod == rods.end() ? Vec3(0) : Vec3(rod->second, 0);
            counter->setMedalGetEffect(counter->getPos(Place::MedalBox), to, false, message.addMedalNum, false);
            break;
        }
        // Spending on a skill works like spending on a rod, but both ends of the effect are places
        // the counter itself knows, so no seat is needed.
        case Kind::Skill:
            counter->startCountDownText(message.addMedalNum);
            counter->setMedalGetEffect(counter->getPos(Place::MedalBox), counter->getPos(Place::Skill), true,
                                       message.addMedalNum, false);
            break;
        // Medals gained travel the other way, towards the medal box, and the amount is added by
        // the effect's own call rather than counted down. The effect is switched on before it is
        // started.
        case Kind::Get:
            counter->setMedalGetEffectActive(true);
            counter->setMedalGetEffectAndAddMedal(counter->getPos(Place::Get), counter->getPos(Place::MedalBox), false,
                                                  message.addMedalNum, false);
            break;
        default: break;
    }
}

void Scene::callbackFangGetUIState(AppFangGetUIStateMessage& message) {
    // The seat keeps the fang's medals and hands them to the save when the play ends; the counter shows them now.
    if (_userMedalUI)
        _userMedalUI->addHeldMedals(message.medalCount);
}

void Scene::callbackSeatMedalsHeld(AppSeatMedalsHeldMessage& message) {
    if (_userMedalUI)
        _userMedalUI->holdMedals(message.medals);
}

void Scene::callbackUserMedalUICtrl(AppUserMedalUICtrlMessage& message) {
    using Kind = AppUserMedalUICtrlMessage::CtrlType;
    const Ref<MobileUserMedalUI> counter = _userMedalUI;
    if (!counter)
        return;
    switch (message.ctrlType) {
        // In, FadeIn and FadeChange all bring the counter in first; the latter two then set the
        // fade. FadeIn is the same as FadeChange with its flag fixed to true.
        case Kind::In: counter->startIn(true); break;
        case Kind::FadeIn:
            counter->startIn(true);
            counter->setFade(true);
            break;
        case Kind::FadeChange:
            counter->startIn(true);
            counter->setFade(message.fadeChange);
            break;
        case Kind::Out: counter->startOut(); break;
        case Kind::EmphasizeIn: counter->playEmphasizeEfect(); break;
        default: break;
    }
}

// The presentations.

bool Scene::startKeyhole(AppMaboroshiKeyholeUICtrlMessage& message, Vec3 at) {
    // False hands the answer back to callbackMaboroshiKeyholeUICtrl, which then reports the
    // keyhole's end itself.
    if (!_maboroshiKeyholeUI)
        return false;
    // The length is written into the message so that its sender can read how long the keyhole will
    // run.
    message.totalAnimationLength = _maboroshiKeyholeUI->getTotalAnimationTime();
    _maboroshiKeyholeUI->startIn(at.x, at.y, at.z);
    return true;
}

void Scene::callbackFishGetMissionClearUI(AppFishGetMissionClearUIMessage& message) {
    if (message.msgType != AppFishGetMissionClearUIMessage::MsgType::Start)
        return;
    // The Finish sent without the screen is of the type this method listens to; when it comes
    // back, the Start test above stops it.
    if (_fishGetMissionClearUI)
        _fishGetMissionClearUI->startIn(message.params);
    else
        AppFishGetMissionClearUIMessage(AppFishGetMissionClearUIMessage::MsgType::Finish).send();
}

void Scene::openResult(ArcadeStageId stageId) {
    // Kept in a member because the panel is delivered later to callbackResultInstantiated, which
    // receives the panel but not the stage.
    _resultStageId = stageId;
    const Ref<FwUIInstManager> panels = FwUIInstManager::Instance();
    if (!panels) {
        Problems::report("The play has no way to open its result screen");
        AppArcadeResultUIMessage::sendMsg_setupEnded();
        return;
    }
    panels->startRequest<ResultUI>(
        {RESULT_RESOURCE_DATA, CanvasType::Front, {this, &Scene::callbackResultInstantiated}});
}

void Scene::callbackResultInstantiated(Ref<ResultUI> result) {
    if (!result) {
        // The play ends when the result screen closes; without one, it closes at once.
        Problems::report("The play could not open its result screen");
        AppArcadeResultUIMessage::sendMsg_setupEnded();
        return;
    }
    // Listed before it is started, so that callbackResultEnded finds the panel however soon the
    // screen closes.
    _rereaseReserveUIList.push_back(result);
    result->startIn(_resultStageId, Action(this, &Scene::callbackResultEnded));
}

void Scene::callbackResultEnded() {
    const Ref<FwUIInstManager> panels = FwUIInstManager::Instance();
    // The loop has no step of its own: erase returns the iterator to the next element, and
    // advancing as well would skip one. Each entry leaves the list, including an empty one, for
    // which no destruction is requested.
    for (auto panel = _rereaseReserveUIList.begin(); panel != _rereaseReserveUIList.end();) {
        if (*panel && panels)
            panels->destroyRequest((*panel)->getSceneObject());
        panel = _rereaseReserveUIList.erase(panel);
    }
}

void Scene::callbackAdWindowUI(AppAdWindowUIMessage& message) {
    using Kind = AppAdWindowUIMessage::MsgType;
    if (const Ref<AdWindowUI> window = _adWindowUI) {
        switch (message.msgType) {
            case Kind::ReliefIn:
                // The window is released from a pause before the offer comes in; the extension
                // offer does not need this call here.
                window->forceResumePause();
                window->reliefStartIn(AdWindowUI::Scene::Ingame);
                break;
            // The flag is true for the Otakara stage and false for the others.
            case Kind::ExtendIn: window->extendStartIn(message.stageId == ArcadeStageId::Otakara); break;
            case Kind::AddMedal: window->startAddMedal(); break;
            default: break;
        }
        // Returning here keeps the substitute answers below from being sent while the window
        // handles its own offer. Of the requests, only the two offers get such an answer; AddMedal
        // without a window is simply dropped.
        return;
    }
    // Without the window the offers close as though no advert was watched, which is the answer that they wait for.
    if (message.msgType == Kind::ExtendIn)
        AppAdWindowUIMessage(Kind::ExtendGameEnd).send();
    else if (message.msgType == Kind::ReliefIn)
        AppAdWindowUIMessage(Kind::ReliefGameEnd).send();
}

// The tutorial's pieces hear their own messages.

void Scene::callbackMobileTutorialUI(AppMobileTutorialUIMessage& /*message*/) {}
// The body is empty, but the method has to exist because it is registered and unregistered with
// the other listeners.
void Scene::callbackMobileTutorialSkipButtonUI(AppMobileTutorialSkipButtonUIMessage& /*message*/) {}
void Scene::callbackMobileReelHandUI(AppMobileReelHandUIMessage& /*message*/) {}

}  // namespace tide
