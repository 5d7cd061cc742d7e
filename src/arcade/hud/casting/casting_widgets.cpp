/*
 * Drives the widgets that show a cast being aimed and charged. Owners call the start, play and set
 * methods; most widgets then advance in processUpdate, the charge gauge through a plain switch and
 * the meter and pointer through a state controller whose handlers are registered in processAwake.
 * The free functions at the top hold the arithmetic between power and image fill, so what is drawn
 * and what is reported come from the same formulas. Meter and pointer announce a confirmation by
 * message, while the charge gauge is read through getPower. Per-player art is chosen in
 * initScript.
 */
#include "arcade/hud/casting/casting_widgets.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "framework/media/render/animation/fw_playable_animator.h"
#include "framework/script/fw_game_time.h"
#include "framework/ui/fw_panel_states.h"
#include "framework/ui/fw_ui_manager.h"

namespace tide {

TIDE_TYPE(CastingDirectionUI);
TIDE_TYPE(CastingPowerArrowUI);
TIDE_TYPE(CastingGaugeUI);
TIDE_TYPE(CastingPowerUI);
TIDE_TYPE(CastingPointerUI);
TIDE_TYPE(CastingLineAxisUI);
TIDE_TYPE(CastingLineMaskUI);

// Power is clamped here, so a value outside 0 to 1 cannot draw past the ends of the range. A power
// of 0.5 gives 0.5 * 0.33 + 0.33 = 0.495.
float castingGaugeFill(float power) {
    return std::clamp(power, 0.f, 1.f) * CastingGaugeUI::_gaugeRange + CastingGaugeUI::_gaugeMin;
}

// The wrap happens on the frame after full, because min stops at exactly 1 and only then does the
// test drop the base to 0. With 0.016 s frames, 0.98 becomes 1, and the next call gives 0.032.
float castingGaugeNextPower(float power, float deltaTime) {
    return std::min((power < 1 ? power : 0) + deltaTime / CastingGaugeUI::_intervalSec, 1.f);
}

float castingPowerMeterPower(float rate, bool isRising) {
    return isRising ? rate : 1 - rate;
}

// A quarter of the way down a falling sweep, the power is 0.75 and the fill about 0.75 * 0.3 +
// 0.35 = 0.575.
float castingPowerMeterFill(float rate, bool isRising) {
    return castingPowerMeterPower(rate, isRising) * CastingPowerUI::TOTAL_GAUGE_AMOMENT +
           CastingPowerUI::MIN_GAUGE_AMOMENT;
}

// The direction mark and the power arrow.

void CastingDirectionUI::startIn() {
    FwShownPanelUI::startIn();
    playAnimation(AnimId::Direction);
}

// The hold-to-charge gauge.

void CastingGaugeUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_ctrlGaugeImage", _ctrlGaugeImage);
}

void CastingGaugeUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

// Relies on Power being the first enumerator and End the last. Only the state is set: visibility,
// clip and power stay as they were.
void CastingGaugeUI::changeState(int state) {
    if (state >= static_cast<int>(State::Power) && state <= static_cast<int>(State::End))
        _state = static_cast<State>(state);
}

void CastingGaugeUI::startIn() {
    // A gauge still going out may be started again, which cuts its exit short.
    if (_state != State::Out && _state != State::End)
        return;
    setSceneObjectActive(true);
    playAnimation(AnimIdx::Default);
    _gaugeParam = 0;
    _waitTimer = 0;
    _state = State::Power;
    // Draws the zeroed power at once, so the fill of the previous charge does not show.
    showPower();
}

// Leaving Power is what freezes _gaugeParam, since processUpdate raises it only in that state. The
// object stays active until the Out clip has finished.
void CastingGaugeUI::startDecision() {
    if (_state != State::Power && _state != State::Decision)
        return;
    playAnimation(AnimIdx::Out);
    _state = State::Out;
}

void CastingGaugeUI::startOut() {
    if (_state != State::Power && _state != State::Decision)
        return;
    showPower();
    // No Out clip is played here: with the clip stopped, the wait in processUpdate has nothing
    // left to wait for and hides the gauge.
    stopAnimation();
    _state = State::Out;
}

// The value is stored unclamped and getPower returns it as given; only the drawn fill is limited.
void CastingGaugeUI::setGaugeParam(float value) {
    if (!_ctrlGaugeImage)
        return;
    _gaugeParam = value;
    showPower();
}

void CastingGaugeUI::initParam() {
    _gaugeParam = 0;
    _gaugeAddFlag = true;
}

void CastingGaugeUI::showPower() {
    if (_ctrlGaugeImage)
        _ctrlGaugeImage->fillAmount = castingGaugeFill(_gaugeParam);
}

void CastingGaugeUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    switch (_state) {
        case State::Power:
            _gaugeParam = castingGaugeNextPower(_gaugeParam, FwGameTime::getDeltaTime());
            if (_gaugeParam >= 1)
                _gaugeAddFlag = false;
            showPower();
            break;
        case State::Decision:
        case State::Out:
            if (!isPlayingAnimation()) {
                setSceneObjectActive(false);
                _state = State::End;
            }
            break;
        case State::End: break;
    }
}

// The swinging meter.

void CastingPowerUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_gaugeImage", _gaugeImage);
}

void CastingPowerUI::processAwake() {
    FwAnimUIBase::processAwake();
    registerStateAfterClip(*this, _stateCtrl, State::In, State::Gauge);
    _stateCtrl.registerState(State::Gauge, {this, &CastingPowerUI::stateGauge});
    // Confirm and End have no handler, so the meter rests in them until a start method moves it
    // on.
    _stateCtrl.registerState(State::Confirm, {});
    registerStateAfterClipThenHide(*this, _stateCtrl, State::Out, State::End);
    _stateCtrl.registerState(State::End, {});
}

void CastingPowerUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    _gaugeImage->fillAmount = MIN_GAUGE_AMOMENT;
    setSceneObjectActive(false);
}

void CastingPowerUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

void CastingPowerUI::startIn() {
    setSceneObjectActive(true);
    playAnimation(AnimId::In);
    _stateCtrl.changeState(State::In);
    // The timer is updated only in stateGauge, so the sweep does not advance while the In clip
    // plays.
    _gaugeTimer.initTimer(GAUGE_TIME);
}

void CastingPowerUI::stateGauge() {
    _gaugeTimer.update();
    const float rate = _gaugeTimer.getElapsedRate();
    // Kept from before the flip below. At the top of a rising sweep the rate is 1; drawn with the
    // new falling direction it would give power 0, and the meter would flash empty for a frame.
    const bool wasRising = _isGaugeIncrease;
    if (_gaugeTimer.isTimerEnd()) {
        _isGaugeIncrease = !_isGaugeIncrease;
        _gaugeTimer.initTimer(GAUGE_TIME);
    }
    _gaugeImage->fillAmount = castingPowerMeterFill(rate, wasRising);
}

void CastingPowerUI::startConfirm() {
    _stateCtrl.changeState(State::Confirm);
    // The power of where the meter stands, on a falling sweep as on a rising one.
    AppCastingPowerUIStateMessage message(_selfPlayerIndex);
    // Also holds right after a sweep has ended: at the top the timer is back at 0 and the
    // direction is falling, so the power is 1 - 0 = 1, matching the full meter on screen.
    message.setupConfirm(castingPowerMeterPower(_gaugeTimer.getElapsedRate(), _isGaugeIncrease));
    message.send();
}

void CastingPowerUI::startOut() {
    playAnimation(AnimId::Out);
    _stateCtrl.changeState(State::Out);
}

// The aim pointer.

void CastingPointerUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_pointerImage", _pointerImage);
    fields("_pointerTagImage", _pointerTagImage);
    fields("_pointerSprites", _pointerSprites);
    fields("_pointerTagSprites", _pointerTagSprites);
}

void CastingPointerUI::processAwake() {
    FwAnimUIBase::processAwake();
    registerStateAfterClip(*this, _stateCtrl, State::In, State::Moving);
    _stateCtrl.registerState(State::Moving, {this, &CastingPointerUI::stateMoving});
    _stateCtrl.registerState(State::Confirm, {});
    registerStateAfterClipThenHide(*this, _stateCtrl, State::Out, State::End);
    _stateCtrl.registerState(State::End, {});
}

void CastingPointerUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

void CastingPointerUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

void CastingPointerUI::initScript(int playerIndex) {
    _selfPlayerIndex = playerIndex;
    // Keeps the index inside the sprite arrays: player 5 gets the art of seat 3, while messages
    // still carry 5. An empty sprite slot leaves the image as it is.
    const size_t seat = std::clamp(playerIndex, 0, static_cast<int>(_pointerSprites.size()) - 1);
    if (_pointerSprites[seat])
        _pointerImage->sprite = _pointerSprites[seat];
    if (_pointerTagImage && _pointerTagSprites[seat])
        _pointerTagImage->sprite = _pointerTagSprites[seat];
}

void CastingPointerUI::startIn(std::shared_ptr<CastingPointerParam> param) {
    setSceneObjectActive(true);
    playAnimation(AnimId::In);
    _stateCtrl.changeState(State::In);
    // Ownership is shared, so stateMoving reads the owner's latest aim point each frame.
    _castingPointerParam = std::move(param);
}

// Runs only in Moving, so the pointer holds its place during the In clip and again from the
// confirmation on. Without a parameter or UI manager it stays where it is.
void CastingPointerUI::stateMoving() {
    const Ref<FwUIManager> ui = FwUIManager::Instance();
    if (!_castingPointerParam || !ui)
        return;
    const Vec2 at =
        ui->worldToLocalCanvasPoint(_castingPointerParam->getPointerWorldPos(), CameraType::Front, CanvasType::Front);
    setLocalPosition(Vec3(at, 0));
}

void CastingPointerUI::startConfirm() {
    playAnimation(AnimId::Cast);
    // Confirm has no handler, which stops the pointer following the aim point.
    _stateCtrl.changeState(State::Confirm);
    AppCastingPointerUIStateMessage message(_selfPlayerIndex);
    message.setupConfirm();
    message.send();
}

void CastingPointerUI::startOut() {
    playAnimation(AnimId::Out);
    _stateCtrl.changeState(State::Out);
}

// The line's axis.

void CastingLineAxisUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_lineAxisImage", _lineAxisImage);
    fields("_lineAxisSprites", _lineAxisSprites);
    fields("_effAnimator", _effAnimator);
    fields.required("_rotObj", _rotObj);
}

void CastingLineAxisUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

void CastingLineAxisUI::initScript(int playerIndex) {
    const size_t seat = std::clamp(playerIndex, 0, static_cast<int>(_lineAxisSprites.size()) - 1);
    if (_lineAxisSprites[seat])
        _lineAxisImage->sprite = _lineAxisSprites[seat];
}

void CastingLineAxisUI::playEffect(EffAnimId effect) {
    if (_effAnimator)
        _effAnimator->play(toIndex(effect));
}

void CastingLineAxisUI::playInAnimation() {
    setSceneObjectActive(true);
    playAnimation(AnimId::In);
    // Clears a glow left on by an earlier confirmation.
    playEffect(EffAnimId::Off);
}

void CastingLineAxisUI::playCancelAnimation() {
    playAnimation(AnimId::Cancel);
}

// Touches only the glow's own animator, so the widget's current clip carries on undisturbed.
void CastingLineAxisUI::playConfirmAnimation() {
    playEffect(EffAnimId::On);
}

void CastingLineAxisUI::playConfirmCancelAnimation() {
    playEffect(EffAnimId::Off);
}

void CastingLineAxisUI::playOutAnimation() {
    playAnimation(AnimId::Out);
}

void CastingLineAxisUI::setAxisRotation(float x, float y, float z) {
    // Turns the child object in _rotObj rather than the widget's own transform.
    _rotObj->setLocalRotation(fromEuler(x, y, z));
}

}  // namespace tide
