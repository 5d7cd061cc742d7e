/*
 * Keeps the special gauge, the special time it opens, and their place in the save and on screen.
 * Gained points raise _spValue; at the maximum, fillSpecialTime opens special time, and from then
 * on _spTimer leads and _spValue follows it, falling with time and with each skill paid from it
 * until drainSpecialGauge ends it. Ultra skills stop both the gain and the drain. A lesson forces
 * the same states at fixed steps, with one-shot flags so that they do not repeat.
 */
#include "data/tables/play/arcade_tables.h"
#include "engine/core/time.h"
#include "messages/menus/menu_messages.h"
#include "play/seat/player_unit.h"
#include "play/seat/tutorial_queries.h"
#include "player_data/rules/app_fish_element.h"
#include "player_data/save_data.h"

namespace tide {

namespace {
constexpr float SpValueMax = 100;
constexpr float SpTimerMax = 30;  ///< The seconds announced at the start.
constexpr float RedAtOrBelow = 10;
constexpr float YellowAtOrBelow = 30;
/// The lesson's special time is over after a few skills.
constexpr float TutorialDrainFactor = 3;

// Both limits belong to the lower colour: 10 is red, 10.5 and 30 are yellow, 31 is green.
SpecialGaugeColor gaugeColor(float value) {
    if (value <= RedAtOrBelow)
        return SpecialGaugeColor::Red;
    return value <= YellowAtOrBelow ? SpecialGaugeColor::Yellow : SpecialGaugeColor::Green;
}
}  // namespace

void PlayerUnit::initSpecialGauge() {
    _spSubSec = SpTimerMax;
    // The clamp keeps both costs at 1 or more, so neither a skill nor a second is free. A rate of
    // 4 per second empties a full gauge of 100 in 25 seconds if no skill is used. Without a record
    // the two costs keep the values they had.
    if (const DataRecordArcade* rules = AppFishElement::getRecordArcade()) {
        _spDrainVal = std::clamp(float(rules->spgauge_sp_attack_cost), 1.f, SpValueMax);
        _spDrainPSec = std::clamp(float(rules->spgauge_sec_cost), 1.f, SpValueMax);
    }
}

float PlayerUnit::calcSpGaugeRate() const {
    return clamp01(_spValue / SpValueMax);
}

void PlayerUnit::firstInitParam() {
    if (std::exchange(_firstInitParamFlag, true))
        return;
    const ArcadeComSaveData* save = AppSaveDataManager::GetArcadeComSaveData();
    _stageIndex = AppDef::getHomeSlot(sendGetStageID());
    // A lesson or a negative stage index leaves the fields as they stand, and setSkillData does
    // not save in those cases either.
    if (save && _stageIndex >= 0 && !isTutorialPlay()) {
        const ArcadeComSaveData::stageSkillData saved = save->getStageSkillData(_stageIndex);
        _spTimer = saved.spTimer;
        _spValue = float(saved.spValue);
        _spGaugeFlag = saved.isSPTime;
        _spGaugeVal->normalizedValue = saved.remainSPGaugeValue;
        _ultraStone = saved.ultraStoneCount;
        _ultraSkill = saved.ultraSkillCount;
    }
    // Stones that the stage's last play won are kept for this one, and the board says so as the play begins.
    MsgAppUltraStoneBoardInit(_ultraStone > 0);
    initUIGoldFloat();
    if (_spGaugeFlag) {
        sendSpecialTimeUICtrlMessage(SpecialTimeCtrl::SPTimeDirectStart);
    } else {
        // A gauge that the stage's last play filled is kept for this one, and the gauge says so as the play begins.
        AppSpecialGaugeUICtrlMessage(_playerNumber, calcSpGaugeRate(), AppSpecialGaugeUICtrlMessage::Type::Set,
                                     _spValue > 0)
            .send();
    }
}

void PlayerUnit::setSkillData(int stageIndex) {
    _stageIndex = stageIndex;
    ArcadeComSaveData* save = AppSaveDataManager::GetArcadeComSaveData();
    // A computer angler's gauge and stones are its own: the stage keeps the player's.
    if (!save || stageIndex < 0 || isTutorialPlay() || isAIPlayer())
        return;
    save->setStageSkillData(
        stageIndex, {int(_spValue), _spTimer, _spGaugeFlag, _spGaugeVal->normalizedValue, _ultraStone, _ultraSkill});
}

void PlayerUnit::setSaveParam(const ArcadeMachineStationInfo& info) {
    _ultraStone = info.getUltraStone();
    _ultraSkill = info.getUltraSkill();
    _ukiGoldStock = info.getGoldFloat();
    // The fraction is cut off, so a rate of 0.457 becomes 45, a whole number like the one
    // setSkillData stores.
    _spValue = std::trunc(info.getSpecialGauge() * SpValueMax);
    _spGaugeFlag = info.isPlaySpecialTime();
    _spTimer = SpValueMax;
    _catches.resumeTaikaiScore(info.getTaikaiScore(), info.getTaikaiFishID(), info.getTaikaiFishParam());
}

void PlayerUnit::gainSpecialValue() {
    // The gain is taken out at once, so points that arrive during special time or an ultra skill
    // are dropped, not kept for later.
    const int gain = std::exchange(_resSpValue, 0);
    _specialGetUIAnimeWait = gain >= 1 && !isPlayUltraStone() && !_spGaugeFlag;
    if (!_specialGetUIAnimeWait)
        return;
    // A gauge of 95 with a gain of 8 stops at 100 and opens special time.
    _spValue = std::min(_spValue + float(gain), SpValueMax);
    if (_spValue >= SpValueMax) {
        fillSpecialTime();
        _spGaugeEventFlag = true;
        // It begins to drain when the next rod can be chosen.
        _spGaugePauseSub = true;
    }
    sendSpecialGaugeUpMessage();
}

void PlayerUnit::fillSpecialTime() {
    _spGaugeFlag = true;
    _spValue = SpValueMax;
    _spTimer = SpValueMax;
    _spSubSec = SpTimerMax;
}

// The exact comparison works because fillSpecialTime assigns this same constant; the first drain
// that takes time off _spSubSec makes the answer false.
bool PlayerUnit::hasSpecialTimeJustStarted() const {
    return _spGaugeFlag && _spSubSec == SpTimerMax;
}

void PlayerUnit::drainSpecialGauge() {
    if (!_spGaugeFlag || isPlayUltraStone() || _ukiStrageEventWaitFlag)
        return;
    // In the lesson's play step the timer stands still until the first skill sets
    // _isTutorialSpTimeRunning, though _spSubSec goes on falling.
    if (_isTutorialSpTimeRunning || !isTutorialAt({TutorialStep::Phase3_4_play}))
        _spTimer -= Time::deltaTime() * _spDrainPSec;
    _spValue = std::clamp(_spTimer, 0.f, SpValueMax);
    _spSubSec -= Time::deltaTime();
    _spGaugeFlag = _spTimer > 0;
    if (_spGaugeFlag)
        sendSpecialTime(SpecialTimeCtrl::SPTimeTextUpdate);
    else
        sendSpecialTimeUICtrlMessage(SpecialTimeCtrl::SPTimeEnd);
}

// Only the timer is lowered here; the gauge value and the end of special time follow when
// drainSpecialGauge next runs. With a cost of 10, a skill in the lesson takes 30.
void PlayerUnit::subSpecialTimeDrain() {
    const bool isLesson = isTutorialAt({TutorialStep::Phase3_4_play});
    _isTutorialSpTimeRunning = _isTutorialSpTimeRunning || isLesson;
    _spTimer -= isLesson ? TutorialDrainFactor * _spDrainVal : _spDrainVal;
}

// In each one-shot test the step comes before std::exchange, and the order matters: && stops at a
// wrong step, so the flag is used up only when its step is reached.
void PlayerUnit::driveTutorialSpecial() {
    if (isTutorialIn({TutorialPhase::Phase3}) && !std::exchange(_isTutorialSpValueReset, true))
        _spValue = 0;
    if (isTutorialAt({TutorialStep::Phase3_2_2_sp}) && !std::exchange(_isTutorialSpGaugeEvent, true)) {
        fillSpecialTime();
        sendSpecialTimeUICtrlMessage(SpecialTimeCtrl::SPTimeStart);
        sendSpecialGaugeUpMessage();
    }
    if (isTutorialAt({TutorialStep::Phase3_3_2_msg}))
        _spGaugePauseSub = true;
    if (isTutorialAt({TutorialStep::Phase3_4_play}) && !std::exchange(_isTutorialSpGaugeEnd, true)) {
        _spGaugePauseSub = false;
        fillSpecialTime();
        sendSpecialTimeUICtrlMessage(SpecialTimeCtrl::SPTimeStart);
    }
    if (isTutorialAt({TutorialStep::Phase4_3_1_ultra}) && !std::exchange(_isTutorialUltraStoneEvent, true)) {
        _ultraStone = UltraStoneSet;
        MsgUltraStoneMax();
        TutorialManager::Instance()->setTutorialStep(TutorialStep::Phase4_3_2_msg);
        MsgAppUltraStoneBoardInit();
    }
}

// All three are needed: the lesson has given its special time, that time has run out, and the
// screen has finished its end animation.
bool PlayerUnit::isTutorialSpGaugeEnd() const {
    return _isTutorialSpGaugeEnd && !_spGaugeFlag && _isTutorialSpGaugeEndEffect;
}

void PlayerUnit::changeDispStationUI(bool isShown) {
    if (std::exchange(_stationDisp, isShown) == isShown)
        return;
    resetStationUI();
    sendReSpecialTimeUICtrlMessage(isShown);
}

void PlayerUnit::resetStationUI() {
    AppPlayerUICtrlMessage message(_playerNumber, PanelCtrl::ResetStation);
    StationResetParam& station = message.stationResetParam;
    station.goldFloatCount = _ukiGoldStock;
    station.ultraStoneCount = _ultraStone;
    station.ultraSkillCount = _ultraSkill;
    station.medalCount = _coinCount;
    if (_spGaugeFlag)
        station.setSpecialTimeGauge(_spGaugeVal, gaugeColor(_spValue));
    else
        station.setSpecialGauge(calcSpGaugeRate());
    message.send();
}

void PlayerUnit::sendSpecialGaugeUpMessage() const {
    AppSpecialGaugeUICtrlMessage(_playerNumber, calcSpGaugeRate()).send();
}

// The value shared with the display is refreshed before the message goes out, so each request
// carries the current rate.
void PlayerUnit::sendSpecialTime(SpecialTimeCtrl request) {
    _spGaugeVal->normalizedValue = calcSpGaugeRate();
    AppSpetialTimeUICtrlMessage(_playerNumber, request, _spGaugeVal).send();
}

void PlayerUnit::sendSpecialTimeUICtrlMessage(SpecialTimeCtrl request) {
    _spTimeReStartDispFlag = request == SpecialTimeCtrl::SPTimeEnd;
    sendSpecialTime(request);
}

// Nothing is sent outside special time, or when the flag already equals the request. A request to
// show that comes during an ultra skill, or with no seconds left, leaves the flag false, so a
// later one can still succeed.
void PlayerUnit::sendReSpecialTimeUICtrlMessage(bool isShown) {
    if (!_spGaugeFlag || _spTimeReStartDispFlag == isShown)
        return;
    if (!isShown) {
        _spTimeReStartDispFlag = false;
        sendSpecialTime(SpecialTimeCtrl::SPTimeForceEnd);
    } else if (!isPlayUltraStone() && _spSubSec > 0) {
        _spTimeReStartDispFlag = true;
        sendSpecialTime(SpecialTimeCtrl::SPTimeDirectStart);
        sendSpecialTime(SpecialTimeCtrl::SPTimeLowValue);
    }
}

// Only this seat's messages count, and only in State::Event. A state other than the end clears the
// flag that gainSpecialValue set.
void PlayerUnit::callSpetialTimeUIStateMessage(AppSpetialTimeUIStateMessage& message) {
    if (message.playerIndex != _playerNumber || _state != State::Event)
        return;
    if (message.specialTimeState == AppSpetialTimeUIStateMessage::SpecialTimeState::SPTimeEnd)
        _spTimeReStartDispFlag = false;
    else
        _spGaugeEventFlag = false;
}

void PlayerUnit::callbackAppSkillEffectUIMessage(AppSkillEffectUIMessage& message) {
    if (message.msgType == AppSkillEffectUIMessage::MsgType::SPGetAnimationEnd)
        _specialGetUIAnimeWait = false;
}

void PlayerUnit::callbackAppPlayUIAnimationEventMessage(AppPlayUIAnimationEventMessage& message) {
    if (message.msgType == AppPlayUIAnimationEventMessage::MsgType::Pf_Mobile_SP_End_ScreenF &&
        isTutorialAt({TutorialStep::Phase3_4_play}))
        _isTutorialSpGaugeEndEffect = true;
}

}  // namespace tide
