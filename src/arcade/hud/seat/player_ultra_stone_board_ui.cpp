#include "arcade/hud/seat/player_ultra_stone_board_ui.h"

#include <cmath>
#include <glm/common.hpp>

#include "arcade/hud/seat/hud_clip.h"
#include "data/particles/particle_acc.h"
#include "engine/scene/scene_object.h"
#include "framework/media/render/animation/fw_playable_animator.h"
#include "framework/media/text/fw_text_ui_base.h"
#include "framework/ui/fw_ui_manager.h"
#include "messages/hud/flow_messages.h"
#include "messages/hud/special_messages.h"
#include "messages/hud/ultra_stone_messages.h"
#include "messages/ui/overlay_messages.h"

namespace tide {

TIDE_TYPE(PlayerUltraStoneBoardUI);
TIDE_TYPE(PlayerUltraStoneCounterUI);
TIDE_TYPE(PlayerUltraSkillUI);
TIDE_TYPE(PlayerUltraUI);

using StoneType = AppDef::UltraStoneType;

namespace {

/// How long a won stone takes to reach its slot, and how far below the straight line it dips on the way.
constexpr float StoneFlightTime = 0.5f;
constexpr float StoneFlightDip = 1.5f;

}  // namespace

void PlayerUltraStoneBoardUI::initBoard(int count) {
    setAllUltraStoneHide();
    const int shown = std::clamp(count, 0, StoneCount);
    for (int slot = 0; slot < shown; ++slot)
        showStone(slot);
    _currentStoneCount = shown;
    setUltraRemainCount(shown);
    _flashTimer.initTimer(NEXT_FLASH_TIME);
    _flashCount = 0;
}

void PlayerUltraStoneBoardUI::setAllUltraStoneHide() {
    for (const auto& stone : _ultraStoneUIs) {
        if (stone)
            stone->setActive(false);
    }
    _currentStoneCount = 0;
    _flashCount = 0;
    _flashTimer.end();
}

void PlayerUltraStoneBoardUI::resetBoard(int count) {
    initBoard(count);
    endUltraStoneGetUI();
}

void PlayerUltraStoneBoardUI::showStone(int slot) {
    playHudClip(_ultraStoneUIs[slot], 0);
}

bool PlayerUltraStoneBoardUI::isStoneShown(int slot) const {
    return slot >= 0 && slot < StoneCount && _ultraStoneUIs[slot] && _ultraStoneUIs[slot]->isActive();
}

void PlayerUltraStoneBoardUI::startGetMoveAnimation(StoneType type, Vec3 startPos) {
    if (type == StoneType::Invalid || toIndex(type) >= StoneCount)
        return;
    _flightType = type;
    _flightFrom = startPos;
    _flightTimer.initTimer(StoneFlightTime);
    if (_ultraStoneGetUI) {
        _ultraStoneGetUI->setActive(true);
        _ultraStoneGetUI->setPosition(startPos);
    }
}

void PlayerUltraStoneBoardUI::startGetMoveAnimation2(StoneType type, Vec3 startPos) {
    startGetMoveAnimation(type, startPos);
}

void PlayerUltraStoneBoardUI::startTutorialGetMoveAnimation() {
    for (int slot = 0; slot < StoneCount; ++slot)
        showStone(slot);
}

void PlayerUltraStoneBoardUI::updateFlight() {
    if (_flightType == StoneType::Invalid)
        return;
    _flightTimer.update();
    const float t = _flightTimer.getElapsedRate();
    const Ref<SceneObject>& slot = _ultraStonePosObj[toIndex(_flightType)];
    const Vec3 to = slot ? slot->getPosition() : _flightFrom;
    if (_ultraStoneGetUI)
        _ultraStoneGetUI->setPosition(glm::mix(_flightFrom, to, t) -
                                      Vec3(0, StoneFlightDip * std::sin(t * 3.14159265f), 0));
    if (!_flightTimer.isTimerEnd())
        return;
    const StoneType landed = std::exchange(_flightType, StoneType::Invalid);
    if (_ultraStoneGetUI)
        _ultraStoneGetUI->setActive(false);
    callbackUltraStoneGetFinish(landed);
}

void PlayerUltraStoneBoardUI::callbackUltraStoneGetFinish(StoneType type) {
    const int slot = static_cast<int>(toIndex(type));
    if (slot < 0 || slot >= StoneCount)
        return;
    // The landing flashes the stone in.
    playHudClip(_ultraStoneUIs[slot], 1);
    AppUltraStoneGetUIStateMessage(_selfPlayerIndex, type).send();
    // Stones are won in the order of their types, so the count follows the type.
    _currentStoneCount = slot + 1;
    _flashCount = 0;
    _flashTimer.initTimer(NEXT_FLASH_TIME);
    if (_currentStoneCount == StoneCount)
        setUltraGageMaxParticle();
}

void PlayerUltraStoneBoardUI::setUltraGageMaxParticle() {
    const Vec3 at = _particleOffset ? _particleOffset->getPosition() : getPosition();
    _particleId = ParticleAcc::playParticleByParticleId(ParticleId::Mobile_UltraGaugeMax, at,
                                                        static_cast<FwLayer::Layer>(getSceneObjectLayer()));
    _stateCtrl.changeState(State::UltraMaxParticle);
}

void PlayerUltraStoneBoardUI::setUltraGageMaxEffect() {
    AppHalfFadeMessage::sendMsg_setupRequestIn(CanvasType::FrontMost);
    AppOpenGameEndPopupMessage::sendMsg_setupButtonEnable(false);
    AppSkillEffectUIMessage::sendMsg_setupRequestPlayUltra();
    _waitTimer.initTimer(FADE_OUT_TIME);
    _stateCtrl.changeState(State::UltraEffect);
}

void PlayerUltraStoneBoardUI::setUltraGageMaxShow() {
    if (!_ultraGaugeMaxUI)
        return;
    _ultraGaugeMaxUI->setActive(true);
    if (!_isInit) {
        playHudClip(_ultraGaugeMaxUI, 0);
        _isInit = true;
    }
}

void PlayerUltraStoneBoardUI::setUltraGageMaxHide() {
    if (_ultraGaugeMaxUI && _ultraGaugeMaxUI->isActive())
        playHudClip(_ultraGaugeMaxUI, 1);
    _isInit = false;
}

void PlayerUltraStoneBoardUI::setSpGaugeLastFrameAnimation() {
    if (!_ultraGaugeMaxUI || !_ultraGaugeMaxUI->isActiveInHierarchy())
        return;
    if (const Ref<FwPlayableAnimator> animator = _ultraGaugeMaxUI->getComponent<FwPlayableAnimator>())
        animator->stopAnimationLastFrame();
}

void PlayerUltraStoneBoardUI::setUltraRemainCount(int count) {
    _remainCount = count;
    if (_remainCountText)
        _remainCountText->setText(std::to_string(count));
}

void PlayerUltraStoneBoardUI::endUltraStoneGetUI() {
    _flightType = StoneType::Invalid;
    if (_ultraStoneGetUI)
        _ultraStoneGetUI->setActive(false);
}

void PlayerUltraStoneBoardUI::setUltraStoneMaxTutorialCanvas() {
    if (_ultraGaugeMaxUI)
        if (const Ref<AppAnimUIBase> panel = _ultraGaugeMaxUI->getComponent<AppAnimUIBase>())
            panel->setTutorialCanvas(false, false);
}

void PlayerUltraStoneBoardUI::revertUltraStoneMaxTutorialCanvas() {
    if (_ultraGaugeMaxUI)
        if (const Ref<AppAnimUIBase> panel = _ultraGaugeMaxUI->getComponent<AppAnimUIBase>())
            panel->revertParent();
}

void PlayerUltraStoneBoardUI::describe(Fields& fields) {
    AppAnimUIBase::describe(fields);
    fields.required("_prefabObjects", _prefabObjects).required("_posObjects", _posObjects);
    fields.required("_ultraStonePosObj", _ultraStonePosObj).required("_ultraGaugeMaxUI", _ultraGaugeMaxUI);
    fields("_remainCountText", _remainCountText)("_particleOffset", _particleOffset);
}

void PlayerUltraStoneBoardUI::processAwake() {
    AppAnimUIBase::processAwake();
    _stateCtrl.registerState(State::Wait, {this, &PlayerUltraStoneBoardUI::stateWait});
    _stateCtrl.registerState(State::UltraMaxParticle, {this, &PlayerUltraStoneBoardUI::stateUltraMaxParticle});
    _stateCtrl.registerState(State::UltraEffect, {this, &PlayerUltraStoneBoardUI::stateUltraEffect});
    _stateCtrl.registerState(State::UltraUI, {this, &PlayerUltraStoneBoardUI::stateUltraUI});
}

void PlayerUltraStoneBoardUI::processLoad() {
    AppAnimUIBase::processLoad();
    FwUIManager& ui = *FwUIManager::Instance();
    for (int slot = 0; slot < StoneCount; ++slot) {
        // The template holds one stone of each colour; a slot keeps its own.
        _ultraStoneUIs[slot] = ui.instantiate(_prefabObjects[toIndex(PrefabType::UltraStone)], _ultraStonePosObj[slot]);
        if (_ultraStoneUIs[slot]) {
            for (int colour = 0; colour < StoneCount; ++colour) {
                if (const Ref<SceneObject> face = _ultraStoneUIs[slot]->find(enumName(StoneType(colour))))
                    face->setActive(colour == slot);
            }
        }
    }
    _ultraStoneGetUI = ui.instantiate(_prefabObjects[toIndex(PrefabType::UltraStoneGet)],
                                      _posObjects[toIndex(PosObjType::UltraStoneGet)]);
    ParticleAcc::load(ParticleId::Mobile_UltraGaugeMax);
}

bool PlayerUltraStoneBoardUI::processLoadWait() {
    return AppAnimUIBase::processLoadWait() && ParticleAcc::isParticleLoadFinish();
}

void PlayerUltraStoneBoardUI::processInitialize() {
    AppAnimUIBase::processInitialize();
    setUpdateFlag(UpdateType::Update, true);
    _isInit = false;
    setAllUltraStoneHide();
    endUltraStoneGetUI();
    if (_ultraGaugeMaxUI)
        _ultraGaugeMaxUI->setActive(false);
}

void PlayerUltraStoneBoardUI::processUpdate() {
    AppAnimUIBase::processUpdate();
    updateFlight();
    _stateCtrl.update();
}

void PlayerUltraStoneBoardUI::stateWait() {
    if (_currentStoneCount < 1 || _flashTimer.isTimerEnd())
        return;
    if (!_flashTimer.update())
        return;
    showStone(std::min(_flashCount, StoneCount - 1));
    ++_flashCount;
    if (_flashCount < _currentStoneCount) {
        _flashTimer.initTimer(FLASH_INTERVAL);
    } else {
        _flashTimer.initTimer(NEXT_FLASH_TIME);
        _flashCount = 0;
    }
}

void PlayerUltraStoneBoardUI::stateUltraMaxParticle() {
    setUltraGageMaxEffect();
}

void PlayerUltraStoneBoardUI::stateUltraEffect() {
    if (!_waitTimer.update())
        return;
    AppHalfFadeMessage::sendMsg_setupRequestOut(CanvasType::FrontMost);
    _stateCtrl.changeState(State::UltraUI);
    AppOpenGameEndPopupMessage::sendMsg_setupButtonEnable(true);
}

void PlayerUltraStoneBoardUI::stateUltraUI() {
    setUltraGageMaxShow();
    _stateCtrl.changeState(State::Wait);
}

// The counters.

void PlayerUltraStoneCounterUI::setUltraStoneCount(int count) {
    setSceneObjectActive(true);
    if (_numberScoreUI)
        _numberScoreUI->setText(std::to_string(count));
}

void PlayerUltraStoneCounterUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_numberScoreUI", _numberScoreUI);
}

void PlayerUltraSkillUI::startFlashAnimation(int count) {
    setSceneObjectActive(true);
    playAnimation(AnimId::Flash);
    setSkillCountScore(count);
    _stateCtrl.changeState(State::Flash);
}

void PlayerUltraSkillUI::setSkillCountScore(int count) {
    if (_numberScoreUI)
        _numberScoreUI->setText(std::to_string(count));
}

void PlayerUltraSkillUI::useUltraSkill(int count) {
    _skillCount = count;
    setSkillCountScore(count);
    if (count == 0)
        end();
    else if (!_stateCtrl.checkCurrentState(State::Flash))
        startFlashAnimation(count);
}

void PlayerUltraSkillUI::end() {
    setSceneObjectActive(false);
    _stateCtrl.changeState(State::End);
}

void PlayerUltraSkillUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_numberScoreUI", _numberScoreUI);
}

void PlayerUltraUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields("_ultraStoneBoardUI", _ultraStoneBoardUI)("_ultraSkillUI", _ultraSkillUI);
}

}  // namespace tide
