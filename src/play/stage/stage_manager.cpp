/*
 * Runs a play from the start banner to the saved medals. Each frame updateStage calls the driver
 * of the current state, and the driver steps through its own phases in _phase, which changeState
 * sets back to 0. The usual path is init, normal, result and gameEnd, with the phantom, monster,
 * treasure and lesson states as side paths. Other parts are reached by messages and mailboxes;
 * where a panel that would be waited for has no listener, the driver reports it and goes on. The
 * seats are owned by _playerList and updated after the state, so they see its decisions in the
 * same frame.
 */
#include "play/stage/stage_manager.h"

#include "data/sound/mw_sound_acc.h"
#include "data/tables/system/ad_tables.h"
#include "engine/core/problems.h"
#include "framework/data/fw_data_table_loader.h"
#include "framework/script/fw_game_time.h"
#include "messages/hud/flow_messages.h"
#include "messages/hud/stage_overlay_messages.h"
#include "messages/play/bg_movie_messages.h"
#include "messages/tutorial/help_messages.h"
#include "play/seat/arcade_fishing_commentator.h"
#include "play/seat/player_ai_unit.h"
#include "play/seat/player_unit.h"
#include "play/stage/bg_movie_manager.h"
#include "play/tutorial/tutorial_play.h"
#include "player_data/missions/ingame_event_manager.h"
#include "player_data/missions/ingame_mission_manager.h"
#include "player_data/packs/arcade_com_save_data.h"
#include "player_data/packs/mobile_application_save_data.h"
#include "player_data/packs/mobile_com_save_data.h"
#include "player_data/rules/app_arcade_element.h"
#include "player_data/rules/app_game_open_data.h"
#include "player_data/save/app_save_data.h"
#include "player_data/save/app_save_data_manager.h"
#include "player_data/tutorial_manager.h"
#include "ui/overlays/half_fade.h"
#include "ui/ui_def.h"

namespace tide {

TIDE_TYPE(StageManager);

namespace {

/// Leaves a kind in a mailbox that the other side polls; false when nobody listens.
template <class Mailbox>
bool post(typename Mailbox::MsgType kind) {
    auto& mailbox = global<Mailbox>();
    mailbox.msgType = kind;
    return mailbox.send();
}

// Answers false when there is no tutorial manager, so the play then runs as an ordinary one.
bool isTutorialMode() {
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    return tutorial && tutorial->isTutorialMode();
}

}  // namespace

StageManager::StageManager() = default;
// Stands here, where the lesson, the commentator and the seats are complete types, as a unique_ptr
// needs to destroy what it holds.
StageManager::~StageManager() = default;

void StageManager::describe(Fields& fields) {
    StageManagerBase::describe(fields);
    fields("_titleAfterPlayerCtrlWait", _titleAfterPlayerCtrlWait)("_BGMStopFadeSec", _BGMStopFadeSec);
}

// Has to come before loading: processLoad takes the stage from here, and initPlayerUnit the
// numbers of seats and players.
void StageManager::environStageParam(int stations, int players, ArcadeStageId jumpStage, bool goldMonster) {
    PlayStation = stations;
    PlayerCount = players;
    _jumpStage = jumpStage;
    IsGoldMonsterAppearRequest = goldMonster;
}

bool StageManager::isNormalStage() const {
    return AppArcadeElement::isNormalArcadeStage(_stageIdx);
}

bool StageManager::isMaboroshiStage() const {
    return AppArcadeElement::isMaboroshiArcadeStage(_stageIdx);
}

bool StageManager::isLumottoStage() const {
    return AppArcadeElement::isLumottoArcadeStage(_stageIdx);
}

// The seat stays owned by the list, so the pointer must not be kept across changeAIPlayerUnit,
// which may destroy it.
PlayerUnit* StageManager::getPlayerUnit(int index) const {
    return index >= 0 && index < static_cast<int>(_playerList.size()) ? _playerList[index].get() : nullptr;
}

// The life cycle.

void StageManager::processAwake() {
    GameMode = AppDef::GameMode::Arcade;
    StageManagerBase::processAwake();
    // Of a kind that the game's pauses hold: the menu, a help page or an advert stops the clock and the seat.
    setScriptKind(ScriptKind::Scene);
    attachHandlers(true);
    // The lesson's handlers come after the stage's own, so that a float is made before a lesson hears of it.
    if (isTutorialMode())
        _tutorialPlay = std::make_unique<TutorialPlay>(*this);
    checkFishingNoticeOnlyFirst(true);
}

// The first condition is opened by the scene controller once it has the play's parameters, so the
// stage to load is known by then. Without a movie manager that wait is skipped.
bool StageManager::processPreLoadWait() {
    return _preLoadWaitFlag && StageManagerBase::processPreLoadWait() &&
           (!_bgMovieManager || _bgMovieManager->isPreLoadFinish()) && FwDataTableLoader::Instance()->isLoadFinish();
}

void StageManager::processLoad() {
    StageManagerBase::processLoad();
    // Read before the lesson can overwrite the state; the first movie is forced when the play is
    // resumed.
    const bool wasResuming = _state == State::initResume;
    if (isTutorialMode())
        _state = State::Tutorial_Init;
    _stageIdxOld = _stageIdx;
    // A requested stage counts for one load: it is cleared at once, and a further load without a
    // new request takes Sango.
    _stageIdx = _jumpStage == ArcadeStageId::Invalid ? ArcadeStageId::Sango : std::exchange(_jumpStage, {});
    _jumpStage = ArcadeStageId::Invalid;
    AppBGMovieMessage first(_stageIdx, _stagePhase, 0);
    first.movieForceFlag = wasResuming;
    if (!first.send())
        Problems::report("the play has no background movie");
    createFishMng();
    if (!_commentt)
        _commentt = std::make_unique<ArcadeFishingCommentator>(false);
    listen(&StageManager::callbackStageFadeStateMessage);
}

// Without a half fade manager there is nothing to wait for; the fish are waited for in any case.
bool StageManager::processLoadWait() {
    const Ref<HalfFadeManager> halfFade = HalfFadeManager::Instance();
    return StageManagerBase::processLoadWait() && !isLoadingFishManager() &&
           (!halfFade || halfFade->isScriptLoadFinish());
}

void StageManager::processInitialize() {
    StageManagerBase::processInitialize();
    initPlayerUnit();
}

void StageManager::initPlayerUnit() {
    if (!_playerList.empty())
        return;
    // Every play has one seat and one player; a seat without a player would be the computer's, which no play makes.
    for (int number = 0; number < std::max(PlayStation, 1); ++number) {
        if (number < PlayerCount)
            _playerList.push_back(std::make_unique<PlayerUnit>(number, _fishingSpot));
        else
            _playerList.push_back(std::make_unique<PlayerAIUnit>(number, _fishingSpot));
    }
    // The seats start unable to cast; driveInit gives control once the start banner and the wait
    // are over.
    setPlayerCtrl(false);
}

// Brings the list to the given length from its end, so each seat's number stays its index: from
// three seats to one, numbers 2 and 1 go. Seats that remain keep their kind, since isHuman only
// affects the ones added.
void StageManager::changeAIPlayerUnit(int count, bool isHuman) {
    count = std::max(count, 0);
    while (static_cast<int>(_playerList.size()) > count) {
        // The seat is told to clean up while it still exists; pop_back then frees it.
        _playerList.back()->CallDestroy();
        _playerList.pop_back();
    }
    while (static_cast<int>(_playerList.size()) < count) {
        const int number = static_cast<int>(_playerList.size());
        if (isHuman)
            _playerList.push_back(std::make_unique<PlayerUnit>(number, _fishingSpot));
        else
            _playerList.push_back(std::make_unique<PlayerAIUnit>(number, _fishingSpot));
        // A new seat takes over the current control state, or it could cast while the others are
        // held.
        _playerList.back()->setNotThrow(!_isPlayerCtrl);
    }
}

// Called by the scene controller while the hold is still on. The treasure stage uses up its entry
// here: the stamps are reset and the stage is closed again as soon as the play starts.
void StageManager::startStage() {
    setUpdateFlag(UpdateType::Update, true);
    sendInitGoldFloatUltraStoneBoxUICtrlMessage();
    for (const auto& unit : _playerList)
        unit->saveMedalStartNum();
    if (isOtakaraStage()) {
        if (MobileComSaveData* player = AppSaveDataManager::GetMobileComSaveData()) {
            player->resetUserTreasureStampNum();
            player->resetStampedTreasureStampNum();
            player->clrTreasureStageEnable();
        }
    }
}

void StageManager::processUpdate() {
    StageManagerBase::processUpdate();
    if (_procWaitFlag)
        return;
    updateStage();
    for (const auto& unit : _playerList)
        unit->Update();
    PopupResultUpdate();
}

void StageManager::processOnDestroy() {
    StageManagerBase::processOnDestroy();
    attachHandlers(false);
    if (_tutorialPlay)
        endTutorialMode();
    _tutorialPlay.reset();
    for (const auto& unit : _playerList)
        unit->CallDestroy();
}

void StageManager::updateStage() {
    switch (_state) {
        case State::init:
        case State::initResume:
            // With a lesson, this frame only changes the state; driveTutorial_Init runs from the
            // next one.
            if (_tutorialPlay)
                changeState(State::Tutorial_Init);
            else
                driveInit();
            break;
        // These states run the whole start again, banner included, and end in the normal state
        // like the first start.
        case State::eveNormal:
        case State::nextStage:
        case State::eveOtakara: driveInit(); break;
        case State::Tutorial_Init: driveTutorial_Init(); break;
        case State::Tutorial_Normal: driveTutorial_Normal(); break;
        case State::normal: driveNormal(); break;
        case State::eveMonster: driveEveMonster(); break;
        case State::gameEnd: driveGameEnd(); break;
        case State::eveMaboroshi: driveEventMaboroshi(); break;
        case State::eveMaboroshiAfter: driveEventMaboroshiAfter(); break;
        case State::result: driveResult(); break;
    }
    // Tested after the switch, so the frame in which stageStart enters the normal state already
    // checks the music.
    if (_state == State::normal)
        checkBGM();
    if (_commentt)
        _commentt->update();
    // The delayed actions get a fixed sixtieth of a second per update, not the time measured.
    driveDilayProc(1.0f / 60);
    driveFishingNotice();
}

// Asking for the current state does nothing and leaves _phase alone, so this can't restart a
// state. A real change lets the new driver begin at phase 0.
void StageManager::changeState(State state) {
    if (state == _state)
        return;
    _state = state;
    _phase = 0;
}

void StageManager::setPlayerCtrl(bool isControlled) {
    _isPlayerCtrl = isControlled;
    for (const auto& unit : _playerList)
        unit->setNotThrow(!isControlled);
}

// Asks the seats themselves, not _isPlayerCtrl, so a driver can wait until each has followed the
// order. An empty list counts as agreed.
bool StageManager::isAllPlayerCtrl(bool isControlled) const {
    return std::ranges::all_of(_playerList,
                               [isControlled](const auto& unit) { return unit->isUnctrlPlayer() != isControlled; });
}

// Counts before it compares: from 3 it answers true on the third call, from 0 on the first.
bool StageManager::countDown() {
    return --_waitTimer <= 0;
}

// Compares before it counts: from 3 it answers false three times and true on the fourth call, one
// call later than countDown.
bool StageManager::waitFrames() {
    if (_waitTimer < 1)
        return true;
    --_waitTimer;
    return false;
}

// Covers two phases, givePhase and the one after it, so the caller must route both here, as
// driveInit does with 3 and 4. The first waits and hands over control, the second waits until
// every seat has it. On true the caller has to leave the phase, or the stage timer would be set up
// again in the next frame.
bool StageManager::isPlayerCtrlGivenBack(int givePhase, bool (StageManager::*isWaitOver)()) {
    if (_phase == givePhase) {
        if ((this->*isWaitOver)()) {
            setPlayerCtrl(true);
            ++_phase;
        }
        return false;
    }
    if (!isAllPlayerCtrl(true))
        return false;
    initDispStageTimer();
    return true;
}

void StageManager::setGameCommunication(ResultType type) {
    // Kept as well as sent, because gameEnd passes the same type on in its closing message.
    _endType = type;
    AppGameCommunicationMessage(type).send();
}

void StageManager::pauseGame() {
    FwGameTime::pauseGame(UIDef::PAUSEMENU_SCRIPT_KINDS);
    MwSoundAcc::pause(FwMwDef::SoundCategory::SE, true);
}

void StageManager::resumeGame() {
    FwGameTime::resumeGame();
    MwSoundAcc::pause(FwMwDef::SoundCategory::SE, false);
}

// The second entry is null while no lesson runs. The pointers are borrowed and hold only as long
// as the seats and the lesson do.
std::vector<const Object*> StageManager::ownListeners() const {
    std::vector<const Object*> owners{this, _tutorialPlay.get()};
    for (const auto& unit : _playerList)
        owners.push_back(unit.get());
    return owners;
}

// Only reports; the caller has to change its flag or phase so that it does not wait for the panel.
void StageManager::endBySkippingPanel(std::string_view panel) {
    Problems::report("the play has no {}, so it goes on without it", panel);
}

// The start.

void StageManager::driveInit() {
    switch (_phase) {
        case 0:
            createFishMng();
            if (isLegendStage())
                changeStageBGM(false);
            // Remembered for phases 1 and 2: both would wait forever for the end of a banner that
            // nobody shows.
            _hasStartBanner = isHeardByPanels<AppInGameStartUIMessage>();
            post<AppInGameStartUIMessage>(AppInGameStartUIMessage::MsgType::RequestIn);
            if (!_hasStartBanner)
                endBySkippingPanel("start banner");
            ++_phase;
            break;
        case 1:
            if (_hasStartBanner && !AppInGameStartUIMessage::isEnd())
                return;
            AppInGameStartUIMessage::sendMsg_setupRequestFishingIn();
            ++_phase;
            break;
        case 2:
            // The fish are waited for even without a banner, since the stage parameters are set
            // right after this.
            if (isLoadingFishManager() || (_hasStartBanner && !AppInGameStartUIMessage::isFishingInEnd()))
                return;
            initStageParam(true);
            _InfoBitFlag |= InitPlayerUIFlag;
            changeStageBGM(false);
            sendDispUIPlayer(true, false, false);
            sendMedalDisp(true, getSaveMedal());
            sendGoldFloatUltraStoneBoxUICtrlMessageDisp(true);
            clearTimer();
            // Phase 3 counts this down with countDown, one per update, before the seats may cast.
            _waitTimer = _titleAfterPlayerCtrlWait;
            ++_phase;
            break;
        case 3:
        case 4:
            if (!isPlayerCtrlGivenBack(3, &StageManager::countDown))
                return;
            stageStart();
            AppTutorialCtrlMessage::sendMsg_setupTutorialHelpStart(
                {HelpId::TipsMobile_007_ScreenO, HelpId::TipsMobile_001_ScreenO}, false, true);
            AppTutorialCtrlMessage::sendMsg_setupTutorialHelpReed({HelpId::TipsMobile_010_ScreenO});
            break;
        default: break;
    }
}

void StageManager::stageStart() {
    changeState(State::normal);
    AppOpenGameEndPopupMessage(AppOpenGameEndPopupMessage::State::StartUI).send();
    sendStageTimerUICtrlMessage(true);
}

// The play.

void StageManager::driveNormal() {
    switch (_phase) {
        case 0:
            checkMissionClearNotice();
            startFish();
            ++_phase;
            break;
        case 1: {
            addTimer();
            checkDispStageTimer();
            // Nothing below runs until checkFishPhase answers true; the timer above goes on in
            // every frame of this phase.
            if (!checkFishPhase())
                return;
            // Short of the finish, the movie for the new stage phase is prepared and the play
            // stays in phase 1.
            if (_stagePhase != AppDef::StagePhase::Finish) {
                prepareMovie(false);
                if (isNormalStage())
                    setForcaEscapeKeyFishFlag(true);
                return;
            }
            if (isNormalStage())
                setForcaEscapeKeyFishFlag(true);
            // The phantom stage is tested first and so goes before a monster. Both ways lead to
            // phase 2, which waits for the movie and then enters _nextState; a monster already
            // moved to, or the treasure stage, goes straight to the end in phase 3.
            if (_stageMaboroshiFlag) {
                prepareMovie(true);
                _nextState = State::eveMaboroshi;
                ++_phase;
            } else if (_moveMonsterState || isOtakaraStage()) {
                _phase = 3;
            } else {
                changeMosterState();
                ++_phase;
            }
            break;
        }
        case 2:
            if (isMovieBusy())
                return;
            changeState(_nextState);
            break;
        case 3:
            // The stage has finished: the seat stops, then comes the offer of more time or the result.
            setPlayerCtrl(false);
            if (!isAllPlayerCtrl(false))
                return;
            // Without this, an extended play would wait forever below for a countdown that no
            // panel runs.
            if (!_isCountLimitUIEnd && !isHeardByPanels<AppCountLimitUIMessage>()) {
                endBySkippingPanel("countdown of the last seconds");
                _isCountLimitUIEnd = true;
            }
            // This phase is run again every frame, so a popup is started only from its idle value
            // of -1; one already under way is left alone.
            if (!_isExtendTime) {
                if (_popupState == -1)
                    _popupState = 0;
                if (_popupResultState == -1)
                    _popupResultState = 0;
            } else if (_popupResultState == -1 && _isCountLimitUIEnd) {
                PopupEndResultState();
            }
            break;
        default: break;
    }
}

// The end.

void StageManager::driveResult() {
    switch (_phase) {
        case 0:
            // The play is over: what the seat will hand to the save at the end shows on the counter now, so that
            // the number under "Time up!" is the one the harbour shows.
            if (!isTutorialMode())
                sendHeldMedals();
            _hasFinishBanner = isHeardByPanels<AppInGameFinishUIMessage>();
            post<AppInGameFinishUIMessage>(AppInGameFinishUIMessage::MsgType::RequestIn);
            if (!_hasFinishBanner)
                endBySkippingPanel("finish banner");
            ++_phase;
            break;
        case 1:
            if (_hasFinishBanner && !AppInGameFinishUIMessage::isFinishEnd())
                return;
            // Asked before the phase is chosen: with a result screen the driver rests in phase 2,
            // without one it leaves through phase 3 in the next frame.
            if (!isHeardByPanels<AppArcadeResultUIMessage>()) {
                endBySkippingPanel("result screen");
                _phase = 3;
            } else {
                // Set before the message goes out, so that a listener changing the phase in answer
                // is not overwritten.
                _phase = 2;
                AppArcadeResultUIMessage::sendMsg_setupStart(_stageIdx);
            }
            setGameCommunication(ResultType::GamePlayEnd);
            break;
        // Has no step of its own: the phase or the state has to be changed from outside this
        // switch.
        case 2: break;
        case 3: leaveResult(); break;
        default: break;
    }
}

void StageManager::leaveResult() {
    freeFish();
    changeState(State::gameEnd);
    _popupState = -1;
}

void StageManager::driveGameEnd() {
    switch (_phase) {
        case 0: {
            // Holds the end back by measured time; the rest of this phase runs in the first frame
            // after the hold has run out.
            if (_quitHoldSec > 0) {
                _quitHoldSec -= FwGameTime::getDeltaTime();
                return;
            }
            const ArcadeComSaveData* arcade = AppSaveDataManager::GetArcadeComSaveData();
            const AppGameOpenData* open = AppSaveDataManager::getAppGameOpenData();
            const int lastCount = open && !open->getAllRecordAdCountList().empty()
                                      ? static_cast<int>(open->getAllRecordAdCountList().back().count)
                                      : 0;
            // The last entry of the list sets the threshold, 0 if there is none. With a last count
            // of 3, the third play shows no advert and adds no uptime; the fourth adds its time
            // and enters the lottery.
            if (arcade && arcade->getTotalPlayCount() > lastCount) {
                if (MobileApplicationSaveData* app = AppSaveDataManager::getAppSaveData()->getMobileApplication())
                    app->addTotalInGameUptime(TimeSpan::fromSeconds(TimerSecInt()));
                if (adLottery()) {
                    // Set before the advert starts, so a change of phase made during that call is
                    // kept. Phase 1 itself does nothing, and the play ends once the phase becomes
                    // 2.
                    _phase = 1;
                    adInterstitialStart();
                    return;
                }
            }
            // No advert: the play ends in this same step, so that the harbour's loading card starts to come in at
            // once and the bare play never stands alone between the result and the card.
            _phase = 2;
            [[fallthrough]];
        }
        // Stands above case 1 so that phase 0 can fall through to it. The step to phase 3
        // afterwards makes gameEnd run once.
        case 2:
            gameEnd();
            ++_phase;
            break;
        case 1:
        default: break;
    }
}

// Settles the play in a fixed order: the seats stop, the medals are paid and set, the save is
// requested, and then the end is announced. The medals must be set before the request, or the old
// number could be saved. With several players, the payment of the last one is the number written.
void StageManager::gameEnd() {
    setPlayerCtrl(false);
    std::optional<int> medals;
    for (const auto& unit : _playerList) {
        if (unit->isAIPlayer())
            continue;
        medals = unit->getPaymentMedal();
        if (!isTutorialMode()) {
            unit->setSkillData(AppDef::getHomeSlot(_stageIdx));
            if (unit->getBackupUltraStone() >= 5)
                unit->MsgUltraStoneMax();
        }
    }
    // Only a player's medals are written: seats played by computer anglers alone leave the saved number as it is.
    MobileComSaveData* player = AppSaveDataManager::GetMobileComSaveData();
    if (player && medals)
        player->setMedalNum(*medals);
    // The play's last word on the medals, with an uncast rod paid back: kept now, not only once home is reached.
    AppSaveDataManager::requestSave();
    if (IngameMissionManager* missions = AppSaveDataManager::getIngameMissionManager())
        missions->setOpenMonsterMission(false);
    if (IngameEventManager* events = AppSaveDataManager::getIngameEventManager())
        events->resetNowPlayStageId();
    AppGameMainEndMessage(_endType, AppDef::convStageId2StageIndex(_stageIdx)).send();
    // Comes last, as driveGameEnd still reads the play time from the timer before it gets here.
    clearTimer();
}

}  // namespace tide
