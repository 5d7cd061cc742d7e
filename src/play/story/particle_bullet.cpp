/*
 * Flies a fixed pool of effects along curves with one control point each. The controller makes one
 * trail object per bullet under the parent, and a volley starts the first few of them with a drawn
 * curve. Its `update` then takes every bullet through delay, move and a short linger back to rest,
 * and the callback tells the bullet's index on arrival. Flights advance by `update` alone.
 */
#include "play/story/particle_bullet.h"

#include <fmt/format.h>

#include "data/particles/particle_acc.h"
#include "engine/scene/scene_object.h"
#include "framework/util/fw_bezier_curve.h"
#include "framework/util/fw_random.h"

namespace tide {

namespace {
constexpr float CURVE_LENGTH = 5;
constexpr float CURVE_ANGLE_MIN = 140;
constexpr float CURVE_ANGLE_STEP = 10;
constexpr int CURVE_ANGLE_STEPS = 10;
// A way this short has no usable direction: normalizing it would divide by nearly zero.
constexpr float SAME_PLACE = 1e-5f;
}  // namespace

// One bullet.

ParticleBullet::ParticleBullet(Ref<SceneObject> attachTarget, int index, OnMoveEnd onMoveEnd)
    : _attachTarget(attachTarget), _index(index), _callbackMoveEnd(std::move(onMoveEnd)) {}

void ParticleBullet::start(uint32_t particleId, Vec3 startPos, Vec3 targetPos, Vec3 curve, float moveTime,
                           float delay) {
    stopParticle();
    _afterTimer.end();
    _startPos = startPos;
    _targetPos = targetPos;
    _curve = curve;
    // Goes before the effect is played, which would otherwise begin where the last flight ended.
    place(0);
    if (_attachTarget)
        _particleHandleId = ParticleAcc::playParticleByParticleId(particleId, _attachTarget);
    _moveTimer.initTimer(moveTime);
    // Spreads the volley out: with a delay of 0.05, bullet 0 waits 0 and bullet 3 waits 0.15.
    _delayTimeWaiter.setWaitTime(static_cast<float>(_index) * delay);
    _phase = Phase::Delay;
}

void ParticleBullet::update() {
    switch (_phase) {
        case Phase::Idle: return;
        case Phase::Delay:
            if (!_delayTimeWaiter.update())
                return;
            _phase = Phase::Move;
            [[fallthrough]];
        case Phase::Move: {
            const bool isArrived = _moveTimer.update();
            place(_moveTimer.getElapsedRate());
            if (!isArrived)
                return;
            // Said once: the bullet lingers, and then rests until it is fired again.
            _afterTimer.initTimer(AFTER_TIME);
            // Set before the callback, so that a callback may fire this bullet again without its
            // new phase being overwritten.
            _phase = Phase::After;
            _callbackMoveEnd(_index);
            return;
        }
        case Phase::After:
            if (_afterTimer.update()) {
                stopParticle();
                _phase = Phase::Idle;
            }
            return;
    }
}

void ParticleBullet::place(float rate) {
    if (!_attachTarget)
        return;
    _attachTarget->setPosition(FwBezierCurve::bezierCurve2(_startPos, _startPos + _curve, _targetPos, rate));
    Vec3 local = _attachTarget->getLocalPosition();
    // Flattened after the curve is applied, so the bullet keeps to its parent's plane whatever
    // depth the two end points have.
    local.z = 0;
    _attachTarget->setLocalPosition(local);
}

// The handle is cleared as it is used, so one effect is stopped once and `isValidAttack` turns
// false.
void ParticleBullet::stopParticle() {
    if (_particleHandleId != NoHandle)
        ParticleAcc::stopParticle(std::exchange(_particleHandleId, NoHandle), false);
}

// The volley.

ParticleBulletController::ParticleBulletController(int bulletCount, Ref<SceneObject> parent, float moveTime,
                                                   float delayTime, ParticleBullet::OnMoveEnd onMoveEnd)
    : _trailParentObj(parent), _BALLET_MOVE_TIME(moveTime), _BALLET_DELAY_TIME(delayTime) {
    for (int i = 0; i < bulletCount; ++i) {
        const Ref<SceneObject> trail = SceneObject::create(fmt::format("TrailObj_{}", i), parent);
        _trailObjects.push_back(trail);
        _particleBallets.emplace_back(trail, i, onMoveEnd);
    }
}

Vec3 ParticleBulletController::calcCurve(Vec3 startPos, Vec3 targetPos, float degrees) {
    // For a level way from (0,0,0) to (10,0,0) the unit is (1,0,0), and 180 degrees give (-5,0,0).
    // The drawn angles all exceed 90 degrees, so the control point lies behind the start and the
    // bullet swings back first.
    const Vec3 way = targetPos - startPos;
    const Vec3 unit = glm::length(way) <= SAME_PLACE ? Vec3(0) : glm::normalize(way);
    return angleAxis(degrees, AxisUp) * unit * CURVE_LENGTH;
}

void ParticleBulletController::startParticleBallet(int count, uint32_t particleId, Vec3 startPos, Vec3 targetPos,
                                                   float moveTime, float delayTime) {
    // A negative count becomes 0 before the cast, which would turn it into a huge number; a count
    // above the pool is cut to the pool.
    const size_t flying = std::min(static_cast<size_t>(std::max(count, 0)), _particleBallets.size());
    for (size_t i = 0; i < flying; ++i) {
        const float degrees =
            CURVE_ANGLE_MIN + CURVE_ANGLE_STEP * static_cast<float>(FwRandom::random(CURVE_ANGLE_STEPS));
        _particleBallets[i].start(particleId, startPos, targetPos, calcCurve(startPos, targetPos, degrees), moveTime,
                                  delayTime);
    }
}

void ParticleBulletController::update() {
    for (ParticleBullet& bullet : _particleBallets)
        bullet.update();
}

}  // namespace tide
