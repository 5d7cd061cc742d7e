/*
 * Adds two states to the base fish for a gold float: a timed glide that brings the mouth to the
 * float, then a hold until the float is lost. Both last while `_ukiAiming` is set, and once it
 * clears they hand over to the base's swimConditionalBranch, with Swim as the fallback.
 */
#include "fish/units/swim_fish.h"

#include "fish/model/fish_math.h"

namespace tide {

SwimFish::SwimFish() {
    _stateMachine.addState(GoldenUkiAim, this, &SwimFish::enterStateGoldenUkiAim, nullptr,
                           &SwimFish::updateStateGoldenUkiAim);
    _stateMachine.addState(GoldenUkiPick, this, nullptr, nullptr, &SwimFish::updateStateGoldenUkiPick);
}

// Only the boss path asks isUkiAimEnabled; another fish starts from any other state, Standby
// included, and even during the wait after a lost float.
void SwimFish::setGoldenUkiAim(Vec3 position) {
    if (isBossClass()) {
        setUkiAim(position);
        return;
    }
    if (_stateMachine.isCurrent(GoldenUkiAim) || _stateMachine.isCurrent(GoldenUkiPick))
        return;
    _ukiAimPosition = position;
    _ukiAiming = true;
    changeState(GoldenUkiAim);
}

bool SwimFish::isUkiHitEnabled() const {
    if (_stateMachine.isCurrent(GoldenUkiAim))
        return false;
    if (_stateMachine.isCurrent(GoldenUkiPick))
        return true;
    return SwimFishBase::isUkiHitEnabled();
}

void SwimFish::enterStateGoldenUkiAim() {
    if (_stateMachine.getPrevStateTag() != Standby) {
        crossFadeAnimation(FishAnimationType::SwimC, RootMotionType::OriginStartPositionZ,
                           ANIMATION_TRANSITION_DURATION);
    } else {
        // Spawned for the gold float: it comes from outside its area, and leaves after this chase.
        playAnimation(FishAnimationType::SwimC, RootMotionType::OriginStartPositionZ, 0);
        animationUpdate();
        // The heading must be set before the placement, which backs the fish out along its forward
        // direction.
        setRotation(FishMath::yawRotation(calcUkiAimAngleY(_ukiAimPosition)));
        setupPositionSwimAreaOutSide();
        resetFade();
        resetRimLight();
        reserveDisappear();
    }
    _goldenUkiAimMoveStartPosition = getPosition();
    _goldenUkiAimMoveEndAngleY = calcUkiAimAngleY(_ukiAimPosition);
    // Where the mouth meets the float when the fish faces the end angle.
    _goldenUkiAimMoveEndPosition =
        _ukiAimPosition - FishMath::yawRotation(_goldenUkiAimMoveEndAngleY) * calcLocalUkiPosition();
    // The glide stays level: only x and z lead to the float.
    _goldenUkiAimMoveEndPosition.y = _goldenUkiAimMoveStartPosition.y;
    _goldenUkiAimMoveElapsedTime = 0;
    resetMoveVelocity(0);
    setAnimationSpeed(1);
}

void SwimFish::updateStateGoldenUkiAim(float deltaTime) {
    if (!_ukiAiming) {
        if (swimConditionalBranch() != SwimConditionalBranchResultType::StateChange)
            changeState(Swim);
        return;
    }
    // At 400 degrees a second even a half turn takes 0.45 seconds, so the fish faces the end angle
    // well before the glide ends.
    const float turn = deltaAngle(getYaw(), _goldenUkiAimMoveEndAngleY);
    setPivotRotate(getPivotPosition(1),
                   FishMath::clampMagnitude(turn, GOLDEN_UKI_AIM_MOVE_ANGULAR_VELOCITY * deltaTime));
    _goldenUkiAimMoveElapsedTime += deltaTime;
    if (_goldenUkiAimMoveElapsedTime >= GOLDEN_UKI_AIM_MOVE_DURATION) {
        setPosition(_goldenUkiAimMoveEndPosition);
        changeState(GoldenUkiPick);
        return;
    }
    // Fast at first, then slowing: halfway through the time, k = 0.5 gives 0.75 of the way.
    // Working from the start position each frame keeps errors from adding up.
    const float k = _goldenUkiAimMoveElapsedTime / GOLDEN_UKI_AIM_MOVE_DURATION;
    setPosition(_goldenUkiAimMoveStartPosition +
                (_goldenUkiAimMoveEndPosition - _goldenUkiAimMoveStartPosition) * (2 * k - k * k));
}

void SwimFish::updateStateGoldenUkiPick(float) {
    if (!_ukiAiming && swimConditionalBranch() != SwimConditionalBranchResultType::StateChange)
        changeState(Swim);
}

}  // namespace tide
