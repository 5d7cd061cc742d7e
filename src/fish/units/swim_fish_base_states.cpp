/*
 * Runs the behaviour of a roaming fish state by state, from rising into view to leaving the water.
 * An enter method sets a target speed and starts a clip; the matching update method watches that
 * clip, the timers or the float and asks for the next state. Where an update consults
 * swimConditionalBranch and gets StateChange, it must not ask for a state of its own, because the
 * next one has been chosen already. Float tracking shares _ukiAiming and _ukiAimDistance, and the
 * swim speed type carries over from Curve into Swim.
 */
#include <array>
#include <tuple>

#include "fish/manager/fish_parameter_table.h"
#include "fish/model/fish_define.h"
#include "fish/model/fish_math.h"
#include "fish/units/swim_fish_base.h"

namespace tide {
namespace {

using Root = FishBase::RootMotionType;

// Pairs a target speed with its clip so that the two change together. The table below is indexed
// by casting SwimSpeedType, so its rows must keep the order of that enum.
struct SwimSpeedSet {
    SwimFishBase::MoveType MoveType;
    FishAnimationType FishAnimationType;
};
/// By swim speed type.
constexpr std::array<SwimSpeedSet, 4> SWIM_SPEED_SET_ARRAY{{
    {SwimFishBase::MoveType::Stop, FishAnimationType::Wait},
    {SwimFishBase::MoveType::Low, FishAnimationType::SwimA},
    {SwimFishBase::MoveType::Mid, FishAnimationType::SwimB},
    {SwimFishBase::MoveType::High, FishAnimationType::SwimC},
}};
/// By aim turn type.
constexpr std::array<FishAnimationType, 4> AIM_TURN_FISH_ANIMATION_TYPE_ARRAY{
    FishAnimationType::TurnL45, FishAnimationType::TurnL180, FishAnimationType::TurnR45, FishAnimationType::TurnR180};
/// By turn type: the clip, and how many times it plays.
constexpr std::array<std::pair<FishAnimationType, int>, 6> TURN_ANIMATIONS{{{FishAnimationType::TurnL45, 1},
                                                                            {FishAnimationType::TurnL45, 2},
                                                                            {FishAnimationType::TurnL180, 1},
                                                                            {FishAnimationType::TurnR45, 1},
                                                                            {FishAnimationType::TurnR45, 2},
                                                                            {FishAnimationType::TurnR180, 1}}};

}  // namespace

// Sets the speed but only returns the clip, because callers start it in different ways: at once,
// with a short fade, or with the long fade out of a curve. The stop flag overrides the draw.
FishAnimationType SwimFishBase::setupStartSwimState() {
    _swimSpeedType = _stopFlag ? SwimSpeedType::Stop : randomSwimSpeedType();
    const SwimSpeedSet& set = SWIM_SPEED_SET_ARRAY[static_cast<size_t>(_swimSpeedType)];
    setMoveTargetVelocity(getMoveVelocity(set.MoveType));
    setAnimationSpeed(getFishScaleAdjustAnimationSpeed());
    return set.FishAnimationType;
}

// Appear: rises into view, then swims.

void SwimFishBase::enterStateAppear() {
    setAnimationSpeed(1);
    // Both kinds play the same Up clip and differ only in how its root motion is applied.
    if (_appearAnimationType == AppearAnimationType::UpFromCurrentPosition) {
        playAnimation(FishAnimationType::Up, Root::Turn);
    } else if (_appearAnimationType == AppearAnimationType::UpToCurrentPosition) {
        playAnimation(FishAnimationType::Up, Root::OriginEndPositionZ);
    }
    animationUpdate();
    // The fade is capped at the clip's length, so a short clip is not over before the fish is
    // fully visible.
    startMaskIn(std::min(getPlayingAnimationLength(), MODEL_IN_FADE_DURATION));
    for (int task : {Move, Twinkle, Glow})
        _taskController.setTaskEnabled(task, true);
}

void SwimFishBase::updateStateAppear(float) {
    if (!hasPlayedOnce())
        return;
    // A stopped fish skips the area check and goes straight to Swim, where the same flag gives it
    // the Stop speed.
    if (_stopFlag || swimConditionalBranch() != SwimConditionalBranchResultType::StateChange)
        changeState(Swim);
}

// Swim: changes speed and heading from time to time.

void SwimFishBase::enterStateSwim() {
    const int previous = _stateMachine.getPrevStateTag();
    // After a curve, startCurveOut has already drawn the speed and begun the long blend; drawing
    // again here would cut that blend short.
    if (previous != Curve) {
        const FishAnimationType type = setupStartSwimState();
        if (previous == Standby) {
            // A fish that starts off screen swims into its area from outside it.
            playAnimation(type, Root::OriginStartPositionZ, 0);
            animationUpdate();
            const Vec3 toCenter = calcCenterPosition(_swimArea) - getPosition();
            // The heading must be set before the move below, which backs the fish out along it.
            // Flattening drops the height difference, so only the yaw toward the middle of the
            // area counts.
            setRotation(FishMath::yawRotation(FishMath::yawOf(FishMath::flat(toCenter))));
            setupPositionSwimAreaOutSide();
        } else {
            crossFadeAnimation(type, Root::OriginStartPositionZ, ANIMATION_TRANSITION_DURATION);
        }
    }
    _swimDirectionChangeRemainingTime = getSwimDirectionChangeDuration();
    // Depends on _swimSpeedType, so it has to follow the draw above or the one made while leaving
    // the curve.
    _swimSpeedChangeRemainingTime = randomSwimSpeedChangeDuration(_swimSpeedType);
    for (int task : {Move, Twinkle, Glow})
        _taskController.setTaskEnabled(task, true);
}

void SwimFishBase::updateStateSwim(float deltaTime) {
    using Result = SwimConditionalBranchResultType;
    // While stopped, the fish neither checks its area nor runs its timers. Once the flag clears,
    // it keeps the Stop type until a later draw replaces it.
    if (_stopFlag) {
        // Lets the fade to Wait start once instead of on every stopped frame.
        if (_swimSpeedType != SwimSpeedType::Stop) {
            _swimSpeedType = SwimSpeedType::Stop;
            setMoveTargetVelocity(0);
            crossFadeAnimation(FishAnimationType::Wait, Root::OriginStartPositionZ,
                               SWIM_SPEED_CHANGE_ANIMATION_TRANSITION_DURATION);
        }
        return;
    }
    const Result branch = swimConditionalBranch();
    if (branch == Result::StateChange)
        return;

    if (deltaTime < _swimDirectionChangeRemainingTime) {
        _swimDirectionChangeRemainingTime -= deltaTime;
    } else {
        // The timer rests at zero while the branch answers Keep, so a fish heading back into its
        // area does not turn away. The draw then happens on the first frame that is free again.
        _swimDirectionChangeRemainingTime = 0;
        if (branch != Result::Keep) {
            switch (randomSwimDirectionChangeType()) {
                // Returning here keeps the speed draw below from starting a swim clip over the
                // turn or curve.
                case SwimDirectionChangeType::Turn: startTurn(randomTurnType()); return;
                case SwimDirectionChangeType::Curve: changeState(Curve); return;
                case SwimDirectionChangeType::None:
                    _swimDirectionChangeRemainingTime = getSwimDirectionChangeDuration();
                    break;
            }
        }
    }

    if (deltaTime < _swimSpeedChangeRemainingTime) {
        _swimSpeedChangeRemainingTime -= deltaTime;
        return;
    }
    const SwimSpeedType type = randomSwimSpeedType();
    // Drawing the same type again leaves the clip and speed alone and only restarts the timer.
    if (type != _swimSpeedType) {
        _swimSpeedType = type;
        const SwimSpeedSet& set = SWIM_SPEED_SET_ARRAY[static_cast<size_t>(type)];
        setMoveTargetVelocity(getMoveVelocity(set.MoveType));
        crossFadeAnimation(set.FishAnimationType, Root::OriginStartPositionZ,
                           SWIM_SPEED_CHANGE_ANIMATION_TRANSITION_DURATION);
    }
    _swimSpeedChangeRemainingTime = randomSwimSpeedChangeDuration(_swimSpeedType);
}

// Curve: bends its path by an angle, easing in and out.

void SwimFishBase::enterStateCurve() {
    _curveStartAngle = getYaw();
    _curveAngle = randomCurveAngle();
    _curveElapsedTime = 0;
    _curveDuration = getCurveDuration();
    _curveEndAnimationTrigger = true;
    setMoveTargetVelocity(getMoveVelocity(MoveType::Curve));
    setAnimationSpeed(1);
    // Stretches both blends with the curve. A curve of 3.32 seconds gives k = 2, so the blends
    // last 3 and 5 seconds.
    const float k = _curveDuration / CURVE_DURATION_BASE;
    _curveStartAnimationTransitionDuration = CURVE_START_ANIMATION_TRANSITION_DURATION_BASE * k;
    _curveEndAnimationTransitionDuration = CURVE_END_ANIMATION_TRANSITION_DURATION_BASE * k;
    crossFadeAnimation(_curveAngle < 0 ? FishAnimationType::SwimL : FishAnimationType::SwimR, Root::Normal,
                       _curveStartAnimationTransitionDuration, FwEasingType::InOutQuad);
}

void SwimFishBase::updateStateCurve(float deltaTime) {
    if (swimConditionalBranch() == SwimConditionalBranchResultType::StateChange)
        return;
    const float delay = CURVE_START_DELAY_RATE * _curveStartAnimationTransitionDuration;
    const float previous = _curveElapsedTime;
    _curveElapsedTime += deltaTime;
    if (_curveElapsedTime < delay)
        return;
    // The angle eased up to the previous frame. Subtracting it from the new angle leaves only this
    // frame's share, and the start angle cancels out.
    const float reached = _curveStartAngle + easeInOutQuad(previous - delay, _curveDuration) * _curveAngle;
    const Vec3 pivot = getPivotPosition(0);
    // Clears the trigger first, so the blend back to swimming starts only once per curve.
    const auto startCurveOut = [this] {
        _curveEndAnimationTrigger = false;
        crossFadeAnimation(setupStartSwimState(), Root::OriginStartPositionZ, _curveEndAnimationTransitionDuration,
                           FwEasingType::InOutQuad);
    };
    // The last step takes whatever remains of the full angle, so a long frame cannot overshoot it.
    if (_curveElapsedTime - delay >= _curveDuration) {
        setPivotRotate(pivot, _curveStartAngle + _curveAngle - reached);
        // A long frame can jump past the window in which the blend normally starts. Swim relies on
        // its having started, so it is made up for here.
        if (_curveEndAnimationTrigger)
            startCurveOut();
        changeState(Swim);
        return;
    }
    setPivotRotate(pivot,
                   _curveStartAngle + easeInOutQuad(_curveElapsedTime - delay, _curveDuration) * _curveAngle - reached);
    // Starts the swim blend before the rotation is done. At the base duration the limit is 0.5 *
    // 2.5 = 1.25 seconds left, which is 0.41 seconds into the rotation.
    if (_curveEndAnimationTrigger && _curveDuration - (_curveElapsedTime - delay) <=
                                         CURVE_END_ANIMATION_DELAY_RATE * _curveEndAnimationTransitionDuration) {
        startCurveOut();
    }
}

// Turn: one or two turn clips.

void SwimFishBase::enterStateTurn() {
    // The count includes the clip started here. Left90 begins with 2 and drops to 1; when the
    // first clip ends the second starts and the count is 0; when that ends the fish goes to Swim.
    std::tie(_turnFishAnimationType, _turnFishAnimationRemainingCount) =
        TURN_ANIMATIONS[static_cast<size_t>(_turnType)];
    setAnimationSpeed(1);
    crossFadeAnimation(_turnFishAnimationType, Root::Turn, ANIMATION_TRANSITION_DURATION);
    --_turnFishAnimationRemainingCount;
}

void SwimFishBase::updateStateTurn(float) {
    if (!hasPlayedOnce())
        return;
    // Reached only when a clip has finished, so the area can interrupt a double turn between its
    // clips but not during one.
    if (swimConditionalBranch() == SwimConditionalBranchResultType::StateChange)
        return;
    if (_turnFishAnimationRemainingCount < 1) {
        changeState(Swim);
        return;
    }
    crossFadeAnimation(_turnFishAnimationType, Root::Turn, ANIMATION_TRANSITION_DURATION);
    --_turnFishAnimationRemainingCount;
}

// AimSwim: swims straight at the float, steering a little.

void SwimFishBase::enterStateAimSwim() {
    setMoveTargetVelocity(getMoveVelocity(MoveType::Aim));
    setAnimationSpeed(1);
    crossFadeAnimation(FishAnimationType::SwimC, Root::OriginStartPositionZ, ANIMATION_TRANSITION_DURATION);
    // Measured along the heading rather than in a straight line, so it shrinks as the fish closes
    // in and turns negative once the float is behind.
    _ukiAimDistance = glm::dot(FishMath::flat(_ukiAimPosition - getPosition()), getForward());
}

// Tests for a hit before steering, so a fish within reach starts to nibble even if the float has
// drifted off its heading.
void SwimFishBase::updateStateAimSwim(float deltaTime) {
    if (_ukiAiming) {
        if (calcUkiHitEnableDistance()) {
            changeState(Pick);
            return;
        }
        const float d = deltaAngle(getYaw(), calcUkiAimAngleY(_ukiAimPosition));
        const float along = glm::dot(FishMath::flat(_ukiAimPosition - getPosition()), getForward());
        // The chase goes on while the float is within 50 degrees of the heading and has not drawn
        // away. With a base scale of 1 and a closest distance of 2.0, it ends once the float is
        // more than 2.5 ahead.
        if (-UKI_AIM_END_ANGLE < d && d < UKI_AIM_END_ANGLE &&
            along <= _ukiAimDistance + UKI_AIM_SURPLUS_DISTANCE * FishDefine::BASE_SCALE()) {
            _ukiAimDistance = std::min(_ukiAimDistance, along);
            // Limits steering to 40 degrees a second, about 0.67 degrees in a frame of 1/60
            // second, so the path bends gently.
            setPivotRotate(getPivotPosition(0), FishMath::clampMagnitude(d, UKI_AIM_MOVE_ANGULAR_VELOCITY * deltaTime));
            return;
        }
        giveUpUki();
    }
    // Reached after giving up and also when the float was already lost before this frame.
    if (swimConditionalBranch() != SwimConditionalBranchResultType::StateChange)
        changeState(Swim);
}

// AimTurn: turns about toward the float with a turn clip steered to it.

void SwimFishBase::enterStateAimTurn() {
    setMoveTargetVelocity(0);
    setAnimationSpeed(1);
    // Yaw and distance are passed as functions, not numbers, so each call works them out afresh.
    // They capture this fish and must not outlive it.
    crossFadeAimTurnAnimation(
        AIM_TURN_FISH_ANIMATION_TYPE_ARRAY[static_cast<size_t>(_aimTurnType)], Root::Turn,
        ANIMATION_TRANSITION_DURATION, [this] { return calcUkiAimTurnTargetAngleY(); },
        [this] { return calcUkiAimTurnTargetDistance(); });
    // A straight distance, because the heading swings during the turn. AimSwim keeps a different
    // measure in the same field and sets it again on entry.
    _ukiAimDistance = FishMath::distanceXZ(getPosition(), _ukiAimPosition);
}

void SwimFishBase::updateStateAimTurn(float) {
    if (!hasPlayedOnce())
        return;
    // Checked once, after the clip: the float is given up if it is now farther away than at the
    // start by more than the surplus.
    if (_ukiAiming && FishMath::distanceXZ(getPosition(), _ukiAimPosition) >
                          _ukiAimDistance + UKI_AIM_SURPLUS_DISTANCE * FishDefine::BASE_SCALE()) {
        giveUpUki();
    }
    if (swimConditionalBranch() != SwimConditionalBranchResultType::StateChange)
        changeState(Swim);
}

// Pick: nibbles at the float while the manager draws the bite.

void SwimFishBase::enterStatePick() {
    // Taken before the Pick clip starts, so the nibbling motion does not shift the point that is
    // kept.
    saveUkiPosition();
    setMoveTargetVelocity(getMoveVelocity(MoveType::Aim));
    setAnimationSpeed(1);
    crossFadeAnimation(FishAnimationType::Pick, Root::Normal, ANIMATION_TRANSITION_DURATION);
}

void SwimFishBase::exitStatePick() {
    // Done on exit so that every way out of Pick drops the point, including a change made by the
    // area branch.
    removeSavedUkiPosition();
}

void SwimFishBase::updateStatePick(float deltaTime) {
    if (_ukiAiming) {
        // The fish nibbles for as long as the float stays within reach, turning after it at the
        // same limited rate as in AimSwim.
        if (calcUkiHitEnableDistance()) {
            const float d = deltaAngle(getYaw(), calcUkiAimAngleY(_ukiAimPosition));
            setPivotRotate(getPivotPosition(0), FishMath::clampMagnitude(d, UKI_AIM_MOVE_ANGULAR_VELOCITY * deltaTime));
            return;
        }
        giveUpUki();
    }
    if (swimConditionalBranch() != SwimConditionalBranchResultType::StateChange)
        changeState(Swim);
}

// Disappear: an ordinary fish sinks and fades; a boss swims off.

void SwimFishBase::enterStateDisappear() {
    _taskController.setTaskEnabled(Twinkle, false);
    _taskController.setTaskEnabled(Glow, false);
    if (_ukiAiming)
        giveUpUki();
    setAnimationSpeed(1);
    if (isBossClass()) {
        // Brings the whole-number constants to world size: 72000 * 0.0001 is 7.2 before the
        // remaining factors. Speed and acceleration share the scale, so their ratio holds for any
        // fish size.
        const float scale =
            MOVE_PARAMETER_SCALE * PARAMETER_SCALE * FishDefine::FISH_MODEL_BASE_SCALE() * getFishClassScale();
        setMoveAcceleration(BOSS_CLASS_DISAPPEAR_MOVE_ACCELERATION * scale, 0);
        setMoveTargetVelocity(BOSS_CLASS_DISAPPEAR_MOVE_VELOCITY * scale);
        crossFadeAnimation(FishAnimationType::SwimC, Root::OriginStartPositionZ,
                           BOSS_CLASS_DISAPPEAR_ANIMATION_TRANSITION_DURATION);
    } else {
        setMoveTargetVelocity(0);
        crossFadeAnimation(FishAnimationType::Down, Root::Normal, ANIMATION_TRANSITION_DURATION);
        // Timed against the end of the Down clip, which is also when the update method ends an
        // ordinary fish.
        reserveFadeOutAdjustPlayingAnimationEnd(MODEL_OUT_FADE_DURATION);
    }
}

void SwimFishBase::updateStateDisappear(float) {
    // A boss has no closing clip, so only leaving the display area ends it; an ordinary fish ends
    // on whichever comes first.
    if (isDispAreaOut() || (!isBossClass() && hasPlayedOnce()))
        changeState(End);
}

// GoAway: turns about quickly and darts off.

void SwimFishBase::enterStateGoAway() {
    _taskController.setTaskEnabled(Twinkle, false);
    if (_ukiAiming)
        giveUpUki();
    // Clears the current speed as well as the target, so the fish stops dead and turns on the spot
    // instead of gliding on.
    resetMoveVelocity(0);
    // At three times the speed, a turn clip of 0.9 seconds takes 0.3.
    setAnimationSpeed(GO_AWAY_TURN_ANIMATION_SPEED);
    playAnimation(randomGoAwayTurnFishAnimationType(), Root::Turn);
    _goAwayTurnFlag = true;
}

void SwimFishBase::updateStateGoAway(float) {
    // Tested ahead of the turn, so a fish already out of view ends without finishing it.
    if (isDispAreaOut()) {
        changeState(End);
        return;
    }
    if (!_goAwayTurnFlag || !hasPlayedOnce())
        return;
    // Makes the dash start once; later frames only wait for the fish to leave the display area.
    _goAwayTurnFlag = false;
    // Sets current and target speed together, so the dash begins at full speed without
    // accelerating.
    resetMoveVelocity(GO_AWAY_MOVE_VELOCITY * MOVE_PARAMETER_SCALE * PARAMETER_SCALE *
                      FishDefine::FISH_MODEL_BASE_SCALE() * getFishClassScale());
    setAnimationSpeed(1);
    crossFadeAnimation(FishAnimationType::SwimC, Root::OriginStartPositionZ, ANIMATION_TRANSITION_DURATION);
}

void SwimFishBase::enterStateEnd() {
    // Appear and Swim switch these tasks on again when the fish is next used.
    for (int task : {Move, Twinkle, Glow})
        _taskController.setTaskEnabled(task, false);
}

}  // namespace tide
