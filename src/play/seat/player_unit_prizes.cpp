/*
 * Handles ultra stones, jewels, fangs and the stock of gold floats for one seat. Completed stone
 * sets, jewels and fangs follow a handshake with the HUD: the seat sends a message and raises a
 * flag or moves a phase, and a callback ends the wait when the HUD reports back. Stone and fang
 * progress is kept in the seat, while the jewel total is asked for by a stage message and written
 * back by another.
 */
#include "messages/hud/gold_float_messages.h"
#include "messages/hud/jewel_messages.h"
#include "messages/hud/ultra_stone_messages.h"
#include "messages/play/stage_manager_messages.h"
#include "play/seat/player_unit.h"
#include "player_data/ingame_result_data.h"
#include "player_data/save_data.h"
#include "tackle/uki_unit.h"

namespace tide {

namespace {
using InfoType = AppStageMngInfoMessage::InfoType;
using GoldFloatCtrl = AppGoldFloatTabUICtrlMessage::CtrlType;

constexpr int FangMedals = 1;
/// Without a float, a stone flies from so far in front of the seat.
constexpr float StoneStartDistance = 2;
}  // namespace

void PlayerUnit::MsgUltraStoneResult() {
    if (_ultraStone >= UltraStoneSet)
        return;
    // The count before the increment names the stone: with two held, the next is type 2 and the
    // count becomes 3. The guard above keeps the index below UltraStoneSet.
    const auto stone = AppDef::UltraStoneType(_ultraStone++);
    _resUltraStone = false;
    const Vec3 start = _ukiUnit ? getUkiPos() : _ukiThrowStartPos + AxisForward * StoneStartDistance;
    AppUltraStoneGetUICtrlMessage(_playerNumber, stone, start, false).send();
    saveSkillData();
}

bool PlayerUnit::MsgUltraStoneMax() {
    if (_ultraStone < UltraStoneSet)
        return false;
    // Both flags go up before the message is sent, so an answer that arrives during the send finds
    // them set and can lower them.
    _eventUltraStoneFlag = true;
    _isUltraSkillEffectPlaying = true;
    _ultraStone -= UltraStoneSet;
    // A full set is worth as many skills as it had stones, cut off at the station's maximum.
    _ultraSkill = std::min(_ultraSkill + UltraStoneSet, AppDef::STATION_ULTRASKILL_COUNT_MAX);
    AppUltraStoneCompleteUICtrlMessage(_playerNumber, UltraStoneSet).send();
    saveSkillData();
    return true;
}

void PlayerUnit::MsgAppUltraStoneBoardInit(bool isCarriedOver) const {
    AppUltraStoneBoardInitMessage(_playerNumber, _ultraStone, isCarriedOver).send();
    if (isPlayUltraStone())
        sendUltraSkillUI();
}

void PlayerUnit::sendUltraSkillUI() const {
    AppUltraSkillUICtrlMessage(_playerNumber, _ultraSkill).send();
}

void PlayerUnit::callbackUltraStoneCompleteUIStateMessage(AppUltraStoneCompleteUIStateMessage& message) {
    using Complete = AppUltraStoneCompleteUIStateMessage::CompleteState;
    const bool isComplete = message.completeState == Complete::CompleteEnd;
    // This flag falls whichever seat is named, and driveRodNotSelect stays in its first phase
    // until it does. The event flag below needs this seat's number.
    if (isComplete)
        _isUltraSkillEffectPlaying = false;
    if (message.playerIndex == _playerNumber && (isComplete || message.completeState == Complete::End))
        _eventUltraStoneFlag = false;
}

void PlayerUnit::callbackGoldFloatUltraStoneGetUIStateMessage(AppGoldFloatUltraStoneGetUIStateMessage& message) {
    if (message.playerIndex == _playerNumber)
        _eventUltraStoneFlag = false;
}

void PlayerUnit::callbackNetStateMessage(AppNetStateMessage& message) {
    if (message.playerIndex != _playerNumber)
        return;
    if (message.netState == AppNetStateMessage::NetState::JewelGetTiming) {
        MsgJewelResult();
    } else if (message.netState == AppNetStateMessage::NetState::StorageOutFinish) {
        _ukiStrageEventWaitFlag = false;
        AppStageMngInfoMessage(InfoType::TryRank, _playerNumber).send();
    }
}

void PlayerUnit::MsgJewelResult() {
    const auto jewel = FwMessage::ask(AppStageMngInfoMessage(InfoType::calcJewel, _fishID));
    if (jewel.jewelType >= AppDef::JewelType::Count)
        return;
    _resJewelType = jewel.jewelType;
    // If the message is not taken, the total stays as it was and no event starts. Otherwise one
    // more than the answer is stored, up to the maximum: an answer of 3 becomes 4 if the maximum
    // allows it.
    if (!AppJewelGetUICtrlMessage(_playerNumber, {jewel.jewelType, jewel.ansNum}).send())
        return;
    const int count = std::clamp(jewel.ansNum + 1, 0, AppDef::JewelMaxNumber);
    AppStageMngInfoMessage(InfoType::ChangeJewel, _resJewelType, count).send();
    _eventJewelFlag = true;
}

void PlayerUnit::callbackAppJewelGetUIStateMessage(AppJewelGetUIStateMessage& message) {
    using Step = AppJewelGetUIStateMessage::JewelGetState;
    using Missing = AppJewelNoticeUICtrlMessage::JewelCountType;
    if (message.playerIndex != _playerNumber || message.jewelGetState == Step::JewelEnter)
        return;
    _eventJewelFlag = false;
    // With one or two jewels to go the player gets a notice; a full set, or three and more
    // missing, stays silent.
    const int missing = AppDef::JewelMaxNumber - message.jewelCount;
    if (message.jewelGetState == Step::JewelGetEnd && _resJewelType < AppDef::JewelType::Count &&
        (missing == 1 || missing == 2))
        AppJewelNoticeUICtrlMessage(_resJewelType, missing == 1 ? Missing::One : Missing::Two).send();
}

// A failed draw leaves the phase at None, so the next call draws again; a won one blocks further
// draws until driveFang has reset the phase.
void PlayerUnit::checkFang() {
    if (_skillFangPhase == SkillFangPhase::None && _skillActive && randFung(_fishID))
        _skillFangPhase = SkillFangPhase::FangStart;
}

void PlayerUnit::driveFang() {
    if (_skillFangPhase == SkillFangPhase::FangStart) {
        // The phase moves first, because the callback ignores an answer that finds it anywhere but
        // in UIWait.
        _skillFangPhase = SkillFangPhase::UIWait;
        AppFangGetUICtrlMessage(_playerNumber, FangMedals, getUkiPos()).send();
    } else if (_skillFangPhase == SkillFangPhase::FangFinish && !_skillActive) {
        // One fang for each fish.
        _skillFangPhase = SkillFangPhase::None;
    }
}

void PlayerUnit::callbackFangGetUIStateMessage(AppFangGetUIStateMessage& message) {
    if (message.playerIndex != _playerNumber || _skillFangPhase != SkillFangPhase::UIWait)
        return;
    checkAddCoinOver(message.medalCount);
    MsgRenewalCoin();
    // The fang's medals are won in the play as a catch's are: the result counts them, as the save does at the end.
    if (!isAIPlayer())
        if (IngameResultData* result = AppSaveDataManager::getIngameResultData())
            result->SetMedalBonusLog(message.medalCount);
    _skillFangPhase = SkillFangPhase::FangFinish;
}

void PlayerUnit::initUIGoldFloat() const {
    AppGoldFloatTabUICtrlMessage(_playerNumber, GoldFloatCtrl::Init, _ukiGoldStock).send();
}

// Needs a float: useUpRod may call this because driveReel gets there only if getUkiLost() is true,
// which it never is without one.
void PlayerUnit::subGoldFloatStock() {
    if (!_ukiUnit->isGold() || _ukiGoldStock < 1)
        return;
    --_ukiGoldStock;
    AppGoldFloatTabUICtrlMessage(_playerNumber, GoldFloatCtrl::UseGoldFloat).send();
}

}  // namespace tide
