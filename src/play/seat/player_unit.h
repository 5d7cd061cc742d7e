#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "messages/hud/casting_messages.h"
#include "messages/hud/hud_params.h"
#include "messages/hud/mission_messages.h"
#include "messages/hud/rod_select_messages.h"
#include "messages/hud/seat_messages.h"
#include "messages/hud/special_messages.h"
#include "messages/play/float_messages.h"
#include "play/pad/pad_player_controll.h"
#include "play/pad/pad_reel_controll.h"
#include "play/seat/catch_record.h"
#include "play/seat/lost_advice.h"
#include "play/seat/player_ctrl_base.h"
#include "play/seat/tips_pack.h"

namespace tide {

class AppFishStateMessage;
class ArcadeAssessmentInfo;
struct AppAdWindowUIMessage;
struct AppArcadePlayerFishGetMessage;
struct AppFishingReelButtonUIMessage;
struct AppFishingSkillButtonUIMessage;
struct AppGoldFloatUltraStoneGetUIStateMessage;
struct AppJewelGetUIStateMessage;
struct AppMobileTutorialPlayerMedalMessage;
struct AppMobileTutorialUIMessage;
struct AppPlayUIAnimationEventMessage;
struct AppPlayerStateMessage;
struct AppUltraStoneCompleteUIStateMessage;
struct ControllerSupportStateMessage;
struct FwTouchMessage;

/// The player at a seat: chooses and pays for a rod, casts, reels, strikes with skills, and collects what is won.
/// The stage manager owns it and calls Update; everything else reaches it by message.
class PlayerUnit : public PlayerCtrlBase {
public:
    enum class State {
        Normal,
        Event,       ///< After a catch: the special gauge and the missions.
        EventUltra,  ///< After a loss: the ultra stone.
        Unctrl,      ///< The stage has taken control away.
        Init,
        RodNotSelect,  ///< The strip of rods is being offered.
        RodSelect,
        RodConfirmThrow,  ///< A rod is held; a touch on the water casts.
        AngleThrow2,      ///< The cast.
        Reel,
        FirstInit,
    };

    PlayerUnit(int playerNumber, AppDef::FishingSpot spot);
    PlayerUnit(const PlayerUnit&) = delete;

    void Update() override;
    /// Has its float and rod removed, and stops listening.
    void CallDestroy() override;
    void refleshPad() override;

    // Control. The unit stops once its cast is over, and says so.
    void setNotThrow(bool isBlocked) { _ukiNotThrow = isBlocked; }
    bool isWaitNotThrow() const { return _ukiNotThrow; }
    bool isUnctrlPlayer() const { return _unctrlFlag; }
    bool isStationDisp() const { return _stationDisp; }
    /// Tells it whether the seat's panels are shown.
    void changeDispStationUI(bool isShown);

    // What it is doing.
    State getState() const { return _state; }
    bool isThrowFlag() const { return _ukiThrowFlag; }
    bool isPlayFishing() const;
    bool isHooking() const { return _skillActive; }
    /// The reel is held down, on its button or on the lesson's hand over it.
    bool isReelButtonPress() const { return _isReelButtonPress; }
    FishClassId getHookingFishClass() const { return _fishClass; }
    bool isKnockOutFishArcade() const { return _knockOutFishArcade; }
    /// A catch is being stored or celebrated; the stage's clock waits for that.
    bool isStrageEventNow() const { return _ukiStrageEventWaitFlag; }
    AppDef::RodType getRodType() const { return AppDef::getArcadeRodType(getUkiNumber()); }
    Vec3 getUkiHomePos() const { return _ukiThrowStartPos; }
    /// Zero without a float.
    Vec3 getUkiPos() const;
    bool isArcadeTaikaiStage() const;

    // Medals. The seat counts its own, beside the saved number.
    int getCoinCount() const { return _coinCount; }
    void setCoinCount(int64_t count);
    /// Answers the part that did not fit.
    int AddCoin(int coin);
    /// A reward is paid at the next quiet moment. Answers all that is due.
    int AddRewardCoin(int coin);
    int getRewardCoin() const { return _coinReward; }
    /// All that the seat holds, with an unused rod and unpaid rewards.
    int getPaymentMedal() const;
    void saveMedalStartNum();
    int getMedalStartNum() const { return _medalStartNum; }

    // The special gauge and ultra skills, which each home stage remembers.
    bool isPlaySpecialTime() const { return _spGaugeFlag; }
    float calcSpGaugeRate() const;
    int getBackupUltraStone() const { return _ultraStone; }
    int getBackupUltraSkill() const { return _ultraSkill; }
    bool isPlayUltraStone() const { return _ultraSkill > 0; }
    bool isUltraSkillMax() const { return _ultraSkill >= UltraStoneSet; }
    /// Trades a full set of stones for ultra skills; false without one.
    bool MsgUltraStoneMax();
    /// A slot that does not exist saves nothing.
    void setSkillData(int stageIndex);
    void setSaveParam(const ArcadeMachineStationInfo& info);
    /// The lesson's special time has run out, and its end has been shown.
    bool isTutorialSpGaugeEnd() const;

    bool isGoldFloat() const { return _ukiGoldStock > 0; }
    int getGoldFloatStock() const { return _ukiGoldStock; }

    CatchRecord& getCatchRecord() { return _catches; }
    /// How many fish it has landed, each of a shoal too.
    int getFishIndex() const { return _getFishIndex; }

protected:
    // What follows is the seat's own working. The computer angler (PlayerAIUnit) drives the same states, float, line
    // and messages with its own decisions, so it reaches them too.
    using Pad = PadPlayerControll::Pad;
    using RodCtrl = AppRodSelectUICtrlMessage::CtrlType;
    using PanelCtrl = AppPlayerUICtrlMessage::CtrlType;
    using SpecialTimeCtrl = AppSpetialTimeUICtrlMessage::CtrlType;

    enum class UkiPlayState { None, Flying, OnWater };
    enum class SkillFangPhase { None, FangStart, UIWait, FangFinish };

    /// The skills used on the fish that is hooked now.
    struct SkillUse {
        int count = 0;
        int ultraCount = 0;
        int medals = 0;
        bool lackedMedal = false;
    };

    static constexpr int UltraStoneSet = 5;
    /// The least reel of a fight that got away for it to earn advice.
    static constexpr float LostAdviceReelPowerMin = 0.1f;

    // States (player_unit.cpp). Each names its own phases.
    void attachHandlers(bool isAttached);
    void procDrive();
    void changeState(State state);
    void driveUnctrl();
    void finishCast();
    template <class Phase>
    Phase phase() const {
        return static_cast<Phase>(_phase);
    }
    /// True once the wait is over.
    bool countDown();
    void createPad();
    bool initPadPlayer();
    bool isPadButtonTrig(Pad role) const { return _padPlayer && _padPlayer->isPadTrig(role); }
    bool isPadButtonPad(Pad role) const { return _padPlayer && _padPlayer->isPad(role); }
    void sendPanel(PanelCtrl request) const;
    ArcadeStageId sendGetStageID() const;
    void callbackAppPlayerStateMessage(AppPlayerStateMessage& message);
    void callbackAppMobileTutorialUIMessage(AppMobileTutorialUIMessage& message);

    // Choosing a rod (player_unit_rods.cpp).
    void driveRodNotSelect();
    void driveRodSelect();
    void putAwayStaleRodPick();
    void driveRodConfirmThrow();
    void takeUpRod(State next);
    bool selectRodUI();
    bool confirmRod();
    bool MsgStartRod(RodCtrl request = RodCtrl::ShowUI);
    AppDef::RodType calcUseRodType() const;
    void MsgSelectionRangeRodReflesh(bool force);
    void MsgCreateUki();
    void MsgDeleteUki();
    void initUki();
    Vec3 sendGetPlayerRodPosMessage() const;
    void callbackFishStateMessage(AppRodSelectUIStateMessage& message);

    // Casting (player_unit_casting.cpp).
    void driveAngleThrow();
    void prepareThrow();
    void swingRod();
    void initThrowUki();
    void landThrow();
    bool procCancelThrow();
    void selAnalogAngle();
    /// A touch on the reel button's place is for the reel, whether the button is up or not: it neither casts nor aims.
    static bool isOnReelPlace(Vec2 screenPoint);
    /// A tip that says why a touch on the hidden reel's place did not cast.
    void explainReelPlace();
    void updatePowerGaugeUI();
    float sendCastingGaugeUIMessage(AppCastingGaugeUICtrlMessage::CtrlType request) const;
    void outRodDisp();
    void callbackTouchMessage(FwTouchMessage& message);

    // Reeling (player_unit_reeling.cpp).
    void driveReel();
    void initReelUki();
    void driveOnWater();
    void endReel();
    void useUpRod();
    void fishingUkiDrive(bool autoReel);
    void driveFreeze();
    void driveReelHint();
    /// On the first frame after the reel is let go: reels once for a touch that ended short of a hold.
    bool reelOnLift(Vec2 previous);
    void applyReelPower(float power);
    UkiPlayState getUkiState() const;
    bool getUkiLost() const;
    void pressReel();
    void releaseReel();
    void setActiveReelButton(bool isShown);
    void setActiveSkillButton(bool isShown);
    void sendUkiFishingMessage(AppUkiFishingMessage::StateType state) const;
    /// With FishClassId::Invalid, the cut-in of a fish that got away says why.
    void MsgUIFishHit(FishClassId fishClass, FishEscapeReason escapeReason = FishEscapeReason::None) const;
    /// Asks whether the hooked fish is slipping, and calls it out at the float while it is.
    void driveHookWarning();
    /// A fish is on and the player has not reached for the reel since it bit.
    bool isBiteUnreeled() const;
    void setHookWarning(FishEscapeReason reason);
    void callbackFishingReelButtonMessage(AppFishingReelButtonUIMessage& message);
    void callbackFishingSkillButtonMessage(AppFishingSkillButtonUIMessage& message);

    // What the fish does (player_unit_fish.cpp).
    void callbackAppFishStateMessage(AppFishStateMessage& message);
    void callbackGetFishIndexMessage(AppArcadePlayerFishGetMessage& message);
    void onHit(const AppFishStateMessage& message);
    void onPreGet(const AppFishStateMessage& message);
    void onGet(const AppFishStateMessage& message);
    void onLost(const AppFishStateMessage& message);
    void bookCatch(const AppFishStateMessage& message);
    void bookLoss(const AppFishStateMessage& message);
    ArcadeAssessmentInfo makeAssessment(const AppFishStateMessage& message) const;
    void playVoiceHitSub(const AppFishStateMessage& message);

    // After a catch or a loss (player_unit_events.cpp).
    void driveEvent();
    void startEvent();
    void collectMissions();
    void payRewardAndWait();
    void showSpecialTimeStart(bool isStarting);
    void driveEventUltra();
    void callbackFishGetMissionClearUIMessage(AppFishGetMissionClearUIMessage& message);

    // Medals (player_unit_medals.cpp).
    static int getSavedMedal();
    void checkAddCoinOver(int coin);
    bool checkDelayRewardCoin();
    void changeRodReleaseMedal(int rodCost);
    void SellRod();
    void paySkillMedal();
    void UpdateMedal(int medal, bool isGet) const;
    void UpdateSetMedal(int medal, int rodCost) const;
    void MsgRenewalCoin() const;
    void addCoinDrive();
    void callbackAdWindowUIMessage(AppAdWindowUIMessage& message);
    void callbackAppMobileTutorialPlayerMedalMessage(AppMobileTutorialPlayerMedalMessage& message);

    // The special gauge and special time (player_unit_special.cpp).
    void initSpecialGauge();
    void firstInitParam();
    void saveSkillData() { setSkillData(_stageIndex); }
    void gainSpecialValue();
    void fillSpecialTime();
    bool hasSpecialTimeJustStarted() const;
    void drainSpecialGauge();
    void subSpecialTimeDrain();
    void driveTutorialSpecial();
    void resetStationUI();
    void sendSpecialGaugeUpMessage() const;
    void sendSpecialTime(SpecialTimeCtrl request);
    void sendSpecialTimeUICtrlMessage(SpecialTimeCtrl request);
    void sendReSpecialTimeUICtrlMessage(bool isShown);
    void callSpetialTimeUIStateMessage(AppSpetialTimeUIStateMessage& message);
    void callbackAppSkillEffectUIMessage(AppSkillEffectUIMessage& message);
    void callbackAppPlayUIAnimationEventMessage(AppPlayUIAnimationEventMessage& message);

    // Skills (player_unit_skills.cpp).
    void skillDrive();
    void trySkill(bool isNewPress);
    void refuseSkill(bool isNewPress);
    void payForSkill();
    void finishSkill();
    AppDef::SkillType getSendSkillType() const;
    void showSkill();

    // Ultra stones, jewels, fangs and gold floats (player_unit_prizes.cpp).
    void MsgUltraStoneResult();
    /// `isCarriedOver`: the play begins with the stones that the stage's last play left.
    void MsgAppUltraStoneBoardInit(bool isCarriedOver = false) const;
    void sendUltraSkillUI() const;
    void MsgJewelResult();
    void checkFang();
    void driveFang();
    void initUIGoldFloat() const;
    void subGoldFloatStock();
    void callbackUltraStoneCompleteUIStateMessage(AppUltraStoneCompleteUIStateMessage& message);
    void callbackGoldFloatUltraStoneGetUIStateMessage(AppGoldFloatUltraStoneGetUIStateMessage& message);
    void callbackNetStateMessage(AppNetStateMessage& message);
    void callbackAppJewelGetUIStateMessage(AppJewelGetUIStateMessage& message);
    void callbackFangGetUIStateMessage(AppFangGetUIStateMessage& message);

    // Hints (player_unit_tips.cpp).
    void changeTipsIdx();
    void deleteTipsTimer();
    void driveTipsProc();
    void driveFrontTips();
    void restartTips();
    bool isFrontTips(TipsPack::Kind kind) const;
    bool isFrontTips(ArcadeTipsId hint) const;
    bool canAffordNoRod() const;
    void sendTipsIconUICtrlMessage(ArcadeTipsId hint);
    /// After a fish got away from a fight that was reeled: the advice it earns, for when the next rod is chosen.
    void makeLostTipsAdvice();
    void callbackControllerSupportStateMessage(ControllerSupportStateMessage& message);

    State _state = State::FirstInit;
    int _phase = 0;
    std::optional<State> _resumeState;
    float _waitTimeSec = 0;
    bool _attachFlag = false;
    bool _ukiNotThrow = false;
    bool _unctrlFlag = false;
    bool _stationDisp = false;
    std::optional<PadPlayerControll> _padPlayer;
    std::optional<PadReelControll> _padReel;

    // The rod and the cast.
    AppDef::RodType _touchedRodType = AppDef::RodType::NotSelect;  ///< Invalid once the touch has been dealt with.
    AppDef::RodType _darkRodType = AppDef::RodType::Invalid;       ///< The dearest rod that the strip offers.
    bool _ukiSelFlag = false;                                      ///< The strip is still confirming a rod.
    bool _isClickedRodCancelButton = false;
    bool _isAdProcessing = false;
    Ref<UkiUnit> _ukiUnit;
    Ref<LineCtrl> _lineCtrl;
    Vec3 _ukiThrowStartPos;
    Vec3 _rodPos{0, 0, -5};
    bool _getUkiPosFlag = false;
    bool _ukiThrowFlag = false;

    // Reeling.
    bool _isActiveReelButton = false;
    bool _isActiveSkillButton = false;
    bool _isReelButtonPress = false;
    bool _isReelPressedOnHand =
        false;  ///< The press came through the lesson's hand, which never passes on its release.
    bool _isSkillButtonPress = false;
    bool _isSkillButtonTapped = false;  ///< A press the seat has not read yet, though it may be released already.
    bool _isDispReelPullWaitAnnounce = false;
    bool _reelPull = false;      ///< The player needs no hand pointing at the reel.
    bool _isReelLifted = false;  ///< The reel was let go since the last reel frame, which still counts the lift.
    Vec2 _fingerPosition{0};
    float _holdDeltaTime = 0;
    float _liftHoldSec = 0;  ///< How long the last touch had rested when it was lifted.
    float _ukiFreezeSec = 0;
    float _ukiPowerMaxRecord = 0;  ///< The strongest reel of this cast's fight.

    // The fish.
    bool _skillActive = false;
    bool _knockOutFishArcade = false;
    FishClassId _fishClass = FishClassId::Invalid;
    bool _ukiStrageEventWaitFlag = false;
    CatchRecord _catches;
    int _getFishIndex = 0;
    std::vector<MissionProgressParam> _missiondatas;
    int _missionGetMedal = 0;
    bool _missionEventWait = false;

    // Medals.
    int _coinCount = 0;
    int _coinReward = 0;
    int _buyRodCost = 0;  ///< Paid for the rod in hand, until a bite uses it up.
    int _coinWait = 0;
    int _medalStartNum = 0;

    // The special gauge, in points up to 100.
    float _spValue = 0;
    float _spTimer = 0;
    float _spDrainVal = 10;  ///< For each skill.
    float _spDrainPSec = 4;
    float _spSubSec = 0;
    int _resSpValue = 0;
    bool _spGaugeFlag = false;
    bool _spGaugeEventFlag = false;  ///< The start of special time is being shown.
    bool _spGaugePauseSub = false;
    bool _spTimeReStartDispFlag = false;
    bool _specialGetUIAnimeWait = false;
    std::shared_ptr<SPGaugeNormalizedValue> _spGaugeVal = std::make_shared<SPGaugeNormalizedValue>();
    int _stageIndex = 0;
    bool _firstInitParamFlag = false;

    // Skills.
    int _skillTimer = 0;  ///< Frames left of the running skill.
    AppDef::SkillType _skillType{};
    SkillUse _skillUse;
    SkillFangPhase _skillFangPhase = SkillFangPhase::None;

    // Prizes.
    int _ultraStone = 0;
    int _ultraSkill = 0;
    bool _resUltraStone = false;
    bool _eventUltraStoneFlag = false;
    bool _isUltraSkillEffectPlaying = false;
    AppDef::JewelType _resJewelType = AppDef::JewelType::Count;
    bool _eventJewelFlag = false;
    int _ukiGoldStock = 0;

    // Hints.
    /// A few at most, one taken from the front after another: a list keeps its room where a deque would allocate a
    /// block now and then as the packs go through it.
    std::vector<TipsPack> _tipsPackList;
    ArcadeTipsId _arcadeTipsTypeMemo = ArcadeTipsId::Invalid;
    LostAdviceCounters _lostAdviceCounters;
    ArcadeTipsId _lostAdvice =
        ArcadeTipsId::Invalid;   ///< Earned by the last fish that got away, shown with the next rod.
    bool _tipsCtrlFlag = false;  ///< The player has just done something, so the hints start over.
    FishEscapeReason _hookWarning = FishEscapeReason::None;  ///< Called out at the float now.
    FishEscapeReason _lostReason = FishEscapeReason::None;   ///< Why the fish on the line got away.

    // What each lesson does only once.
    bool _isTutorialSpValueReset = false;
    bool _isTutorialSpGaugeEvent = false;
    bool _isTutorialSpGaugeEnd = false;
    bool _isTutorialSpGaugeEndEffect = false;
    bool _isTutorialSpTimeRunning = false;
    bool _isTutorialUltraStoneEvent = false;
};

}  // namespace tide
