/*
 * Drives the visible fish: it plays clips from a set, bends turn clips towards an aim, fades the
 * model and ties effects to its bones. In a late update the animator steps first, and its root
 * motion callback corrects position and heading; the fade then sets the alpha, and the base class
 * writes the materials last, so that all of it shows in the same frame. Playing by type goes
 * through checkReplaceAnimationType, while an aim turn is set up by startAimTurn once its clip has
 * begun. Attached effects live in a map from particle handle to joint, which pausing, height
 * changes and stopping all walk.
 */
#include "fish/model/fish_model.h"

#include <cmath>
#include <limits>

#include "data/particles/particle_acc.h"
#include "engine/core/types.h"
#include "fish/model/fish_math.h"
#include "fish/model/lumotto_model_face_control.h"
#include "framework/script/fw_game_time.h"
#include "services/mobile_vibration_utility.h"

namespace tide {

using namespace FishMath;
using Clip = FishAnimationType;

TIDE_TYPE(FishModel);

namespace {

/// The mascot fish, `lumo00` to `lumo05`, and the two that follow them.
bool isLumottoId(uint32_t id) {
    // The range takes six ids in a row; 0x30000FD and 0x30000FE lie between it and the last two,
    // and do not match.
    return (id >= 0x30000F7 && id <= 0x30000FC) || id == 0x30000FF || id == 0x3000100;
}

// The length of one flat offset, whose y holds the world's z; the FishMath function of the same
// name takes two points instead.
float distanceXZ(Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

}  // namespace

bool isVibratingFishModel(uint32_t id) {
    // The shadows of the monsters, and the monsters themselves with their gold forms.
    static constexpr uint32_t Vibrating[] = {10,        11,        12,        13,        14,        15,
                                             16,        17,        75,        76,        91,        92,
                                             0x3000005, 0x3000029, 0x300002E, 0x3000057, 0x300005C, 0x300005D,
                                             0x3000062, 0x3000063, 0x30000E3, 0x30000E4, 0x3000129, 0x300012A};
    return std::ranges::find(Vibrating, id) != std::end(Vibrating);
}

// Bones are looked up once and kept, and a missing one is dealt with in the getters. The
// animator's own update is switched off because lateUpdate steps it with the time that the model
// is given.
void FishModel::processAwake() {
    FishModelBase::processAwake();
    setSortingLayer("Normal");
    _fishBaseTransform = getFishBaseBone();
    _ukiBaseTransform = getUkiBaseBone();
    _ukiPosTransform = getUkiPositionBone();
    _fishAnimator = addComponent<FishAnimator>();
    _fishAnimator->setUpdateFlag(false);
    _fishAnimator->setCallbackRootMotion({this, &FishModel::callbackRootMotion});
    _fishAnimator->setAnimationManualUpdateFlag(false);
    // Measured once; getLocalBounds goes on answering this box whatever pose the fish takes later.
    _localBounds = calcCurrentLocalBounds();
}

// Holds back initialization until the animator is ready; without an animator there is nothing to
// wait for.
bool FishModel::processPreparation() {
    return !_fishAnimator || _fishAnimator->isScriptReady();
}

// The base class and the first call here switch the late update on, so the stored flag must be
// applied after them. This is also where a setUpdateFlag made before the script was ready takes
// effect.
void FishModel::processInitialize() {
    FishModelBase::processInitialize();
    setUpdateFlag(UpdateType::LateUpdate, true);
    FwScriptBase::setUpdateFlag(UpdateType::Update, _updateFlag);
    FwScriptBase::setUpdateFlag(UpdateType::LateUpdate, _updateFlag);
    // The id has to be set by now, since setModelId does not add this component later.
    if (isVibratingFishModel(_modelId))
        safeAddComponent<VibrationAnimationEvent>();
}

void FishModel::processUpdate() {
    update(FwGameTime::getDeltaTime());
}

// The base pass writes material changes that are already waiting. lateUpdate then writes them
// again after the fade, which costs little, as only values marked dirty since then are left.
void FishModel::processLateUpdate() {
    FishModelBase::processLateUpdate();
    lateUpdate(FwGameTime::getDeltaTime());
}

void FishModel::update(float /*deltaTime*/) {}

// An owner that has switched the update phases off calls this itself, so it must do the whole
// frame's work. The materials come last: written before the fade, they would show its alpha a
// frame late.
void FishModel::lateUpdate(float deltaTime) {
    if (_fishAnimator)
        _fishAnimator->update(deltaTime);
    updateFade(deltaTime);
    updateMaterial();
}

// Before the script is ready the flag is only remembered, and processInitialize applies it.
void FishModel::setUpdateFlag(bool flag) {
    _updateFlag = flag;
    if (isScriptReady()) {
        FwScriptBase::setUpdateFlag(UpdateType::Update, flag);
        FwScriptBase::setUpdateFlag(UpdateType::LateUpdate, flag);
    }
}

// Passes the setting to the animator, the base class and each attached effect with its joint.
// Effects from playParticle are not in the list, and keep the setting that they began with as far
// as this class goes.
void FishModel::setPauseNG(bool isNG) {
    if (_fishAnimator)
        _fishAnimator->setPauseNG(isNG);
    FishModelBase::setPauseNG(isNG);
    if (_particleParentList) {
        for (const auto& [handle, joint] : *_particleParentList) {
            ParticleAcc::setParticlePauseNG(handle, isNG);
            if (joint)
                joint->setPauseNG(isNG);
        }
    }
}

bool FishModel::forceResumePause() {
    if (_fishAnimator)
        _fishAnimator->forceResumePause();
    return FishModelBase::forceResumePause();
}

FishAnimationType FishModel::checkReplaceAnimationType(FishAnimationType type) const {
    if (_fishAnimationClipList && (*_fishAnimationClipList)[type])
        return type;
    const auto* found = std::ranges::find(ReplaceFishAnimationType, type, &std::pair<Clip, Clip>::first);
    return found == std::end(ReplaceFishAnimationType) ? FishAnimationType::Invalid : found->second;
}

void FishModel::playAnimation(FishAnimationType type, RootMotionType rootMotionType, float time) {
    const FishAnimationType mapped = checkReplaceAnimationType(type);
    if (!_fishAnimator || !_fishAnimationClipList || mapped == FishAnimationType::Invalid)
        return;
    // A new turn drops the aim of the last one, so that a plain turn clip is not bent towards an
    // old target.
    if (rootMotionType == RootMotionType::Turn)
        _aimTurnFlag = false;
    _fishAnimator->play((*_fishAnimationClipList)[mapped], rootMotionType, time);
}

void FishModel::crossFadeAnimation(FishAnimationType type, RootMotionType rootMotionType, float transitionDuration,
                                   float time, FwEasingType easingType) {
    const FishAnimationType mapped = checkReplaceAnimationType(type);
    if (!_fishAnimator || !_fishAnimationClipList || mapped == FishAnimationType::Invalid)
        return;
    if (rootMotionType == RootMotionType::Turn)
        _aimTurnFlag = false;
    _fishAnimator->crossFade((*_fishAnimationClipList)[mapped], rootMotionType, transitionDuration, time, easingType);
}

// The type is mapped here because startAimTurn needs the clip itself; mapping it again inside
// playAnimation changes nothing when the set has that clip. Root motion of another type plays the
// clip without an aim.
void FishModel::playAimTurnAnimation(FishAnimationType type, RootMotionType rootMotionType, float time,
                                     TargetFunction calcTargetAngleY, TargetFunction calcTargetDistance) {
    const FishAnimationType mapped = checkReplaceAnimationType(type);
    if (mapped == FishAnimationType::Invalid)
        return;
    playAnimation(mapped, rootMotionType, time);
    // The aim comes after the play call, which clears _aimTurnFlag for a turn; the other way
    // round, the aim would be lost at once.
    if (rootMotionType == RootMotionType::Turn && _fishAnimationClipList)
        startAimTurn((*_fishAnimationClipList)[mapped].get(), std::move(calcTargetAngleY),
                     std::move(calcTargetDistance));
}

void FishModel::crossFadeAimTurnAnimation(FishAnimationType type, RootMotionType rootMotionType,
                                          float transitionDuration, TargetFunction calcTargetAngleY,
                                          TargetFunction calcTargetDistance) {
    const FishAnimationType mapped = checkReplaceAnimationType(type);
    if (mapped == FishAnimationType::Invalid)
        return;
    // The clip blends in linearly from its beginning. As in playAimTurnAnimation, the aim may only
    // be set up after this call.
    crossFadeAnimation(mapped, rootMotionType, transitionDuration, 0, FwEasingType::Linear);
    if (rootMotionType == RootMotionType::Turn && _fishAnimationClipList)
        startAimTurn((*_fishAnimationClipList)[mapped].get(), std::move(calcTargetAngleY),
                     std::move(calcTargetDistance));
}

// Without an animator the loop counts as ended, so a caller that waits for the end does not wait
// for ever.
bool FishModel::isOneLoopAnimationEnd() const {
    return !_fishAnimator || _fishAnimator->isOneLoopAnimationEnd();
}

float FishModel::getPlayingAnimationLength() const {
    return _fishAnimator ? _fishAnimator->getLength() : 0;
}

float FishModel::getPlayingAnimationTime() const {
    return _fishAnimator ? _fishAnimator->getTime() : 0;
}

float FishModel::getAnimationLength(FishAnimationType type) const {
    const FishAnimationType mapped = checkReplaceAnimationType(type);
    if (!_fishAnimationClipList || mapped == FishAnimationType::Invalid)
        return 0;
    const Ref<FishAnimationClip> clip = (*_fishAnimationClipList)[mapped];
    return clip ? clip->getLength() : 0;
}

void FishModel::setAnimationSpeed(float speed) {
    if (_fishAnimator)
        _fishAnimator->setSpeed(speed);
}

void FishModel::animationUpdate() {
    if (_fishAnimator)
        _fishAnimator->animationUpdate();
}

// Plays the other model's clip directly, so this model's own set need not hold it, and the aim
// state here is left alone. A clip at 1.5 seconds with a deltaTime of 0.03 goes on from 1.53.
void FishModel::takeOverAnimation(const FishModel* from, float deltaTime) {
    if (!from || !from->_fishAnimator || !_fishAnimator)
        return;
    _fishAnimator->play(from->_fishAnimator->getFishAnimationClip(), from->_fishAnimator->getRootMotionType(),
                        from->_fishAnimator->getTime() + deltaTime);
}

void FishModel::setAnimatorCullingMode(FwPlayableAnimator::CullingMode mode) {
    if (_fishAnimator)
        _fishAnimator->setAnimatorCullingMode(mode);
}

void FishModel::setAnimationTransitionTimeScaleFlag(bool flag) {
    if (_fishAnimator)
        _fishAnimator->setTransitionTimeScaleFlag(flag);
}

// Stores all that callbackRootMotion reads, taking the present heading as the start of the turn.
// The clip may be null: its total turn is then 0, and the callback leaves the heading alone.
void FishModel::startAimTurn(const FishAnimationClip* clip, TargetFunction calcTargetAngleY,
                             TargetFunction calcTargetDistance) {
    const float yaw = yawOf(getRotation());
    _calcTargetAngleY = std::move(calcTargetAngleY);
    _calcTargetDistance = std::move(calcTargetDistance);
    _aimTurnMovePrevAngleY = yaw;
    Vec2 travel{0};
    if (clip) {
        const Vec3 path = clip->getMotionPosition(0) - clip->getMotionPosition(clip->getLength());
        travel = {path.x, path.z};
    }
    _aimTurnInverseRemainingMovePositionXZ = -travel;
    rotatePositionXZ(_aimTurnInverseRemainingMovePositionXZ, yaw);
    _aimTurnAnimationTotalRotateY = clip ? clip->calcTotalRotateAngleY() : 0;
    // Start and current begin equal, so the turned share starts at 0; later only the current angle
    // grows, by the clip's own rotation.
    _aimTurnRotateStartAngleY = _aimTurnRotateCurrentAngleY = wrapAngle(yaw);
    _aimTurnFlag = true;
}

// Works in two parts: first it takes back some of the step's travel, then it pulls the heading
// towards the aim. The step has already been applied to the model, so both parts are corrections
// to where it now stands.
void FishModel::callbackRootMotion(float deltaTime, Vec3 move, Quat rotate) {
    if (!_aimTurnFlag)
        return;
    const float yaw = yawOf(getRotation());
    // The yaw was stored before the last call's correction, so this difference holds that
    // correction as well as the new step's turn. Wrapping keeps it small across the seam: from 359
    // to 2 it is 3, not -357.
    const float turned = wrapAngle(yaw - _aimTurnMovePrevAngleY);
    _aimTurnMovePrevAngleY = yaw;

    // Travel stops short of the target: the part of this step beyond it is taken back.
    rotatePositionXZ(_aimTurnInverseRemainingMovePositionXZ, turned);
    const float remaining = distanceXZ(_aimTurnInverseRemainingMovePositionXZ);
    _aimTurnInverseRemainingMovePositionXZ += Vec2(move.x, move.z);
    // No distance function means no limit: an infinite target makes the excess 0 after clamping.
    const float target = _calcTargetDistance ? _calcTargetDistance() : std::numeric_limits<float>::infinity();
    // The share of the step to undo. With 4 remaining and a target of 3 it is 0.25, so a quarter
    // of the move is taken back; a target farther than what remains gives 0. Zero remaining is
    // caught first, as it would be divided by.
    const float excess = isZero(remaining) ? 1 : std::clamp(1 - target / remaining, 0.f, 1.f);
    if (!isZero(excess))
        setPosition(getPosition() - excess * move);

    // A clip with no turn of its own has no progress to measure the aim by, and its total is the
    // divisor below.
    if (isZero(_aimTurnAnimationTotalRotateY))
        return;
    // Adds up the clip's own turning, without the corrections. yawOf answers in [0, 360), so a
    // step of -2 arrives as 358 and has to be wrapped back; the sum itself is left unwrapped, so
    // that it can pass 180.
    _aimTurnRotateCurrentAngleY += wrapAngle(yawOf(rotate));
    float aim = wrapAngle((_calcTargetAngleY ? _calcTargetAngleY() : 0) - _aimTurnRotateStartAngleY);
    // The aim has to turn the same way as the clip, even if that is the longer way. For a clip
    // that turns by +180, an aim of -170 becomes 190.
    if ((aim >= 0 && _aimTurnAnimationTotalRotateY < 0) || (aim < 0 && _aimTurnAnimationTotalRotateY >= 0))
        aim = otherWayRound(aim);
    // The heading due at this point of the clip: the share of its turn already made, applied to
    // the aim. With a start of 10, a current angle of 55, a clip total of 90 and an aim of 120,
    // half is done, so 70 is wanted.
    const float wanted =
        (_aimTurnRotateCurrentAngleY - _aimTurnRotateStartAngleY) / _aimTurnAnimationTotalRotateY * aim +
        _aimTurnRotateStartAngleY;
    // The pull takes the shorter way and is limited by time: at 0.05 seconds it is at most 6
    // degrees, and the rest is left to later steps. deltaTime must not be negative, or the clamp's
    // bounds would cross.
    const float correction =
        clampMagnitude(wrapAngle(wanted - yawOf(getRotation())), AIM_TURN_ANGULAR_VELOCITY_MAX * deltaTime);
    // Turning about the fish's middle keeps it in place and swings the model's origin round it
    // instead.
    const Vec3 pivot = getFishBasePosition();
    rotateAroundY(pivot.x, pivot.z, correction);
}

// The alpha is set at once, so the model does not show in full until the first updateFade.
void FishModel::startMaskIn(float duration) {
    _fadeDuration = duration;
    _fadeElapsedTime = 0;
    _fadeStateType = FadeStateType::In;
    setAlpha(0);
}

// Starts from full alpha whatever the model showed before, which also puts it back on its default
// materials.
void FishModel::startMaskOut(float duration) {
    _fadeDuration = duration;
    _fadeElapsedTime = 0;
    _fadeStateType = FadeStateType::Out;
    setAlpha(1);
}

// Ends a fade halfway, and also brings back a model that a finished fade out has left in Hide.
void FishModel::resetFade() {
    _fadeStateType = FadeStateType::None;
    resetAlpha();
}

void FishModel::updateFade(float deltaTime) {
    if (_fadeStateType != FadeStateType::In && _fadeStateType != FadeStateType::Out)
        return;
    _fadeElapsedTime += deltaTime;
    // A duration of 0 ends the fade at the first update and never reaches the division.
    if (_fadeElapsedTime < _fadeDuration) {
        // After 0.2 seconds of a 0.5 second fade the share is 0.4: the alpha is 0.4 on the way in
        // and 0.6 on the way out.
        const float share = _fadeElapsedTime / _fadeDuration;
        setAlpha(_fadeStateType == FadeStateType::In ? share : 1 - share);
    } else if (_fadeStateType == FadeStateType::Out) {
        // Hidden, on its fade materials, until it is shown again.
        _fadeStateType = FadeStateType::Hide;
        setMaterialType(MaterialType::Fade);
        setMaterialFloat(MaterialFloatType::Alpha, 0);
    } else {
        _fadeStateType = FadeStateType::None;
        resetAlpha();
    }
}

Ref<SceneObject> FishModel::getUkiTransform() {
    return _ukiPosTransform ? _ukiPosTransform : Ref<SceneObject>(&object());
}

Vec3 FishModel::getUkiPosition() {
    return getUkiTransform()->getPosition();
}

Ref<SceneObject> FishModel::getUkiBaseTransform() {
    return _ukiBaseTransform ? _ukiBaseTransform : Ref<SceneObject>(&object());
}

Vec3 FishModel::getUkiBasePosition() {
    return getUkiBaseTransform()->getPosition();
}

Ref<SceneObject> FishModel::getFishBaseTransform() {
    return _fishBaseTransform ? _fishBaseTransform : Ref<SceneObject>(&object());
}

Vec3 FishModel::getFishBasePosition() {
    return getFishBaseTransform()->getPosition();
}

// Weights outside 0 to 1 are held to the ends, where only one of the two places is read. A weight
// of 0.25 lies a quarter of the way from the fish to the float.
Vec3 FishModel::getPivotPosition(float ukiWeight) {
    if (ukiWeight <= 0)
        return getFishBasePosition();
    if (ukiWeight >= 1)
        return getUkiPosition();
    return glm::mix(getFishBasePosition(), getUkiPosition(), ukiWeight);
}

// In the space of the model's parent, not of the model. The 1 in the fourth place makes the matrix
// apply the parent's position too; without a parent the world position is the answer.
Vec3 FishModel::getPivotLocalPosition(float ukiWeight) {
    const Vec3 pivot = getPivotPosition(ukiWeight);
    const Ref<SceneObject> parent = getParent();
    return parent ? Vec3(parent->worldToLocal() * Vec4(pivot, 1)) : pivot;
}

Vec2 FishModel::getPositionXZ() const {
    const Vec3 position = object().getPosition();
    return {position.x, position.z};
}

// Here y stands for z, and the turn follows the yaw convention: (0, 1), which is +z, turned by 90
// becomes (1, 0), which is +x. Both new parts are worked out from the old v before it is assigned.
void FishModel::rotatePositionXZ(Vec2& v, float angleY) {
    const float radians = glm::radians(angleY);
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    v = {v.x * c + v.y * s, -v.x * s + v.y * c};
}

// The position is written on each call, even for an unchanged height, since something else may
// have moved the model. Joints are updated at once only when the height differs from the last one
// given here.
void FishModel::setSwimHeight(float height) {
    const Vec3 position = getPosition();
    setPosition({position.x, height, position.z});
    const bool moved = !approximately(height, _swimHeight);
    _swimHeight = height;
    if (moved && _particleParentList) {
        for (auto& [handle, joint] : *_particleParentList) {
            if (joint)
                joint->update();
        }
    }
}

Ref<SceneObject> FishModel::boneOrSelf(std::string_view name) {
    const Ref<SceneObject> bone = name.empty() ? nullptr : getBone(name);
    return bone ? bone : Ref<SceneObject>(&object());
}

// Places the effect once, and does not keep it at the bone afterwards; the handle goes to the
// caller alone. The scale is multiplied by the model's own, and without a layer the effect takes
// the model's.
uint32_t FishModel::playParticle(ParticleId particleId, std::string_view parentNodeName, float fixHeight, Vec3 position,
                                 float rotationY, Vec3 scale, AdjustType posAdjustType, AdjustType rotAdjustType,
                                 std::optional<FwLayer::Layer> layer) {
    const Ref<SceneObject> parent = boneOrSelf(parentNodeName);
    const Vec3 at = FishModelJoint::calcPosition(object(), parent.get(), posAdjustType, position, fixHeight);
    const Quat rotation = FishModelJoint::calcRotation(object(), parent.get(), rotAdjustType, rotationY);
    const uint32_t handle = ParticleAcc::playParticleByParticleId(
        particleId, at, rotation, getLocalScale() * scale, layer.value_or(FwLayer::Layer(getSceneObjectLayer())));
    ParticleAcc::setParticlePauseNG(handle, isPauseNG());
    return handle;
}

// The joint is not entered in _particleParentList here, so stopAttachParticleAll does not end it
// unless playAttachParticle made it.
Ref<FishModelJoint> FishModel::createJoint(std::string_view parentNodeName, float fixHeight, Vec3 position,
                                           float rotationY, float scale, AdjustType posAdjustType,
                                           AdjustType rotAdjustType) {
    const Ref<FishModelJoint> joint = FishModelJoint::create(&object(), boneOrSelf(parentNodeName), fixHeight, position,
                                                             rotationY, scale, posAdjustType, rotAdjustType);
    joint->setPauseNG(isPauseNG());
    return joint;
}

// The joint comes first because the effect plays on its object. The returned handle is the key for
// stopAttachParticle and detachParticle.
uint32_t FishModel::playAttachParticle(ParticleId particleId, std::string_view parentNodeName, float fixHeight,
                                       Vec3 position, float rotationY, float scale, AdjustType posAdjustType,
                                       AdjustType rotAdjustType) {
    const Ref<FishModelJoint> joint =
        createJoint(parentNodeName, fixHeight, position, rotationY, scale, posAdjustType, rotAdjustType);
    const uint32_t handle = ParticleAcc::playParticleByParticleId(particleId, &joint->object(), true, true);
    if (handle == ParticleAcc::InvalidHandle) {
        // Nothing plays, so nothing would ever stop it and take the joint away.
        joint->destroySelfSceneObject();
        return handle;
    }
    ParticleAcc::setParticlePauseNG(handle, isPauseNG());
    if (!_particleParentList)
        _particleParentList.emplace();
    (*_particleParentList)[handle] = joint;
    return handle;
}

// The effect is stopped while the joint that carries it still exists.
void FishModel::stopAttachParticle(uint32_t handle, bool isClear) {
    ParticleAcc::stopParticle(handle, isClear);
    detachParticle(handle);
}

// Removes the joint without stopping the effect. A handle that is not in the list is ignored, so a
// second call for the same one does nothing.
void FishModel::detachParticle(uint32_t handle) {
    if (!_particleParentList)
        return;
    if (const auto found = _particleParentList->find(handle); found != _particleParentList->end()) {
        if (found->second)
            found->second->destroySelfSceneObject();
        // The joint is destroyed before this, as erasing drops the reference to it and ends the
        // use of the iterator.
        _particleParentList->erase(found);
    }
}

void FishModel::stopAttachParticleAll(bool isClear) {
    if (!_particleParentList)
        return;
    for (auto& [handle, joint] : *_particleParentList) {
        ParticleAcc::stopParticle(handle, isClear);
        if (joint)
            joint->destroySelfSceneObject();
    }
    // Cleared after the loop, because erasing entries inside it would invalidate its iterator.
    _particleParentList->clear();
}

// The id is stored first, since isLumottoModel reads it. A later id that is not a mascot's does
// not take the face control away again.
void FishModel::setModelId(uint32_t id) {
    _modelId = id;
    if (isLumottoModel())
        safeAddComponent<LumottoModelFaceControl>();
}

bool FishModel::isLumottoModel() const {
    return isLumottoId(_modelId);
}

}  // namespace tide
