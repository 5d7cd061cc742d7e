/*
 * Turns the fish's state messages into effects on the float, voices, tips and saved records.
 * callbackAppFishStateMessage drops other players' messages and routes the rest: onHit opens the
 * fight, and onGet or onLost closes it. onPreGet comes before a catch, works out what is new about
 * it and sends a Get message carrying the answer. Computer players share the fight and the
 * _catches list, but their results are not booked in the save data. Catches and losses are both
 * booked from the record that makeAssessment starts.
 */
#include "messages/hud/flow_messages.h"
#include "messages/play/fish_state_message.h"
#include "messages/play/player_messages.h"
#include "messages/play/stage_manager_messages.h"
#include "play/seat/player_unit.h"
#include "play/seat/tutorial_queries.h"
#include "player_data/ingame_result_data.h"
#include "player_data/missions/arcade_assessment_info.h"
#include "player_data/missions/ingame_mission_manager.h"
#include "player_data/rules/app_fish_element.h"
#include "player_data/save_data.h"
#include "services/mobile_vibration_utility.h"
#include "tackle/line_ctrl.h"
#include "tackle/uki_unit.h"

namespace tide {

namespace {
using FishState = AppFishStateMessage::State;

constexpr float ShoalPickSeconds = 1;
/// In a tournament, a fish of so many kilograms or centimetres gets a cry of its own.
constexpr float TaikaiVoiceThreshold = 100;
// Missions take the weight in whole grams.
constexpr float GramsPerKilogram = 1000;
}  // namespace

void PlayerUnit::callbackAppFishStateMessage(AppFishStateMessage& message) {
    if (message.playerIndex != _playerNumber)
        return;
    switch (message.state) {
        case FishState::Pick:
            if (_ukiUnit)
                _ukiUnit->meddle();
            break;
        case FishState::ShoalPick:
            // The freeze is set even when there is no float to mark.
            _ukiFreezeSec = ShoalPickSeconds;
            if (_ukiUnit)
                _ukiUnit->setShoalPick(true);
            break;
        case FishState::Hit: return onHit(message);
        case FishState::KnockOut: _knockOutFishArcade = true; break;
        case FishState::PreGet: return onPreGet(message);
        case FishState::Get: return onGet(message);
        case FishState::Lost: return onLost(message);
        // Lets driveEvent leave its Start phase, which waits on this flag.
        case FishState::Strage: _ukiStrageEventWaitFlag = false; break;
        case FishState::None:
        case FishState::PreLost: break;
    }
}

void PlayerUnit::callbackGetFishIndexMessage(AppArcadePlayerFishGetMessage& message) {
    // Adds up, so several messages for one player accumulate instead of replacing each other.
    if (message.playerIndex == _playerNumber)
        _getFishIndex += message.getFishIndex;
}

void PlayerUnit::onHit(const AppFishStateMessage& message) {
    MsgUIFishHit(message.getFishClassId());
    if (!isAIPlayer())
        playVoiceHitSub(message);
    // Stays on for the fight; onGet and onLost both switch it off.
    _skillActive = true;
    _fishClass = message.getFishClass();
    _fishID = message.getFishID();
    changeTipsIdx();
    // Undoes what landThrow set, as the float no longer rests on the water.
    if (_lineCtrl)
        _lineCtrl->setFloatFlag(false);
}

void PlayerUnit::playVoiceHitSub(const AppFishStateMessage& message) {
    const ArcadeStageId stage = sendGetStageID();
    // The stage picks the measure: 120 kg in the weight contest gets the cry, 99.9 does not, and
    // length plays no part there. In the kinds contest this is false, so the check for a new kind
    // follows.
    const bool isBig = (stage == ArcadeStageId::Taikai_kg && message.getFishWeight() >= TaikaiVoiceThreshold) ||
                       (stage == ArcadeStageId::Taikai_cm && message.getFishLength() >= TaikaiVoiceThreshold);
    if (isBig)
        playVoice(SoundVoice::vo_arc_tm_weight_hit_heavy);
    else if (stage == ArcadeStageId::Taikai_kinds && !_catches.isCatchKindFish(message.getFishID()))
        playVoice(SoundVoice::vo_arc_tm_kind_hit_new);
    else
        playVoiceHit(message.getFishID(), message.getFishClass());
}

// Newness is judged twice, against different records: the flag asks the saved sheet, while the
// count asks _catches, which onGet extends only later.
void PlayerUnit::onPreGet(const AppFishStateMessage& message) {
    ArcadeComSaveData* sheet = AppSaveDataManager::GetArcadeComSaveData();
    AppFishStateMessage announcement = AppFishStateMessage::deepCopy(FishState::Get, message);
    // Read before supplyFishID enters the fish in the sheet. Without a sheet the fish is not
    // reported as new.
    announcement.newFishKindFlag = sheet && sheet->getFishCount(message.getFishID()) < 1;

    int newKinds = 0;
    for (int kind = 0; kind < message.getFisheryKind(); ++kind) {
        // One haul can hold several kinds: with three kinds, one of them already in _catches, the
        // count is 2.
        newKinds += !_catches.isCatchKindFish(message.getFishID(kind));
        if (sheet && !isAIPlayer() && !isTutorialPlay())
            sheet->supplyFishID(message.getFishID(kind), message.getFishKindCount(kind));
    }
    announcement.setNewKindFishIDCount(newKinds);
    if (!isAIPlayer())
        MobileVibrationUtility::vibration(MobileVibrationUtility::playMode::FishGet);
    // Sent last, since onGet reads the flag set above.
    announcement.send();
}

void PlayerUnit::onGet(const AppFishStateMessage& message) {
    _skillActive = false;
    setHookWarning(FishEscapeReason::None);
    // Done before the computer player leaves below, so its catches count as well.
    _catches.addCatchFishInfo(
        {message.getFishID(), message.getFishLength(), message.getFishWeight(), message.getFishPoint()});
    if (message.getFishClass() == FishClassId::KEY)
        AppStageMngInfoMessage(AppStageMngInfoMessage::InfoType::TryKeyFish, _playerNumber).send();
    // Everything from here on, medals and records included, is for human players.
    if (isAIPlayer())
        return;
    bookCatch(message);
    AddRewardCoin(message.getMedal());
    _resSpValue = message.getSpecialGaugeValue();
    MsgRenewalCoin();
    if (message.newFishKindFlag)
        AppOpenGameEndPopupMessage::sendMsg_playNewEffect();
}

void PlayerUnit::bookCatch(const AppFishStateMessage& message) {
    AppSaveData* save = AppSaveDataManager::getAppSaveData();
    // Without save data none of the catch is recorded, though onGet still pays the medals.
    if (!save)
        return;
    const FishId fish = message.getFishID();
    ArcadeAssessmentInfo cast = makeAssessment(message);
    cast.setFishID(fish);
    cast.setFishCount(message.getFishery());
    AppSaveDataManager::ArcadeMission_AssessmentFish(cast);
    // Grams keep the fraction that the assessment drops: 2.75 kg goes in here as 2750, but as 2 in
    // the record above.
    AppSaveDataManager::getIngameMissionManager()->successFishing({message.getFishery(), fish, message.getFishClassId(),
                                                                   int(message.getFishWeight() * GramsPerKilogram),
                                                                   cast.RodID()});
    AppSaveDataManager::getIngameResultData()->SetGetFishLog(fish, message.getMedal(), cast.RodID());
    if (AppFishElement::get_dataRecordFish(fish))
        save->getMobileMonsterStageData()->setFishingClassIndex(message.getFishClass(), message.getFishery());
}

void PlayerUnit::onLost(const AppFishStateMessage& message) {
    playSE(SoundSe::arc_st_se_00_023);
    // A fish lost by a player who never reached for the reel since the bite tells them to hold it, whatever ended
    // the fight: until the reel is held, no other advice can help.
    _lostReason = isBiteUnreeled() ? FishEscapeReason::Unreeled : message.escapeReason;
    setHookWarning(FishEscapeReason::None);
    if (_ukiUnit)
        _ukiUnit->setLostUki();
    // driveEventUltra reads this to decide whether to play the award.
    _resUltraStone = message.isPrizeUltoraStoneType();
    // In this lesson the lost fish leaves a stone whatever the message says, because the next step
    // is about it.
    if (isTutorialAt({TutorialStep::Phase4_1_2_play})) {
        _resUltraStone = true;
        TutorialManager::Instance()->setTutorialStep(TutorialStep::Phase4_2_1_stone);
    }
    if (!isAIPlayer()) {
        bookLoss(message);
        makeLostTipsAdvice();
    }
    _skillActive = false;
}

// A loss is booked without fish ID or count; the cut line marks it instead. The mission display is
// refreshed after failureFishing, so that it shows the outcome of this cast.
void PlayerUnit::bookLoss(const AppFishStateMessage& message) {
    if (!AppSaveDataManager::getAppSaveData())
        return;
    ArcadeAssessmentInfo cast = makeAssessment(message);
    cast.setCutLine(true);
    AppSaveDataManager::ArcadeMission_AssessmentFish(cast);
    AppSaveDataManager::getIngameMissionManager()->failureFishing();
    AppMissionProgressUIMessage::sendMsg_setupRequestUpdate();
    AppSaveDataManager::getIngameResultData()->SetRodCostLog(cast.RodID(), false);
}

// Fills in what a catch and a loss have in common. The skill figures are read from _skillUse as it
// stands, so this must run before they are reset for another cast.
ArcadeAssessmentInfo PlayerUnit::makeAssessment(const AppFishStateMessage& message) const {
    ArcadeAssessmentInfo cast;
    cast.setRodID(AppDef::getRodID(getRodType()));
    cast.setBlowMedal(_skillUse.medals);
    cast.setDeathBlow(_skillUse.count);
    cast.setUltraDeathBlow(_skillUse.ultraCount);
    // The cast drops the fraction, so a fish under 1 kg is entered as 0.
    cast.setWeight(int(message.getFishWeight()));
    cast.setGoldFloat(isGoldFloat());
    return cast;
}

}  // namespace tide
