/*
 * Runs a swimming fish from its appearance to its end with a state machine, while tasks for
 * movement, glitter and glow run beside it. The rows given to setParameter supply the speeds,
 * draws and class that the rest reads, so they must be set before setAppear starts the fish.
 * swimConditionalBranch decides between chasing a float, leaving and turning back at the edge of
 * the swim area. States set a target velocity and updateMove turns it into a change of position,
 * steered by the float when one is being chased. The float's position and `_ukiAiming` are shared
 * by the branch, the movement and the hit tests.
 */
#include "fish/units/swim_fish_base.h"

#include "engine/core/problems.h"
#include "engine/scene/scene_object.h"
#include "fish/manager/fish_parameter_table.h"
#include "fish/model/fish_define.h"
#include "fish/model/fish_light_model.h"
#include "fish/model/fish_math.h"
#include "fish/model/fish_model.h"

namespace tide {
namespace {

// Turns the frame counts of the shadow row into seconds: 90 frames last 1.5 seconds.
constexpr float Frames = 60;

/// The glitter of a class, and whether it may hang from the root when the motion's bone is missing.
std::pair<ParticleId, bool> twinkleOfClass(FishClassId classId) {
    using enum FishClassId;
    switch (classId) {
        case GOLD:
        case KAPPA:
        case KAPPA_ITEM:
        case OTAKARA:
        case SHACHIHOKO:
        case TONKACHI: return {ParticleId::FishTwinkle1_G, false};
        case KEY: return {ParticleId::FishTwinkle1_R, false};
        case GREAT:
        case LUMOTTO: return {ParticleId::FishTwinkle2_P, true};
        case GOLD_MONSTER:
        case GOLD_LEGEND:
        case GOLD_MABOROSI:
        case GOLD_LUMOTTO:
        case GOLD_BERILLO: return {ParticleId::FishTwinkle2_G, true};
        // Invalid tells enableTwinkle that the class has no glitter.
        default: return {ParticleId::Invalid, false};
    }
}

}  // namespace

SwimFishBase::SwimFishBase() {
    // Handlers are given in the order enter, exit, update. Standby and Jump have none, so a fish
    // stays there until something outside the state changes it.
    _stateMachine.addState(Standby, nullptr, nullptr, nullptr);
    _stateMachine.addState(Appear, this, &SwimFishBase::enterStateAppear, nullptr, &SwimFishBase::updateStateAppear);
    _stateMachine.addState(Swim, this, &SwimFishBase::enterStateSwim, nullptr, &SwimFishBase::updateStateSwim);
    _stateMachine.addState(Curve, this, &SwimFishBase::enterStateCurve, nullptr, &SwimFishBase::updateStateCurve);
    _stateMachine.addState(Turn, this, &SwimFishBase::enterStateTurn, nullptr, &SwimFishBase::updateStateTurn);
    _stateMachine.addState(AimSwim, this, &SwimFishBase::enterStateAimSwim, nullptr, &SwimFishBase::updateStateAimSwim);
    _stateMachine.addState(AimTurn, this, &SwimFishBase::enterStateAimTurn, nullptr, &SwimFishBase::updateStateAimTurn);
    _stateMachine.addState(Pick, this, &SwimFishBase::enterStatePick, &SwimFishBase::exitStatePick,
                           &SwimFishBase::updateStatePick);
    _stateMachine.addState(Disappear, this, &SwimFishBase::enterStateDisappear, nullptr,
                           &SwimFishBase::updateStateDisappear);
    _stateMachine.addState(GoAway, this, &SwimFishBase::enterStateGoAway, nullptr, &SwimFishBase::updateStateGoAway);
    _stateMachine.addState(Jump, nullptr, nullptr, nullptr);
    _stateMachine.addState(End, this, &SwimFishBase::enterStateEnd, nullptr, nullptr);

    // Only Move works every frame; Twinkle and Glow act just when they are switched on or off.
    _taskController.addTask(Move, this, nullptr, nullptr, &SwimFishBase::updateMove);
    _taskController.addTask(Twinkle, this, &SwimFishBase::enableTwinkle, &SwimFishBase::disableTwinkle, nullptr);
    _taskController.addTask(Glow, this, &SwimFishBase::enableGlow, &SwimFishBase::disableGlow, nullptr);
}

// Set-up.

void SwimFishBase::setParameter(const FishParameter* fishParameter, const FishShadowParameter* fishShadowParameter) {
    // The rows are kept as bare pointers and must outlive their use here. Either may be null: the
    // readers below then fall back, for instance to speed 0 or to not being a boss.
    _fishParameter = fishParameter;
    _fishShadowParameter = fishShadowParameter;
    // Without its shadow row a fish keeps still where it appears, until its line ends.
    if (fishParameter && !fishShadowParameter)
        Problems::report("the fish {} has no shadow row", fishParameter->label);
}

Ref<FishLightModel> SwimFishBase::setFishLightModel(Ref<FishLightModel> model) {
    // The former light goes back to the caller without being detached here. Passing null takes the
    // light away and attaches nothing.
    Ref<FishLightModel> previous = std::exchange(_fishLightModel, model);
    if (model) {
        Ref<SceneObject> parent = getNode(FISH_LIGHT_ATTACH_NODE_NAME);
        if (!parent)
            parent = getTransform();
        model->attach(parent, -400, FishLightModel::PositionType::Absolute);
    }
    return previous;
}

// Starts a new appearance, so it clears what an earlier one may have left: a planned departure, a
// float being chased, the wait after a lost float and the speed. Height is kept; only x and z are
// set.
void SwimFishBase::setAppear(float x, float z, bool appearAnimation, AppearAnimationType appearAnimationType) {
    setLocalPosition({x, getLocalPosition().y, z});
    resetFade();
    resetRimLight();
    _disappearFlag = false;
    _goAwayTurnFlag = false;
    _ukiAiming = false;
    _ukiAimEnableRemainingTime = 0;
    resetMoveVelocity(0);
    if (_fishShadowParameter) {
        // Needs the shadow row already in place. Without one the former accelerations stay, but
        // getMoveVelocity then gives 0.
        _moveAcceleration = convMoveAcceleration(_fishShadowParameter->acceleration);
        _moveDeceleration = convMoveAcceleration(_fishShadowParameter->deceleration);
    }
    if (const Ref<AnkoLightModel> lantern = getAnkoLightModel()) {
        lantern->setColorType(AnkoLightModel::ColorType::Yellow);
        lantern->setDamageScaleFlag(false);
        lantern->setVisible(true, ANKO_LIGHT_FADE_DURATION);
    }
    if (appearAnimation) {
        _appearAnimationType = appearAnimationType;
        changeState(Appear);
    } else {
        changeState(Swim);
    }
}

// The float.

bool SwimFishBase::isUkiAimEnabled() const {
    // Two conditions must hold: the wait after a lost float is over, and the fish is in one of the
    // swimming states. One that is appearing, leaving or in a state added by a subclass takes no
    // ordinary float.
    if (_ukiAimEnableRemainingTime > 0)
        return false;
    switch (_stateMachine.getCurrentStateTag()) {
        case Swim:
        case Curve:
        case Turn:
        case AimSwim:
        case AimTurn:
        case Pick: return true;
        default: return false;
    }
}

void SwimFishBase::setUkiAim(Vec3 position) {
    if (!isUkiAimEnabled())
        return;
    // A repeated call while the fish is chasing just moves the target, so a drifting float can be
    // followed.
    _ukiAimPosition = position;
    _ukiAiming = true;
}

void SwimFishBase::setUkiLost() {
    _ukiAiming = false;
    // update counts this down; until it has run out setUkiAim ignores floats, which keeps the fish
    // from turning straight back to the one it lost.
    _ukiAimEnableRemainingTime = UKI_AIM_REENABLE_DURATION;
}

void SwimFishBase::giveUpUki() {
    setUkiLost();
}

bool SwimFishBase::isUkiPickableFish() const {
    // A fish without a row counts as pickable, in line with isBossClass, which is false for it.
    return !_fishParameter || !FishBase::isBossClass(_fishParameter->fishClassId);
}

float SwimFishBase::getUkiHitDistance() const {
    const float base = FishDefine::BASE_SCALE();
    if (isBossClass())
        return BOSS_UKI_HIT_DISTANCE * base;
    // While picking, an ordinary fish uses its normal reach times a rate of its own.
    if (_stateMachine.isCurrent(Pick))
        return NORMAL_UKI_HIT_DISTANCE * NORMAL_PICK_UKI_HIT_DISTANCE_RATE * base;
    return NORMAL_UKI_HIT_DISTANCE * base;
}

// Measures on the flat x-z plane, so a difference in height does not count.
bool SwimFishBase::calcUkiHitEnableDistance() const {
    const float reach = getUkiHitDistance();
    const Vec3 mouth = getSavedUkiPosition();
    if (!isBossClass())
        return FishMath::distanceXZ(_ukiAimPosition, mouth) <= reach;
    // A boss takes the float anywhere along its body, from its base to its mouth.
    const Vec3 body = getPivotPosition(0);
    const Vec3 along = FishMath::flat(mouth - body);
    const float length = glm::length(along);
    const Vec3 toUki = FishMath::flat(_ukiAimPosition - body);
    float distance;
    // With body and mouth on the same spot there is no direction to divide out, and the plain
    // distance to that spot is used.
    if (length <= 0) {
        distance = glm::length(toUki);
    } else {
        const Vec3 unit = along / length;
        // How far along the body the float lies decides what is measured: the base, the mouth or
        // the line between them. With the base at (0, 0) and the mouth at (0, 4) in x and z, a
        // float at (3, 2) gives t = 2 and a distance of 3. One at (3, 8) gives t = 8, past the
        // mouth, and a distance of 5 from it.
        const float t = glm::dot(unit, toUki);
        distance = t <= 0        ? glm::length(toUki)
                   : t >= length ? FishMath::distanceXZ(_ukiAimPosition, mouth)
                                 : std::abs(unit.z * toUki.x - unit.x * toUki.z);
    }
    return distance <= reach;
}

bool SwimFishBase::isUkiHitEnabled() const {
    if (!_ukiAiming)
        return false;
    // A boss never enters the aiming states through swimConditionalBranch, so its reach alone
    // decides, whatever it is doing.
    if (isBossClass())
        return calcUkiHitEnableDistance();
    if (_stateMachine.isCurrent(Pick))
        return true;
    if (!_stateMachine.isCurrent(AimSwim))
        return false;
    // Only once the mouth has passed over the float.
    const Vec3 toUki = _ukiAimPosition - getSavedUkiPosition();
    return std::abs(deltaAngle(getYaw(), FishMath::yawOf(toUki))) >= 90;
}

float SwimFishBase::calcUkiSqrDistance(Vec3 ukiPosition) const {
    // The results are squared distances, fit for comparing with each other: 5 units apart gives
    // 25. For a boss the nearer of two points counts.
    const float toBase = calcSqrDistanceXZ(ukiPosition, getUkiBasePosition());
    return isBossClass() ? std::min(toBase, calcSqrDistanceXZ(ukiPosition, getFishBasePosition())) : toBase;
}

float SwimFishBase::calcSqrDistanceXZ(Vec3 a, Vec3 b) {
    return FishMath::calcSqrDistanceXZ(a, b);
}

// Leaving.

void SwimFishBase::reserveDisappear() {
    // The flag takes effect at the next swimConditionalBranch, and only when no float is being
    // chased. A boss ignores the request and leaves when it swims out of its area instead.
    if (!isBossClass())
        _disappearFlag = true;
}

void SwimFishBase::setGoAway() {
    // A fish that is swimming or busy with a float breaks off at once. In another state, such as
    // Appear, the flag is set and waits for swimConditionalBranch; unlike reserveDisappear, this
    // also marks a boss.
    switch (_stateMachine.getCurrentStateTag()) {
        case Swim:
        case Curve:
        case Turn:
        case AimSwim:
        case AimTurn:
        case Pick: changeState(GoAway); break;
        default: _disappearFlag = true; break;
    }
}

void SwimFishBase::setEnd() {
    changeState(End);
}

// Life.

void SwimFishBase::reset() {
    FishBase::reset();
    // Standby comes after the base reset and has no handlers, so the fish rests until setAppear or
    // another state change.
    changeState(Standby);
}

void SwimFishBase::update(float deltaTime) {
    // Standby and End are left out, since a fish may well have no model before it is used or after
    // it is done.
    if (!getFishModel() && !isEnd() && !_stateMachine.isCurrent(Standby)) {
        // Nobody could see it, and it would never move on: it leaves, and the stage goes on without it.
        Problems::report("the swimming fish {} has no model", _fishParameter ? _fishParameter->label : "without a row");
        setEnd();
        return;
    }
    FishBase::update(deltaTime);
    // The state goes before the tasks, so a speed it sets is used by updateMove in the same frame.
    _stateMachine.update(deltaTime);
    _taskController.update(deltaTime);
    // The wait may end a little below zero, which is why isUkiAimEnabled tests for greater than 0.
    if (_ukiAimEnableRemainingTime > 0)
        _ukiAimEnableRemainingTime -= deltaTime;
}

FishId SwimFishBase::getFishId() const {
    // Without a row this gives id 0, while getFishIdByUint gives Invalid; only the latter tells a
    // missing row apart from a fish numbered 0.
    return _fishParameter ? _fishParameter->id : FishId{0};
}

FishId SwimFishBase::getFishIdByUint() const {
    return _fishParameter ? _fishParameter->id : FishId::Invalid;
}

bool SwimFishBase::isBossClass() const {
    return _fishParameter && FishBase::isBossClass(_fishParameter->fishClassId);
}

const FishMotionParameter* SwimFishBase::getFishMotionParameter(bool isShadow) const {
    // The silhouette takes its motion from the shadow row and the real body from the fish row. If
    // the row needed is missing, Invalid is looked up; enableTwinkle checks the result for null.
    FishMotionId id = FishMotionId::Invalid;
    if (isShadow && _fishShadowParameter)
        id = _fishShadowParameter->motion_id;
    if (!isShadow && _fishParameter)
        id = _fishParameter->fishMotionId;
    return FishParameterTable::instance().getFishMotionParameter(id);
}

// Movement.

void SwimFishBase::setMoveAcceleration(float acceleration, float deceleration) {
    // Both are given as positive sizes, since calcMoveStep negates the deceleration itself. The
    // next setAppear with a shadow row overwrites them.
    _moveAcceleration = acceleration;
    _moveDeceleration = deceleration;
}

float SwimFishBase::getMoveVelocity(MoveType moveType) const {
    if (!_fishShadowParameter)
        return 0;
    switch (moveType) {
        case MoveType::Low: return convMoveSpeed(_fishShadowParameter->low_speed);
        case MoveType::Mid: return convMoveSpeed(_fishShadowParameter->mid_speed);
        case MoveType::High: return convMoveSpeed(_fishShadowParameter->high_speed);
        case MoveType::Aim: return convMoveSpeed(_fishShadowParameter->bite_speed);
        case MoveType::Curve: return convMoveSpeed(_fishShadowParameter->curve_speed);
        default: return 0;
    }
}

float SwimFishBase::convMoveSpeed(int speed) const {
    // The row holds speeds per frame at 60 frames a second: 5 becomes 300 a second before scaling.
    // The class scale makes bigger fish faster in proportion.
    return static_cast<float>(speed * 60) * MOVE_PARAMETER_SCALE * PARAMETER_SCALE *
           FishDefine::FISH_MODEL_BASE_SCALE() * getFishClassScale();
}

float SwimFishBase::convMoveAcceleration(int acceleration) const {
    // Per frame squared to per second squared, hence 60 * 60: an acceleration of 2 becomes 7200
    // before scaling.
    return static_cast<float>(acceleration * 3600) * MOVE_PARAMETER_SCALE * PARAMETER_SCALE *
           FishDefine::FISH_MODEL_BASE_SCALE() * getFishClassScale();
}

// Works out the distance exactly for a constant acceleration, including the moment the target
// speed is reached within the step, so the path does not depend on the frame rate. From 0 to a
// target of 10 at 20 per second squared, a step of 1 second reaches 10 after 0.5 seconds and
// covers 5 + 2.5 = 7.5.
SwimFishBase::MoveStep SwimFishBase::calcMoveStep(float velocity, float targetVelocity, float acceleration,
                                                  float deceleration, float deltaTime) {
    MoveStep step{velocity * deltaTime, velocity};
    if (FishMath::approximately(targetVelocity, velocity))
        return step;
    const float rate = targetVelocity > velocity ? acceleration : -deceleration;
    // With no acceleration the target is never reached: infinity picks the first branch, and the
    // speed stays as it is.
    const float reachTime = rate == 0 ? std::numeric_limits<float>::infinity() : (targetVelocity - velocity) / rate;
    if (deltaTime < reachTime) {
        step.velocity = velocity + rate * deltaTime;
        step.distance += rate / 2 * deltaTime * deltaTime;
    } else {
        step.velocity = targetVelocity;
        step.distance =
            targetVelocity * (deltaTime - reachTime) + velocity * reachTime + rate / 2 * reachTime * reachTime;
    }
    return step;
}

float SwimFishBase::calcUkiApproachRate(float distance) {
    const float base = FishDefine::BASE_SCALE();
    const float end = UKI_AIM_MOVE_END_DISTANCE * base;
    const float slow = UKI_AIM_MOVE_SLOW_DISTANCE * base;
    // Full speed from the slow distance outwards, a stop from the end distance inwards. In between
    // the rate falls evenly to its minimum, not to zero: a minimum of 0.2 would give 0.6 halfway.
    if (distance <= end)
        return 0;
    if (distance >= slow)
        return 1;
    const float k = std::clamp((distance - end) / (slow - end), 0.f, 1.f);
    return UKI_AIM_MOVE_SLOW_SPEED_RATE_MIN + (1 - UKI_AIM_MOVE_SLOW_SPEED_RATE_MIN) * k;
}

void SwimFishBase::updateMove(float deltaTime) {
    const MoveStep step =
        calcMoveStep(_moveVelocity, _moveTargetVelocity, _moveAcceleration, _moveDeceleration, deltaTime);
    // Stored before the early returns, so the speed goes on changing even while the float holds
    // the body in place.
    _moveVelocity = step.velocity;
    float distance = step.distance;
    if (FishMath::isZero(distance))
        return;

    float heading = getYaw();
    // Only an ordinary fish is steered and slowed by its float; a boss swims straight on.
    if (_ukiAiming && !isBossClass()) {
        const Vec3 mouth = getSavedUkiPosition();
        const Vec3 toUki = FishMath::flat(_ukiAimPosition - mouth);
        const float toUkiYaw = FishMath::yawOf(toUki);
        if (std::abs(deltaAngle(heading, toUkiYaw)) >= 90)
            return;  // beside or behind the mouth
        const float rate = calcUkiApproachRate(glm::length(toUki));
        if (rate <= 0)
            return;
        distance *= rate;
        // Near the float, or when the float is closer to the body than the mouth is, swimming
        // along the body would miss it. The fish then moves straight towards it while its yaw
        // stays unchanged, so it may drift sideways.
        const Vec3 body = getPivotPosition(0);
        const float sqrToUki = calcSqrDistanceXZ(body, _ukiAimPosition);
        const float parallel = UKI_AIM_PARALLEL_MOVE_DISTANCE * FishDefine::BASE_SCALE();
        if (sqrToUki < parallel * parallel || sqrToUki < calcSqrDistanceXZ(body, mouth))
            heading = toUkiYaw;
    }
    // Yaw 0 points along +z and yaw 90 along +x: a distance of 2 at yaw 90 adds 2 to x.
    const float radians = glm::radians(heading);
    setPosition(getPosition() + Vec3(distance * std::sin(radians), 0, distance * std::cos(radians)));
}

// The float point.

Vec3 SwimFishBase::calcLocalUkiPosition() const {
    // Takes away the position and the rotation but not the scale. A fish at x = 10 with yaw 90 and
    // its mouth at x = 13 gives (0, 0, 3), which getSavedUkiPosition can turn and move along with
    // the body.
    return glm::inverse(getRotation()) * (getUkiPosition() - getPosition());
}

// Freezes the mouth's offset from the body. From then on it follows only position and rotation, so
// the swimming motion no longer makes the aim waver.
void SwimFishBase::saveUkiPosition() {
    _savedLocalUkiPosition = calcLocalUkiPosition();
    _ukiPositionSaved = true;
}

Vec3 SwimFishBase::getSavedUkiPosition() const {
    // Until the first save the live point is used.
    return _ukiPositionSaved ? getRotation() * _savedLocalUkiPosition + getPosition() : getUkiPosition();
}

// Direction.

void SwimFishBase::startTurn(TurnType turnType) {
    // Stored ahead of the state change, so that the state entered can read it; startUkiAimTurn
    // keeps the same order.
    _turnType = turnType;
    changeState(Turn);
}

void SwimFishBase::startUkiAimTurn(AimTurnType aimTurnType, Vec3 targetPosition) {
    _aimTurnType = aimTurnType;
    _ukiAimTurnTargetPosition = targetPosition;
    changeState(AimTurn);
}

// Gives the yaw at which the mouth's forward line runs through the target. Pointing the body at it
// is not enough when the mouth sits to one side. With the target 5 straight ahead at yaw 0 and the
// mouth 3 to the right, b = 25 and y = 3, so the answer is 0 - atan2(3, 4), about -37 degrees.
float SwimFishBase::calcUkiAimAngleY(Vec3 target) const {
    const Vec3 body = getPivotPosition(0);
    const Vec3 mouth = getSavedUkiPosition();
    float dx = target.x - body.x;
    float dz = target.z - body.z;
    const float b = dx * dx + dz * dz;
    const float near = UKI_AIM_PARALLEL_MOVE_DISTANCE * FishDefine::BASE_SCALE();
    // This close to the body a small shift of the target would swing the angle wildly, so the
    // heading is kept.
    if (b < near * near)
        return getYaw();
    const Vec3 forward = getForward();
    Vec3 right = getRotation() * AxisRight;
    // A target between the body and the mouth: the mouth line must pass through it from behind.
    if (glm::dot(FishMath::flat(target - body), forward) < 0 &&
        glm::dot(FishMath::flat(target - mouth), forward) >= 0) {
        // Turning all three round picks the heading that leaves the target behind the body. With
        // no side offset and the target straight behind, the answer is then 0 instead of a half
        // turn.
        right = -right;
        dx = -dx;
        dz = -dz;
    }
    const float y = glm::dot(mouth - body, right);
    // The target is nearer to the body than the mouth's side offset, so no heading brings the line
    // onto it: y = 3 at a distance of 2 gives 4 - 9 = -5.
    if (b - y * y < 0)
        return getYaw();
    return glm::degrees(std::atan2(dx, dz) - std::atan2(y, std::sqrt(b - y * y)));
}

float SwimFishBase::calcUkiAimTurnTargetDistance() const {
    return FishMath::distanceXZ(getSavedUkiPosition(), _ukiAimTurnTargetPosition);
}

std::array<Vec3, 4> SwimFishBase::getScreenCorners() const {
    // The area's y and height run along world z. Corners must stay in this order round the
    // rectangle, because setupPositionSwimAreaOutSide joins each to the next as an edge and uses
    // the edge's direction.
    const float x0 = _swimArea.x, x1 = _swimArea.x + _swimArea.width;
    const float z0 = _swimArea.y, z1 = _swimArea.y + _swimArea.height;
    return {Vec3{x0, 0, z0}, Vec3{x0, 0, z1}, Vec3{x1, 0, z1}, Vec3{x1, 0, z0}};
}

// Moves the fish straight back until its front clears the swim area, so that it can swim in along
// its heading. Facing +z in an area that starts at z = 0, a fish at z = 5 whose nose reaches 2
// further has its nose at 7: it moves back by 7 to z = -2, and the nose touches the edge.
void SwimFishBase::setupPositionSwimAreaOutSide() {
    const float modelScale = getFishModelScale();
    const Ref<FishModel> model = getFishModel();
    if (FishMath::isZero(modelScale) || !model)
        return;
    const Vec3 d = FishMath::flatDirection(getForward());
    const Vec3 side{-d.z, 0, d.x};
    const Bounds bounds = model->getLocalBounds();
    const float x0 = bounds.min().x, x1 = bounds.max().x, z1 = bounds.max().z;
    const Vec3 position = getPosition();
    // The two front corners of the bounding box, turned to the heading and scaled. The strip
    // between them is what the fish sweeps as it backs out.
    const Vec3 a = FishMath::flat(position) + modelScale * Vec3(x0 * d.z + z1 * d.x, 0, z1 * d.z - x0 * d.x);
    const Vec3 bEnd = FishMath::flat(position) + modelScale * Vec3(x1 * d.z + z1 * d.x, 0, z1 * d.z - x1 * d.x);
    const float width = modelScale * (x1 - x0);
    // Starting from 0 means a fish whose front is already outside is never pushed forward.
    float m = 0;
    const auto corners = getScreenCorners();
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec3 c = corners[i];
        const Vec3 e = corners[(i + 1) % corners.size()] - c;
        // How far across the strip the corner lies, counted from `a`. Below 0 the corner is off
        // that side, and an edge that would pass the next test only leads further away.
        const float lambda = glm::dot(a - c, side);
        if (lambda < 0)
            continue;
        // A corner of the area inside the strip could still meet the front between its two ends.
        if (lambda <= width)
            m = std::max(m, glm::dot(a - c, d));
        const float lambdaE = glm::dot(e, side);
        // Given the order of the corners, only edges the fish backs out across have a positive
        // length here. This also keeps the divisions below from dividing by zero.
        if (lambdaE <= 0)
            continue;
        if (lambda <= lambdaE)
            m = std::max(m, glm::dot(a - (c + e * (lambda / lambdaE)), d));
        const float lambdaB = glm::dot(bEnd - c, side);
        if (0 <= lambdaB && lambdaB <= lambdaE)
            m = std::max(m, glm::dot(bEnd - (c + e * (lambdaB / lambdaE)), d));
    }
    setPosition(position - d * m);
}

float SwimFishBase::easeInOutQuad(float t, float duration) {
    // No duration counts as finished, which also avoids dividing by zero.
    if (duration <= 0)
        return 1;
    // Speeds up over the first half and slows down over the second: with a duration of 2, t = 0.5
    // gives 0.125 and t = 1.5 gives 0.875. Nothing is clamped, so t must stay between 0 and the
    // duration.
    t /= duration / 2;
    if (t < 1)
        return 0.5f * t * t;
    t -= 1;
    return -0.5f * (t * (t - 2) - 1);
}

// Draws.

SwimFishBase::SwimSpeedType SwimFishBase::randomSwimSpeedType() const {
    if (!_fishShadowParameter)
        return SwimSpeedType::Stop;
    // The index drawn is cast straight to SwimSpeedType, so the weights must stand in the order of
    // its values.
    const std::array<int32_t, 4> weights{_fishShadowParameter->stop_probability, _fishShadowParameter->low_probability,
                                         _fishShadowParameter->mid_probability, _fishShadowParameter->high_probability};
    // Shadows without any weight keep still.
    const int index = randomIndex(weights);
    return index < 0 ? SwimSpeedType::Stop : static_cast<SwimSpeedType>(index);
}

float SwimFishBase::randomSwimSpeedChangeDuration(SwimSpeedType type) const {
    if (!_fishShadowParameter)
        return 0;
    const auto& shadow = *_fishShadowParameter;
    const auto lasting = [](int minFrame, int maxAddFrame) {
        // A least time of 60 frames and a draw of 12 make 72 frames, or 1.2 seconds. With nothing
        // to add, the draw is skipped and the least time holds.
        return static_cast<float>(minFrame + (maxAddFrame > 0 ? random(maxAddFrame) : 0)) / Frames;
    };
    switch (type) {
        case SwimSpeedType::Stop: return lasting(shadow.stop_min_frame, shadow.stop_max_add_frame);
        case SwimSpeedType::Low: return lasting(shadow.low_min_frame, shadow.low_max_add_frame);
        case SwimSpeedType::Mid: return lasting(shadow.mid_min_frame, shadow.mid_max_add_frame);
        case SwimSpeedType::High: return lasting(shadow.high_min_frame, shadow.high_max_add_frame);
    }
    return 0;
}

SwimFishBase::TurnType SwimFishBase::randomTurnType() {
    // The number drawn is the enum value itself, so renumbering TurnType changes what comes out.
    return static_cast<TurnType>(random(6));
}

FishAnimationType SwimFishBase::randomGoAwayTurnFishAnimationType() {
    return random(2) == 0 ? FishAnimationType::TurnL180 : FishAnimationType::TurnR180;
}

float SwimFishBase::getSwimDirectionChangeDuration() const {
    return _fishShadowParameter ? static_cast<float>(_fishShadowParameter->turn_interval_frame) / 60 : 0;
}

float SwimFishBase::getCurveDuration() const {
    return _fishShadowParameter ? static_cast<float>(_fishShadowParameter->curve_frame) / 60 : 0;
}

SwimFishBase::SwimDirectionChangeType SwimFishBase::randomSwimDirectionChangeType() const {
    if (!_fishShadowParameter)
        return SwimDirectionChangeType::None;
    // Same order as SwimDirectionChangeType, for the same cast; a negative index means no change
    // of direction.
    const std::array<int32_t, 3> weights{_fishShadowParameter->turn_none_probability,
                                         _fishShadowParameter->turn_curve_probability,
                                         _fishShadowParameter->turn_spin_probability};
    const int index = randomIndex(weights);
    return index < 0 ? SwimDirectionChangeType::None : static_cast<SwimDirectionChangeType>(index);
}

float SwimFishBase::randomCurveAngle() const {
    if (!_fishShadowParameter)
        return 0;
    // The row gives only the size of the angle and a second draw picks the side: 45 becomes 45 or
    // -45.
    const int angle = random(_fishShadowParameter->curve_min_angle, _fishShadowParameter->curve_max_angle);
    return static_cast<float>(random(2) == 1 ? angle : -angle);
}

// The swim-area branch.

SwimFishBase::SwimConditionalBranchResultType SwimFishBase::swimConditionalBranch() {
    using Result = SwimConditionalBranchResultType;
    // Checks in order of rank: a float first, then a planned departure, then the edge of the swim
    // area. StateChange means the state has already been changed, so the caller must not change it
    // again. Keep means the fish is outside but on a good heading, and Free that it is inside.
    const bool boss = isBossClass();
    if (!boss && _ukiAiming) {
        // Within 45 degrees either way the fish swims straight for the float. Beyond that it turns
        // first, with the half turn kept for angles from the threshold up; positive is to the
        // right.
        const float d = deltaAngle(getYaw(), calcUkiAimAngleY(_ukiAimPosition));
        if (d > 45) {
            startUkiAimTurn(d < UKI_AIM_180_TURN_ANGULAR_THRESHOLD ? AimTurnType::Right45 : AimTurnType::Right180,
                            _ukiAimPosition);
        } else if (d < -45) {
            startUkiAimTurn(d > -UKI_AIM_180_TURN_ANGULAR_THRESHOLD ? AimTurnType::Left45 : AimTurnType::Left180,
                            _ukiAimPosition);
        } else {
            changeState(AimSwim);
        }
        return Result::StateChange;
    }
    if (_disappearFlag) {
        changeState(Disappear);
        return Result::StateChange;
    }
    const Vec3 outside = calcInsideVector(_swimArea, getPivotPosition(0));
    if (FishMath::isZero(outside))
        return Result::Free;
    const Vec3 forward = getForward();
    // Compares the heading with the vector for the area. A vector of (3, 0, 0) and a forward of
    // (1, 0, 0) give 3, so the fish swims on; a forward of (-1, 0, 0) gives -3, and it must turn
    // or leave.
    if (outside.x * forward.x + outside.z * forward.z >= 0)
        return Result::Keep;
    if (!boss) {
        // Stops first, so that the fish does not glide further out during the half turn; the side
        // is the one the vector lies on.
        resetMoveVelocity(0);
        startTurn(FishMath::rightOf(forward, outside) < 0 ? TurnType::Left180 : TurnType::Right180);
        return Result::StateChange;
    }
    // A boss does not turn round at the edge: heading out of the area is how it leaves.
    changeState(Disappear);
    return Result::StateChange;
}

bool SwimFishBase::isDispAreaOut() const {
    // Tests the local position of the pivot, while the swim area is tested with getPivotPosition.
    return !calcInside(_dispArea, getPivotLocalPosition(0));
}

// Glitter and glow.

void SwimFishBase::enableTwinkle() {
    // A valid handle means the glitter is already playing; starting again would lose the handle
    // needed to stop it.
    if (_fishTwinkleParticleHandleId != InvalidHandle || !_twinkleParticleEnabled || !_fishParameter)
        return;
    const auto [particle, rootFallback] = twinkleOfClass(_fishParameter->fishClassId);
    if (particle == ParticleId::Invalid)
        return;
    // Asks for the silhouette's motion, so the bone name comes by way of the shadow row.
    const FishMotionParameter* motion = getFishMotionParameter(true);
    std::string bone = motion ? motion->getTwinkleEffectBoneName() : std::string();
    if (!getNode(bone) && rootFallback)
        bone = FISH_TWINKLE2_ATTACH_SUB_NODE_NAME;
    _fishTwinkleParticleHandleId = playAttachParticle(particle, bone, -250, AdjustType::Parent, AdjustType::Parent);
}

void SwimFishBase::disableTwinkle() {
    stopAttachParticle(_fishTwinkleParticleHandleId, false);
    // Cleared so that enableTwinkle can start the glitter again.
    _fishTwinkleParticleHandleId = InvalidHandle;
}

void SwimFishBase::enableGlow() {
    // setFishLightModel does not touch visibility, so a light is faded in or out only when the
    // glow is switched. A fish without a light skips it.
    if (_fishLightModel)
        _fishLightModel->setVisible(true, FISH_LIGHT_FADE_DURATION);
}

void SwimFishBase::disableGlow() {
    if (_fishLightModel)
        _fishLightModel->setVisible(false, FISH_LIGHT_FADE_DURATION);
}

}  // namespace tide
