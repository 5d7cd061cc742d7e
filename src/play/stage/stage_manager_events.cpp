/*
 * Runs the set pieces that interrupt normal play, a monster's arrival and the passage to a
 * maboroshi sea, and sends the movie and alert requests they need. Each drive method is a step
 * machine: a call runs the case that _phase names, which either returns to wait or does its work
 * and moves on. Many waits end through flags that message callbacks change, such as
 * _backMoivePlay, _eveMaboroshiFlag and _startEveFlag. Both pieces first take control from the
 * seats and empty the water, then change the movie and let the fish script and panels run.
 * changeState then hands the stage to its next state.
 */
#include "framework/script/fw_game_time.h"
#include "messages/hud/mission_messages.h"
#include "messages/hud/notice_messages.h"
#include "messages/hud/stage_overlay_messages.h"
#include "messages/play/bg_movie_messages.h"
#include "messages/tutorial/help_messages.h"
#include "play/seat/player_unit.h"
#include "play/stage/bg_movie_manager.h"
#include "play/stage/stage_manager.h"
#include "player_data/missions/ingame_mission_manager.h"
#include "player_data/rules/app_arcade_element.h"
#include "player_data/save/app_save_data_manager.h"

namespace tide {

namespace {

using StagePhase = AppDef::StagePhase;

}  // namespace

// The order of the tests matters: maboroshiStageOf is asked only about a stage that
// hasMaboroshiStage has accepted. In the Monster and Gold phases the answer is false whatever the
// stage.
bool StageManager::checkNextMaboroshi() const {
    return (_stagePhase == StagePhase::Normal || _stagePhase == StagePhase::Great) &&
           StageRules::hasMaboroshiStage(_stageIdx) &&
           AppArcadeElement::canUseStage(StageRules::maboroshiStageOf(_stageIdx));
}

// Asks for the movie to be made ready without touching _backMoivePlay, so no step waits on this
// request. The maboroshi form names the destination stage, because _stageIdx still holds the sea
// being left; sendBGMessMaboroshi can pass _stageIdx itself, since it runs after nextStage.
void StageManager::prepareMovie(bool isMaboroshi) {
    AppBGMovieMessage request =
        isMaboroshi ? AppBGMovieMessage(StageRules::maboroshiStageOf(_stageIdx), StagePhase::StartMaboroshi, 0)
                    : AppBGMovieMessage(_stageIdx, _stagePhase, 0);
    request.isMoviePrepare = true;
    request.send();
}

void StageManager::sendBGMess(float delay, bool isConnecting) {
    // Lowered before the request goes out. If the start were announced while send() is still
    // running, clearing the flag afterwards would lose it and the wait in driveEveMonster would
    // not end.
    _backMoivePlay = false;
    // A negative delay is a marker, not a time: -1 gives a delay of 0 with waitPlayFlag set, while
    // 60 gives 60 with the flag clear.
    AppBGMovieMessage request(_stageIdx, _stagePhase, std::max(delay, 0.0f));
    request.waitPlayFlag = delay < 0;
    request.connectMovieFlag = isConnecting;
    // Without a movie manager nothing will start, so nothing is waited for.
    if (!request.send())
        _backMoivePlay = true;
}

void StageManager::sendBGMessMaboroshi(float delay, bool isConnecting) {
    _backMoivePlay = false;
    AppBGMovieMessage request(_stageIdx, StagePhase::StartMaboroshi, std::max(delay, 0.0f));
    request.waitPlayFlag = delay < 0;
    request.connectMovieFlag = isConnecting;
    if (!request.send())
        _backMoivePlay = true;
    // resultSec is read back after the send, and one second is taken off for the wait in
    // driveEventMaboroshi: 3.5 becomes 2.5, while anything below 1 becomes 0 and gives no wait.
    _waitSecTimer = request.resultSec >= 1 ? request.resultSec - 1 : 0;
}

// Without a movie manager nothing counts as busy, so a step that waits on this goes straight on.
bool StageManager::isMovieBusy() const {
    return _bgMovieManager && (_bgMovieManager->isMovieLoading() || _bgMovieManager->isMoviePreparing());
}

// A stage for which the rules hold no alert sends nothing. The gold phase is passed along because
// it can select another alert for the same stage.
void StageManager::sendAlertMessPack() {
    if (const auto alert = StageRules::monsterAlertOf(_stageIdx, _stagePhase == StagePhase::Gold))
        sendAlertMessage(*alert);
}

void StageManager::sendAlertMessage(AppAlertUICtrlMessage::AlertType type, std::vector<int> points) {
    // A Great alert is dropped while _moveMonsterState is set; other types still go out.
    if (type == AppAlertUICtrlMessage::AlertType::Great && _moveMonsterState)
        return;
    AppAlertUICtrlMessage(type, std::move(points)).send();
}

// Starts the movie that driveEveMonster held back on a lumotto stage. The exchange lowers the flag
// as it reads it, so a second GoldStarted hides the seat panels again but does not request the
// movie twice.
void StageManager::callbackAlertStateMessage(AppAlertUIStateMessage& message) {
    if (message.alertState != AppAlertUIStateMessage::AlertState::GoldStarted)
        return;
    sendDispUIPlayer(false, false, false);
    if (std::exchange(_BGChangeWaitFlag, false))
        sendBGMess(0, false);
}

// Ends the wait in the fourth step of driveEventMaboroshi; other states of the keyhole panel leave
// the stage waiting.
void StageManager::callbackKeyholeStateMessage(AppMaboroshiKeyholeUIStateMessage& message) {
    if (message.state == AppMaboroshiKeyholeUIStateMessage::State::End)
        _eveMaboroshiFlag = false;
}

void StageManager::driveEveMonster() {
    // Worked out anew on each call. No step here sets _stagePhase before the last one, so the
    // sounds, waits and texts agree on which monster is coming.
    const bool isGold = _stagePhase == StagePhase::Gold;
    switch (_phase) {
        case 0:
            setPlayerCtrl(false);
            _BGChangeWaitFlag = false;
            AppStageTimerUICtrlMessage(AppStageTimerUICtrlMessage::CtrlType::Out).send();
            AppTipsIconUICtrlMessage(0, AppTipsIconUICtrlMessage::CtrlType::Out).send();
            ++_phase;
            break;
        case 1:
            // Sent on each call of the wait. Seats whose panel is already down are skipped, and so
            // are those for which isUnctrlPlayer() is still false, so each panel goes down as its
            // own seat lets go.
            sendDispUIPlayer_ChangeStage(false, true, false);
            if (!isAllPlayerCtrl(false))
                return;
            sendMedalDisp(false, 0);
            AppMissionProgressUIMessage::sendMsg_setupRequestOut();
            freeFish();
            changeStageBGM(true, _BGMStopFadeSec);
            ++_phase;
            break;
        case 2:
            if (!isFreeFish())
                return;
            // On a lumotto stage the movie is requested with the wait marker and _BGChangeWaitFlag
            // is raised; callbackAlertStateMessage sends the real start once the gold alert has
            // begun. Other stages start at once and join the new movie to the running one.
            if (isLumottoStage()) {
                sendBGMess(-1, false);
                _BGChangeWaitFlag = true;
            } else {
                sendBGMess(0, true);
            }
            ++_phase;
            break;
        case 3:
            // Both conditions are needed: the start must have been announced, and the manager must
            // have no movie left to load or prepare. Otherwise the boss sounds and the alert would
            // run ahead of the picture.
            if (!_backMoivePlay || isMovieBusy())
                return;
            for (const StageRules::DelayedSound& sound : StageRules::bossSoundsOf(_stageIdx, isGold))
                setDilaySE(sound.seconds, sound.cue);
            sendMedalDisp(false, 0);
            sendGoldFloatUltraStoneBoxUICtrlMessageDisp(false);
            sendAlertMessPack();
            // An ordinary monster waits 1, a gold one on a legend stage 0, and any other gold one
            // GoldMonsterEntranceWait.
            _waitTimer = !isGold ? 1 : (isLegendStage() ? 0 : GoldMonsterEntranceWait);
            ++_phase;
            break;
        case 4:
            if (!countDown())
                return;
            startEventFish(false);
            ++_phase;
            break;
        case 5:
            // The script's mission mark, not its end, opens the monster missions, so their panel
            // comes up while the entrance is still running. An otakara stage has none and passes
            // through.
            if (!isBackEventFish())
                return;
            if (!isOtakaraStage()) {
                if (IngameMissionManager* missions = AppSaveDataManager::getIngameMissionManager())
                    missions->setOpenMonsterMission(true);
                AppMonsterMissionUIMessage::sendMsg_setupStart();
            }
            ++_phase;
            break;
        case 6:
            if (!isFinishEventFish())
                return;
            _waitTimer = EventAfterWait;
            if (isOtakaraStage())
                sendStageSignalUICtrlMessage(true);
            changeStageBGM(false);
            AppInfoWaitingCtrlMessage(0, AppInfoWaitingCtrlMessage::CtrlType::End,
                                      isGold ? AppInfoWaitingCtrlMessage::TextType::GoldMonster
                                             : AppInfoWaitingCtrlMessage::TextType::Monster)
                .send();
            ++_phase;
            break;
        case 7:
            // Two separate waits: the frames set in the step before, and _startEveFlag, which
            // callbackStageSignalStateMessage clears when the signal has ended.
            if (!waitFrames() || _startEveFlag)
                return;
            resetSelectRodUI();
            sendMedalDisp(true, getSaveMedal());
            sendGoldFloatUltraStoneBoxUICtrlMessageDisp(true);
            sendMedalDisp(true, -1);
            // The clock comes back with the monster's time on it, not the 0 at which the stage had finished: the
            // monster's tips that follow hold the play, and the clock with it, before it could catch up.
            publishRemainingTime();
            AppStageTimerUICtrlMessage(AppStageTimerUICtrlMessage::CtrlType::In).send();
            if (isOtakaraStage())
                AppMissionProgressUIMessage::sendMsg_setupRequestIn();
            else
                AppMissionProgressUIMessage::sendMsg_setupRequestInMonster();
            sendDispUIPlayer(true, false, false);
            _waitTimer = _titleAfterPlayerCtrlWait;
            ++_phase;
            break;
        case 8:
        // Both numbers belong to one helper, which is told that its steps begin at 8 and waits
        // with waitFrames on the _waitTimer set just before. Inserting a step ahead of these means
        // changing that argument too.
        case 9:
            if (!isPlayerCtrlGivenBack(8, &StageManager::waitFrames))
                return;
            changeState(State::normal);
            _isEndUltraStoneGetEffect = true;
            _nextState = State::eveMonster;
            setStagePhase(_isGoldMonsterState ? StagePhase::Gold : StagePhase::Monster);
            SetStageTimer(StageFlow::Monster);
            AppTutorialCtrlMessage::sendMsg_setupTutorialHelpStart(
                _isGoldMonsterState ? HelpId::TipsMobile_017_ScreenO : HelpId::TipsMobile_009_ScreenO, false, true);
            break;
        default: break;
    }
}

void StageManager::driveEventMaboroshi() {
    switch (_phase) {
        case 0:
            setPlayerCtrl(false);
            ++_phase;
            break;
        case 1:
            checkBGM();
            sendDispUIPlayer_ChangeStage(false, true, false);
            if (!isAllPlayerCtrl(false))
                return;
            freeFish();
            ++_phase;
            break;
        case 2:
            if (!isFreeFish())
                return;
            // The save is tried once the water is empty and before the stage index moves on.
            AppSaveDataManager::trySave();
            changeStageBGM(true, _BGMStopFadeSec);
            // Raised only if a keyhole panel is listening, since nobody else would send the End
            // that lowers it. It is set before the message so that an immediate answer is not
            // overwritten.
            _eveMaboroshiFlag = isHeardByPanels<AppMaboroshiKeyholeUICtrlMessage>();
            AppMaboroshiKeyholeUICtrlMessage(_stageMaboroshiEvePlayerNum).send();
            if (!_eveMaboroshiFlag)
                endBySkippingPanel("keyhole");
            sendMedalDisp(false, 0);
            sendGoldFloatUltraStoneBoxUICtrlMessageDisp(false);
            ++_phase;
            break;
        case 3:
            if (_eveMaboroshiFlag)
                return;
            // The order is fixed: createFishMng loads the fish of _stageIdx, so nextStage comes
            // first, and it returns early while a manager exists, so the old one has to be deleted
            // before it.
            addAccumStage();
            nextStage();
            clearTimer();
            delFishMng();
            createFishMng();
            ++_phase;
            break;
        case 4:
            if (isLoadingFishManager())
                return;
            sendBGMessMaboroshi(60, true);
            ++_phase;
            break;
        case 5:
            // This wait runs in seconds of game time, unlike the frame wait of the next step. From
            // 2.5 it ends on the first call that brings it to 0 or below.
            _waitSecTimer -= FwGameTime::getDeltaTime();
            if (_waitSecTimer > 0)
                return;
            _waitTimer = EventAfterWait;
            if (const auto sound = StageRules::maboroshiArrivalSoundOf(_stageIdx))
                setDilaySE(sound->seconds, sound->cue);
            // The new sea's water is up: its banner greets the play.
            AppMaboroshiTitleUICtrlMessage(AppDef::changeArcadeStageID2StageIdx(_stageIdx)).send();
            ++_phase;
            break;
        case 6:
            if (!waitFrames())
                return;
            // Space stays in this machine for two more steps and starts over through init; the
            // other seas go on in driveEventMaboroshiAfter.
            if (_stageIdx == ArcadeStageId::Space)
                _phase = 7;
            else
                changeState(State::eveMaboroshiAfter);
            break;
        case 7:
            _waitTimer = SpaceArrivalWait;
            ++_phase;
            break;
        case 8:
            if (!countDown())
                return;
            changeState(State::init);
            break;
        default: break;
    }
}

void StageManager::driveEventMaboroshiAfter() {
    switch (_phase) {
        case 0: {
            if (isLoadingFishManager())
                return;
            // Kept in a local because the bit is cleared at the end of this step. A resumed play
            // passes false to initStageParam and gives the boss script its short start.
            const bool isCut = (_InfoBitFlag & CutResumeMaboroshiInitFlag) != 0;
            initStageParam(!isCut);
            checkFishPhase();
            // With no time left the boss is due at once. BossFishEventFlag tells the next step
            // that a script was started and has to be waited for; with time left that step passes
            // straight through.
            if (TimerSec() <= 0) {
                startEventFish(isCut);
                _InfoBitFlag |= BossFishEventFlag;
            }
            _InfoBitFlag &= ~CutResumeMaboroshiInitFlag;
            ++_phase;
            break;
        }
        case 1:
            if ((_InfoBitFlag & BossFishEventFlag) != 0) {
                if (!isFinishEventFish())
                    return;
                _InfoBitFlag &= ~BossFishEventFlag;
            }
            // Zero lets the next step through on its first call; a value of 3 would hold it for
            // three calls.
            _waitTimer = 0;
            ++_phase;
            break;
        case 2:
            if (_waitTimer > 0) {
                --_waitTimer;
                return;
            }
            sendStageSignalUICtrlMessage(true);
            ++_phase;
            break;
        case 3:
            if (_startEveFlag)
                return;
            changeStageBGM(false);
            sendDispUIPlayer(true, false, false);
            setPlayerCtrl(true);
            sendMedalDisp(true, getSaveMedal());
            sendGoldFloatUltraStoneBoxUICtrlMessageDisp(true);
            ++_phase;
            break;
        case 4:
            if (!isAllPlayerCtrl(true))
                return;
            initDispStageTimer();
            setPlayerCtrl(true);
            changeState(State::normal);
            break;
        default: break;
    }
}

}  // namespace tide
