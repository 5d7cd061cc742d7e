/*
 * Moves a rod through one movement at a time: processUpdate calls the drive method of the current
 * type, and _phase counts the steps inside it. Requests wait in a single slot, which the drive
 * methods empty through takeTry at their last step, while changeType switches at once. Aiming
 * calls turn the model directly, whatever movement is running. The reel follows the rod's
 * visibility, and the spring in RodBend bends a joint while the rod rests at its seat.
 */
#include "tackle/rod_unit.h"

#include "data/particles/particle_acc.h"
#include "engine/core/types.h"
#include "framework/media/render/animation/fw_playable_animator.h"
#include "tackle/tackle_assets.h"

namespace tide {

namespace {
constexpr float DefaultScale = 12;
constexpr float OutOfViewZ = 8.5f;
constexpr int SlideFrames = 5;
constexpr float SwingPitch = -76;
constexpr float CutSideDeg = 70;
constexpr float PostureMaxDeg = 80;
constexpr Vec3 EffectOffset{0, 0.5f, 0.6f};
}  // namespace

TIDE_TYPE(ReelUnit);
TIDE_TYPE(RodUnit);

// Each call is one step of a damped spring, not scaled by time. The pull is a fifth of the angle,
// towards 0. From rest with a power of 1, the angle goes to -2, then -3.6, then -4.48, while the
// speed follows the pull with 0, 0.4 and 0.72.
void RodBend::step() {
    constexpr float PersistPwr = 4;
    constexpr float PersistPwrAng = 20;
    constexpr float BendM = 2;
    const float pull = angle / -PersistPwrAng * PersistPwr;
    angle += speed - BendM * power + pull;
    // Speed that leads away from rest is braked by the pull; speed weaker than the pull is
    // replaced by it.
    if (speed * angle > 0 || std::abs(speed) < std::abs(pull))
        speed = std::abs(pull - speed) > std::abs(pull) ? speed + pull : pull;
}

void RodUnit::setRod(AppDef::RodType type, uint32_t id) {
    _rodType = type;
    _rodID = id;
}

void RodUnit::setReelUnitPtr(Ref<ReelUnit> reel) {
    _reelUnit = reel;
    // Gives a reel that is attached late the visibility the rod already has.
    setDrawFlag(isRodDispFlag());
}

void RodUnit::setJntTrns(Ref<SceneObject> joint) {
    _jntTrns = joint;
    // The bend is added to this rest rotation, so it does not build up from step to step.
    _jntRotDef = joint->getLocalEulerAngles();
}

void RodUnit::setRodAnimRequestPack(const FwAssetRequestPack& pack) {
    if (_assetRodAnimRequestPack.getRequestCount() == 0)
        _assetRodAnimRequestPack = pack;
}

void RodUnit::setBasePosition(Vec3 position) {
    // Once a place with z above 0 has been given, the rod stays turned round, even if a later
    // place has a negative z.
    _reverseFlag = _reverseFlag || position.z > 0;
    _targetPos = position;
    // Shares x and y with the seat, so the slide runs along z alone, starting at 8.5 or -8.5.
    _basePos = {position.x, position.y, _reverseFlag ? OutOfViewZ : -OutOfViewZ};
    setLocalPositionX(position.x);
}

void RodUnit::processAwake() {
    FwModelBase::processAwake();
    setLocalPosition(0, 0, -10);
}

void RodUnit::processInitialize() {
    FwModelBase::processInitialize();
    setLocalScale(_adjustScale * DefaultScale);
    turn(0, 0);
    _playAnim = safeAddComponent<FwPlayableAnimator>();
    // The clips are played by the number of their Anim value, so their order has to match that
    // enum.
    _playAnim->setAnimClips(clipsOf(_assetRodAnimRequestPack.getAssetRequest(0).get()));
    setDispRod(false);
}

void RodUnit::processUpdate() {
    FwModelBase::processUpdate();
    switch (_playType) {
        case TryType::None: return takeTry();
        case TryType::In: return driveIn();
        // Takes no requests, so a waiting one stays in the slot until changeType is called
        // directly.
        case TryType::ReadySwing: return;
        case TryType::Swing: return driveSwing();
        case TryType::Restore: return driveRestore();
        case TryType::Out: return driveOut();
        case TryType::Cutter: return driveCutter();
        case TryType::CutterWait: return driveCutterWait();
    }
}

void RodUnit::tryStateType(TryType type, bool lrCutter) {
    // There is one slot, so a later request replaces one that is still waiting.
    _tryType = type;
    if (type == TryType::Cutter)
        _lrCutter = lrCutter;
}

void RodUnit::changeType(TryType type) {
    // A rod that has not made any movement yet has nothing to slide out.
    const bool wasNeverShown = type == TryType::Out && _playType == TryType::None;
    if (type == TryType::None || type == _playType || wasNeverShown)
        return;
    _playType = type;
    _phase = 0;
}

void RodUnit::driveIn() {
    if (_phase == 0) {
        setDispRod(true);
        playAnim(Anim::Wait);
        _pitch = 0;
        _timer = {0, SlideFrames};
        ++_phase;
    } else if (_phase == 1) {
        if (calcMovePos(false)) {
            playEffect(ParticleId::Rod_In);
            ++_phase;
        }
    } else {
        // The joint is updated in this phase alone; during the other movements it keeps its last
        // bend.
        calcBend();
        takeTry();
    }
}

void RodUnit::driveSwing() {
    if (_phase == 0) {
        setDispRod(true);
        playAnim(Anim::Cast);
        _pitch = SwingPitch;
        turn(_pitch, _yaw);
        ++_phase;
    } else if (_phase == 1) {
        // Adds 1 once the clip is over, and 0 until then.
        _phase += isFinishAnim();
    } else {
        takeTry();
    }
}

void RodUnit::driveRestore() {
    if (_phase > 0)
        return takeTry();
    _pitch = 0;
    turn(_pitch, _yaw);
    ++_phase;
}

void RodUnit::driveOut() {
    if (_phase == 0) {
        playEffect(ParticleId::Rod_Out);
        _timer = {0, SlideFrames};
        ++_phase;
    } else if (_phase == 1) {
        if (calcMovePos(true)) {
            setDispRod(false);
            ++_phase;
        }
    } else {
        takeTry();
    }
}

void RodUnit::driveCutter() {
    if (_phase == 0) {
        setDispRod(true);
        // Jumps to the seat without sliding, as a cut may come while the rod is out of view.
        setLocalPosition(_targetPos);
        turn(0, _lrCutter ? CutSideDeg : -CutSideDeg);
        playAnim(_lrCutter ? Anim::SlashLeft : Anim::SlashRight);
        ++_phase;
    } else if (isFinishAnim()) {
        turn(0, 0);
        playAnim(Anim::Wait);
        changeType(TryType::CutterWait);
    }
}

void RodUnit::driveCutterWait() {
    // The rod is already at its seat, so a request to slide in is dropped.
    if (_tryType == TryType::In)
        _tryType = TryType::None;
    takeTry();
}

bool RodUnit::calcMovePos(bool reverse) {
    const bool hasEnded = _timer.advance();
    // Leaving runs the same eased path backwards, from the seat to the place out of view.
    setLocalPosition(lerpClamped(_basePos, _targetPos, reverse ? 1 - _timer.easedShare() : _timer.easedShare()));
    return hasEnded;
}

void RodUnit::calcBend() {
    _bend.step();
    if (_jntTrns)
        _jntTrns->setLocalRotationByEuler(_jntRotDef + Vec3(0, 0, _bend.angle));
}

void RodUnit::turn(float pitch, float yaw) {
    setLocalRotationByEuler(pitch - 90, yaw, 180);
}

void RodUnit::setRotTurnEuler(float yaw) {
    // The half turn is added after the clamp, so the limit applies to either side of the way the
    // seat faces.
    _yaw = std::clamp(yaw, -AppDef::RodMaxAngleDeg, AppDef::RodMaxAngleDeg) + (_reverseFlag ? 180.f : 0.f);
    turn(_pitch, _yaw);
}

void RodUnit::setPosture(Vec3 direction) {
    // Without a horizontal part there is no yaw to work out, so the rod keeps its rotation.
    if (math::isZero(Vec2(direction.x, direction.z)))
        return;
    // With x alone the last pitch is kept. A direction of (0, 1, 1) gives -45, and one that points
    // down is held at 0.
    if (!math::isZero(Vec2(direction.y, direction.z)))
        _posturePitch = std::clamp(-glm::degrees(std::atan2(direction.y, direction.z)), -PostureMaxDeg, 0.f);
    turn(_posturePitch, std::clamp(math::yawOf(direction), -PostureMaxDeg, PostureMaxDeg));
}

void RodUnit::setQuat(Quat rotation) {
    setLocalRotation(fromEuler(_pitch - 90, _reverseFlag ? 0 : 180, 0) * rotation);
}

void RodUnit::setDispRod(bool isShown) {
    _isInside = isShown;
    setDrawFlag(isRodDispFlag());
}

void RodUnit::setDrawRender(bool isShown) {
    _isOutside = isShown;
    setDrawFlag(isRodDispFlag());
}

void RodUnit::setDrawFlag(bool isDraw) {
    FwModelBase::setDrawFlag(isDraw);
    if (_reelUnit)
        _reelUnit->setDrawFlag(isDraw);
}

void RodUnit::playAnim(Anim anim) {
    if (_playAnim)
        _playAnim->play(int(anim));
}

bool RodUnit::isFinishAnim() const {
    // A rod without an animator counts as finished, so that a swing or a cut does not wait for
    // ever.
    return !_playAnim || !_playAnim->isPlayingAnimation();
}

void RodUnit::tryEffect(ReqEffect effect) {
    playEffect(effect == ReqEffect::CastOn ? ParticleId::CmnCasting0_On : ParticleId::CmnCasting0_Off);
}

void RodUnit::playEffect(ParticleId particle) {
    ParticleAcc::playParticleByParticleId(particle, getPosition() + EffectOffset, FwLayer::Layer::FwFront);
}

}  // namespace tide
