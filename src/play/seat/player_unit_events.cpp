/*
 * Settles what a cast earned before it ends. driveEvent pays medals, shows cleared missions and
 * opens special time, while driveEventUltra plays the ultra stone award; both step through _phase
 * and end in finishCast. startEvent fills _missiondatas and _missionGetMedal, and MissionStart
 * later empties them, so the order of phases matters. Waits are flags that a phase polls by
 * returning, such as _missionEventWait, which the callback at the end clears.
 */
#include "data/tables/play/ingame_mission_tables.h"
#include "messages/hud/flow_messages.h"
#include "messages/hud/ultra_stone_messages.h"
#include "messages/ui/overlay_messages.h"
#include "play/seat/player_unit.h"
#include "play/seat/tutorial_queries.h"
#include "player_data/missions/ingame_event_manager.h"
#include "player_data/missions/ingame_mission_manager.h"
#include "player_data/missions/mission_progress_param.h"
#include "player_data/save_data.h"
#include "tackle/line_ctrl.h"

namespace tide {

namespace {
/// Time for the medals to be seen flying to the counter.
constexpr float DelayCoinWaitSec = 1;
}  // namespace

void PlayerUnit::driveEvent() {
    enum class Phase { Start, StartWait, MissionStart, MissionWait, SuperStart, SuperWait, StateEnd };
    // The first two lessons know nothing of the special gauge.
    const bool showsGauge = !isTutorialIn({TutorialPhase::Phase1, TutorialPhase::Phase2});
    switch (phase<Phase>()) {
        case Phase::Start:
            // The flag is cleared by a Strage fish message or by SuperWait. startEvent raises it
            // again for the length of this event.
            if (_ukiStrageEventWaitFlag)
                return;
            startEvent();
            break;
        case Phase::StartWait:
            // The get animation alone does not hold the event; it does so only while a mission or
            // the gauge is also pending.
            if (showsGauge && (!countDown() || (_specialGetUIAnimeWait && (_missionEventWait || _spGaugeFlag))))
                return;
            break;
        case Phase::MissionStart:
            // Taking the sum out with exchange pays it once and leaves 0 for the next cast.
            AddRewardCoin(std::exchange(_missionGetMedal, 0));
            if (_missionEventWait) {
                // SuperStart counts this down, after the mission display has finished.
                _waitTimeSec = DelayCoinWaitSec;
                AppFishGetMissionClearUIMessage::sendMsg_setupStart(std::exchange(_missiondatas, {}));
            }
            break;
        case Phase::MissionWait:
            if (_missionEventWait)
                return;
            if (!isTutorialPlay())
                payRewardAndWait();
            break;
        case Phase::SuperStart:
            if (!countDown())
                return;
            // This check and the one in SuperWait must agree: the first fades the screen and
            // disables the button, and the second undoes both.
            if (showsGauge && hasSpecialTimeJustStarted())
                showSpecialTimeStart(true);
            break;
        case Phase::SuperWait:
            if (showsGauge && (_eventJewelFlag || _spGaugeEventFlag))
                return;
            if (showsGauge && hasSpecialTimeJustStarted())
                showSpecialTimeStart(false);
            _ukiStrageEventWaitFlag = false;
            break;
        case Phase::StateEnd: return finishCast();
    }
    ++_phase;
}

void PlayerUnit::startEvent() {
    gainSpecialValue();
    saveSkillData();
    // Cleared first, because payRewardAndWait only ever sets a wait and would leave an old one
    // standing.
    _waitTimeSec = 0;
    payRewardAndWait();
    _ukiStrageEventWaitFlag = true;
    if (!isTutorialPlay())
        collectMissions();
    // With nothing to announce, MissionStart and MissionWait pass straight through.
    _missionEventWait = !_missiondatas.empty();
}

void PlayerUnit::payRewardAndWait() {
    // checkDelayRewardCoin has to stay first: swapped, the short circuit would skip it whenever
    // _ukiNotThrow is false.
    if (checkDelayRewardCoin() && _ukiNotThrow)
        _waitTimeSec = DelayCoinWaitSec;
}

void PlayerUnit::collectMissions() {
    AppMissionProgressUIMessage::sendMsg_setupRequestUpdate();
    IngameMissionManager* manager = AppSaveDataManager::getIngameMissionManager();
    if (!manager)
        return;
    const ArcadeStageId stage = sendGetStageID();
    const auto progress = MissionProgressParamGroup::createMissionProgressParamGroup(stage);
    int index = 0;
    for (const auto& mission : manager->getCurrentIngameMissionList()) {
        // An unachieved mission is left untouched. An achieved one is marked as rewarded here, so
        // its medals are added once, however many casts follow.
        if (mission->isAchieved() && !std::exchange(mission->_isGetReward, true))
            _missionGetMedal += int(
                AppSaveDataManager::getIngameEventManager()->getMissionRewardNum(stage, mission->_table->get_medal));
        // Progress lines are matched to missions by position, so the index must advance for
        // uncleared missions too.
        const MissionProgressParam* line = progress ? progress->getMissionProgressParam(index++) : nullptr;
        // Announcing is tracked apart from paying. A rewarded mission with no line stays
        // unannounced and is tried again after a later cast.
        if (mission->_isGetReward && line && !std::exchange(mission->_isViewAnnounce, true))
            _missiondatas.push_back(*line);
    }
}

void PlayerUnit::showSpecialTimeStart(bool isStarting) {
    if (isStarting) {
        sendSpecialTimeUICtrlMessage(SpecialTimeCtrl::SPTimeStart);
        AppHalfFadeMessage::sendMsg_setupRequestIn(CanvasType::FrontMost);
        AppSkillEffectUIMessage::sendMsg_setupRequestPlaySPTime();
    } else {
        AppHalfFadeMessage::sendMsg_setupRequestOut(CanvasType::FrontMost);
    }
    AppOpenGameEndPopupMessage::sendMsg_setupButtonEnable(!isStarting);
}

void PlayerUnit::driveEventUltra() {
    enum class Phase { Award, Wait, StateEnd };
    switch (phase<Phase>()) {
        case Phase::Award:
            if (_resUltraStone && !_spGaugeFlag) {
                MsgUltraStoneResult();
                AppUltraStoneGetUIStateMessage::sendMsg_setupStartEffect();
            }
            break;
        case Phase::Wait:
            // Holds until both the stone's effect and the line's cutting have ended.
            if (_eventUltraStoneFlag || (_lineCtrl && _lineCtrl->isCuttingEvent()))
                return;
            if (MsgUltraStoneMax()) {
                // Another award is due, so the phases start over. Returning skips the increment,
                // which would otherwise land on Wait.
                _phase = int(Phase::Award);
                return;
            }
            if (isPlayUltraStone()) {
                sendReSpecialTimeUICtrlMessage(false);
                sendUltraSkillUI();
            }
            break;
        case Phase::StateEnd: return finishCast();
    }
    ++_phase;
}

void PlayerUnit::callbackFishGetMissionClearUIMessage(AppFishGetMissionClearUIMessage& message) {
    if (message.msgType == AppFishGetMissionClearUIMessage::MsgType::Finish)
        _missionEventWait = false;
}

}  // namespace tide
