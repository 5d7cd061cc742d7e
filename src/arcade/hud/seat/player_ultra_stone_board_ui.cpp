/*
 * Runs a seat's ultra stone board: stones fly to their slots, landed stones flash in rounds, and
 * the last one sets off the ultra gauge sequence. Landings arrive through
 * callbackUltraStoneGetFinish, which sets the stone count that the flashing in stateWait reads. A
 * full board moves the state controller from UltraMaxParticle through UltraEffect and UltraUI back
 * to Wait, one step at a time from processUpdate, and no round of flashes runs meanwhile. The
 * counters at the end only show numbers handed to them, the skill counter also keeping a flash
 * state.
 */
#include "arcade/hud/seat/player_ultra_stone_board_ui.h"

#include "arcade/hud/stage/hud_buttons.h"
#include "arcade/hud/stage/ultra_stone_get_ui.h"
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

// Rebuilds the board from a count alone, filling slots from the first. The kept word has to be
// read before setAllUltraStoneHide, which switches it off, and is put back afterwards.
void PlayerUltraStoneBoardUI::initBoard(int count) {
    // The board drawn again, as the seat's panel comes back, is the same board: the word that it was kept stays.
    const bool isKept = _keptObject && _keptObject->isActive();
    setAllUltraStoneHide();
    showKept(isKept);
    // The clamp keeps the slot index inside the arrays: 7 shows StoneCount stones, -1 shows none.
    const int shown = std::clamp(count, 0, StoneCount);
    for (int slot = 0; slot < shown; ++slot)
        showStone(slot);
    _currentStoneCount = shown;
    setUltraRemainCount(shown);
    _flashTimer.initTimer(NEXT_FLASH_TIME);
    _flashCount = 0;
}

// Clears the stones, the kept word and the flash round, but leaves the state controller alone, so
// a gauge sequence already under way still runs to its end.
void PlayerUltraStoneBoardUI::setAllUltraStoneHide() {
    showKept(false);
    for (const auto& stone : _ultraStoneUIs) {
        if (stone)
            stone->setSceneObjectActive(false);
    }
    _currentStoneCount = 0;
    _flashCount = 0;
    _flashTimer.end();
}

void PlayerUltraStoneBoardUI::showKept(bool isKept) {
    if (_keptObject)
        _keptObject->setActive(isKept);
}

// Unlike initBoard alone, this also ends the ordinary stone flight; the flight from a box is not
// touched.
void PlayerUltraStoneBoardUI::resetBoard(int count) {
    initBoard(count);
    endUltraStoneGetUI();
}

void PlayerUltraStoneBoardUI::showStone(int slot) {
    if (_ultraStoneUIs[slot])
        _ultraStoneUIs[slot]->startFlashAnimation();
}

bool PlayerUltraStoneBoardUI::isStoneShown(int slot) const {
    return slot >= 0 && slot < StoneCount && _ultraStoneUIs[slot] && _ultraStoneUIs[slot]->isSceneObjectActive();
}

void PlayerUltraStoneBoardUI::startGetMoveAnimation(StoneType type, Vec3 startPos) {
    flyStone(type, startPos, false);
}

void PlayerUltraStoneBoardUI::startGetMoveAnimation2(StoneType type, Vec3 startPos) {
    flyStone(type, startPos, true);
}

// Both kinds of flight share this path. The type doubles as the slot index, so Invalid and
// anything past the last slot are turned away before the arrays are read. The kept word goes as
// the flight starts, not when the stone lands.
void PlayerUltraStoneBoardUI::flyStone(StoneType type, Vec3 startPos, bool isFromBox) {
    if (type == StoneType::Invalid || toIndex(type) >= StoneCount)
        return;
    showKept(false);
    const Ref<SceneObject>& slot = _ultraStonePosObj[toIndex(type)];
    // Without a slot object the stone's goal is its own starting point.
    const Vec3 to = slot ? slot->getPosition() : startPos;
    const auto arrive = [this](int stone) { callbackUltraStoneGetFinish(StoneType(stone)); };
    // A box stone falls back to the ordinary flight when its own flight object is absent, so the
    // landing callback is still reached.
    if (isFromBox && _goldFloatUltraStoneGetObjUI)
        _goldFloatUltraStoneGetObjUI->startInUltraStone(type, startPos, to, {this, arrive});
    else if (_ultraStoneGetUI)
        _ultraStoneGetUI->startGetMoveAnimation(type, startPos, to, {this, arrive});
    else
        callbackUltraStoneGetFinish(type);  // Nothing to fly it: it lands at once.
}

void PlayerUltraStoneBoardUI::startTutorialGetMoveAnimation() {
    if (_ultraStoneGetUI)
        _ultraStoneGetUI->startTutorialEffectAnimation();
}

// Finishes a landing, whether called back by a flight or directly by flyStone. The flash round
// restarts, so the new stone's own animation is followed by a full NEXT_FLASH_TIME before the
// stones flash in turn.
void PlayerUltraStoneBoardUI::callbackUltraStoneGetFinish(StoneType type) {
    const int slot = static_cast<int>(toIndex(type));
    if (slot < 0 || slot >= StoneCount)
        return;
    if (_ultraStoneUIs[slot])
        _ultraStoneUIs[slot]->startFlashGetAnimation();
    // The message carries the seat index, which stays 0 until initScript or setPlayerIndex sets
    // it.
    AppUltraStoneGetUIStateMessage(_selfPlayerIndex, type).send();
    // Stones are won in the order of their types, so the count follows the type.
    _currentStoneCount = slot + 1;
    // A landing at index 2 makes the count 3; one at StoneCount - 1 fills the board and starts the
    // gauge sequence.
    _flashCount = 0;
    _flashTimer.initTimer(NEXT_FLASH_TIME);
    if (_currentStoneCount == StoneCount)
        setUltraGageMaxParticle();
}

// First step of the gauge sequence. The particle plays at the offset object if there is one,
// otherwise at the board itself, on the board's own layer.
void PlayerUltraStoneBoardUI::setUltraGageMaxParticle() {
    const Vec3 at = _particleOffset ? _particleOffset->getPosition() : getPosition();
    _particleId = ParticleAcc::playParticleByParticleId(ParticleId::Mobile_UltraGaugeMax, at,
                                                        static_cast<FwLayer::Layer>(getSceneObjectLayer()));
    _stateCtrl.changeState(State::UltraMaxParticle);
}

// Fades the front canvas, disables the game end popup's button and asks for the ultra flash.
// stateUltraEffect undoes the fade and the button, so leaving UltraEffect by another way would
// keep both in force.
void PlayerUltraStoneBoardUI::setUltraGageMaxEffect() {
    AppHalfFadeMessage::sendMsg_setupRequestIn(CanvasType::FrontMost);
    AppOpenGameEndPopupMessage::sendMsg_setupButtonEnable(false);
    AppSkillEffectUIMessage::sendMsg_setupRequestPlayUltra();
    _waitTimer.initTimer(FADE_OUT_TIME);
    _stateCtrl.changeState(State::UltraEffect);
}

// May be called repeatedly: _isInit lets the opening animation start once, until
// setUltraGageMaxHide or processInitialize clears it.
void PlayerUltraStoneBoardUI::setUltraGageMaxShow() {
    if (!_ultraGaugeMaxUI)
        return;
    _ultraGaugeMaxUI->setSceneObjectActive(true);
    if (!_isInit) {
        _ultraGaugeMaxUI->startAnimation();
        _isInit = true;
    }
}

void PlayerUltraStoneBoardUI::setUltraGageMaxHide() {
    if (_ultraGaugeMaxUI)
        _ultraGaugeMaxUI->outAnimation();
    _isInit = false;
}

void PlayerUltraStoneBoardUI::setSpGaugeLastFrameAnimation() {
    if (_ultraGaugeMaxUI && _ultraGaugeMaxUI->isActiveInHierarchy())
        _ultraGaugeMaxUI->stopLastFrameAnimation();
}

// The count is kept here as well as passed on, so getRemainCount answers even without a gauge
// object.
void PlayerUltraStoneBoardUI::setUltraRemainCount(int count) {
    _remainCount = count;
    if (_ultraGaugeMaxUI)
        _ultraGaugeMaxUI->setRemainCount(count);
}

void PlayerUltraStoneBoardUI::endUltraStoneGetUI() {
    if (_ultraStoneGetUI)
        _ultraStoneGetUI->end();
}

void PlayerUltraStoneBoardUI::setUltraStoneMaxTutorialCanvas() {
    if (_ultraGaugeMaxUI)
        _ultraGaugeMaxUI->setTutorialCanvas(false, false);
}

void PlayerUltraStoneBoardUI::revertUltraStoneMaxTutorialCanvas() {
    if (_ultraGaugeMaxUI)
        _ultraGaugeMaxUI->revertParent();
}

// The stone and flight objects are not listed because processLoad creates them from the prefabs.
void PlayerUltraStoneBoardUI::describe(Fields& fields) {
    AppAnimUIBase::describe(fields);
    fields.required("_prefabObjects", _prefabObjects).required("_posObjects", _posObjects);
    fields.required("_ultraStonePosObj", _ultraStonePosObj).required("_ultraGaugeMaxUI", _ultraGaugeMaxUI);
    fields("_particleOffset", _particleOffset)("_keptObject", _keptObject);
}

void PlayerUltraStoneBoardUI::processAwake() {
    AppAnimUIBase::processAwake();
    _stateCtrl.registerState(State::Wait, {this, &PlayerUltraStoneBoardUI::stateWait});
    _stateCtrl.registerState(State::UltraMaxParticle, {this, &PlayerUltraStoneBoardUI::stateUltraMaxParticle});
    _stateCtrl.registerState(State::UltraEffect, {this, &PlayerUltraStoneBoardUI::stateUltraEffect});
    _stateCtrl.registerState(State::UltraUI, {this, &PlayerUltraStoneBoardUI::stateUltraUI});
}

// Slot n is given stone type n, the same pairing flyStone and the landing callback use to turn a
// type into an index. The flight prefabs may be empty; flyStone then falls back.
void PlayerUltraStoneBoardUI::processLoad() {
    AppAnimUIBase::processLoad();
    FwUIManager& ui = *FwUIManager::Instance();
    for (int slot = 0; slot < StoneCount; ++slot) {
        _ultraStoneUIs[slot] =
            ui.instantiate<UltraStoneUI>(_prefabObjects[toIndex(PrefabType::UltraStone)], _ultraStonePosObj[slot]);
        if (_ultraStoneUIs[slot])
            _ultraStoneUIs[slot]->changeUltraStone(StoneType(slot));
    }
    const Ref<SceneObject>& flights = _posObjects[toIndex(PosObjType::UltraStoneGet)];
    if (const Ref<SceneObject>& flight = _prefabObjects[toIndex(PrefabType::UltraStoneGet)])
        _ultraStoneGetUI = ui.instantiate<UltraStoneGetUI>(flight, flights);
    if (const Ref<SceneObject>& flight = _prefabObjects[toIndex(PrefabType::UltraStoneGet2)])
        _goldFloatUltraStoneGetObjUI = ui.instantiate<GoldFloatUltraStoneGetObjUI>(flight, flights);
    ParticleAcc::load(ParticleId::Mobile_UltraGaugeMax);
}

// Loading holds until the gauge, the slot stones and the particle are ready, since later steps use
// them directly.
bool PlayerUltraStoneBoardUI::processLoadWait() {
    return AppAnimUIBase::processLoadWait() && (!_ultraGaugeMaxUI || _ultraGaugeMaxUI->isScriptReady()) &&
           isScriptsReady(_ultraStoneUIs) && ParticleAcc::isParticleLoadFinish();
}

void PlayerUltraStoneBoardUI::processInitialize() {
    AppAnimUIBase::processInitialize();
    setUpdateFlag(UpdateType::Update, true);
    _isInit = false;
    setAllUltraStoneHide();
}

void PlayerUltraStoneBoardUI::processUpdate() {
    AppAnimUIBase::processUpdate();
    _stateCtrl.update();
}

// Flashes one stone each time the timer runs out. With 3 stones, slot 0 flashes after 5 seconds,
// slots 1 and 2 follow at 0.1 second steps, then the count returns to 0 and the long wait begins
// again. An empty board or an ended timer does nothing.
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

// Has no wait of its own: the effect starts on the controller's first update in this state, while
// UltraEffect does the waiting.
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

// Shows the gauge once and returns to Wait, which lets the flash rounds resume.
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

// The count is displayed but not stored in _skillCount, so the overload without an argument shows
// what setSkillCount or useUltraSkill last stored.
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

// Zero hides the counter. Otherwise the flash starts only if it isn't already in the Flash state,
// which lasts until end(): going from 3 to 2 while shown changes just the number.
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
