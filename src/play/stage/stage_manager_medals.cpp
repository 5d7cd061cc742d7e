/*
 * Moves medals and gold floats between the save and the panels, totals what the seats hold, and
 * handles the advert breaks. Balances are read from the save when needed and not cached here. The
 * offer of extra time is a small state machine: PopupResultUpdate opens the window and waits in
 * _popupState 1, callbackAdWindowMessage turns the answer into 2 or 3, and the play then goes to
 * its result or, step by step through _popupResultState, back to normal. The interstitial pauses
 * the game and resumes it when the advert answers.
 */
#include "data/sound/sound_acc.h"
#include "data/tables/system/ad_tables.h"
#include "engine/core/problems.h"
#include "engine/scene/world.h"
#include "framework/util/fw_random.h"
#include "messages/hud/flow_messages.h"
#include "messages/hud/gold_float_messages.h"
#include "messages/hud/medal_messages.h"
#include "messages/hud/notice_messages.h"
#include "messages/hud/seat_messages.h"
#include "messages/hud/special_messages.h"
#include "messages/hud/ultra_stone_messages.h"
#include "messages/system/advert_messages.h"
#include "play/seat/player_unit.h"
#include "play/stage/stage_manager.h"
#include "player_data/packs/arcade_com_save_data.h"
#include "player_data/packs/mobile_application_save_data.h"
#include "player_data/packs/mobile_com_save_data.h"
#include "player_data/rules/app_game_open_data.h"
#include "player_data/save/app_save_data.h"
#include "player_data/save/app_save_data_manager.h"
#include "player_data/tutorial_manager.h"
#include "services/adverts/ad_manager.h"
#include "services/adverts/ad_window_ui.h"

namespace tide {

namespace {

using Box = AppArcadeGoldFloatUltraStoneBoxUICtrlMessage;
using PanelCtrl = AppPlayerUICtrlMessage::CtrlType;

void sendTipsOut() {
    AppTipsIconUICtrlMessage(0, AppTipsIconUICtrlMessage::CtrlType::Out).send();
}

}  // namespace

// Gives 0 when there is no save, which a caller cannot tell from an empty bank.
int StageManager::getSaveMedal() {
    const MobileComSaveData* player = AppSaveDataManager::GetMobileComSaveData();
    return player ? player->getMedalNum() : 0;
}

int StageManager::addSaveMedal(int medals) {
    MobileComSaveData* player = AppSaveDataManager::GetMobileComSaveData();
    if (!player)
        return 0;
    player->addMedalNum(medals);
    // The balance is read back, not computed, so whatever the save made of the addition is in the
    // answer.
    return player->getMedalNum();
}

bool StageManager::isSaveMedalMax() {
    // For whole numbers this is the same as being at or above MedalBankMax.
    return getSaveMedal() > StageRules::MedalBankMax - 1;
}

// Moves as much of count as the rules allow and returns the amount moved: positive into the bank,
// negative out of it. With 100 in the bank, a move of 20 makes the counter rise to 120, and a move
// of -30 is shown as a withdrawal of 30 and returned as -30. When nothing can move, neither save
// nor counter is touched.
int StageManager::sendMedalBank(int count) {
    const int bank = getSaveMedal();
    const int moved = StageRules::medalBankMove(bank, count);
    if (moved == 0)
        return 0;
    addSaveMedal(moved);
    AppUserMedalUICtrlMessage counter;
    if (moved > 0)
        counter.setupCountUp(bank + moved);
    else
        counter.setupWithdraw(-moved);
    counter.send();
    return moved;
}

// Three uses: shown with a count of 0 or more sets that number, shown with -1 brings the counter
// in with isUpdateMedalUI off, and hidden ignores the count.
void StageManager::sendMedalDisp(bool isShown, int medals) {
    AppUserMedalUICtrlMessage counter(isShown ? AppUserMedalUICtrlMessage::CtrlType::In
                                              : AppUserMedalUICtrlMessage::CtrlType::Out);
    if (isShown && medals >= 0)
        counter.setupIn(medals);
    else if (isShown)
        counter.isUpdateMedalUI = false;
    counter.send();
}

int StageManager::getGoldFloatStock() {
    const ArcadeComSaveData* arcade = AppSaveDataManager::GetArcadeComSaveData();
    return arcade ? arcade->getGoldFloat() : 0;
}

int StageManager::addGoldFloatStock(int16_t change) {
    ArcadeComSaveData* arcade = AppSaveDataManager::GetArcadeComSaveData();
    if (!arcade)
        return 0;
    arcade->addGoldFloat(change);
    return arcade->getGoldFloat();
}

void StageManager::sendGoldFloatUltraStoneBoxUICtrlMessageDisp(bool isShown) {
    Box::sendMsg_setupInOut(isShown);
}

// Counting up sends the stock as it stands now, so the save has to be changed before the call. The
// Use form carries no number and can go out before a float is taken off.
void StageManager::sendGoldFloatUltraStoneBoxUICtrlMessageUpdate(bool isUp) {
    if (isUp)
        Box::sendMsg_setupCountUp(getGoldFloatStock());
    else
        Box(Box::CtrlType::Use).send();
}

void StageManager::sendInitGoldFloatUltraStoneBoxUICtrlMessage() {
    Box::sendMsg_setupInit(getGoldFloatStock());
}

int StageManager::countMedalTotal() const {
    // Summed in 64 bits so that several large seats cannot overflow before the clamp brings the
    // total into 0..MedalBankMax. Computer seats are left out.
    int64_t total = getSaveMedal();
    for (const auto& unit : _playerList) {
        if (!unit->isAIPlayer())
            total += unit->getPaymentMedal();
    }
    return static_cast<int>(std::clamp<int64_t>(total, 0, StageRules::MedalBankMax));
}

// The bank is taken off each human seat's payment medals: 150 against a bank of 120 leaves 30,
// while 100 leaves -20, which the clamp turns into 0. The amount is both sent to the panels and
// returned, so that the quit can decide whether to wait for the counter.
int StageManager::sendHeldMedals() const {
    int64_t held = 0;
    for (const auto& unit : _playerList) {
        if (!unit->isAIPlayer())
            held += unit->getPaymentMedal() - getSaveMedal();
    }
    const int medals = static_cast<int>(std::clamp<int64_t>(held, 0, StageRules::MedalBankMax));
    AppSeatMedalsHeldMessage(medals).send();
    return medals;
}

// A lesson never draws an advert. A missing save counts as no play time and missing open data as
// an empty table; StageRules decides on those, with the dice handed in as a function.
bool StageManager::adLottery() const {
    if (const Ref<TutorialManager> tutorial = TutorialManager::Instance(); tutorial && tutorial->isTutorialMode())
        return false;
    AppSaveData* save = AppSaveDataManager::getAppSaveData();
    const AppGameOpenData* open = AppSaveDataManager::getAppGameOpenData();
    const int64_t upTime =
        save ? static_cast<int64_t>(save->getMobileApplication()->getTotalInGameUptime().totalSeconds()) : 0;
    const auto rows = open ? open->getAllRecordAdLotList() : std::vector<DataRecordAdPlayLot>();
    return StageRules::adLottery(rows, upTime, [] { return FwRandom::random(1, 100); });
}

void StageManager::adInterstitialStart() {
    // Paused before the advert is asked for, because onAdInterstitialEnded resumes. With no advert
    // manager that same callback is called directly, so the pause is still undone and _phase still
    // moves on.
    pauseGame();
    const Ref<AdManager> adverts = AdManager::Instance();
    if (!adverts)
        return onAdInterstitialEnded(AdResult::Failed);
    adverts->startAd(AdId::Interstitial00, {this, &StageManager::onAdInterstitialEnded}, false, true, true);
}

// The result does not matter here: a failed advert lets the play continue just as a finished one
// does.
void StageManager::onAdInterstitialEnded(AdResult /*result*/) {
    resumeGame();
    ++_phase;
    // At the end of a play the advert's answer ends the play at once, inside it: the screen hears of the end before
    // the advert tells that it is over, and can put the next screen's loading card where the advert was.
    if (_state == State::gameEnd)
        driveGameEnd();
}

void StageManager::PopupResultUpdate() {
    switch (_popupState) {
        case 0: {
            // The window waits for both the count limit panel and the ultra stone effect, whose
            // flags are set by the callbacks at the end.
            if (!_isCountLimitUIEnd || !_isEndUltraStoneGetEffect)
                return;
            AppPlayerUICtrlMessage(0, PanelCtrl::HideSkillUI).send();
            sendTipsOut();
            setFishStageTimeRunning(false);
            // Set before the window is asked, so that an answer arriving during the send is not
            // overwritten. State 1 has no case of its own: it idles until callbackAdWindowMessage
            // changes it.
            _popupState = 1;
            // The seats and the loading card hear these messages too: only the window itself makes the offer.
            if (!World::get().findComponents<AdWindowUI>(true).empty()) {
                AppAdWindowUIMessage(AppAdWindowUIMessage::MsgType::ExtendIn, _stageIdx).send();
            } else {
                // Without the advert window there is nothing to offer: the play goes to its result.
                endBySkippingPanel("advert window");
                _popupState = 2;
            }
            break;
        }
        case 2:
            PopupEndResultState();
            AppPlayerUICtrlMessage(0, PanelCtrl::ShowSkillUI).send();
            sendTipsOut();
            break;
        case 3:
            PopupExtendTimeState();
            AppPlayerUICtrlMessage(0, PanelCtrl::ShowSkillUI).send();
            AppPlayerSpecialGaugeUICtrlMessage::sendMsg_setupStageTimeExtension();
            sendTipsOut();
            break;
        default: break;
    }
}

void StageManager::PopupEndResultState() {
    if (_stageBGMID.isValid() && SoundAcc::isPlayingBGM(_stageBGMID))
        SoundAcc::stopBGM(_stageBGMID);
    _BgmArr[0].stop();
    changeState(State::result);
    _popupState = -1;
}

// Takes one step a call. callbackAdWindowMessage starts the count at 0, adMonsterRetryStart makes
// it 1 and the end of the medal effect makes it 2; until then this does nothing.
void StageManager::PopupExtendTimeState() {
    switch (_popupResultState) {
        case 2:
            AppOpenGameEndPopupMessage::sendMsg_setBackKey();
            ++_popupResultState;
            break;
        case 3:
            sendStageSignalUICtrlMessage(true);
            ++_popupResultState;
            break;
        case 4:
            setFishStageTimeRunning(true);
            // The stage's limit and the fish manager's time are extended in the same step to keep
            // them together: a limit of 180 with an extension of 60 becomes 240.
            _finishTimeSec = FwSecureInt(_finishTimeSec.getValue() + _extensionTimeSec.getValue());
            extendFishTime();
            if (isOtakaraStage()) {
                // An otakara stage goes back to the Normal phase and notes the stage it came from
                // as its return; other stages face their monster again, gold or ordinary as
                // before.
                _nextState = State::eveOtakara;
                setStagePhase(AppDef::StagePhase::Normal);
                _stageIdxReturn = _stageIdxOld;
            } else {
                _nextState = State::eveMonster;
                setStagePhase(_isGoldMonsterState ? AppDef::StagePhase::Gold : AppDef::StagePhase::Monster);
            }
            ++_popupResultState;
            break;
        case 5:
            AppPlayerUICtrlMessage(0, PanelCtrl::ShowUI).send();
            resetSelectRodUI();
            setPlayerCtrl(true);
            changeState(State::normal);
            _phase = 0;
            // Both counters go back to -1, which matches no case, so the offer is idle until it is
            // opened again.
            _popupState = -1;
            _popupResultState = -1;
            break;
        default: break;
    }
}

void StageManager::adMonsterRetryStart() {
    // startFishTime passes this flag on when a monster's time begins.
    _isExtendTime = true;
    ++_popupResultState;
    AppCountLimitUIMessage::sendMsg_setupReset();
}

void StageManager::callbackAdWindowMessage(AppAdWindowUIMessage& message) {
    using enum AppAdWindowUIMessage::MsgType;
    switch (message.msgType) {
        case ExtendGameEnd: _popupState = 2; break;
        case Extend:
            _popupState = 3;
            // Has to be 0 before adMonsterRetryStart, which raises it by one; with another start
            // value the steps of PopupExtendTimeState would be missed.
            _popupResultState = 0;
            adMonsterRetryStart();
            break;
        case ReliefGameEnd:
            changeState(State::gameEnd);
            setGameCommunication(ResultType::GameEnd);
            break;
        case EndMedalEffectExtend: ++_popupResultState; break;
        default: break;
    }
}

void StageManager::callbackCountLimitEndMessage(AppCountLimitUIEndMessage& message) {
    // Any type other than End lowers the flag again, which keeps the offer closed while the panel
    // is at work.
    _isCountLimitUIEnd = message.msgType == AppCountLimitUIEndMessage::MsgType::End;
}

void StageManager::callbackUltraStoneGetStateMessage(AppUltraStoneGetUIStateMessage& message) {
    if (message.msgType == AppUltraStoneGetUIStateMessage::MsgType::StartEffect)
        _isEndUltraStoneGetEffect = false;
    else if (message.msgType == AppUltraStoneGetUIStateMessage::MsgType::EndEffect)
        _isEndUltraStoneGetEffect = true;
}

}  // namespace tide
