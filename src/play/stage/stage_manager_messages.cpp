/*
 * Connects the stage to the rest of the play through messages: it attaches the handlers, answers
 * requests from the seats, fish and panels, and sends the orders that show or hide each seat's
 * panels. Many handlers just change a flag or counter that the stage's step machines poll, while
 * others fill the answer into the message they were given. Fishing notices pass through a queue
 * that lets one out at a time. The endings, by quitting or after the result, also start here.
 */
#include "messages/play/stage_manager_messages.h"
#include "data/sound/sound_acc.h"
#include "data/tables/home/roulette_tables.h"
#include "framework/util/fw_date_timer.h"
#include "messages/hud/flow_messages.h"
#include "messages/hud/jewel_messages.h"
#include "messages/hud/notice_messages.h"
#include "messages/hud/rod_select_messages.h"
#include "messages/hud/seat_messages.h"
#include "messages/hud/stage_overlay_messages.h"
#include "messages/hud/ultra_stone_messages.h"
#include "messages/play/bg_movie_messages.h"
#include "messages/play/fish_manager_demand_message.h"
#include "messages/play/float_messages.h"
#include "messages/play/player_messages.h"
#include "messages/play/stage_mng_info_ai_message.h"
#include "messages/system/advert_messages.h"
#include "play/seat/player_unit.h"
#include "play/stage/stage_manager.h"
#include "player_data/packs/arcade_com_save_data.h"
#include "player_data/packs/arcade_mission_save_data.h"
#include "player_data/packs/mobile_com_save_data.h"
#include "player_data/save/app_save_data_manager.h"
#include "player_data/tutorial_manager.h"

namespace tide {

namespace {

// Ceiling of _JewelEventCount: starts beyond the tenth are not counted.
constexpr int MaxJewelEvents = 10;
/// The counter's "+N" rises for 1.1 s and the number then counts up for 0.5 s.
constexpr float QuitHoldSec = 1.6f;

}  // namespace

void StageManager::attachHandlers(bool isAttached) {
    // One list serves both directions, so a handler added to it is attached and detached alike.
    // The fold calls the messaging system once for each handler, in the order listed.
    const auto hear = [&](auto... handlers) {
        if (isAttached)
            (FwMessagingSystemManager::attachListener(this, handlers), ...);
        else
            (FwMessagingSystemManager::detachListener(this, handlers), ...);
    };
    hear(&StageManager::callbackUkiObjCtrlMessage, &StageManager::callbackStageMngInfoMessage,
         &StageManager::callbackStageMngInfoAIMessage, &StageManager::callbackAlertStateMessage,
         &StageManager::callbackKeyholeStateMessage, &StageManager::callbackStageSignalStateMessage,
         &StageManager::callbackSoundCentrallyControlMessage, &StageManager::callbackFishManagerDemandMessage,
         &StageManager::callbackFishingNoticeStateMessage, &StageManager::callbackJewelGetCtrlMessage,
         &StageManager::callbackJewelGetStateMessage, &StageManager::callbackGameEndPopupMessage,
         &StageManager::callbackBGMoviePlayStartMessage, &StageManager::callbackArcadeResultMessage,
         &StageManager::callbackInGameFinishMessage, &StageManager::callbackCountLimitEndMessage,
         &StageManager::callbackAdWindowMessage, &StageManager::callbackUltraStoneGetStateMessage,
         &StageManager::callbackFishingSkillEventStateMessage);
    // The fade handler is not in the list above, so it has to be dropped separately when the stage
    // stops listening.
    if (!isAttached)
        stopListening(&StageManager::callbackStageFadeStateMessage);
}

void StageManager::callbackFishingSkillEventStateMessage(AppFishingSkillEventStateMessage& message) {
    if (message.state == AppFishingSkillEventStateMessage::State::SkillEnd)
        _EventingFlag = false;
}

// The seat's panels.

void StageManager::sendPlayerUICtrlMessage(bool isShown) const {
    using Ctrl = AppPlayerUICtrlMessage::CtrlType;
    AppPlayerUICtrlMessage(0, isShown ? Ctrl::ShowUI : Ctrl::HideUI).send();
}

// Changes one seat's panels and its waiting text together. The arguments (false, true, false) hide
// the panels, start the Monster text and shake it; (false, false, false) start the GoldMonster
// text without a shake. isWaitInfoCut ends the text even though the panels stay hidden. An unknown
// player is ignored.
void StageManager::sendDispUIPlayerIndex(int player, bool isShown, bool isGoldCut, bool isWaitInfoCut) {
    PlayerUnit* unit = getPlayerUnit(player);
    if (!unit)
        return;
    sendPlayerUICtrlMessage(isShown);
    unit->changeDispStationUI(isShown);
    // The phantom event stops the seat for the sea that the key fish opens, not for a monster.
    using TextType = AppInfoWaitingCtrlMessage::TextType;
    // The state is tested first, so during eveMaboroshi the text is Maboroshi whatever isGoldCut
    // says.
    const TextType text = checkState(State::eveMaboroshi) ? TextType::Maboroshi
                          : isGoldCut                     ? TextType::Monster
                                                          : TextType::GoldMonster;
    sendInfoWaitingCtrlMessage(player, isShown || isWaitInfoCut, toIndex(text));
    if (isGoldCut)
        sendInfoWaitingCtrlShake(player);
}

// The sense is turned round: a seat that is shown has nothing to wait for, so true ends the text
// and false starts it.
void StageManager::sendInfoWaitingCtrlMessage(int player, bool isShown, int infoType) const {
    using Info = AppInfoWaitingCtrlMessage;
    Info(player, isShown ? Info::CtrlType::End : Info::CtrlType::Start, static_cast<Info::TextType>(infoType)).send();
}

void StageManager::sendInfoWaitingCtrlShake(int player) const {
    AppInfoWaitingCtrlMessage(player, AppInfoWaitingCtrlMessage::CtrlType::Shake).send();
}

void StageManager::sendDispUIPlayer(bool isShown, bool isGoldCut, bool isWaitInfoCut) {
    for (int player = 0; player < static_cast<int>(_playerList.size()); ++player)
        sendDispUIPlayerIndex(player, isShown, isGoldCut, isWaitInfoCut);
}

void StageManager::sendDispUIPlayer_ChangeStage(bool isShown, bool isGoldCut, bool isWaitInfoCut) {
    for (int player = 0; player < static_cast<int>(_playerList.size()); ++player) {
        const PlayerUnit& unit = *_playerList[player];
        // Showing applies to any seat whose panel is down; hiding also needs isUnctrlPlayer(). A
        // seat already in the wanted state gets no message, so this can be called on every frame
        // of a wait.
        if (unit.isStationDisp() != isShown && (isShown || unit.isUnctrlPlayer()))
            sendDispUIPlayerIndex(player, isShown, isGoldCut, isWaitInfoCut);
    }
}

void StageManager::resetSelectRodUI() const {
    AppRodSelectUICtrlMessage(0, AppRodSelectUICtrlMessage::CtrlType::ShowUI, false).send();
    AppRodSelectUICtrlMessage(0, AppDef::RodType::Devil).send();
    AppPlayerUICtrlMessage(0, AppPlayerUICtrlMessage::CtrlType::HideRodSelect).send();
}

// Notices.

int StageManager::countClearedMissions() {
    const ArcadeMissionSaveData* missions = AppSaveDataManager::GetArcadeMissionSaveData();
    return missions ? missions->countClearMissionItemInfo() : 0;
}

// With isStockCut the present state is taken as already known: an available wheel is marked and
// the mission count noted, but nothing is queued. Without it, a wheel that has become available is
// queued once and marked, and is not queued again while the mark stands.
void StageManager::checkFishingNoticeOnlyFirst(bool isStockCut) {
    // The wheel that the player spins is the harbour's, which keeps the time of its next free spin.
    const MobileComSaveData* wheel = AppSaveDataManager::GetMobileComSaveData();
    // An enable time equal to now already counts as available; without a save the wheel never
    // does.
    const bool isAvailable = wheel && wheel->getMedalRouletteEnableTime() <= FwDateTimer::Now();
    if (isStockCut) {
        if (isAvailable)
            _fNoticeBit |= Roulette;
        _missionFNoticeCount = countClearedMissions();
    } else if ((_fNoticeBit & Roulette) == 0 && isAvailable) {
        _fNoticeBit |= Roulette;
        _FishingNoticeStock.push_back(ArcadeFishingNoticeType::MedalRoulette);
    }
}

void StageManager::checkMissionClearNotice() {
    const int cleared = countClearedMissions();
    // Several missions cleared between two checks share one notice: going from 3 to 5 queues one
    // and sets the count to 5.
    if (cleared > _missionFNoticeCount) {
        _FishingNoticeStock.push_back(ArcadeFishingNoticeType::MissionClear);
        _missionFNoticeCount = cleared;
    }
}

void StageManager::driveFishingNotice() {
    // Runs before the state is tested, so a wheel that becomes free during an event is still
    // queued and is announced when the stage is back in init or normal.
    checkFishingNoticeOnlyFirst(false);
    if (_state != State::init && _state != State::normal)
        return;
    if (_FishingNoticeStock.empty() || (_fNoticeBit & MessOpen) != 0)
        return;
    const ArcadeFishingNoticeType notice = _FishingNoticeStock.front();
    // Taken off the queue before it is sent, so a notice that nobody shows is dropped and not
    // tried again. A Count entry is discarded without taking up the panel.
    _FishingNoticeStock.pop_front();
    if (notice == ArcadeFishingNoticeType::Count)
        return;
    if (notice == ArcadeFishingNoticeType::MedalRoulette)
        playVoice(SoundVoice::vo_arc_fish_notice_roulette);
    // A notice that nobody shows is not waited for.
    if (AppArcadeFishingNoticeUICtrlMessage(notice).send())
        _fNoticeBit |= MessOpen;
}

// Lowers the mark that holds back the queue; the next notice goes out on a later call of
// driveFishingNotice.
void StageManager::callbackFishingNoticeStateMessage(AppArcadeFishingNoticeUIStateMessage& message) {
    if (message.state == AppArcadeFishingNoticeUIStateMessage::State::NoticeEnded)
        _fNoticeBit &= ~MessOpen;
}

// Requests of the seat, the fish and the panels.

bool StageManager::callbackUkiObjCtrlMessage(AppUkiObjCtrlMessage& message) {
    using enum AppUkiObjCtrlMessage::OrderType;
    const int seat = message.playerIndex;
    switch (message.orderType) {
        case Create:
            createUki(seat, message.rodType, message.goldFlag);
            // The old rod goes before the new one is made, because a seat that has a rod gets no
            // second one.
            deteteRod(seat);
            createRod(seat, message.rodType);
            break;
        case Delete: deteteUki(seat); break;
        case DeleteAll:
            deteteUki(seat);
            deteteRod(seat);
            break;
        case WaterLanding:
        case Info: break;
    }
    // Filled in after every order, so WaterLanding and Info work as plain lookups, and Create
    // returns the new objects. A seat out of range gets null in all three.
    message.ukiUnit = getUkiUnit(seat);
    message.lineCtrl = getLineCtrl(seat);
    message.rodUnit = getRodUnit(seat);
    return true;
}

bool StageManager::callbackStageMngInfoMessage(AppStageMngInfoMessage& message) {
    using enum AppStageMngInfoMessage::InfoType;
    switch (message.infoType) {
        case TryKeyFish:
            // The answer is kept for later and not sent back. ansNum brings in the player's
            // number, which driveEventMaboroshi passes to the keyhole panel.
            _stageMaboroshiFlag = checkNextMaboroshi();
            _stageMaboroshiEvePlayerNum = message.ansNum;
            break;
        case DepoditCoin:
        // ansNum goes in as the amount asked for and comes back as the amount moved, which can be
        // smaller, or 0 when the bank cannot take or give any.
        case DispenserCoin: message.ansNum = sendMedalBank(message.ansNum); break;
        case DispenserGoldFloat:
            // ansNum becomes 1 when a float is handed out. With an empty stock it keeps the value
            // the sender gave it, and neither panel nor save changes.
            if (getGoldFloatStock() > 0) {
                message.ansNum = 1;
                sendGoldFloatUltraStoneBoxUICtrlMessageUpdate(false);
                addGoldFloatStock(-1);
            }
            break;
        case UseMedal: addAccumUseMedal(message.ansNum); break;
        case getStageID: message.ansNum = static_cast<int>(rawId(_stageIdx)); break;
        case MissionRewardMeadl:
            if (message.ansNum > 0)
                addSaveMedal(message.ansNum);
            // The count is noted again after a reward, whether it rose or fell, so that
            // checkMissionClearNotice compares with the present number and does not announce
            // missions the player has just dealt with.
            _missionFNoticeCount = countClearedMissions();
            break;
        default: break;
    }
    return true;
}

bool StageManager::callbackFishManagerDemandMessage(AppFishManagerDemandMessage& message) {
    using enum AppFishManagerDemandMessage::DemandType;
    switch (message.demandType) {
        case ShowAlert:
        case UpdateBonusFish:
            // A treasure target is announced by the stage signal and not by an alert. Other types
            // go through sendAlertMessage, which can still hold back a Great one.
            if (message.alertType == AppAlertUICtrlMessage::AlertType::TreasureTarget)
                sendStageSignalUICtrlMessage(true);
            else
                sendAlertMessage(message.alertType);
            break;
        case MedalCount: message.medalCount = countMedalTotal(); break;
        default: break;
    }
    return true;
}

// Releases the steps in the event drivers that wait for the signal to leave the screen before they
// give the play back.
void StageManager::callbackStageSignalStateMessage(AppStageSignalUIStateMessage& message) {
    if (message.signalState == AppStageSignalUIStateMessage::SignalState::SignalEnd)
        _startEveFlag = false;
}

void StageManager::callbackJewelGetCtrlMessage(AppJewelGetUICtrlMessage& /*message*/) {
    _JewelEventCount = std::min(_JewelEventCount + 1, MaxJewelEvents);
}

void StageManager::callbackJewelGetStateMessage(AppJewelGetUIStateMessage& message) {
    // Held at 0 because an end may belong to a start that the ceiling left uncounted; a negative
    // count would swallow later starts.
    if (message.jewelGetState == AppJewelGetUIStateMessage::JewelGetState::JewelGetEnd)
        _JewelEventCount = std::max(_JewelEventCount - 1, 0);
}

void StageManager::callbackGameEndPopupMessage(AppOpenGameEndPopupMessage& message) {
    if (message.state != AppOpenGameEndPopupMessage::State::GameEnd)
        return;
    changeState(State::gameEnd);
    // The same message serves both endings: isOption selects GameEndStarthing, otherwise the
    // result is GameEnd.
    setGameCommunication(message.isOption ? ResultType::GameEndStarthing : ResultType::GameEnd);
    // A quit hands the save what the seat holds, a rod that was never cast among it. The counter shows it coming
    // back, as at time-up, and the play waits for that before it leaves, so that the last number seen is the harbour's.
    // Meanwhile the seats cast no more, so that nothing bites and changes what they hold; a fish already on is left
    // as it is, and the play leaves at once.
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    // A lesson ends here, with its seats and rod selector untouched and no medals reported.
    if (tutorial && tutorial->isTutorialMode())
        return;
    // One hooked fish at any seat is enough to skip both the freeze and the hold.
    const bool isFighting = std::ranges::any_of(_playerList, [](const auto& unit) { return unit->isHooking(); });
    if (!isFighting) {
        setPlayerCtrl(false);
        AppRodSelectUICtrlMessage(0, AppRodSelectUICtrlMessage::CtrlType::HideUI, false).send();
    }
    // sendHeldMedals stands first because it also informs the panels: with the tests swapped, the
    // short circuit would drop that message during a fight. The hold is set only if there are
    // medals to count and no fish is on.
    if (sendHeldMedals() > 0 && !isFighting)
        _quitHoldSec = QuitHoldSec;
}

// The answer that sendBGMess and sendBGMessMaboroshi lower the flag for; until it comes,
// driveEveMonster does not bring on its monster.
void StageManager::callbackBGMoviePlayStartMessage(AppBGMoviePlayStartMessage& /*message*/) {
    _backMoivePlay = true;
}

void StageManager::callbackArcadeResultMessage(AppArcadeResultUIMessage& message) {
    // The state test makes a late or repeated Ended harmless: once the result has been left, a
    // second one cannot start the end of the game again.
    if (message.type != AppArcadeResultUIMessage::MsgType::Ended || _state != State::result)
        return;
    // The result has just hidden itself: the end of the game begins in the same frame, so that the advert's card, when
    // one follows, covers the screen at once and the play's water never shows between the two.
    leaveResult();
    driveGameEnd();
}

void StageManager::callbackInGameFinishMessage(AppInGameFinishUIMessage& message) {
    // This handler just raises the flag; other states of the panel leave it as it is.
    if (message.msgType == AppInGameFinishUIMessage::MsgType::StateEnded)
        _isFinishUIDisplayed = true;
}

void StageManager::callbackStageFadeStateMessage(AppStageFadeUIStateMessage& message) {
    // Kept as a plain number, so code that compares _fadeState depends on the order of the
    // message's enumerators.
    _fadeState = static_cast<int>(message.fadeState);
}

}  // namespace tide
