/*
 * Decides which hint icon the seat shows. changeTipsIdx rebuilds the queue of packs for the
 * current state, and driveTipsProc either hides the hints, restarts them while the player is busy,
 * or lets driveFrontTips advance the timers. Only the front pack is visible; when it finishes it
 * is removed, and an emptied queue is rebuilt. sendTipsIconUICtrlMessage remembers the hint last
 * sent, so it can be called at each step without repeating a message.
 */
#include "framework/script/fw_game_time.h"
#include "messages/hud/notice_messages.h"
#include "play/seat/player_unit.h"
#include "play/seat/tutorial_queries.h"
#include "player_data/rules/app_fish_element.h"
#include "player_data/rules/app_game_open_data.h"
#include "player_data/save/app_save_data_manager.h"

namespace tide {

void PlayerUnit::changeTipsIdx() {
    deleteTipsTimer();
    // In phase 0, a player without the price of a normal rod gets an empty pack instead of the
    // request to choose a rod.
    const bool awaitsRelief = _phase == 0 && canAffordNoRod();
    if (_state == State::RodNotSelect && !awaitsRelief) {
        // The advice from makeLostTipsAdvice is taken out here, so it is queued once. The order of
        // the pushes is the order on screen: advice, gold float, then the rod hint, which stays.
        if (const ArcadeTipsId advice = std::exchange(_lostAdvice, ArcadeTipsId::Invalid);
            advice != ArcadeTipsId::Invalid)
            _tipsPackList.push_back(TipsPack({advice}, TipsPack::Kind::Advice));
        if (isGoldFloat())
            _tipsPackList.push_back(TipsPack({ArcadeTipsId::SP_GoldFloat}, TipsPack::Kind::Advice2));
        _tipsPackList.push_back(TipsPack({ArcadeTipsId::Basic_RodSelect}));
    } else if (_state == State::RodConfirmThrow || _state == State::AngleThrow2) {
        _tipsPackList.push_back(TipsPack({ArcadeTipsId::Basic_RodDirection}));
    } else {
        // An empty pack ends at once, so the question is asked again at the next step.
        _tipsPackList.emplace_back();
    }
}

void PlayerUnit::makeLostTipsAdvice() {
    // A fish let go without a turn of the reel teaches nothing.
    if (_ukiPowerMaxRecord < LostAdviceReelPowerMin)
        return;
    const AppGameOpenData* open = AppSaveDataManager::getAppGameOpenData();
    const LostFight fight{.rod = getRodType(),
                          .ownsSuperRod = open && open->isRodOpen(AppDef::getRodID(AppDef::RodType::Super)),
                          .fishClass = _fishClass,
                          .isMonsterPack = AppFishElement::isMonsterPack(_fishClass),
                          .skills = _skillUse.count,
                          .ultraSkills = _skillUse.ultraCount,
                          .lackedMedal = _skillUse.lackedMedal};
    _lostAdvice = chooseLostAdvice(fight, _lostAdviceCounters);
}

void PlayerUnit::deleteTipsTimer() {
    sendTipsIconUICtrlMessage(ArcadeTipsId::Invalid);
    _tipsPackList.clear();
}

void PlayerUnit::driveTipsProc() {
    using enum TutorialStep;
    if (isTutorialAt({Phase1_9_1_freePlay}))
        return;
    if (isTutorialPlay() && !isTutorialAt({Phase1_3_2_tap, Phase2_1_2_play, Phase3_1_2_play, Phase3_4_play,
                                           Phase4_1_2_play, Phase4_4_1_play})) {
        // The lesson shows hints of its own, so the icon may be up without the seat knowing.
        _arcadeTipsTypeMemo = ArcadeTipsId::Invalid;
        AppTipsIconUICtrlMessage(0, AppTipsIconUICtrlMessage::CtrlType::Out).send();
        return;
    }
    if (_ukiNotThrow) {
        if (isFrontTips(TipsPack::Kind::Advice))
            deleteTipsTimer();
        return;
    }
    // std::exchange stands on the left of || so that the flag is cleared on each pass that gets
    // here; behind a true isPlayPowerGaugeUI it would be skipped, and the hints would be restarted
    // once more later.
    const bool isBusy = std::exchange(_tipsCtrlFlag, false) || isPlayPowerGaugeUI();
    if (!_stationDisp || (isBusy && !isFrontTips(TipsPack::Kind::AdviceNoCtrl)))
        restartTips();
    else if (!_tipsPackList.empty())
        driveFrontTips();
}

void PlayerUnit::restartTips() {
    sendTipsIconUICtrlMessage(ArcadeTipsId::Invalid);
    for (TipsPack& pack : _tipsPackList)
        pack.initAll();
}

void PlayerUnit::driveFrontTips() {
    const float seconds = FwGameTime::getDeltaTime();
    const TipsPack::UpType step = _tipsPackList.front().update(seconds);
    sendTipsIconUICtrlMessage(step == TipsPack::UpType::Disp ? _tipsPackList.front().TipsType()
                                                             : ArcadeTipsId::Invalid);
    // Packs behind the front keep counting: a rod hint with a wait of 5 seconds, queued behind
    // advice shown for 3, comes up about 2 seconds after it.
    for (size_t behind = 1; behind < _tipsPackList.size(); ++behind)
        _tipsPackList[behind].update(seconds);
    if (step != TipsPack::UpType::Finish)
        return;
    _tipsPackList.erase(_tipsPackList.begin());
    if (_tipsPackList.empty())
        changeTipsIdx();
}

bool PlayerUnit::isFrontTips(TipsPack::Kind kind) const {
    return !_tipsPackList.empty() && _tipsPackList.front().getKind() == kind;
}

bool PlayerUnit::isFrontTips(ArcadeTipsId hint) const {
    return !_tipsPackList.empty() && _tipsPackList.front().TipsType() == hint;
}

bool PlayerUnit::canAffordNoRod() const {
    return _coinCount < AppDef::getRodCost(AppDef::RodType::Normal);
}

void PlayerUnit::sendTipsIconUICtrlMessage(ArcadeTipsId hint) {
    using Ctrl = AppTipsIconUICtrlMessage::CtrlType;
    if (std::exchange(_arcadeTipsTypeMemo, hint) != hint)
        AppTipsIconUICtrlMessage(_playerNumber, hint == ArcadeTipsId::Invalid ? Ctrl::Out : Ctrl::In, hint).send();
}

// The ids are swapped inside the packs; the icon itself follows when driveFrontTips next sends the
// front hint.
void PlayerUnit::callbackControllerSupportStateMessage(ControllerSupportStateMessage&) {
    for (TipsPack& pack : _tipsPackList)
        pack.checkCtrlSupport(isHandheldPad());
}

}  // namespace tide
