/*
 * Routes one seat's gauge, special-time and stone messages to the special gauge, its pop-up, the
 * stone board and the completion presentation. Normally a gauge message stores the new target and
 * starts the pop-up; when that ends, a second message comes back here and the gauge rises to the
 * stored target. In the tutorial the gauge starts together with the pop-up instead, and without a
 * pop-up it rises at once. The parts may be missing, so calls on them are guarded, and where a
 * sequence waits for a part's end the panel sends that end itself.
 */
#include "arcade/hud/seat/player_skill_ui.h"

#include "arcade/hud/seat/player_special_gauge_ui.h"
#include "arcade/hud/seat/player_ultra_stone_board_ui.h"
#include "arcade/hud/stage/ultra_stone_get_ui.h"
#include "data/sound/sound_acc.h"
#include "engine/scene/scene_object.h"
#include "framework/media/text/fw_text_ui_base.h"
#include "messages/hud/flow_messages.h"
#include "messages/hud/special_messages.h"
#include "messages/hud/ultra_stone_messages.h"
#include "messages/play/fish_state_message.h"
#include "player_data/tutorial_manager.h"

namespace tide {

TIDE_TYPE(PlayerSkillUI);

namespace {

bool isTutorialMode() {
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    return tutorial && tutorial->isTutorialMode();
}

TutorialStep tutorialStep() {
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    // Phase1_start stands in when there is no manager, which keeps the comparison with a later
    // step false.
    return tutorial ? tutorial->getTutorialStep() : TutorialStep::Phase1_start;
}

}  // namespace

void PlayerSkillUI::endSpGaugeEffectAnimation() {
    if (_spGaugeEffectUI)
        _spGaugeEffectUI->end();
}

void PlayerSkillUI::endUltraStoneGetUI() {
    if (_ultraStoneBoardUI)
        _ultraStoneBoardUI->endUltraStoneGetUI();
}

void PlayerSkillUI::setRemainCount(int count) {
    if (_ultraStoneBoardUI)
        _ultraStoneBoardUI->setUltraRemainCount(count);
}

void PlayerSkillUI::resetStation(const StationResetParam& param) {
    if (_ultraStoneBoardUI) {
        _ultraStoneBoardUI->resetBoard(param.ultraStoneCount);
        _ultraStoneBoardUI->setUltraRemainCount(param.ultraSkillCount);
        // One skill is enough for the board's maximum display: a count of 0 hides it, 1 or more
        // shows it.
        if (param.ultraSkillCount < 1)
            _ultraStoneBoardUI->setUltraGageMaxHide();
        else
            _ultraStoneBoardUI->setUltraGageMaxShow();
    }
    if (!_specialGaugeUI)
        return;
    // During special time the gauge takes the shared record and drains with it; otherwise it takes
    // the plain ratio, and that overload sends an Init message, which writes
    // _targetNormalizedValue in callbackSpecialGaugeUICtrl.
    if (param.isSPTimePlaying)
        _specialGaugeUI->resetSPGauge(param.spTimeGaugeParam, param.spTimeGaugeColor);
    else
        _specialGaugeUI->resetSPGauge(param.specialGaugeRatio);
}

void PlayerSkillUI::setSkillUIActive(SkillType type, bool isActive) {
    if (type == SkillType::UltraSkill) {
        if (_ultraStoneBoardUI)
            _ultraStoneBoardUI->setSceneObjectActive(isActive);
        return;
    }
    if (_specialGaugeUI)
        _specialGaugeUI->setSceneObjectActive(isActive);
    if (_spGaugeEffectUI)
        _spGaugeEffectUI->setSceneObjectActive(isActive);
}

void PlayerSkillUI::setSPGaugeTutorialCanvas() {
    if (_specialGaugeUI)
        _specialGaugeUI->setTutorialCanvas(false, false);
}

void PlayerSkillUI::revertSPGaugeTutorialCanvas() {
    if (_specialGaugeUI)
        _specialGaugeUI->revertParent();
}

void PlayerSkillUI::setSPGaugeMaxTutorialCanvas() {
    if (_specialGaugeUI)
        _specialGaugeUI->setSpGaugeMaxTutorialCanvas();
}

void PlayerSkillUI::revertSPGaugeMaxTutorialCanvas() {
    if (_specialGaugeUI)
        _specialGaugeUI->revertSpGaugeMaxTutorialCanvas();
}

void PlayerSkillUI::setUltraStoneBoardTutorialCanvas() {
    if (_ultraStoneBoardUI)
        _ultraStoneBoardUI->setTutorialCanvas(false, false);
}

void PlayerSkillUI::revertStoneBoardTutorialCanvas() {
    if (_ultraStoneBoardUI)
        _ultraStoneBoardUI->revertParent();
}

void PlayerSkillUI::setUltraStoneMaxTutorialCanvas() {
    if (_ultraStoneBoardUI)
        _ultraStoneBoardUI->setUltraStoneMaxTutorialCanvas();
}

void PlayerSkillUI::revertUltraStoneMaxTutorialCanvas() {
    if (_ultraStoneBoardUI)
        _ultraStoneBoardUI->revertUltraStoneMaxTutorialCanvas();
}

void PlayerSkillUI::setTutorialAllStoneEffect() {
    if (_ultraStoneBoardUI)
        _ultraStoneBoardUI->startTutorialGetMoveAnimation();
}

void PlayerSkillUI::setText(TextType type, std::string_view text) {
    // type indexes the array directly, so it has to be a real entry and not Count; an unfilled
    // slot is skipped.
    if (const Ref<FwTextUIBase>& widget = _textUIs[toIndex(type)])
        widget->setText(text);
}

void PlayerSkillUI::describe(Fields& fields) {
    PlayerSeatUIBase::describe(fields);
    fields("_prefabObjects", _prefabObjects)("_posObjects", _posObjects)("_textUIs", _textUIs);
    fields.required("_specialGaugeUI", _specialGaugeUI);
    fields.required("_ultraStoneBoardUI", _ultraStoneBoardUI)("_ultraStoneCompleteUI", _ultraStoneCompleteUI);
    fields("_spGaugeBaseObject", _spGaugeBaseObject).required("_spGaugeEffectUI", _spGaugeEffectUI);
}

// Loading.

void PlayerSkillUI::processAwake() {
    PlayerSeatUIBase::processAwake();
    // Handlers registered here are removed one by one in processOnDestroy, so a new one has to be
    // added in both places.
    listen(&PlayerSkillUI::callbackSpecialGaugeUICtrl);
    listen(&PlayerSkillUI::callbackFishState);
    listen(&PlayerSkillUI::callbackUltraStoneBoardInit);
    listen(&PlayerSkillUI::callbackUltraStoneGetUICtrl);
    listen(&PlayerSkillUI::callbackUltraStoneCompleteUICtrl);
    listen(&PlayerSkillUI::callbackUltraStoneCompleteUIState);
    listen(&PlayerSkillUI::callbackUltraSkillUICtrl);
    listen(&PlayerSkillUI::callbackSpetialTimeUICtrl);
    listen(&PlayerSkillUI::callbackSpetialTimeUIState);
    listen(&PlayerSkillUI::callbackPlayerSpecialGaugeUICtrl);
}

void PlayerSkillUI::processLoad() {
    PlayerSeatUIBase::processLoad();
    if (_ultraStoneCompleteUI)
        _ultraStoneCompleteUI->initScript(_selfPlayerIndex);
}

bool PlayerSkillUI::processLoadWait() {
    // A part that is absent counts as ready, or the load would wait for it for ever.
    const auto ready = [](const auto& part) { return !part || part->isScriptReady(); };
    return PlayerSeatUIBase::processLoadWait() && ready(_specialGaugeUI) && ready(_ultraStoneBoardUI) &&
           ready(_ultraStoneCompleteUI);
}

void PlayerSkillUI::processInitialize() {
    PlayerSeatUIBase::processInitialize();
    // The index comes from initScript, which has to have run by now, or the board gets the default
    // 0.
    if (_ultraStoneBoardUI)
        _ultraStoneBoardUI->setPlayerIndex(_selfPlayerIndex);
}

void PlayerSkillUI::processOnDestroy() {
    PlayerSeatUIBase::processOnDestroy();
    stopListening(&PlayerSkillUI::callbackSpecialGaugeUICtrl);
    stopListening(&PlayerSkillUI::callbackFishState);
    stopListening(&PlayerSkillUI::callbackUltraStoneBoardInit);
    stopListening(&PlayerSkillUI::callbackUltraStoneGetUICtrl);
    stopListening(&PlayerSkillUI::callbackUltraStoneCompleteUICtrl);
    stopListening(&PlayerSkillUI::callbackUltraStoneCompleteUIState);
    stopListening(&PlayerSkillUI::callbackUltraSkillUICtrl);
    stopListening(&PlayerSkillUI::callbackSpetialTimeUICtrl);
    stopListening(&PlayerSkillUI::callbackSpetialTimeUIState);
    stopListening(&PlayerSkillUI::callbackPlayerSpecialGaugeUICtrl);
}

void PlayerSkillUI::onOutEnd() {
    // The gauge stops its maximum display only while that is active in the hierarchy, so this has
    // to come before the panel is hidden.
    if (_specialGaugeUI)
        _specialGaugeUI->setSpGaugeLastFrameAnimation();
    if (_ultraStoneBoardUI)
        _ultraStoneBoardUI->setSpGaugeLastFrameAnimation();
    setSceneObjectActive(false);
}

void PlayerSkillUI::callbackGaugeFull() {
    // The particle also starts the gauge's own chain of effect states, from ParticleUI to
    // EffectUI.
    if (_specialGaugeUI)
        _specialGaugeUI->setSpSkillParticle();
    SoundAcc::playSE(SoundSe::arc_st_se_00_036);
}

// The messages.

void PlayerSkillUI::callbackSpecialGaugeUICtrl(AppSpecialGaugeUICtrlMessage& message) {
    // Init only records the value and is taken before the seat check, so it animates nothing and
    // applies whichever seat the message names.
    if (message.type == AppSpecialGaugeUICtrlMessage::Type::Init) {
        _targetNormalizedValue = message.targetNormalizedValue;
        return;
    }
    // The play's first word on the gauge comes before the panel is up: the word that the gauge was kept is set all
    // the same, and the panel shows the value itself once it comes in.
    if (message.playerIndex == _selfPlayerIndex && _specialGaugeUI)
        _specialGaugeUI->showKept(message.isCarriedOver);
    // A message dropped here leaves _targetNormalizedValue as it was.
    if (!isSceneObjectActive() || message.playerIndex != _selfPlayerIndex || !isScriptReady() || !_specialGaugeUI ||
        !_specialGaugeUI->isScriptReady())
        return;
    const float level = message.targetNormalizedValue;
    _targetNormalizedValue = level;
    if (!_spGaugeEffectUI) {
        // Without its pop-up the gauge rises at once, and the seat hears that the pop-up is over.
        _specialGaugeUI->startGaugeUpAnimation(level);
        if (level >= 1)
            callbackGaugeFull();
        AppSkillEffectUIMessage::sendMsg_setupRequestSPGetAnimationEnd();
        return;
    }
    // The gauge itself does not move yet in ordinary play. For a level of 0.4 the pop-up plays,
    // then its message reaches callbackPlayerSpecialGaugeUICtrl, which raises the gauge to 0.4; at
    // 1 the delegate also fires callbackGaugeFull.
    _spGaugeEffectUI->startAnimation(level, {this, &PlayerSkillUI::callbackGaugeFull});
    if (!isTutorialMode())
        return;
    // The pop-up sends no In message in the tutorial, so the rise has to be started here.
    _specialGaugeUI->startGaugeUpAnimation(level);
    if (tutorialStep() == TutorialStep::Phase3_3_1_special && _spGaugeEffectUI)
        _spGaugeEffectUI->setAddNum(100);
}

void PlayerSkillUI::callbackFishState(AppFishStateMessage& message) {
    // The number on the pop-up comes from the fish message, apart from the gauge's level, which
    // arrives in a message of its own.
    if (message.playerIndex == _selfPlayerIndex && message.state == AppFishStateMessage::State::Get && _spGaugeEffectUI)
        _spGaugeEffectUI->setAddNum(message.getSpecialGaugeValue());
}

void PlayerSkillUI::callbackUltraStoneBoardInit(AppUltraStoneBoardInitMessage& message) {
    if (message.playerIndex != _selfPlayerIndex || !_ultraStoneBoardUI)
        return;
    _ultraStoneBoardUI->initBoard(message.ultraStoneCount);
    _ultraStoneBoardUI->showKept(message.isCarriedOver);
}

void PlayerSkillUI::callbackUltraStoneGetUICtrl(AppUltraStoneGetUICtrlMessage& message) {
    if (message.playerIndex != _selfPlayerIndex || !_ultraStoneBoardUI)
        return;
    if (message.isPurchase)
        _ultraStoneBoardUI->startGetMoveAnimation2(message.ultraStoneType, message.moveStartPos);
    else
        _ultraStoneBoardUI->startGetMoveAnimation(message.ultraStoneType, message.moveStartPos);
}

void PlayerSkillUI::callbackUltraStoneCompleteUICtrl(AppUltraStoneCompleteUICtrlMessage& message) {
    if (message.playerIndex != _selfPlayerIndex)
        return;
    if (_ultraStoneCompleteUI) {
        _ultraStoneCompleteUI->startIn();
    } else {
        // Without its presentation the trade is over at once: the seat waits for its end.
        using Complete = AppUltraStoneCompleteUIStateMessage::CompleteState;
        // CompleteEnd comes first and is also heard by this panel, whose
        // callbackUltraStoneCompleteUIState then hides the stones, so they leave the board without
        // the presentation too.
        AppUltraStoneCompleteUIStateMessage(_selfPlayerIndex, Complete::CompleteEnd).send();
        AppUltraStoneCompleteUIStateMessage(_selfPlayerIndex, Complete::SkillGetEnd).send();
        AppUltraStoneCompleteUIStateMessage(_selfPlayerIndex, Complete::End).send();
    }
    if (_ultraStoneBoardUI)
        _ultraStoneBoardUI->setUltraRemainCount(message.ultraSkillCount);
}

void PlayerSkillUI::callbackUltraStoneCompleteUIState(AppUltraStoneCompleteUIStateMessage& message) {
    if (message.playerIndex == _selfPlayerIndex &&
        message.completeState == AppUltraStoneCompleteUIStateMessage::CompleteState::CompleteEnd && _ultraStoneBoardUI)
        _ultraStoneBoardUI->setAllUltraStoneHide();
}

void PlayerSkillUI::callbackUltraSkillUICtrl(AppUltraSkillUICtrlMessage& message) {
    if (message.playerIndex != _selfPlayerIndex)
        return;
    // The gauge and held ultra skills exclude each other on screen: a count of 0 brings the gauge
    // back, 1 or more hides it.
    if (message.currentUltraSkillCount < 1) {
        if (_specialGaugeUI)
            _specialGaugeUI->setSceneObjectActive(true);
        if (_ultraStoneBoardUI)
            _ultraStoneBoardUI->setUltraGageMaxHide();
    } else if (_specialGaugeUI) {
        _specialGaugeUI->setSceneObjectActive(false);
    }
    if (_ultraStoneBoardUI)
        _ultraStoneBoardUI->setUltraRemainCount(message.currentUltraSkillCount);
}

void PlayerSkillUI::callbackSpetialTimeUICtrl(AppSpetialTimeUICtrlMessage& message) {
    using Kind = AppSpetialTimeUICtrlMessage::CtrlType;
    if (message.playerIndex != _selfPlayerIndex || !_specialGaugeUI)
        return;
    PlayerSpecialGaugeUI& gauge = *_specialGaugeUI;
    const auto setBoardShown = [this](bool isShown) {
        if (_ultraStoneBoardUI)
            _ultraStoneBoardUI->setSceneObjectActive(isShown);
    };
    const float value = message.spGaugeNormalizedValue ? message.spGaugeNormalizedValue->normalizedValue : 0;
    switch (message.ctrlType) {
        case Kind::SPTimeStart:
            // The maximum display is not shown yet: that waits for SPTimeStartProductEnd in
            // callbackSpetialTimeUIState.
            gauge.startGaugeDown(message.spGaugeNormalizedValue);
            setBoardShown(false);
            gauge.setSpSkillGauge(value);
            break;
        case Kind::SPTimeDirectStart:
            gauge.setSpGaugeMaxShow(AppInGameStartUIMessage::isFishingInEnd());
            setBoardShown(false);
            gauge.startGaugeDown(message.spGaugeNormalizedValue);
            gauge.setSpSkillGauge(value);
            break;
        case Kind::SPTimeMiddleValue: gauge.startGaugeMiddleValue(); break;
        case Kind::SPTimeLowValue: gauge.startGaugeLowValue(); break;
        case Kind::SPTimeEnd:
            // The order matters: endGaugeDown leaves the gauge in Wait, and setSpGaugeMaxHide
            // below then moves it to EndEffect, which reports the end of special time. Swapped,
            // Wait would replace EndEffect and the report would be lost.
            gauge.endGaugeDown();
            setBoardShown(true);
            if (_spGaugeBaseObject)
                _spGaugeBaseObject->setActive(true);
            gauge.setSpGaugeMaxHide();
            // The special time has used the gauge up, so a later In message must not raise it to
            // the old level.
            _targetNormalizedValue = 0;
            break;
        // Only the gauge is reset: the board stays as it is, the target is kept and no end effect
        // is started.
        case Kind::SPTimeForceEnd: gauge.endGaugeDown(); break;
        // Only the maximum display needs the value; the bar reads the shared record by itself on
        // update.
        case Kind::SPTimeTextUpdate: gauge.setSpSkillGauge(value); break;
    }
}

void PlayerSkillUI::callbackSpetialTimeUIState(AppSpetialTimeUIStateMessage& message) {
    // PlayerSkillEffectUI sends this when the flash of the special skill is over, so the gauge
    // changes to its maximum display only after it.
    if (message.specialTimeState == AppSpetialTimeUIStateMessage::SpecialTimeState::SPTimeStartProductEnd &&
        _specialGaugeUI)
        _specialGaugeUI->setSpGaugeMaxShow(true);
}

void PlayerSkillUI::callbackPlayerSpecialGaugeUICtrl(AppPlayerSpecialGaugeUICtrlMessage& message) {
    // In the tutorial callbackSpecialGaugeUICtrl has already started the rise, and a second start
    // would run it again.
    if (isTutorialMode() || !_specialGaugeUI)
        return;
    // In animates from the gauge's current value to the target; other types jump there.
    if (message.msgType == AppPlayerSpecialGaugeUICtrlMessage::MsgType::In)
        _specialGaugeUI->startGaugeUpAnimation(_targetNormalizedValue);
    else
        _specialGaugeUI->setValue(_targetNormalizedValue);
}

}  // namespace tide
