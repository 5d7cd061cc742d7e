#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "framework/util/fw_secure_value.h"
#include "messages/hud/hud_params.h"
#include "messages/hud/notice_messages.h"
#include "messages/play/game_end_messages.h"
#include "play/stage/stage_manager_base.h"
#include "play/stage/stage_rules.h"
#include "play/stage/stage_sound.h"
#include "play/tutorial/tutorial_play_host.h"

namespace tide {

enum class AdResult;
class ArcadeFishingCommentator;
class BgMovieManager;
class FishManager;
class PlayerUnit;
class TutorialPlay;
struct AppAdWindowUIMessage;
struct AppAlertUIStateMessage;
struct AppArcadeFishingNoticeUIStateMessage;
struct AppArcadeResultUIMessage;
struct AppBGMoviePlayStartMessage;
struct AppCountLimitUIEndMessage;
struct AppFishManagerDemandMessage;
struct AppInGameFinishUIMessage;
struct AppJewelGetUICtrlMessage;
struct AppJewelGetUIStateMessage;
struct AppMaboroshiKeyholeUIStateMessage;
struct AppOpenGameEndPopupMessage;
struct AppSoundCentrallyControlMessage;
struct AppStageFadeUIStateMessage;
struct AppStageMngInfoAIMessage;
struct AppFishingSkillEventStateMessage;
struct AppStageMngInfoMessage;
struct AppStageSignalUIStateMessage;
struct AppUkiObjCtrlMessage;
struct AppUltraStoneGetUIStateMessage;

/// Runs one play, from the loaded fishing screen to the end that it hands back to the screen's director. Each frame it
/// steps a machine of numbered states, each of which counts its own phases: the start banner, the play against the
/// stage clock, the monster and phantom events, the offer of more time, the result and the end. Everything else talks
/// to it by message. In a lesson it runs the lesson's script in two states of its own, answering what the script asks.
class StageManager final : public StageManagerBase, public TutorialPlayHost {
public:
    TIDE_MEMBER_ENUM(State, int32_t, init, initResume, eveNormal, normal, eveMonster, nextStage, gameEnd, eveMaboroshi,
                     eveMaboroshiAfter, eveOtakara, result, Tutorial_Init, Tutorial_Normal);
    enum InfoBit : uint32_t { InitPlayerUIFlag = 1, CutResumeMaboroshiInitFlag = 2, BossFishEventFlag = 4 };
    enum FNoticeBit : uint32_t { Roulette = 1, CardPack = 2, Develop = 4, Mission = 8, MessOpen = 0x10000 };
    enum class ALERTTBL { Monster = 0, Legend = 2, Lumotto = 4, SpaceArt = 6 };
    enum class ResSelType { Rank, Room, None };
    using AccumParam = StageAccumParam;
    /// The phase of `gameEnd` from which the end has been reported to the screen.
    static constexpr int GameEndReportedPhase = 3;
    /// Where the stage's fish clock is set to: its start, the great fish, the monster.
    enum class StageFlow { Normal, Grate, Monster, GameEnd };

    // Set up by the scene's controller, in this order.
    void setBgMovieManager(Ref<BgMovieManager> manager) { _bgMovieManager = manager; }
    void setProcWaitFlag(bool isWaiting) { _procWaitFlag = isWaiting; }
    bool getProcWaitFlag() const { return _procWaitFlag; }
    void setPreLoadWaitFlag(bool isGiven) { _preLoadWaitFlag = isGiven; }
    bool getPreLoadWaitFlag() const { return _preLoadWaitFlag; }
    void environStageParam(int stations, int players, ArcadeStageId jumpStage, bool goldMonster);
    void startStage() override;

    // What the play stands at.
    State getState() const { return _state; }
    bool checkState(State state) const { return _state == state; }
    int getPhase() const { return _phase; }
    ArcadeStageId getStageID() const override { return _stageIdx; }
    AppDef::StagePhase getStagePhase() const { return _stagePhase; }
    bool IsMonsterStage() const { return _moveMonsterState; }
    bool isOtakaraStage() const { return _stageIdx == ArcadeStageId::Otakara; }
    bool isLegendStage() const { return StageRules::isLegendStage(_stageIdx); }
    bool isNormalStage() const;
    bool isMaboroshiStage() const;
    bool isLumottoStage() const;
    ResultType getEndType() const { return _endType; }
    PlayerUnit* getPlayerUnit(int index) const;
    /// A story skill's event is under way.
    bool isEventing() const { return _EventingFlag; }
    /// Grows the seats to `count` with players (`isHuman`) or computer anglers, or shrinks them from the end. No play
    /// calls it: every play has one seat, and one player in it.
    void changeAIPlayerUnit(int count, bool isHuman);
    /// The lesson's script, in a tutorial play; null in any other.
    const TutorialPlay* getTutorialPlay() const { return _tutorialPlay.get(); }

    // The stage clock (stage_manager_timer.cpp), in seconds.
    float TimerSec() const { return _timerDelta.getValue(); }
    int TimerSecInt() const { return static_cast<int>(_timerDelta.getValue()); }
    /// Sets the clock; the phase test of the next frame reads it.
    void changeTimer(float seconds) { _timerDelta.setValue(seconds); }
    int GetFinishTime() const;
    bool isTimerFinishStage() const;
    int getRemainingTime() const { return _stageTimerParam ? _stageTimerParam->timeSecond : 0; }

    // The medal bank, which is the saved number of medals (stage_manager_medals.cpp).
    static int getSaveMedal();
    static int addSaveMedal(int medals);
    static bool isSaveMedalMax();
    /// Moves medals between the bank and a seat; answers the signed amount moved.
    int sendMedalBank(int count);
    static int getGoldFloatStock();
    static int addGoldFloatStock(int16_t change);

    /// Whether the next play of a stage brings its gold monster.
    static bool CalcGoldMonsterAppear(ArcadeStageId stageId);

    void describe(Fields& fields) override;

    StageManager();
    ~StageManager() override;

private:
    // The life cycle and the main road (stage_manager.cpp).
    void processAwake() override;
    bool processPreLoadWait() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;
    void callbackPauseScript(bool isPause) override;
    void processOnDestroy() override;
    void attachHandlers(bool isAttached);
    void initPlayerUnit();
    void updateStage();
    void changeState(State state);
    void setPlayerCtrl(bool isControlled) override;
    bool isAllPlayerCtrl(bool isControlled) const override;
    /// Counts down `_waitTimer`; true in the frame in which it reaches zero.
    bool countDown();
    /// True once `_waitTimer` has run below one.
    bool waitFrames();
    /// The end of a way into play, over two phases from `givePhase`: once `isWaitOver` the seats get their controls,
    /// and once every seat has them the stage clock shows. True in that frame.
    bool isPlayerCtrlGivenBack(int givePhase, bool (StageManager::*isWaitOver)());
    void setGameCommunication(ResultType type);
    void pauseGame() override;
    void resumeGame() override;
    void driveInit();
    void driveNormal();
    void driveResult();
    /// Frees the fish and goes on to the end of the game.
    void leaveResult();
    void driveGameEnd();
    void stageStart();
    void gameEnd();
    void endBySkippingPanel(std::string_view panel);
    /// The stage manager and its seats, which hear some of the messages that they send.
    std::vector<const Object*> ownListeners() const;
    /// Whether a panel would hear the message: otherwise what it answers is not waited for.
    template <class Message>
    bool isHeardByPanels() const {
        return FwMessagingSystemManager::hasListenerBesides<Message>(ownListeners());
    }

    // The fish of the stage (stage_manager_fish.cpp). Without a fish manager, waits are over and times are zero.
    /// The stage's fish manager, the lesson's own in a lesson; null when there is none.
    FishManager* getFishManager() const;
    void createFishMng() override;
    void delFishMng() override;
    bool isLoadingFishManager() const;
    void freeFish() override;
    bool isFreeFish() const override;
    void forceDeleteFish();
    void setFishStageTimeRunning(bool isRunning);
    void startFishTime(bool isMonster, bool isGold);
    void setFishStageTime(float seconds);
    void changeFishManagerGameFlow(StageFlow flow);
    /// The fish manager's own clock to the stage's.
    void changeFishManagerTimer() { setFishStageTime(TimerSec()); }
    float getFishGameFlowTime(StageFlow flow) const;
    void extendFishTime();
    void startEventFish(bool isShortStart);
    bool isBackEventFish() const;
    bool isFinishEventFish() const;
    void setForcaEscapeKeyFishFlag(bool isOn);
    struct FishTimes {
        int great = -1;
        int monster = 0;
        int last = 0;
        int extension = 0;
    };
    std::optional<FishTimes> readFishTimes() const;

    // The clock and the phases (stage_manager_timer.cpp).
    void initStageParam(bool isClearing);
    void clearTimer() { _timerDelta.setValue(0); }
    void addTimer();
    void addTimerDelta(float seconds);
    bool checkFishPhase();
    void changeMosterState();
    void startFish() override;
    void SetStageTimer(StageFlow flow);
    bool isNewStageTimer() const { return TimerSec() <= 0; }
    int getMonsterTimeSec() const { return _monsterTimeSec.getValue(); }
    void setStagePhase(AppDef::StagePhase phase);
    void initDispStageTimer();
    void checkDispStageTimer();
    /// The whole seconds left until the stage finishes, at least 0, written to the record the timer display reads.
    void publishRemainingTime();
    void sendStageTimerUICtrlMessage(bool isShown);
    void sendStageSignalUICtrlMessage(bool isStarting);

    // The monster and phantom events (stage_manager_events.cpp).
    void driveEveMonster();
    void driveEventMaboroshi();
    void driveEventMaboroshiAfter();
    bool checkNextMaboroshi() const;
    void prepareMovie(bool isMaboroshi);
    void sendBGMess(float delay, bool isConnecting);
    void sendBGMessMaboroshi(float delay, bool isConnecting);
    bool isMovieBusy() const;
    void sendAlertMessPack();
    void sendAlertMessage(AppAlertUICtrlMessage::AlertType type, std::vector<int> points = {});

    // Medals, adverts and the offer of more time (stage_manager_medals.cpp).
    void sendMedalDisp(bool isShown, int medals);
    void sendGoldFloatUltraStoneBoxUICtrlMessageDisp(bool isShown);
    void sendGoldFloatUltraStoneBoxUICtrlMessageUpdate(bool isUp);
    void sendInitGoldFloatUltraStoneBoxUICtrlMessage();
    bool adLottery() const;
    void adInterstitialStart();
    void onAdInterstitialEnded(AdResult result);
    void PopupResultUpdate();
    void PopupEndResultState();
    void PopupExtendTimeState();
    void adMonsterRetryStart();
    int countMedalTotal() const;
    /// Shows on the counter what the seat will hand to the save at the end, beyond what it holds now; answers it.
    int sendHeldMedals() const;

    // Music and stage sound (stage_manager_sound.cpp).
    void changeStageBGM(bool isStopping, float fadeSeconds = 0);
    bool playBGMMain(CueId cue);
    void playStageSE(CueId cue);
    void stopStageSE(float fadeSeconds);
    void checkBGM();
    void stopBGMAll(float fadeSeconds);
    bool isPlayBGMAll() const;
    bool isPlayJingle() const { return _Jingle.isPlay(); }
    /// Gives the music its loudness back once a watched jingle has ended.
    void monitoringJingle();
    void changeBgmVolume(float volume) const;
    void setDilaySE(float seconds, CueId cue);
    void driveDilayProc(float frameSeconds);

    // What a lesson asks of the play (stage_manager_tutorial.cpp).
    void driveTutorial_Init();
    void driveTutorial_Normal();
    void setTutorialStage(ArcadeStageId stage) override;
    void changeStateTutorialInit() override { changeState(State::Tutorial_Init); }
    void changeStateTutorialNormal() override { changeState(State::Tutorial_Normal); }
    void endTutorialPlay() override;
    /// Its fish manager goes with it.
    void setPauseNG(bool isNG) override;
    bool isEndMask() const override;
    void startStageClock() override;
    void showSeatUI(bool isShown) override;
    void resetTutorialMedal() override;
    bool isTutorialSpGaugeEnd() const override;
    bool isSkillActive() const override;
    bool isReadyToCast() const override;
    bool isReelHeld() const override;
    bool isUltraSkillMax() const override;
    bool takeUltraStoneGetEffectEnd() override { return std::exchange(_isEndUltraStoneGetEffect, false); }
    void resetAppearShadowClass() override;
    void setAppearShadowClass(FishStageShadowId shadowClass) override;
    bool isFishManagerReady() const override;
    /// Once a new player's lessons have handed over to home, the plays that follow are plain ones.
    static void endTutorialMode();

    // Stage changes and the counters of a play (stage_manager_succession.cpp).
    void nextStage();
    void addAccumUseMedal(int medals);
    void addAccumStage();
    bool checkOtakaraStageTransCondition() const;

    // The seat's panels and the notices (stage_manager_messages.cpp).
    void sendPlayerUICtrlMessage(bool isShown) const;
    void sendDispUIPlayer(bool isShown, bool isGoldCut, bool isWaitInfoCut);
    void sendDispUIPlayerIndex(int player, bool isShown, bool isGoldCut, bool isWaitInfoCut);
    void sendInfoWaitingCtrlMessage(int player, bool isShown, int infoType) const;
    void sendInfoWaitingCtrlShake(int player) const;
    void sendDispUIPlayer_ChangeStage(bool isShown, bool isGoldCut, bool isWaitInfoCut);
    void resetSelectRodUI() const;
    void checkFishingNoticeOnlyFirst(bool isStockCut);
    void checkMissionClearNotice();
    void driveFishingNotice();
    static int countClearedMissions();
    bool callbackUkiObjCtrlMessage(AppUkiObjCtrlMessage& message);
    bool callbackStageMngInfoMessage(AppStageMngInfoMessage& message);
    bool callbackStageMngInfoAIMessage(AppStageMngInfoAIMessage& message);
    void callbackFishingSkillEventStateMessage(AppFishingSkillEventStateMessage& message);
    bool callbackFishManagerDemandMessage(AppFishManagerDemandMessage& message);
    void callbackAlertStateMessage(AppAlertUIStateMessage& message);
    void callbackKeyholeStateMessage(AppMaboroshiKeyholeUIStateMessage& message);
    void callbackStageSignalStateMessage(AppStageSignalUIStateMessage& message);
    void callbackSoundCentrallyControlMessage(AppSoundCentrallyControlMessage& message);
    void callbackFishingNoticeStateMessage(AppArcadeFishingNoticeUIStateMessage& message);
    void callbackJewelGetCtrlMessage(AppJewelGetUICtrlMessage& message);
    void callbackJewelGetStateMessage(AppJewelGetUIStateMessage& message);
    void callbackGameEndPopupMessage(AppOpenGameEndPopupMessage& message);
    void callbackBGMoviePlayStartMessage(AppBGMoviePlayStartMessage& message);
    void callbackArcadeResultMessage(AppArcadeResultUIMessage& message);
    void callbackInGameFinishMessage(AppInGameFinishUIMessage& message);
    void callbackCountLimitEndMessage(AppCountLimitUIEndMessage& message);
    void callbackAdWindowMessage(AppAdWindowUIMessage& message);
    void callbackUltraStoneGetStateMessage(AppUltraStoneGetUIStateMessage& message);
    void callbackStageFadeStateMessage(AppStageFadeUIStateMessage& message);

    /// Frames between the seat's panels appearing and the seat being given control.
    int _titleAfterPlayerCtrlWait = 10;
    /// Frames after an event's scripted appearance before the stage goes on.
    static constexpr int EventAfterWait = 60;
    /// Frames between a gold monster's alert and its entrance.
    static constexpr int GoldMonsterEntranceWait = 360;
    /// Frames that the space stage's arrival lasts.
    static constexpr int SpaceArrivalWait = 1200;

    int PlayStation = 1;
    int PlayerCount = 1;
    bool _isPlayerCtrl = false;  ///< Whether the seats have their controls, for a seat made in the middle of a play.
    bool IsGoldMonsterAppearRequest = false;
    ArcadeStageId _jumpStage = ArcadeStageId::Invalid;
    AppDef::FishingSpot _fishingSpot = AppDef::FishingSpot::Normal;
    bool _procWaitFlag = false;
    bool _preLoadWaitFlag = false;
    Ref<BgMovieManager> _bgMovieManager;
    std::vector<std::unique_ptr<PlayerUnit>> _playerList;
    Ref<Component> _fishMng;
    bool _protectFishStart = false;
    bool _retryFishStartFlag = false;
    uint32_t _fishSeed = 0xFFFFFFFF;

    State _state = State::init;
    State _nextState = State::init;
    int _phase = 0;
    uint32_t _InfoBitFlag = 0;
    ArcadeStageId _stageIdx = ArcadeStageId::Sango;
    ArcadeStageId _stageIdxOld = ArcadeStageId::Invalid;
    ArcadeStageId _stageIdxReturn = ArcadeStageId::Invalid;
    AppDef::StagePhase _stagePhase = AppDef::StagePhase::Normal;
    AppDef::StagePhase _stagePhaseOld = AppDef::StagePhase::Count;
    CueId _stageBGMID;
    SoundHandle _stageSEHdl;
    bool _stageMaboroshiFlag = false;
    int _stageMaboroshiEvePlayerNum = 0;

    FwSecureFloat _timerDelta;
    FwSecureInt _greatTimeSec{0};
    FwSecureInt _monsterTimeSec{0};
    FwSecureInt _finishTimeSec{510};
    FwSecureInt _extensionTimeSec{60};
    std::shared_ptr<StageTimerParam> _stageTimerParam = std::make_shared<StageTimerParam>(150);
    int _fadeState = 0;
    bool _moveMonsterState = false;
    bool _isGoldMonsterState = false;
    int _waitTimer = 0;
    float _waitSecTimer = 0;
    /// After a quit, the play stays this long more, while the counter shows the medals that come back.
    float _quitHoldSec = 0;
    bool _backMoivePlay = true;
    int _popupState = -1;
    int _popupResultState = -1;
    bool _isExtendTime = false;
    bool _isFinishUIDisplayed = false;
    bool _isCountLimitUIEnd = false;
    bool _isEndUltraStoneGetEffect = true;
    ResultType _endType = ResultType::None;
    std::unique_ptr<ArcadeFishingCommentator> _commentt;
    std::unique_ptr<TutorialPlay> _tutorialPlay;

    BGMPlayCtrl _BgmArr[2];  ///< The stage's music, and the battle music that takes over while a fish fights.
    BGMPlayCtrl _Jingle;
    float _BGMStopFadeSec = 3;
    bool _monitorFlag = false;
    bool _BGChangeWaitFlag = false;

    int _TimeTblNum = 0;
    int _TimeSecOld = 0;
    bool _useStageTimer = false;
    bool _startEveFlag = false;
    bool _finishStageTimerFlag = false;
    bool _eveMaboroshiFlag = false;
    AccumParam _accum;
    std::vector<DilayWork> _dilayWork;
    std::deque<ArcadeFishingNoticeType> _FishingNoticeStock;
    int _missionFNoticeCount = 0;
    uint32_t _fNoticeBit = 0;
    int _JewelEventCount = 0;
    bool _EventingFlag = false;
    bool _hasStartBanner = true;
    bool _hasFinishBanner = true;
};

}  // namespace tide
