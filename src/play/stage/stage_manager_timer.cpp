/*
 * Keeps the stage clock and turns it into phases, fish starts and the time shown to the player.
 * _timerDelta counts up from zero, while the display gets the time left until GetFinishTime.
 * initStageParam loads the limits, addTimer moves the clock, and checkFishPhase compares the two
 * and reports a phase change by returning true. The display shares the _stageTimerParam record, so
 * writing its timeSecond is enough to update the time it holds.
 */
#include <algorithm>

#include "framework/script/fw_game_time.h"
#include "messages/hud/stage_overlay_messages.h"
#include "play/seat/player_unit.h"
#include "play/stage/stage_manager.h"

namespace tide {

void StageManager::initStageParam(bool isClearing) {
    if (isClearing)
        clearTimer();
    const std::optional<FishTimes> times = readFishTimes();
    // Without times the earlier limits stay in force, though the clock may already have been
    // cleared.
    if (!times)
        return;
    _greatTimeSec = FwSecureInt(times->great);
    _monsterTimeSec = FwSecureInt(times->monster);
    _finishTimeSec = FwSecureInt(times->last);
    _extensionTimeSec = FwSecureInt(times->extension < 1 ? 0 : times->extension);
    if (times->extension < 1)
        _isExtendTime = true;
}

void StageManager::addTimer() {
    addTimerDelta(FwGameTime::getDeltaTime());
}

void StageManager::addTimerDelta(float seconds) {
    if (_popupState != -1)
        return;
    // The clock waits while a catch is being put away, and while a menu or an advert holds the play.
    const bool isStoring = std::ranges::any_of(_playerList, [](const auto& unit) { return unit->isStrageEventNow(); });
    const bool isHeld = isStoring || FwGameTime::isPause();
    setFishStageTimeRunning(!isHeld);
    if (isHeld)
        return;
    const float finish = static_cast<float>(_finishTimeSec.getValue());
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
    // With a finish of 90, a clock at 89.9 plus 0.5 stops at 90.
    _timerDelta.setValue(std::clamp(_timerDelta.getValue() + seconds, 0.0f, std::max(finish, 0.0f)));
}

int StageManager::GetFinishTime() const {
    return _moveMonsterState || isOtakaraStage() ? _finishTimeSec.getValue() : _monsterTimeSec.getValue();
}

bool StageManager::isTimerFinishStage() const {
    // A finish time below 1 counts as not set, so such a stage is never reported as finished here.
    return _finishTimeSec.getValue() >= 1 && TimerSecInt() >= _finishTimeSec.getValue();
}

void StageManager::setStagePhase(AppDef::StagePhase phase) {
    _stagePhaseOld = _stagePhase;
    _stagePhase = phase;
}

bool StageManager::checkFishPhase() {
    using enum AppDef::StagePhase;
    if (_stageMaboroshiFlag && TimerSecInt() < _finishTimeSec.getValue())
        _timerDelta.setValue(static_cast<float>(_finishTimeSec.getValue()));
    // Read after the phantom jump above, which thus counts in this call; the treasure jump below
    // moves the clock only for the next call.
    const int seconds = TimerSecInt();
    if ((_stagePhase == Normal || _stagePhase == Great) && isNormalStage() && checkOtakaraStageTransCondition())
        _timerDelta.setValue(static_cast<float>(_finishTimeSec.getValue()));
    // With great at 60 and a limit of 90, the call at 60 goes from Normal to Great and returns
    // true, calls from 61 to 89 return false, and 90 gives Finish. A negative great time turns the
    // Great phase off.
    if (seconds < GetFinishTime()) {
        const int great = _greatTimeSec.getValue();
        if (great < 0 || seconds < great || _stagePhase > Normal)
            return false;
        setStagePhase(Great);
        return true;
    }
    if (_stagePhase == Monster && _finishStageTimerFlag)
        _finishStageTimerFlag = false;
    setStagePhase(Finish);
    return true;
}

void StageManager::changeMosterState() {
    // Switches GetFinishTime from the monster limit to the finish limit. With limits of 90 and
    // 150, checkFishPhase would otherwise end the monster's part at 90.
    _moveMonsterState = true;
    _nextState = State::eveMonster;
    setStagePhase(IsGoldMonsterAppearRequest ? AppDef::StagePhase::Gold : AppDef::StagePhase::Monster);
    SetStageTimer(StageFlow::Monster);
    _isGoldMonsterState = IsGoldMonsterAppearRequest;
}

void StageManager::SetStageTimer(StageFlow flow) {
    if (!_fishMng)
        return;
    _timerDelta.setValue(getFishGameFlowTime(flow));
    changeFishManagerGameFlow(flow);
}

void StageManager::startFish() {
    using enum AppDef::StagePhase;
    if (!_fishMng)
        return;
    // The protection swallows a single start. Leaving here keeps _retryFishStartFlag set for a
    // later start.
    if (std::exchange(_protectFishStart, false) || isTimerFinishStage())
        return;
    switch (_stagePhase) {
        case Great:
        case Gold:
        case Boss: startFishTime(true, true); break;
        case Monster:
        case Legend: startFishTime(true, false); break;
        default: startFishTime(false, false); break;
    }
    // On a retry the fish time is set to the stage clock, so that both agree.
    if (std::exchange(_retryFishStartFlag, false))
        setFishStageTime(TimerSec());
}

void StageManager::publishRemainingTime() {
    // _stageTimerParam must already point to a record. Past the limit the time left is held at 0.
    _stageTimerParam->timeSecond = std::max(GetFinishTime() - TimerSecInt(), 0);
}

void StageManager::initDispStageTimer() {
    publishRemainingTime();
    const int remaining = _stageTimerParam->timeSecond;
    _TimeTblNum = StageRules::timeMarkIndex(remaining, _TimeTblNum);
    _TimeSecOld = GetFinishTime();
    _useStageTimer = true;
    _finishStageTimerFlag = false;
}

void StageManager::checkDispStageTimer() {
    if (!_useStageTimer)
        return;
    int remaining = GetFinishTime() - TimerSecInt();
    if (remaining < 1) {
        _finishStageTimerFlag = true;
        // Moves at most one mark per call. At 90 seconds left, index 4 (90) drops to 3 (60); at
        // 15, index 1 drops to 0, and below 15 it no longer moves.
        remaining = 0;
    } else if (remaining > 14 && _TimeTblNum > 0 && StageRules::TimeTbl[_TimeTblNum] >= remaining) {
        --_TimeTblNum;
    }
    _stageTimerParam->timeSecond = remaining;
}

void StageManager::sendStageTimerUICtrlMessage(bool isShown) {
    using Ctrl = AppStageTimerUICtrlMessage::CtrlType;
    if (!_useStageTimer)
        return;
    if (isShown) {
        // The display keeps the record it was given; a new one goes with each start.
        const int seconds = _stageTimerParam ? _stageTimerParam->timeSecond : 150;
        _stageTimerParam = std::make_shared<StageTimerParam>(seconds);
    }
    AppStageTimerUICtrlMessage(isShown ? Ctrl::Start : Ctrl::End, _stageTimerParam,
                               AppStageTimerUICtrlMessage::Mode::StageTime)
        .send();
    // Cleared only after sending. A second hide then sends nothing until initDispStageTimer sets
    // the flag again.
    if (!isShown)
        _useStageTimer = false;
}

void StageManager::sendStageSignalUICtrlMessage(bool isStarting) {
    using Signal = AppStageSignalUICtrlMessage::SignalType;
    Signal signal = Signal::End;
    if (isStarting) {
        if (_isExtendTime && _popupResultState != -1)
            signal = Signal::PlusExtendTime;
        else
            signal = _stagePhase == AppDef::StagePhase::Monster ? Signal::Start : Signal::GoldStart;
    }
    _startEveFlag = AppStageSignalUICtrlMessage(signal).send();
}

}  // namespace tide
