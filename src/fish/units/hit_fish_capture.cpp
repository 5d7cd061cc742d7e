// The capture battle of the arcade's hooked fish.

#include "fish/model/fish_animation_clip.h"
#include "fish/model/fish_light_model.h"
#include "fish/model/fish_math.h"
#include "fish/model/fish_model.h"
#include "fish/units/hit_fish.h"

namespace tide {

namespace {
using Root = FishBase::RootMotionType;
using Adjust = FishBase::AdjustType;
constexpr uint32_t NoParticle = 0xFFFFFFFF;
}  // namespace

// Handlers are given as enter, exit, update. The pull leads to the battle, and endCaptureBattle
// leads on to the knock-out and stun or back to Battle. CaptureStun has no update, so it does not
// end itself.
void HitFish::addCaptureStates() {
    _stateMachine.addState(CaptureHit, this, &HitFish::enterStateCaptureHit, nullptr, &HitFish::updateStateCaptureHit);
    _stateMachine.addState(CaptureBattle, this, &HitFish::enterStateCaptureBattle, nullptr,
                           &HitFish::updateStateCaptureBattle);
    _stateMachine.addState(CaptureDamage, this, &HitFish::enterStateCaptureDamage, &HitFish::exitStateCaptureDamage,
                           &HitFish::updateStateCaptureDamage);
    _stateMachine.addState(CaptureStun, this, &HitFish::enterStateCaptureStun, &HitFish::exitStateCaptureStun, nullptr);
}

bool HitFish::isCaptureBattleStartEnabled() const {
    // The knock-out sets _captureDamaged, so a fish that went through it cannot be captured again
    // while the flag stands.
    if (_forceEscapeFlag || _captureDamaged)
        return false;
    return isState(Damage) || isCatchTiming();
}

void HitFish::startCaptureBattle(Vec3 position) {
    // Stored before the state change because entering CaptureHit reads it. It is the place for the
    // float point; enterStateCaptureHit turns it into a place for the fish itself.
    _captureBattlePosition = position;
    changeState(CaptureHit);
}

void HitFish::endCaptureBattle(Vec3 ukiHomePosition, bool catchAllowed) {
    _catchAllowed = catchAllowed;
    _ukiHomePosition = ukiHomePosition;
    drawPullDirection(true);
    // An allowed catch goes to the knock-out; otherwise the ordinary battle resumes.
    changeState(catchAllowed ? static_cast<int>(CaptureDamage) : static_cast<int>(Battle));
}

void HitFish::playCaptureBattleParticle() {
    // Keeps a second call from overwriting the handle of the particle already attached.
    if (_captureBattleParticleHandleId != NoParticle)
        return;
    _captureBattleParticleHandleId =
        playAttachParticle(ParticleId::TBattleItem_Capture1, CAPTURE_BATTLE_PARTICLE_NODE_NAME,
                           CAPTURE_BATTLE_PARTICLE_FIX_HEIGHT, Adjust::Parent, Adjust::World);
}

void HitFish::stopCaptureBattleParticle() {
    if (_captureBattleParticleHandleId != NoParticle)
        stopAttachParticle(std::exchange(_captureBattleParticleHandleId, NoParticle), false);
}

// The pull to the capture place: one clip, whose end leaves the float point on the place.

void HitFish::enterStateCaptureHit() {
    // Each frame of the pull is worked out from this starting pose and not from the frame before,
    // so rounding does not build up.
    _captureBattleStartPosition = getPosition();
    _captureBattleStartRotation = getRotation();
    setAnimationSpeed(1);
    playAnimation(FishAnimationType::Multi, Root::Normal, 0);
    animationUpdate();
    // The float point in the fish's own frame, read after the Multi pose has been applied. Undoing
    // the start rotation allows the offset to be turned again by the rotation at the clip's end.
    const Vec3 ukiOffset = glm::inverse(_captureBattleStartRotation) * (getUkiPosition() - _captureBattleStartPosition);
    const float toPlace = FishMath::wrapAngle(
        deltaAngle(yawOfHeading(), FishMath::yawOf(_captureBattlePosition - _captureBattleStartPosition)));
    const FishAnimationType hit = calcHitFishAnimationType(toPlace);
    // Root::Zero goes with updateStateCaptureHit, which moves the fish by the clip's motion
    // itself.
    playAnimation(hit, Root::Zero, 0);
    const Ref<FishModel> model = getFishModel();
    const Ref<FishAnimationClipList> clips = model ? model->getFishAnimationClipList() : nullptr;
    _captureBattleHitFishAnimationClip = clips ? (*clips)[hit] : nullptr;
    if (const Ref<FishAnimationClip> clip = _captureBattleHitFishAnimationClip) {
        const Quat endRotation = clip->getMotionRotation(clip->getLength());
        // Shifts the goal from the float point to the fish's origin, using the rotation the clip
        // ends with. Without rotation, an offset of (0, 0, 2) and a place of (5, 0, 0) make the
        // goal (5, 0, -2), which puts the float point on the place.
        _captureBattlePosition -= (_captureBattleStartRotation * endRotation) * ukiOffset;
    } else {
        _captureBattlePosition -= _captureBattleStartRotation * ukiOffset;
    }
    // Children of a shoal make the move but leave tasks, sounds and splashes to the fish that
    // leads them.
    if (!isChild()) {
        setCatchTiming(false);
        for (int task : {int(BattleMove), int(BattleAreaBounce), int(BattlePullAngle), int(BattleSplash),
                         int(SpecialUseControl), int(BattleForcePull), int(BattleTimer)}) {
            setTask(task, false);
        }
        setSpecialLockout(0);
        playAwakeSplash();
        playHitParticle();
        if (const SoundSe hitSe = getHitSeId(); hitSe != SoundSe::Invalid)
            SoundAcc::playSE(hitSe);
        setMonsterSplashLensEnabled(true);
        if (_shoalType == ShoalType::NotShoal)
            setTask(PullAnimaiton, false);
    }
    setTask(DamageMaterialAnimation, false);
}

void HitFish::updateStateCaptureHit(float) {
    const Ref<FishAnimationClip> clip = _captureBattleHitFishAnimationClip;
    const float length = clip ? clip->getLength() : 0;
    // The length test keeps a clip of no length out of the easing; such a fish drops to the direct
    // placement below.
    if (clip && length > 0 && !hasPlayedOnce()) {
        const float t = std::min(getPlayingAnimationTime(), length);
        const float e = FwEasing::ease<CAPTURE_HIT_MOVE_EASING_TYPE>(t, length, 1, 0);
        const Vec3 end = _captureBattleStartPosition + _captureBattleStartRotation * clip->getMotionPosition(length);
        const Vec3 now = _captureBattleStartPosition + _captureBattleStartRotation * clip->getMotionPosition(t);
        // Adds a growing part of the gap between the clip's natural end and the goal. If the clip
        // ends 3 ahead and the goal is 5 ahead, the gap is 2: with 1.5 travelled and e = 0.5 the
        // fish stands at 2.5. With e = 1 at the clip's end it stands exactly on the goal.
        setPosition((_captureBattlePosition - end) * e + now);
        setRotation(_captureBattleStartRotation * clip->getMotionRotation(t));
        return;
    }
    // A fish without the clip is put on the place at once.
    setPosition(_captureBattlePosition);
    // Must be the same end rotation that the goal was computed with on entry, or the float point
    // would miss the place.
    setRotation(_captureBattleStartRotation * (clip ? clip->getMotionRotation(length) : NoRotation));
    changeState(CaptureBattle);
}

void HitFish::enterStateCaptureBattle() {
    _captureBattleHoldTime = 0;
    setAnimationSpeed(getFishScaleAdjustAnimationSpeed());
    crossFadeAnimation(FishAnimationType::Multi, Root::Normal, ANIMATION_TRANSITION_DURATION);
    animationUpdate();
    if (!isChild())
        setTask(BattleSplash, true);
}

void HitFish::updateStateCaptureBattle(float deltaTime) {
    // Whoever started the capture ends it; if nobody does, the catch decided at the bite ends it.
    _captureBattleHoldTime += deltaTime;
    // The time limit reuses the home position already held and takes the same exit as a normal
    // end.
    if (_captureBattleHoldTime >= CAPTURE_BATTLE_HOLD_TIME_MAX)
        endCaptureBattle(_ukiHomePosition, isCatchAllowed());
}

// The knock-out.

void HitFish::enterStateCaptureDamage() {
    // The leading fish stops moving and splashing and cannot be caught while the knock-out clip
    // plays.
    if (!isChild()) {
        setCatchTiming(false);
        for (int task : {BattleMove, BattleAreaBounce, BattleSplash, SpecialUseControl})
            setTask(task, false);
        setSpecialLockout(BATTLE_SPECIAL_INTERVAL);
        setTask(BattlePullAngle, false);
        setMonsterSplashLensEnabled(false);
        // The Critical tier is fixed here, whatever skill came before, and brings its attached
        // lightning with it.
        playDamageParticle(SkillType::Critical);
    }
    setTask(DamageMaterialAnimation, true);
    if (const Ref<AnkoLightModel> lantern = getAnkoLightModel())
        lantern->setDamageScaleFlag(true);
    _captureDamaged = true;
    setAnimationSpeed(1);
    crossFadeAnimation(FishAnimationType::DamageL, Root::Normal, ANIMATION_TRANSITION_DURATION);
}

void HitFish::updateStateCaptureDamage(float) {
    // The clip plays through once before the stun begins.
    if (hasPlayedOnce())
        changeState(CaptureStun);
}

void HitFish::exitStateCaptureDamage() {
    if (!isChild()) {
        // Done on exit so that catching and movement return even if the state is left for
        // something other than the stun.
        setCatchTiming(true);
        setTask(BattleMove, true);
        setTask(BattleAreaBounce, true);
    }
    if (const Ref<AnkoLightModel> lantern = getAnkoLightModel())
        lantern->setDamageScaleFlag(false);
}

void HitFish::enterStateCaptureStun() {
    if (!isChild()) {
        // Of the tasks the knock-out stopped, only movement and area bounce run again; battle
        // splash, pull angle and special use stay off here.
        setCatchTiming(true);
        setTask(BattleMove, true);
        setTask(BattleAreaBounce, true);
        playStunParticle();
    }
    setTask(DamageMaterialAnimation, true);
    setAnimationSpeed(getFishScaleAdjustAnimationSpeed());
    crossFadeAnimation(FishAnimationType::DamageSwim, Root::Normal, ANIMATION_TRANSITION_DURATION);
}

void HitFish::exitStateCaptureStun() {
    // Pairs with playStunParticle on entry, which children skip as well.
    if (!isChild())
        stopStunParticle();
}

}  // namespace tide
