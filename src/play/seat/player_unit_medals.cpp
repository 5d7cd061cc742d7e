/*
 * Moves medals between the seat's own count, the price held in the rod, a pending reward and the
 * player's save. Changes to the count pass through setCoinCount, which keeps it between zero and
 * the maximum; AddCoin builds on it and hands back what did not fit. A delayed reward or a skill
 * is booked twice, in the count by AddCoin and in the save by UpdateMedal. The HUD learns of the
 * new count through MsgRenewalCoin, so it is sent after the change.
 */
#include "messages/hud/medal_messages.h"
#include "messages/play/stage_manager_messages.h"
#include "messages/system/advert_messages.h"
#include "play/seat/player_unit.h"
#include "player_data/ingame_result_data.h"
#include "player_data/save_data.h"

namespace tide {

namespace {
using InfoType = AppStageMngInfoMessage::InfoType;
using MedalFlight = AppCmnMedalRankUICtrlMessage::UpdateType;

constexpr int RewardMax = 10000;
constexpr int SkillCost = 1;
// A held medal button moves one medal at once, the next after ten frames, and then one every third frame.
constexpr int RepeatStart = 20;
// The wait grows by two a frame up to 20, when a medal moves and five are taken off: 20 becomes
// 15, then 17, 19 and 20, so the next one moves three frames later.
constexpr int RepeatCost = 5;

/// Pays medals into the save, or takes them out, and answers how many moved.
int MsgStageMngInfo_ChangeMedal(int medal) {
    AppStageMngInfoMessage message(medal > 0 ? InfoType::DepoditCoin : InfoType::DispenserCoin, medal);
    // Zero sends nothing. addCoinDrive subtracts the answer from the count, so it has to carry the
    // sign of the request: -1 taken out of the save adds one at the seat.
    return medal != 0 && message.send() ? message.ansNum : 0;
}

void addSavedMedal(int medal) {
    if (MobileComSaveData* save = AppSaveDataManager::GetMobileComSaveData())
        save->addMedalNum(medal);
}
}  // namespace

int PlayerUnit::getSavedMedal() {
    const MobileComSaveData* save = AppSaveDataManager::GetMobileComSaveData();
    return save ? save->getMedalNum() : 0;
}

void PlayerUnit::saveMedalStartNum() {
    _medalStartNum = getSavedMedal();
}

void PlayerUnit::setCoinCount(int64_t count) {
    _coinCount = int(std::clamp<int64_t>(count, 0, AppDef::PlayerMedalMax));
}

int PlayerUnit::getPaymentMedal() const {
    return _buyRodCost + _coinCount + _coinReward;
}

// Returns what the clamp cut off: with room for three, adding five returns 2; taking six from four
// returns -2.
int PlayerUnit::AddCoin(int coin) {
    const int64_t before = _coinCount;
    setCoinCount(before + coin);
    MsgSelectionRangeRodReflesh(false);
    if (_coinCount != before && canAffordNoRod())
        changeTipsIdx();
    return int(before + coin - _coinCount);
}

void PlayerUnit::checkAddCoinOver(int coin) {
    if (coin < 1)
        return;
    const int surplus = AddCoin(coin);
    if (!isAIPlayer())
        MsgStageMngInfo_ChangeMedal(surplus);
}

int PlayerUnit::AddRewardCoin(int coin) {
    return _coinReward = std::clamp(_coinReward + coin, 0, RewardMax);
}

bool PlayerUnit::checkDelayRewardCoin() {
    // The exchange empties the pending reward before it is paid, so a second call pays nothing.
    const int reward = std::exchange(_coinReward, 0);
    if (reward < 1)
        return false;
    checkAddCoinOver(reward);
    UpdateMedal(reward, true);
    MsgRenewalCoin();
    return true;
}

void PlayerUnit::changeRodReleaseMedal(int rodCost) {
    // The old price comes back and the new one is taken: going from a rod of 3 to one of 5 gives
    // -2, and selling that one gives 5. The price is stored before AddCoin runs, because the rod
    // range refreshed there is worked out from count plus price.
    const int change = std::exchange(_buyRodCost, rodCost) - rodCost;
    AddCoin(change);
    if (change != 0)
        UpdateSetMedal(getSavedMedal() + change, rodCost);
}

void PlayerUnit::SellRod() {
    changeRodReleaseMedal(0);
}

void PlayerUnit::paySkillMedal() {
    if (!isAIPlayer())
        AppStageMngInfoMessage(InfoType::UseMedal, SkillCost).send();
    UpdateMedal(-SkillCost, false);
    AddCoin(-SkillCost);
    MsgRenewalCoin();
    if (IngameResultData* result = AppSaveDataManager::getIngameResultData())
        result->SetSkillAttackLog(SkillCost);
    _skillUse.medals += SkillCost;
}

void PlayerUnit::UpdateMedal(int medal, bool isGet) const {
    if (isAIPlayer())
        return;
    addSavedMedal(medal);
    AppCmnMedalRankUICtrlMessage(isGet ? MedalFlight::Get : MedalFlight::Skill, medal).send();
}

// Unlike UpdateMedal, which adds a difference, this writes the whole total.
void PlayerUnit::UpdateSetMedal(int medal, int rodCost) const {
    MobileComSaveData* save = AppSaveDataManager::GetMobileComSaveData();
    if (isAIPlayer() || !save)
        return;
    save->setMedalNum(medal);
    AppCmnMedalRankUICtrlMessage message(MedalFlight::Rod, rodCost);
    message.index = getUkiNumber();
    message.selRodType = getRodType();
    message.send();
}

void PlayerUnit::MsgRenewalCoin() const {
    AppCreditUICtrlChangeMessage(_playerNumber, _coinCount).send();
}

void PlayerUnit::addCoinDrive() {
    if (_state != State::RodNotSelect && _state != State::AngleThrow2 && _state != State::Reel)
        return;
    int toSave = 0;
    if (isPadButtonPad(Pad::Medal))
        toSave = _coinCount < AppDef::PlayerMedalMax ? -1 : 0;
    else if (isPadButtonPad(Pad::DepoditMedal) && _coinCount > 0)
        toSave = 1;
    if (toSave == 0) {
        _coinWait = 0;
        return;
    }
    // A move that is refused takes nothing off the wait, so once past the start it is tried again
    // on the next frame.
    if (_coinWait == 0 || _coinWait >= RepeatStart) {
        if (const int moved = MsgStageMngInfo_ChangeMedal(toSave)) {
            AddCoin(-moved);
            MsgRenewalCoin();
            _coinWait = std::max(_coinWait - RepeatCost, 0);
        }
    }
    _coinWait += _coinWait + 1 < RepeatStart ? 2 : 1;
}

// driveRodNotSelect stays in its AdWait phase until EndMedalEffectRelief lowers the flag here.
void PlayerUnit::callbackAdWindowUIMessage(AppAdWindowUIMessage& message) {
    if (message.msgType == AppAdWindowUIMessage::MsgType::EndMedalEffectRelief)
        _isAdProcessing = false;
    // The advert's medals are the player's: a computer angler never asked for them.
    if (message.msgType != AppAdWindowUIMessage::MsgType::AdEnd || isAIPlayer())
        return;
    AddCoin(message.getMedalNum);
    addSavedMedal(message.getMedalNum);
    if (IngameResultData* result = AppSaveDataManager::getIngameResultData())
        result->SetMedalBonusLog(message.getMedalNum);
}

void PlayerUnit::callbackAppMobileTutorialPlayerMedalMessage(AppMobileTutorialPlayerMedalMessage&) {
    setCoinCount(getSavedMedal());
}

}  // namespace tide
