/*
 * Flies a light from one point to another beside a medal count, then reports the prize. startIn()
 * fills in the path and starts the In clip; from there the state machine runs Move, MoveAfter, Out
 * and End by itself. stateMove() works out currentPos and processLateUpdate() writes it to the
 * light again, so both depend on that shared field.
 */
#include "arcade/presentation/fang_get_ui.h"

#include "data/particles/particle_acc.h"
#include "data/sound/sound_acc.h"
#include "engine/core/format.h"
#include "framework/media/render/animation/fw_playable_animator.h"
#include "framework/media/text/fw_rich_text_ui.h"
#include "framework/ui/fw_panel_states.h"
#include "framework/util/fw_random.h"
#include "messages/hud/seat_messages.h"

namespace tide {

TIDE_TYPE(FangGetUI);

// The sine is 0 at both ends, so the light leaves start and meets end whatever the curve is. At t
// = 0.5 it is 1, and the full curve is added to the midpoint.
Vec3 fangLightPosition(Vec3 start, Vec3 end, Vec3 curve, float t) {
    return start + (end - start) * t + std::sin(glm::radians(t * 180.f)) * curve;
}

// Points that nearly coincide give a zero direction instead of a division by zero, and so no
// bulge. On a level path the turn points mostly backward: about 6.6 against the way and 2.4 to the
// side.
Vec3 fangLightCurve(Vec3 start, Vec3 end, bool turnsLeft) {
    const Vec3 way = end - start;
    const float length = glm::length(way);
    const Vec3 direction = length > 0.00001f ? way / length : Vec3(0);
    return angleAxis(turnsLeft ? -160.f : 160.f, AxisUp) * direction * 7.f;
}

void FangGetUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("lightObj", lightObj).required("scoreUI", scoreUI)("lightAnimator", lightAnimator);
}

void FangGetUI::processAwake() {
    FwAnimUIBase::processAwake();
    registerStateAfterClip(*this, stateCtrl, State::In, State::Move);
    stateCtrl.registerState(State::Move, {this, &FangGetUI::stateMove});
    stateCtrl.registerState(State::MoveAfter, {this, &FangGetUI::stateMoveAfter});
    stateCtrl.registerState(State::Out, {this, &FangGetUI::stateOut});
    stateCtrl.registerState(State::End, {this, &FangGetUI::stateEnd});
}

void FangGetUI::processLoad() {
    FwAnimUIBase::processLoad();
    ParticleAcc::load(ParticleId::FangGet);
}

bool FangGetUI::processLoadWait() {
    // startIn() writes the medal count straight into scoreUI, so loading is not over before that
    // text is ready.
    return FwAnimUIBase::processLoadWait() && scoreUI->isScriptReady();
}

void FangGetUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setUpdateFlag(UpdateType::LateUpdate, true);
    setSceneObjectActive(false);
}

void FangGetUI::startIn(int medal, Vec3 startPosition, Vec3 endPosition) {
    setSceneObjectActive(true);
    score = medal;
    scoreUI->setText(formatNumber(medal));
    setPosition(startPosition);
    moveStartPos = startPosition;
    moveEndPos = endPosition;
    currentPos = startPosition;
    // The timer is set here but advances in stateMove(), so the In clip takes nothing from the
    // 0.25 s flight. Until then currentPos holds the light at the start.
    timer.initTimer(MOVE_TIME);
    curve = fangLightCurve(startPosition, endPosition, FwRandom::random(2) == 1);
    playAnimation(AnimId::In);
    stateCtrl.changeState(State::In);
    if (lightAnimator)
        lightAnimator->play(0, 0);
    ParticleAcc::playParticleByParticleId(ParticleId::FangGet, Ref<SceneObject>(&object()), true, true);
    SoundAcc::playSE(SoundSe::arc_st_se_00_045);
}

void FangGetUI::stateMove() {
    const bool isOver = timer.update();
    currentPos = fangLightPosition(moveStartPos, moveEndPos, curve, timer.getElapsedRate());
    lightObj->setPosition(currentPos);
    if (isOver)
        stateCtrl.changeState(State::MoveAfter);
}

void FangGetUI::stateMoveAfter() {
    if (!timeWaiter.update())
        return;
    playAnimation(AnimId::Out);
    stateCtrl.changeState(State::Out);
}

void FangGetUI::stateOut() {
    if (isPlayingAnimation())
        return;
    stateCtrl.changeState(State::End);
    setSceneObjectActive(false);
    // Sent last, when isEnd() is already true and the object is inactive.
    AppFangGetUIStateMessage(selfPlayerIndex, score).send();
}

void FangGetUI::processLateUpdate() {
    FwAnimUIBase::processLateUpdate();
    // The light's own clips may not move it off its path.
    if (!isEnd())
        lightObj->setPosition(currentPos);
}

}  // namespace tide
