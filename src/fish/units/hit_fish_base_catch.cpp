/*
 * Turns the reeling of a shoal into escapes, then carries the fish that are left into the net. The
 * parent counts itself as one fish on top of _shoalChildRemainCount, and children are dropped from
 * the end of the array, so those still held fill its front slots. During the fight,
 * enableBattleMoveShoal sets the spacing of the escapes and countShoalPull spends it as the battle
 * move draws the parent home. On the catch, enterStateCatch drops the surplus, hands out places
 * and saves the starting pose; updateStateCatch then blends toward the net and passes the children
 * on one after another.
 */
#include "data/tables/fish/fish_class_tables.h"
#include "engine/scene/scene_object.h"
#include "fish/manager/fish_parameter_table.h"
#include "fish/model/fish_define.h"
#include "fish/model/fish_math.h"
#include "fish/units/catch_net_placement.h"
#include "fish/units/hit_fish_base.h"

namespace tide {
namespace {

using Root = FishBase::RootMotionType;

}  // namespace

// Children of a shoal.

HitFishBase* HitFishBase::getShoalFishModel(int index) {
    if (index == 0)
        return this;
    // Index k stands for slot k - 1, so the last valid index equals the array size.
    if (index < 0 || index > static_cast<int>(_shoalChildFishArray.size()))
        return nullptr;
    return _shoalChildFishArray[static_cast<size_t>(index - 1)];
}

void HitFishBase::setShoalChildEscape() {
    if (isChild())
        changeState(Escape);
}

// Children share the parent's x and z but keep their own height. They fan out alternately around
// its rotation: slots 0 to 3 turn by 25, -25, 50 and -50 degrees. The remaining count must not
// exceed the array size, as the slots are read by it directly.
void HitFishBase::followShoalChildren() {
    const Vec3 position = getPosition();
    const Quat rotation = getRotation();
    for (int k = 0; k < _shoalChildRemainCount; ++k) {
        HitFishBase* child = _shoalChildFishArray[static_cast<size_t>(k)];
        if (!child)
            continue;
        const Vec3 own = child->getPosition();
        child->setPosition({position.x, own.y, position.z});
        const float side = (k % 2 == 0 ? 25.f : -25.f) * static_cast<float>(k / 2 + 1);
        child->setRotation(FishMath::yawRotation(side) * rotation);
    }
}

/// The fish that must get away, and the reeled distance between two of them.
void HitFishBase::enableBattleMoveShoal() {
    if (!isShoalParent())
        return;
    // The parent is included. With 4 children and 2 fish to catch, 5 - 2 = 3 must escape; when no
    // catch is allowed, all 5 must.
    int mustEscape = _shoalChildRemainCount + 1;
    if (_catchAllowed)
        mustEscape -= _shoalFishCatchCount;
    _shoalEscapePullInterval = 0;
    if (mustEscape > 1) {
        const float reach = std::max(FishMath::distanceXZ(getUkiPosition(), _ukiHomePosition) -
                                         SHOAL_ESCAPE_PULL_END_DISTANCE * FishDefine::BASE_SCALE(),
                                     0.f);
        // The first escape costs no distance, so 3 escapes have 2 gaps: a reach of 10 gives an
        // interval of 5, unless the cap is lower. Needing more than one escape also keeps the
        // divisor above zero.
        _shoalEscapePullInterval = std::min(reach / static_cast<float>(mustEscape - 1),
                                            SHOAL_ESCAPE_PULL_INTERVAL_MAX * FishDefine::BASE_SCALE());
    }
    // Starting from zero makes the first pull toward home release a fish at once.
    _shoalEscapeRemainPullDistance = 0;
}

// Runs before the move is applied, so the direction home is taken from the float point's old
// place.
void HitFishBase::countShoalPull(Vec3 move) {
    if (_catchAllowed && _shoalFishCatchCount >= _shoalChildRemainCount + 1)
        return;
    const Vec3 toHome = FishMath::flatDirection(_ukiHomePosition - getUkiPosition());
    // Only the part of the move toward home counts; drifting sideways or being dragged away
    // neither spends nor restores distance.
    const float reeled = glm::dot(move, toHome);
    if (reeled <= 0)
        return;
    _shoalEscapeRemainPullDistance -= reeled;
    // One long pull can release several fish. With an interval of zero the loop still ends,
    // because each pass uses up a child until the catch count is met or the parent itself escapes.
    while (_shoalEscapeRemainPullDistance <= 0) {
        _shoalEscapeRemainPullDistance += _shoalEscapePullInterval;
        if (_shoalChildRemainCount <= 0) {
            changeState(Escape);
            return;
        }
        --_shoalChildRemainCount;
        HitFishBase* child = _shoalChildFishArray[static_cast<size_t>(_shoalChildRemainCount)];
        if (child && child->isChild())
            child->changeState(Escape);
        // Keeps the catch count within the fish still held, parent included.
        _shoalFishCatchCount = std::min(_shoalFishCatchCount, _shoalChildRemainCount + 1);
        if (_catchAllowed && _shoalFishCatchCount >= _shoalChildRemainCount + 1)
            return;
    }
}

// With 4 children and a catch count of 2, three children leave and one stays beside the parent.
// The parent is never released here.
void HitFishBase::letSurplusChildrenEscape() {
    while (_shoalFishCatchCount < _shoalChildRemainCount + 1 && _shoalChildRemainCount > 0) {
        --_shoalChildRemainCount;
        HitFishBase* child = _shoalChildFishArray[static_cast<size_t>(_shoalChildRemainCount)];
        if (child && child->isChild())
            child->changeState(Escape);
    }
}

// Up to two fish lie in one row; more are split in two, the odd one going to the second row, so 5
// become 2 and 3. The first entry belongs to the parent, and a count of zero or less gives an
// empty list.
std::vector<Vec3> HitFishBase::calcShoalCatchOffsets(int count, float modelScale) {
    const float width = SHOAL_CATCH_OFFSET_POSITION_INTERVAL_WIDTH;
    const float shift = SHOAL_CATCH_OFFSET_POSITION_OFFSET_X;
    const auto row = [&](std::vector<Vec3>& offsets, int inRow, float z) {
        for (int i = 0; i < inRow; ++i) {
            // Centres the row on the shift: three fish lie at shift + width, shift and shift -
            // width, times the scale.
            const float x = modelScale * (static_cast<float>(inRow - 1) * width * 0.5f + shift) -
                            modelScale * width * static_cast<float>(i);
            offsets.push_back({x, 0, z});
        }
    };
    std::vector<Vec3> offsets;
    if (count <= 2) {
        row(offsets, std::max(count, 0), 0);
    } else {
        const float half = SHOAL_CATCH_OFFSET_POSITION_INTERVAL_HEIGHT / 2 * modelScale;
        row(offsets, count / 2, -half);
        row(offsets, (count + 1) / 2, half);
    }
    return offsets;
}

// The net.

float HitFishBase::calcCatchSwimHeightPriority() const {
    // Each step of priority lifts the fish by a full maximum thickness, so that catches of
    // different priority are stacked by height.
    const float layer = static_cast<float>(_catchSwimHeightPriority) * CATCH_FISH_THICKNESS_MAX;
    return _catchNetTransform ? layer + _catchNetTransform->getPosition().y : layer;
}

float HitFishBase::convStoragePosition(int storagePosition) const {
    return tide::convStoragePosition(storagePosition, getFishModelScale());
}

float HitFishBase::calcCatchFishModelScale() const {
    float scale = getFishModelScale();
    if (_fishParameter)
        scale *= static_cast<float>(_fishParameter->storageScale) / 100;
    if (const DataRecordFishClass* row = getFishClassRecord())
        scale *= row->strage_scale;
    return scale;
}

float HitFishBase::getCatchAnimationLoopBackTime() const {
    return _catchAnimationLoopLong ? LONG_CATCH_ANIMATION_LOOP_BACK_TIME : CATCH_ANIMATION_LOOP_BACK_TIME;
}

void HitFishBase::enterStateCatch() {
    resetFade();
    if (!isChild()) {
        for (int task : {BattleMove, BattleAreaBounce, BattlePullAngle, BattleSplash, SpecialUseControl}) {
            setTask(task, false);
        }
        setMonsterSplashLensEnabled(false);
        playAwakeSplash();
        if (isShoalParent()) {
            // Must come before the offsets are handed out, so that the children left match the
            // places.
            letSurplusChildrenEscape();
            const std::vector<Vec3> offsets = calcShoalCatchOffsets(_shoalFishCatchCount, getFishModelScale());
            if (!offsets.empty())
                _shoalCatchOffsetPosition = offsets[0];
            for (size_t k = 1; k < offsets.size() && k - 1 < _shoalChildFishArray.size(); ++k) {
                if (HitFishBase* child = _shoalChildFishArray[k - 1])
                    child->_shoalCatchOffsetPosition = offsets[k];
            }
            _shoalChildFishCatchIndex = 0;
            _shoalChildFishCatchElapsedTime = 0;
        }
    }
    // The blend runs from this saved pose, not from the last frame's, which keeps it linear in
    // time.
    _catchMoveStartPosition = getPosition();
    _catchMoveStartRotation = getRotation();
    _catchMoveStartLocalScale = getFishModel() ? getTransform()->getLocalScale().x : getFishModelScale();
    _catchMoveTime = 0;
    setOverrideSwimHeight(calcCatchSwimHeightPriority());
    setOverrideModelLayer(ModelLayerType::Front);
    setTask(DamageMaterialAnimation, false);
    setAnimationSpeed(1);
    crossFadeAnimation(getCatchAnimationType(), Root::Normal, ANIMATION_TRANSITION_DURATION);
}

void HitFishBase::updateStateCatch(float deltaTime) {
    // The end of the catch animation repeats while the fish lies in the net.
    const float length = getPlayingAnimationLength();
    const float time = getPlayingAnimationTime() + deltaTime;
    if (length > 0 && time > length) {
        // Carries the overshoot into the loop: with a length of 2, a loop back of 0.5 and a time
        // of 2.1, play resumes at 1.6.
        playAnimation(getCatchAnimationType(), Root::Normal,
                      (time - length) + (length - getCatchAnimationLoopBackTime()));
    }

    const Vec3 offset = _shoalType == ShoalType::NotShoal ? Vec3{0} : _shoalCatchOffsetPosition;
    // Worked out anew every frame, so the fish follows a moving net, and stays on it once the
    // blend has reached 1.
    const CatchNetPlacement target =
        calcCatchNetPlacement(_fishParameter, getFishModelScale(), calcCatchFishModelScale(), _catchAnimationTurnUp,
                              offset, _catchNetTransform ? _catchNetTransform.get() : nullptr);
    const Vec3 targetPosition = target.position;
    const Quat targetRotation = target.rotation;
    const float targetScale = target.scale;

    _catchMoveTime = std::min(_catchMoveTime + deltaTime, CATCH_MOVE_DURATION);
    const float r = _catchMoveTime / CATCH_MOVE_DURATION;
    setPosition(_catchMoveStartPosition + (targetPosition - _catchMoveStartPosition) * r);
    const Quat from = _catchMoveStartRotation;
    // A quaternion and its negative are the same rotation; choosing the nearer sign makes the
    // blend turn the short way. The weighted sum is not of unit length, hence the normalizing.
    const Quat to = glm::dot(from, targetRotation) < 0 ? -targetRotation : targetRotation;
    setRotation(glm::normalize(from * (1 - r) + to * r));
    setLocalScale(_catchMoveStartLocalScale + r * (targetScale - _catchMoveStartLocalScale));
    setOverrideSwimHeight(calcCatchSwimHeightPriority());

    if (!isShoalParent())
        return;
    // The parent fills one place of the catch count, so one fewer child is passed on.
    while (_shoalChildFishCatchIndex < _shoalFishCatchCount - 1) {
        _shoalChildFishCatchElapsedTime += deltaTime;
        // The frame's time is added once, though several children may go in the same frame. With
        // an interval of 0.1, a frame of 0.25 sends two and leaves 0.05 for the next.
        deltaTime = 0;
        if (_shoalChildFishCatchElapsedTime <= SHOAL_CATCH_INTERVAL)
            break;
        _shoalChildFishCatchElapsedTime -= SHOAL_CATCH_INTERVAL;
        const size_t index = static_cast<size_t>(_shoalChildFishCatchIndex++);
        if (index < _shoalChildFishArray.size() && _shoalChildFishArray[index]) {
            _shoalChildFishArray[index]->setCatch(_catchNetTransform, _catchSwimHeightPriority);
        }
    }
}

// Undoes the height and layer overrides set on entry, which would otherwise outlast the catch.
void HitFishBase::exitStateCatch() {
    resetOverrideSwimHeight();
    resetOverrideModelLayer();
}

}  // namespace tide
