/*
 * Runs one pulse at a time through the states Stay, Out and End. play() stores the parameters and
 * repeat() copies them into a working set, which drift() sends to the material and then advances
 * on each update. Stay lasts until fadeTime runs out; Out raises the distortion and lowers alpha
 * until the object is hidden and a new pulse is accepted.
 */
#include "framework/media/render/pulse_shader_controller.h"

#include "framework/script/fw_game_time.h"

namespace tide {
namespace {

constexpr Vec3 StartScale{50, 10, 50};
// Growth is sideways only: one step takes 50 to 50.08 in x and z and leaves y at 10.
constexpr Vec3 ScaleStep{0.08f, 0, 0.08f};

}  // namespace

TIDE_TYPE(PulseShaderController);

void PulseShaderController::play(const PulseParam& param) {
    if (isPlaying())
        return;
    setLocalScale(StartScale);
    _pulseRepeat = param;
    repeat();
}

void PulseShaderController::repeat() {
    if (isPlaying())
        return;
    setSceneObjectActive(true);
    // The running pulse uses up its position, distortion, alpha and fade time, so it works on a
    // copy and the stored parameters stay fit for another repeat.
    _pulseParam = _pulseRepeat;
    _stateCtrl.changeState(State::Stay);
}

void PulseShaderController::addScale() {
    setLocalScale(getLocalScale() + ScaleStep);
}

void PulseShaderController::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_rendrer", _rendrer);
}

void PulseShaderController::processAwake() {
    FwAnimUIBase::processAwake();
    _stateCtrl.registerState(State::Stay, {this, &PulseShaderController::stateStay});
    _stateCtrl.registerState(State::Out, {this, &PulseShaderController::stateOut});
}

void PulseShaderController::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

void PulseShaderController::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

void PulseShaderController::drift() {
    if (const Ref<Material> material = _rendrer ? _rendrer->material() : nullptr) {
        material->setMainTexture(_pulseParam.texture);
        material->setVector(Property::Position, Vec4(_pulseParam.position, 0));
        material->setVector(Property::Distort, Vec4(_pulseParam.distort, 0));
        material->setFloat(Property::Alpha, _pulseParam.alpha);
    }
    _pulseParam.position += _pulseParam.move * FwGameTime::getDeltaTime();
    // Goes on falling below zero during the fade, where stateOut() reads it as the time since the
    // fade began.
    _pulseParam.fadeTime -= FwGameTime::getDeltaTime();
}

void PulseShaderController::stateStay() {
    drift();
    if (_pulseParam.fadeTime <= 0)
        _stateCtrl.changeState(State::Out);
}

void PulseShaderController::stateOut() {
    drift();
    PulseParam& pulse = _pulseParam;
    pulse.distort = glm::min(pulse.distort + pulse.distortSpeed, pulse.distortMax);
    // With fadeTime at -0.15 and fadeEndTime at 0.6, alpha is 1 - 0.25 = 0.75. A fadeEndTime of
    // zero gives alpha 0 at once and avoids the division.
    pulse.alpha = pulse.fadeEndTime > 0 ? 1 - std::abs(pulse.fadeTime) / pulse.fadeEndTime : 0;
    if (pulse.alpha <= 0) {
        setSceneObjectActive(false);
        _stateCtrl.changeState(State::End);
    }
}

}  // namespace tide
