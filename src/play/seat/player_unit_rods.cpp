#include "messages/system/advert_messages.h"
#include "play/seat/player_unit.h"

#include "engine/core/problems.h"
#include "play/seat/tutorial_queries.h"
#include "tackle/line_ctrl.h"
#include "tackle/uki_unit.h"

namespace tide {

namespace {
using AppDef::RodType;

/// With no more than this, the player is offered medals for an advert.
constexpr int ReliefMedalNum = 2;
constexpr float RodScale = 0.8f;

/// The phases of both states in which a rod is taken up.
enum class TakeUpPhase { Confirm, UkiSelectCheck, UkiInit };
}  // namespace

void PlayerUnit::driveRodNotSelect() {
    enum class Phase { CheckReliefIn, AdWait, Init, Search, Wait, Select };
    if (isTutorialAt({TutorialStep::Phase2_2_4_play}))
        return;
    switch (phase<Phase>()) {
        case Phase::CheckReliefIn:
            if (_isUltraSkillEffectPlaying)
                return;
            _isAdProcessing = getSavedMedal() + _buyRodCost <= ReliefMedalNum;
            if (_isAdProcessing)
                AppAdWindowUIMessage(AppAdWindowUIMessage::MsgType::ReliefIn).send();
            break;
        case Phase::AdWait:
            if (_isAdProcessing)
                return;
            break;
        case Phase::Init:
            MsgRenewalCoin();
            setActiveReelButton(false);
            setActiveSkillButton(false);
            break;
        case Phase::Search:
            if (!initPadPlayer())
                return;
            break;
        case Phase::Wait:
            putAwayStaleRodPick();
            if (!MsgStartRod()) {
                // Without the strip of rods there is nothing to choose from: the seat waits, but lets the stage take
                // control, so that the play still runs to its end.
                Problems::report("the seat has no strip of rods to offer");
                if (_ukiNotThrow)
                    changeState(State::Unctrl);
                return;
            }
            if (!isFrontTips(TipsPack::Kind::Advice))
                changeTipsIdx();
            checkDelayRewardCoin();
            _padPlayer->addKeyRepButton(Pad::SelLeft);
            _padPlayer->addKeyRepButton(Pad::SelRight);
            _spGaugePauseSub = false;
            break;
        case Phase::Select: return changeState(State::RodSelect);
    }
    ++_phase;
}

void PlayerUnit::putAwayStaleRodPick() {
    // The strip is put away at every swing, and opens with no rod picked. One that stayed up (a cast called off before
    // the swing, control taken while a rod was held) can still show the last rod picked while the seat holds none. A
    // tap on that rod would only click, the seat would wait for a pick that never comes, and the water would take no
    // cast: such a strip is put away and opened afresh.
    const bool isTouchPending = _touchedRodType != RodType::NotSelect && _touchedRodType != RodType::Invalid;
    if (_buyRodCost != 0 || isTouchPending)
        return;
    AppRodSelectUICtrlMessage question(_playerNumber, RodCtrl::SelectedRodTypeGet);
    question.currentSelectedRodType = RodType::Invalid;
    if (FwMessage::ask(question).currentSelectedRodType == RodType::Invalid)
        return;
    AppRodSelectUICtrlMessage(_playerNumber, RodCtrl::HideUI).send();
    MsgStartRod();
}

void PlayerUnit::driveRodSelect() {
    const bool isChoosing = phase<TakeUpPhase>() == TakeUpPhase::Confirm;
    if (isChoosing && _ukiNotThrow)
        return changeState(State::Unctrl);
    driveTutorialSpecial();
    if (!isChoosing)
        return takeUpRod(State::RodConfirmThrow);
    putAwayStaleRodPick();
    if (!selectRodUI())
        return;
    // A rod that is still paid for is taken up again. After a refusal or a refund there is none.
    if (_buyRodCost == 0 && !_ukiSelFlag) {
        _touchedRodType = RodType::NotSelect;
        return;
    }
    MsgCreateUki();
    ++_phase;
}

void PlayerUnit::driveRodConfirmThrow() {
    const bool isHolding = phase<TakeUpPhase>() == TakeUpPhase::Confirm;
    if (isHolding && _ukiNotThrow) {
        setThrowTrig(false);
        return changeState(State::Unctrl);
    }
    if (isTutorialAt({TutorialStep::Phase1_2_1_msg}))
        return;
    // A pad casts with the power gauge: its first press sets the gauge running and its second fixes the power.
    if (isHolding)
        updatePowerGaugeUI();
    if (!isHolding) {
        takeUpRod(State::AngleThrow2);
    } else if (isTrigAnalogThrow()) {
        MsgCreateUki();
        ++_phase;
    } else {
        selectRodUI();
    }
}

void PlayerUnit::takeUpRod(State next) {
    if (phase<TakeUpPhase>() == TakeUpPhase::UkiInit) {
        initUki();
        if (next == State::RodConfirmThrow)
            changeTipsIdx();
        changeState(next);
    } else if (!_ukiSelFlag) {
        MsgSelectionRangeRodReflesh(false);
        MsgRenewalCoin();
        ++_phase;
    }
}

bool PlayerUnit::selectRodUI() {
    if (_touchedRodType == RodType::Invalid)
        return MsgStartRod();
    return _touchedRodType != RodType::NotSelect && confirmRod();
}

bool PlayerUnit::confirmRod() {
    using enum TutorialStep;
    if (isTutorialAt({Phase1_3_1_msg, Phase1_3_2_tap, Phase1_4_2_fish_hit_wait, Phase1_9_1_freePlay,
                      Phase3_1_2_not_play, Phase4_2_1_stone}))
        return false;
    const RodType rod = std::exchange(_touchedRodType, RodType::Invalid);
    const int cost = AppDef::getRodCost(rod);
    if (_coinCount + _buyRodCost < cost) {
        if (!isAIPlayer())
            playVoice(SoundVoice::vo_arc_fish_stmedal_zero);
        return false;
    }
    setUkiNumber(AppDef::getArcadeRodType2Index(rod));
    _ukiSelFlag = true;
    AppRodSelectUICtrlMessage(_playerNumber, RodCtrl::Confirm, isGoldFloat()).send();
    changeRodReleaseMedal(cost);
    _tipsCtrlFlag = true;
    changeTipsIdx();
    return true;
}

bool PlayerUnit::MsgStartRod(RodCtrl request) {
    AppRodSelectUICtrlMessage show(_playerNumber, request, isGoldFloat());
    if (request == RodCtrl::ReelBackShowUI)
        show.currentSelectedRodType = getRodType();
    const bool isTaken = show.send();
    MsgSelectionRangeRodReflesh(true);
    sendPanel(PanelCtrl::HideRodSelect);
    return isTaken;
}

RodType PlayerUnit::calcUseRodType() const {
    for (int type = int(AppDef::RodTypeLast); type >= 0; --type) {
        const int cost = AppDef::getRodCost(RodType(type));
        if (cost > 0 && cost <= _coinCount + _buyRodCost)
            return RodType(type);
    }
    return RodType::Invalid;
}

void PlayerUnit::MsgSelectionRangeRodReflesh(bool force) {
    const RodType dearest = calcUseRodType();
    if (!force && (_ukiSelFlag || dearest == _darkRodType))
        return;
    _darkRodType = dearest;
    AppRodSelectUICtrlMessage(_playerNumber, dearest).send();
}

void PlayerUnit::MsgCreateUki() {
    const auto gear = FwMessage::ask(
        AppUkiObjCtrlMessage(AppUkiObjCtrlMessage::OrderType::Create, _playerNumber, getRodType(), isGoldFloat()));
    _ukiUnit = gear.ukiUnit;
    _lineCtrl = gear.lineCtrl;
    _rodUnit = gear.rodUnit;
    if (_ukiUnit) {
        _ukiUnit->setLineCtrl(_lineCtrl);
        _ukiUnit->setCpuFloat(isAIPlayer());
    }
    withRod(&RodUnit::adjustScale, RodScale);
}

void PlayerUnit::MsgDeleteUki() {
    AppUkiObjCtrlMessage(AppUkiObjCtrlMessage::OrderType::Delete, _playerNumber).send();
    if (const Ref<UkiUnit> uki = std::exchange(_ukiUnit, nullptr))
        uki->destroySelfSceneObject();
}

void PlayerUnit::initUki() {
    if (!std::exchange(_getUkiPosFlag, true)) {
        const Vec3 rod = sendGetPlayerRodPosMessage();
        _rodPos = _ukiThrowStartPos = {rod.x, 0, rod.z};
    }
    setRodBasePosition(_rodPos);
    if (!_ukiUnit)
        return;
    _ukiUnit->setPlayMode();
    _ukiUnit->setHomePos(_ukiThrowStartPos);
    _ukiUnit->setUkiPos(_ukiThrowStartPos);
    _ukiUnit->setShoalPick(false);
    if (_lineCtrl)
        _lineCtrl->setBasePos(_ukiThrowStartPos);
}

Vec3 PlayerUnit::sendGetPlayerRodPosMessage() const {
    return FwMessage::ask(AppPlayerUICtrlMessage(_playerNumber, PanelCtrl::GetUIRodPosition)).playerUIRodWorldPos;
}

void PlayerUnit::callbackFishStateMessage(AppRodSelectUIStateMessage& message) {
    using Select = AppRodSelectUIStateMessage::RodSelectState;
    if (message.playerIndex != _playerNumber)
        return;
    switch (message.rodSelectState) {
        case Select::Confirmed:
            setUkiNumber(AppDef::getArcadeRodType2Index(message.confirmedRodType));
            _ukiSelFlag = false;
            break;
        case Select::CancelButtonClicked: _isClickedRodCancelButton = true; break;
        case Select::IconClicked:
            if (!_ukiNotThrow)
                _touchedRodType = message.touchedRodType;
            break;
    }
}

}  // namespace tide
