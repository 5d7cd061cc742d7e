/*
 * Draws the special gauge, the pop-up that announces a gain and the flash of a skill, each a small
 * state machine stepped from processUpdate. A rise runs on a timer between two stored values,
 * while a drain follows a record shared with the caller. When the pop-up's clip ends it calls its
 * delegate for a full gauge and then, outside the tutorial, sends the message that lets the gauge
 * rise. The flash, if it is for the special skill, ends with the message that brings up the
 * maximum display, and hiding that display ends in a message as well.
 */
#include "arcade/hud/seat/player_special_gauge_ui.h"

#include <cmath>

#include "arcade/hud/stage/hud_buttons.h"
#include "arcade/presentation/effect_uis.h"
#include "data/particles/particle_acc.h"
#include "data/sound/sound_acc.h"
#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_mobile.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "framework/media/render/animation/fw_playable_animator.h"
#include "framework/media/text/fw_text_ui_base.h"
#include "framework/ui/fw_ui_manager.h"
#include "messages/hud/special_messages.h"
#include "messages/ui/overlay_messages.h"
#include "player_data/tutorial_manager.h"
#include "ui/overlays/half_fade.h"

namespace tide {

TIDE_TYPE(PlayerSpecialGaugeUI);
TIDE_TYPE(PlayerSpecialGaugeEffectUI);
TIDE_TYPE(PlayerSkillEffectUI);

namespace {

Ref<TutorialManager> tutorialInMode() {
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    return tutorial && tutorial->isTutorialMode() ? tutorial : nullptr;
}

/// The steps of the tutorial that teach the special gauge, where it rises as the lesson's own clip shows.
bool isGaugeLessonStep() {
    const Ref<TutorialManager> tutorial = tutorialInMode();
    if (!tutorial)
        return false;
    const TutorialStep step = tutorial->getTutorialStep();
    // Both ends are included, and the test relies on the order of TutorialStep: a step inserted
    // between them counts as a gauge lesson.
    return step >= TutorialStep::Phase3_2_1_msg && step <= TutorialStep::Phase3_3_2_msg;
}

bool isTutorialStep(TutorialStep step) {
    const Ref<TutorialManager> tutorial = tutorialInMode();
    return tutorial && tutorial->getTutorialStep() == step;
}

}  // namespace

// The ratio is not clamped here. For example 0.125 gives 12.5 and so 13, and 1.2 gives 120.
std::string spGaugePercentText(float ratio) {
    // Whole percents, rounded half away from zero as a reader expects.
    const int percent = static_cast<int>(std::lround(ratio * 100));
    return localText(TextGameMobile::Mobile_SpSkillParcent_Text, percent);
}

// The gauge.

void PlayerSpecialGaugeUI::setValue(float value) {
    // Both values are set, so a rise still running interpolates between equal numbers and stays at
    // value.
    _currentValue = _targetValue = value;
    showPercent(value);
}

void PlayerSpecialGaugeUI::setBarWidth(float ratio) {
    showPercent(ratio);
}

void PlayerSpecialGaugeUI::showKept(bool isKept) {
    if (_keptObject)
        _keptObject->setActive(isKept);
}

void PlayerSpecialGaugeUI::showPercent(float ratio) {
    if (_barPercent)
        _barPercent->setText(spGaugePercentText(ratio));
    // The text may go past 100, but the bar is held between empty and full.
    if (_barObject) {
        if (const Ref<Image> bar = _barObject->getComponent<Image>())
            bar->fillAmount = std::clamp(ratio, 0.f, 1.f);
    }
}

void PlayerSpecialGaugeUI::startGaugeUpAnimation(float target) {
    _targetValue = target;
    _gaugeTimer.initTimer(GAUGE_UP_TIME);
    // In the gauge lesson GaugeUpTutorial is the clip, started by setSpSkillParticle, so the usual
    // one is held back.
    if (!(isGaugeLessonStep()))
        playAnimation(AnimId::GaugeUp);
    _stateCtrl.changeState(State::GaugeUp);
    // An empty target or a hidden gauge makes no sound; a target of 1 or more has its own.
    if (target > 0 && isActiveInHierarchy())
        SoundAcc::playSE(target >= 1 ? SoundSe::arc_st_se_00_037 : SoundSe::arc_st_se_00_035);
}

void PlayerSpecialGaugeUI::startGaugeDown(std::shared_ptr<SPGaugeNormalizedValue> record) {
    showKept(false);
    // The record is shared, not copied, so changes made to normalizedValue elsewhere are picked up
    // by stateGaugeDown.
    _spTimeGaugeParam = std::move(record);
    _currentValue = _targetValue = _spTimeGaugeParam ? _spTimeGaugeParam->normalizedValue : 0;
    _stateCtrl.changeState(State::GaugeDown);
    if (_timeImage)
        _timeImage->setActive(true);
    // Run once by hand so the bar shows the record's value without waiting for the next update.
    // With no record, or a value of 0, the state goes straight on to Wait.
    stateGaugeDown();
}

void PlayerSpecialGaugeUI::endGaugeDown() {
    playAnimation(AnimId::GaugeStay);
    showPercent(0);
    // Gives up this gauge's share of the record; setActiveSpGauge below brings back the objects
    // that setSpGaugeMaxShow hid.
    _spTimeGaugeParam.reset();
    if (_timeImage)
        _timeImage->setActive(false);
    setActiveSpGauge(true);
    _stateCtrl.changeState(State::Wait);
}

void PlayerSpecialGaugeUI::setActiveSpGauge(bool isActive) {
    for (const auto& object : _spUiObject) {
        if (object)
            object->setActive(isActive);
    }
}

void PlayerSpecialGaugeUI::setSpGaugeMaxShow(bool isFishing) {
    // The maximum display takes the place of the ordinary objects. setSpGaugeMaxHide does not
    // bring them back; endGaugeDown does.
    setActiveSpGauge(false);
    if (_spGaugeMaxUI)
        _spGaugeMaxUI->startAnimation(isFishing);
}

void PlayerSpecialGaugeUI::setSpGaugeMaxHide() {
    if (_spGaugeMaxUI)
        _spGaugeMaxUI->outAnimation();
    // stateEndEffect waits for the way out to finish playing, then sends the end of special time.
    // Without a maximum display it sends on its first run.
    _stateCtrl.changeState(State::EndEffect);
}

void PlayerSpecialGaugeUI::setSpGaugeLastFrameAnimation() {
    if (_spGaugeMaxUI && _spGaugeMaxUI->isActiveInHierarchy())
        _spGaugeMaxUI->stopLastFrameAnimation();
}

void PlayerSpecialGaugeUI::setSpSkillGauge(float value) {
    if (_spGaugeMaxUI)
        _spGaugeMaxUI->setSpGaugeFill(value);
}

void PlayerSpecialGaugeUI::setSpSkillParticle() {
    const Vec3 at = _particleOffset ? _particleOffset->getPosition() : getPosition();
    _particleId = ParticleAcc::playParticleByParticleId(ParticleId::Mobile_SPGaugeMax, at,
                                                        static_cast<FwLayer::Layer>(getSceneObjectLayer()));
    if (isGaugeLessonStep())
        playAnimation(AnimId::GaugeUpTutorial);
    _isParticleStarted = true;
    _stateCtrl.changeState(State::ParticleUI);
}

void PlayerSpecialGaugeUI::setSpSkillEffect() {
    // Only this lesson step asks for the fade and the special time from here; otherwise the state
    // just waits out FADE_OUT_TIME.
    if (isTutorialStep(TutorialStep::Phase3_3_1_special)) {
        AppHalfFadeMessage::sendMsg_setupRequestIn(CanvasType::FrontMost);
        AppSkillEffectUIMessage::sendMsg_setupRequestPlaySPTime();
    }
    _waitTimer.initTimer(FADE_OUT_TIME);
    _stateCtrl.changeState(State::EffectUI);
}

void PlayerSpecialGaugeUI::changeGaugeColor(GaugeColor color) {
    if (_gaugeColorImage && _gaugeColorSprites[toIndex(color)])
        _gaugeColorImage->sprite = _gaugeColorSprites[toIndex(color)];
}

void PlayerSpecialGaugeUI::endLightEffect() {
    if (!_spGaugeEffUI)
        return;
    _spGaugeEffUI->end();
    _spGaugeEffUI->setSceneObjectActive(false);
}

void PlayerSpecialGaugeUI::resetSPGauge(float ratio) {
    endLightEffect();
    _gaugeTimer.end();
    _currentValue = _targetValue = ratio;
    showPercent(ratio);
    playAnimation(AnimId::GaugeStay);
    // PlayerSkillUI takes Init as its new target, so a later rise does not go to the level from
    // before the reset.
    AppSpecialGaugeUICtrlMessage(0, ratio, AppSpecialGaugeUICtrlMessage::Type::Init).send();
}

void PlayerSpecialGaugeUI::resetSPGauge(std::shared_ptr<SPGaugeNormalizedValue> record, GaugeColor /*color*/) {
    endLightEffect();
    _gaugeTimer.end();
    startGaugeDown(std::move(record));
}

void PlayerSpecialGaugeUI::setSpGaugeMaxTutorialCanvas() {
    if (_spGaugeMaxUI)
        _spGaugeMaxUI->setTutorialCanvas(false, false);
}

void PlayerSpecialGaugeUI::revertSpGaugeMaxTutorialCanvas() {
    if (_spGaugeMaxUI)
        _spGaugeMaxUI->revertParent();
}

void PlayerSpecialGaugeUI::describe(Fields& fields) {
    AppAnimUIBase::describe(fields);
    fields("MAX_BAR_WIDTH", MAX_BAR_WIDTH).required("_barObject", _barObject);
    fields("_gaugeColorImage", _gaugeColorImage)("_gaugeColorSprites", _gaugeColorSprites);
    fields("_gaugeEffUIPrefab", _gaugeEffUIPrefab).required("_barPercent", _barPercent);
    fields("_timeImage", _timeImage).required("_spGaugeMaxUI", _spGaugeMaxUI)("_spUiObject", _spUiObject);
    fields("_keptObject", _keptObject);
    fields("_particleOffset", _particleOffset);
}

void PlayerSpecialGaugeUI::processAwake() {
    AppAnimUIBase::processAwake();
    _stateCtrl.registerState(State::GaugeUp, {this, &PlayerSpecialGaugeUI::stateGaugeUp});
    _stateCtrl.registerState(State::GaugeDown, {this, &PlayerSpecialGaugeUI::stateGaugeDown});
    _stateCtrl.registerState(State::EffectUI, {this, &PlayerSpecialGaugeUI::stateEffectUI});
    _stateCtrl.registerState(State::ParticleUI, {this, &PlayerSpecialGaugeUI::stateParticleUI});
    _stateCtrl.registerState(State::EndEffect, {this, &PlayerSpecialGaugeUI::stateEndEffect});
}

void PlayerSpecialGaugeUI::processLoad() {
    AppAnimUIBase::processLoad();
    if (_gaugeEffUIPrefab) {
        // Made as a sibling right after the gauge under the same parent, not as its child, so
        // hiding the gauge does not hide it; endLightEffect does that.
        _spGaugeEffUI = FwUIManager::Instance()->instantiate<SPGaugeEffectUI>(_gaugeEffUIPrefab, getParent(),
                                                                              getHierarchyIndex() + 1);
        // It lights the gauge, so it stands where the gauge stands.
        if (_spGaugeEffUI && _spGaugeEffUI->getRectTransform() && _barObject)
            _spGaugeEffUI->setPosition(_barObject->getPosition());
    }
    SoundAcc::loadSE(SoundSe::arc_st_se_00_035);
    ParticleAcc::load(ParticleId::Mobile_SPGaugeMax);
}

bool PlayerSpecialGaugeUI::processLoadWait() {
    // Parts that are not set do not hold up the load, but the particle is always waited for.
    return AppAnimUIBase::processLoadWait() && (!_barPercent || _barPercent->isScriptReady()) &&
           (!_spGaugeEffUI || _spGaugeEffUI->isScriptReady()) && ParticleAcc::isParticleLoadFinish();
}

void PlayerSpecialGaugeUI::processInitialize() {
    AppAnimUIBase::processInitialize();
    setUpdateFlag(UpdateType::Update, true);
    showPercent(0);
    if (_timeImage)
        _timeImage->setActive(false);
    endLightEffect();
}

void PlayerSpecialGaugeUI::processUpdate() {
    AppAnimUIBase::processUpdate();
    _stateCtrl.update();
}

void PlayerSpecialGaugeUI::stateGaugeUp() {
    _gaugeTimer.update();
    // _currentValue stays at the start of the rise until the end, or each update would interpolate
    // from a moved point. From 0.25 to 0.75 at half the time this shows 0.25 + 0.5 * 0.5 = 0.5, or
    // 50 percent.
    showPercent(_currentValue + (_targetValue - _currentValue) * _gaugeTimer.getElapsedRate());
    if (!_gaugeTimer.isTimerEnd())
        return;
    playAnimation(AnimId::GaugeStay);
    _currentValue = _targetValue;
    _stateCtrl.changeState(State::Wait);
}

void PlayerSpecialGaugeUI::stateGaugeDown() {
    // There is no timer here: the speed of the drain is that of whoever changes the record. A
    // missing record reads as 0 and ends the state.
    _currentValue = _spTimeGaugeParam ? _spTimeGaugeParam->normalizedValue : 0;
    showPercent(_currentValue);
    if (_currentValue <= 0)
        _stateCtrl.changeState(State::Wait);
}

void PlayerSpecialGaugeUI::stateParticleUI() {
    // The particle plays on beside the effect that follows it.
    setSpSkillEffect();
}

void PlayerSpecialGaugeUI::stateEffectUI() {
    if (_waitTimer.update())
        _stateCtrl.changeState(State::Wait);
}

void PlayerSpecialGaugeUI::stateEndEffect() {
    if (_spGaugeMaxUI && _spGaugeMaxUI->isPlayingAnimation())
        return;
    AppSkillEffectUIMessage::sendMsg_setupRequestPlaySPTimeEnd();
    _stateCtrl.changeState(State::Wait);
}

// The pop-up.

void PlayerSpecialGaugeEffectUI::startAnimation(float normalizedValue, SPTimeEffectFinishDelegate onFull) {
    setSceneObjectActive(true);
    playAnimation(isGaugeLessonStep() ? AnimId::InTutorial : AnimId::In);
    // Kept until the clip ends; a second call before then replaces the level and the delegate.
    _normalizedValue = normalizedValue;
    _delegateGetFinish = std::move(onFull);
    _stateCtrl.changeState(State::Start);
}

void PlayerSpecialGaugeEffectUI::end() {
    // Cuts the pop-up short: the delegate is not called and the closing messages are not sent,
    // since those come from stateWait.
    setSceneObjectActive(false);
    _stateCtrl.changeState(State::End);
}

void PlayerSpecialGaugeEffectUI::setAddNum(int value) {
    if (_addNum)
        _addNum->setText(localText(TextGameMobile::Mobile_SPGaugeUp, value));
}

void PlayerSpecialGaugeEffectUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_addNum", _addNum);
}

void PlayerSpecialGaugeEffectUI::processAwake() {
    FwAnimUIBase::processAwake();
    _stateCtrl.registerState(State::Start, Action(this, [this] { _stateCtrl.changeState(State::Wait); }));
    _stateCtrl.registerState(State::Wait, {this, &PlayerSpecialGaugeEffectUI::stateWait});
}

void PlayerSpecialGaugeEffectUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setUpdateFlag(UpdateType::Update, true);
    setSceneObjectActive(false);
}

void PlayerSpecialGaugeEffectUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

void PlayerSpecialGaugeEffectUI::stateWait() {
    if (isPlayingAnimation())
        return;
    // A level of 0.4 skips the delegate, 1 calls it. It comes before the messages, so the
    // full-gauge effect is started ahead of the rise.
    if (_normalizedValue >= 1)
        _delegateGetFinish();
    _stateCtrl.changeState(State::End);
    AppSkillEffectUIMessage::sendMsg_setupRequestSPGetAnimationEnd();
    // Tells PlayerSkillUI to raise the gauge. In the tutorial the rise began together with the
    // pop-up, so no message goes out.
    if (!tutorialInMode())
        AppPlayerSpecialGaugeUICtrlMessage::sendMsg_setupIn();
}

// The flashes.

void PlayerSkillEffectUI::startFlashAnimation() {
    setSceneObjectActive(true);
    playAnimation(AnimId::Flash);
    _stateCtrl.changeState(State::Flash);
}

void PlayerSkillEffectUI::end() {
    setSceneObjectActive(false);
    // The half fade is a shared object outside this one, so it has to be switched off separately.
    if (const Ref<HalfFadeManager> fades = HalfFadeManager::Instance())
        fades->setSceneObjectActive(false);
    _stateCtrl.changeState(State::End);
}

void PlayerSkillEffectUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields("_isSpSkill", _isSpSkill);
}

void PlayerSkillEffectUI::processAwake() {
    FwAnimUIBase::processAwake();
    _stateCtrl.registerState(State::Flash, Action(this, [this] { _stateCtrl.changeState(State::Wait); }));
    _stateCtrl.registerState(State::Wait, {this, &PlayerSkillEffectUI::stateWait});
}

void PlayerSkillEffectUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setUpdateFlag(UpdateType::Update, true);
    setSceneObjectActive(false);
}

void PlayerSkillEffectUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

void PlayerSkillEffectUI::stateWait() {
    if (isPlayingAnimation())
        return;
    _stateCtrl.changeState(State::End);
    setSceneObjectActive(false);
    // Only the special skill goes on to a maximum display, which PlayerSkillUI shows on this
    // message. A flash cut short by end does not send it.
    if (_isSpSkill)
        AppSpetialTimeUIStateMessage(0, AppSpetialTimeUIStateMessage::SpecialTimeState::SPTimeStartProductEnd).send();
}

}  // namespace tide
