#include <cmath>
#include <limits>

#include "data/tables/fish/fish_class_tables.h"
#include "fish/manager/fish_parameter_table.h"
#include "fish/model/fish_define.h"
#include "fish/model/fish_math.h"
#include "fish/model/fish_model.h"
#include "fish/units/hit_fish_base.h"
#include "player_data/tutorial_manager.h"

namespace tide {
namespace {

Vec3 rotateYaw(Vec3 vector, float angle) {
    return FishMath::yawRotation(angle) * vector;
}

}  // namespace

// The rule of one frame of the tug of war.

HitFishBase::BattleMoves HitFishBase::calcBattleMoves(float fishPower, float reelPower, Vec3 heading, Vec3 pull,
                                                      Vec3 toHome, float fishVelocity, float reelVelocity,
                                                      float reelWeight) {
    BattleMoves moves;
    moves.advantaged = reelPower < fishPower;
    if (FishMath::isZero(fishPower) && FishMath::isZero(reelPower))
        return moves;
    // The fish does not swim against its own pull.
    const float along = glm::dot(heading, pull);
    const Vec3 d = along > 0 ? heading : heading - pull * along;
    const Vec3 side{-toHome.z, 0, toHome.x};
    const float reelShare = fishPower > reelPower ? reelPower / fishPower : 1;
    const float fishShare = fishPower < reelPower ? fishPower / reelPower : 1;
    const float away = std::max(-fishShare * glm::dot(d, toHome), 0.f);
    moves.fish = side * (fishVelocity * fishShare * glm::dot(d, side));
    if (reelShare < away) {
        moves.fish -= toHome * (fishVelocity * (away - reelShare));
    } else {
        moves.reel = toHome * ((reelShare - away) * reelVelocity / std::max(reelWeight, REEL_WEIGHT_MIN));
    }
    return moves;
}

float HitFishBase::calcPullRotateDeltaAngle(float delta, float deltaTime) {
    const float sign = delta >= 0 ? 1.f : -1.f;
    float angle = std::abs(delta);
    float turned = 0;
    const float topSpeed = PULL_ROTATE_ANGULAR_VELOCITY_MAX;
    const float braking = -PULL_ROTATE_ANGULAR_DECELERATION;
    if (angle > PULL_ROTATE_STOP_REQUIRED_ANGLE) {
        const float open = angle - PULL_ROTATE_STOP_REQUIRED_ANGLE;
        if (deltaTime < open / topSpeed)
            return sign * topSpeed * deltaTime;
        turned = open;
        angle = PULL_ROTATE_STOP_REQUIRED_ANGLE;
        deltaTime -= open / topSpeed;
    }
    // Braking so as to stop on the target.
    const float speed =
        std::sqrt(std::max(topSpeed * topSpeed - 2 * braking * (PULL_ROTATE_STOP_REQUIRED_ANGLE - angle), 0.f));
    if (deltaTime < speed / braking) {
        turned += speed * deltaTime - braking / 2 * deltaTime * deltaTime;
    } else {
        turned += angle;
    }
    return sign * turned;
}

// Values of the fight, from the tables or the defaults.

float HitFishBase::getFishPullVelocity() const {
    const auto tutorial = TutorialManager::Instance();
    if (tutorial && tutorial->isTutorialMode())
        return DEFAULT_MOVE_VELOCITY * TUTORIAL_DEFAULT_MOVE_VELOCITY_RATE;
    const DataRecordFishClass* row = getFishClassRecord();
    return row ? row->pull_velocity : DEFAULT_MOVE_VELOCITY;
}

float HitFishBase::getFishReelWeight() const {
    if (isStun())
        return STUN_FISH_REEL_WEIGHT;
    const DataRecordFishClass* row = getFishClassRecord();
    return row ? row->reel_weight : 1;
}

float HitFishBase::calcMoveVelocityRate() const {
    return FishDefine::FISH_MODEL_BASE_SCALE() * getFishClassScale();
}

float HitFishBase::calcMoveVelocityChangeRate() const {
    return isState(WakeUp) || isState(PreEscape) ? WAKE_UP_MOVE_VELOCITY_RATE : 1;
}

float HitFishBase::calcReelPullPowerRate() const {
    return isState(WakeUp) || isState(PreEscape) ? 0 : 1;
}

bool HitFishBase::isPullRotatable() const {
    if (isForcePullAngle())
        return false;
    switch (_battleMoveType) {
        case BattleMoveType::Small: return true;
        case BattleMoveType::Medium: return isStun();
        case BattleMoveType::Large: return false;
    }
    return false;
}

float HitFishBase::getBattlePullAngle(BattlePullDirectionType type) const {
    switch (type) {
        case BattlePullDirectionType::Left: return -NORMAL_BATTLE_PULL_ANGLE;
        case BattlePullDirectionType::Right: return NORMAL_BATTLE_PULL_ANGLE;
        default: return 0;
    }
}

Vec3 HitFishBase::calcBasePullVector() const {
    return rotateYaw(_pullDirection, getBattlePullAngle(_battlePullDirectionType));
}

Vec3 HitFishBase::calcPullVector() const {
    const BattlePullDirectionType type = _escapeFlag ? calcEscapeBattlePullDirectionType() : _battlePullDirectionType;
    return rotateYaw(_pullDirection, getBattlePullAngle(type));
}

float HitFishBase::getBattlePullAngleChangeDuration(BattlePullDirectionType type) const {
    if (!_fishTypeParameter)
        return 0;
    switch (type) {
        case BattlePullDirectionType::Center: return _fishTypeParameter->center_duration_frame / 60.f;
        case BattlePullDirectionType::Left: return _fishTypeParameter->left_duration_frame / 60.f;
        case BattlePullDirectionType::Right: return _fishTypeParameter->right_duration_frame / 60.f;
    }
    return 0;
}

void HitFishBase::changeBattlePullDirection() {
    const Vec3 outside = calcInsideVector(_battleArea, getUkiPosition());
    if (FishMath::isZero(outside)) {
        std::array<int32_t, 3> weights{};
        if (_fishTypeParameter) {
            const auto& type = *_fishTypeParameter;
            weights = _moveAdvantaged
                          ? std::array<int32_t, 3>{type.adv_center_probability, type.adv_left_probability,
                                                   type.adv_right_probability}
                          : std::array<int32_t, 3>{type.disadv_center_probability, type.disadv_left_probability,
                                                   type.disadv_right_probability};
        }
        // A failed draw pulls straight ahead and draws again next frame.
        _battlePullDirectionType = static_cast<BattlePullDirectionType>(randomIndex(weights));
    } else {
        _battlePullDirectionType = FishMath::rightOf(_pullDirection, outside) < 0 ? BattlePullDirectionType::Left
                                                                                  : BattlePullDirectionType::Right;
    }
}

HitFishBase::BattlePullDirectionType HitFishBase::calcEscapeBattlePullDirectionType() const {
    const float alpha =
        deltaAngle(FishMath::yawOf(_pullDirection), FishMath::yawOf(getUkiBasePosition() - _ukiHomePosition));
    return alpha > 17.5f    ? BattlePullDirectionType::Right
           : alpha < -17.5f ? BattlePullDirectionType::Left
                            : BattlePullDirectionType::Center;
}

void HitFishBase::drawPullDirection(bool deflect) {
    const Vec3 center = calcCenterPosition(_battleArea);
    _pullDirection = center.z >= _ukiHomePosition.z ? AxisForward : -AxisForward;
    if (deflect) {
        _pullDirection = rotateYaw(_pullDirection,
                                   random(-PULL_DIRECTION_DEFLECTION_ANGLE_MAX, PULL_DIRECTION_DEFLECTION_ANGLE_MAX));
    }
}

float HitFishBase::yawOfHeading() const {
    return FishMath::yawOf(FishMath::flat(getForward()));
}

// The battle tasks.

void HitFishBase::updateBattleMove(float deltaTime) {
    const float fishPower = calcFishPullPower();
    const float reelPower = calcReelPullPower();
    const Vec3 mouth = getUkiPosition();
    BattleMoves moves = calcBattleMoves(fishPower, reelPower, FishMath::flatDirection(getForward()),
                                        FishMath::flatDirection(calcBasePullVector()),
                                        FishMath::flatDirection(_ukiHomePosition - mouth), getFishPullVelocity(),
                                        getReelPullVelocity(), getFishReelWeight());
    _moveAdvantaged = moves.advantaged;
    const float rate = calcMoveVelocityRate() * calcMoveVelocityChangeRate() * deltaTime;
    moves.fish *= rate;
    moves.reel *= rate;
    if (isPullRotatable() && !FishMath::isZero(moves.reel)) {
        const float delta = deltaAngle(FishMath::yawOf(mouth - getPivotPosition(0)), FishMath::yawOf(moves.reel));
        setPivotRotate(mouth, calcPullRotateDeltaAngle(delta, deltaTime));
    }
    setBattleMoveVector(moves.fish + moves.reel);
}

void HitFishBase::setBattleMoveVector(Vec3 move) {
    if (isShoalParent())
        countShoalPull(move);
    setPosition(getPosition() + move);
}

void HitFishBase::updateBattleAreaBounce(float) {
    const Vec3 position = getPosition();
    const Vec3 target{std::clamp(position.x, _battleArea.x, _battleArea.x + _battleArea.width), position.y,
                      std::clamp(position.z, _battleArea.y, _battleArea.y + _battleArea.height)};
    Vec3 correction = FishMath::flat(target - position);
    const float along = glm::dot(correction, _pullDirection);
    if (along > 0)
        correction -= _pullDirection * along;
    setPosition(position + correction * BATTLE_AREA_BOUNCE_RATE);
}

// A fish of the medium and large kinds comes in tail first and would trail its body below the screen while it is
// held near the net. Until it may be landed it stops with its near end at the foot of the screen, the line running down
// to it; a fish deeper than the screen keeps its head at the top instead. A small fish is swung head first toward the
// reel, its body behind the float point, and stays in sight by itself.
void HitFishBase::holdBodyInSight() {
    _heldInSight = false;
    const Ref<FishModel> model = getFishModel();
    if (!_sightArea || !model || _battleMoveType == BattleMoveType::Small || isCatchEnabled())
        return;
    const Vec3 position = getPosition();
    const Quat rotation = getRotation();
    const float scale = getFishModelScale();
    float nearEnd = std::numeric_limits<float>::max(), farEnd = std::numeric_limits<float>::lowest();
    for (const Vec3& corner : model->getLocalBounds().corners()) {
        const float z = position.z + (rotation * (corner * scale)).z;
        nearEnd = std::min(nearEnd, z);
        farEnd = std::max(farEnd, z);
    }
    const float lift = std::min(_sightArea->y - nearEnd, _sightArea->max().y - farEnd);
    if (lift <= 0)
        return;
    setPosition(position + Vec3{0, 0, lift});
    _heldInSight = true;
}

// A fish bites where it swam, which may be under a board or a button, and a fight's pulls may take it there: from the
// bite until it is landed or gets away, the middle of its body is drawn back into the open water at the rate of the
// area's bounce, so that it is under the boards for a moment at most. The foot of the screen is left to the hold in
// sight above, and a fish that may be landed is let go near the net, where the reel brings it home.
void HitFishBase::keepBodyInOpenWater() {
    const Ref<FishModel> model = getFishModel();
    if (!_openWater || !model || isChild())
        return;
    if (!isState(Hit) && !isState(Battle) && !isState(Damage) && !isState(Stun) && !isState(WakeUp))
        return;
    if (isCatchEnabled() && FishMath::distanceXZ(getUkiPosition(), _ukiHomePosition) < OPEN_WATER_LANDING_ROOM)
        return;
    const Vec3 position = getPosition();
    const Vec3 middle = position + getRotation() * (model->getLocalBounds().center * getFishModelScale());
    const Rect& water = *_openWater;
    const Vec3 target{std::clamp(middle.x, water.x, water.max().x), middle.y, std::min(middle.z, water.max().y)};
    setPosition(position + FishMath::flat(target - middle) * BATTLE_AREA_BOUNCE_RATE);
}

void HitFishBase::enableBattlePullAngle() {
    changeBattlePullDirection();
    _battlePullAngleChangeRemainingTime = getBattlePullAngleChangeDuration(_battlePullDirectionType);
}

void HitFishBase::updateBattlePullAngle(float deltaTime) {
    baseUpdateBattlePullAngle(deltaTime);
}

void HitFishBase::baseUpdateBattlePullAngle(float deltaTime) {
    if (getBattlePullDirectionChangeEnabled()) {
        if (deltaTime < _battlePullAngleChangeRemainingTime) {
            _battlePullAngleChangeRemainingTime -= deltaTime;
        } else {
            changeBattlePullDirection();
            _battlePullAngleChangeRemainingTime = getBattlePullAngleChangeDuration(_battlePullDirectionType);
        }
    }
    float turnRate = 1;
    // A fish that the reel is out-pulling does not turn by itself.
    if (isPullRotatable())
        turnRate = calcFishPullPower() > calcReelPullPower() ? 1.f : 0.f;
    const float delta = deltaAngle(yawOfHeading(), FishMath::yawOf(calcPullVector()));
    float limit = deltaTime * BATTLE_ANGULAR_VELOCITY * turnRate;
    if (isState(WakeUp))
        limit *= WAKE_UP_ANGULAR_VELOCITY_RATE;
    setPivotRotate(getUkiBasePosition(), FishMath::clampMagnitude(delta, limit));
}

}  // namespace tide
