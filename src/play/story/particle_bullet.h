#pragma once

#include <vector>

#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "framework/util/fw_timer.h"

namespace tide {

class SceneObject;

/// One effect that flies from a start to a target along a curve, and says so once it has arrived.
class ParticleBullet {
public:
    using OnMoveEnd = Callback<void(int)>;

    ParticleBullet(Ref<SceneObject> attachTarget, int index, OnMoveEnd onMoveEnd);

    /// Stops the last flight, and after `index` × `delay` flies the effect along the curve in `moveTime`.
    void start(uint32_t particleId, Vec3 startPos, Vec3 targetPos, Vec3 curve, float moveTime, float delay);
    void update();
    /// The effect is showing.
    bool isValidAttack() const { return _particleHandleId != NoHandle; }
    bool isFlying() const { return _phase == Phase::Delay || _phase == Phase::Move; }
    Ref<SceneObject> getAttachTarget() const { return _attachTarget; }

private:
    static constexpr uint32_t NoHandle = 0xFFFFFFFF;
    /// The effect lingers this long at the target.
    static constexpr float AFTER_TIME = 0.5f;

    enum class Phase { Idle, Delay, Move, After };

    void place(float rate);
    void stopParticle();

    uint32_t _particleHandleId = NoHandle;
    Ref<SceneObject> _attachTarget;
    [[maybe_unused]] float _delayAdaptTimeRate = 0;  ///< Nothing sets it: a delay always runs whole.
    FwTimeWaiter _delayTimeWaiter;
    FwTimer _moveTimer;
    FwTimer _afterTimer;
    Vec3 _startPos{0};
    Vec3 _targetPos{0};
    Vec3 _curve{0};
    int _index = 0;
    OnMoveEnd _callbackMoveEnd;
    Phase _phase = Phase::Idle;
};

/// Where a bullet starts.
struct ParticleBalletParam {
    Vec3 startPos{0};
};

/// A fan of effects that fly from one place to another on curves that spread round the way between, one after
/// another: the volley of a story scene's skill. Nothing in the arcade play fires one.
class ParticleBulletController {
public:
    ParticleBulletController(int bulletCount, Ref<SceneObject> parent, float moveTime, float delayTime,
                             ParticleBullet::OnMoveEnd onMoveEnd);

    /// The first `count` bullets fly; each curve turns the way about the vertical by a drawn 140 to 230 degrees, in
    /// steps of ten.
    void startParticleBallet(int count, uint32_t particleId, Vec3 startPos, Vec3 targetPos, float moveTime,
                             float delayTime);
    void startParticleBalletDefault(Vec3 startPos, Vec3 targetPos, int count, uint32_t particleId) {
        startParticleBallet(count, particleId, startPos, targetPos, _BALLET_MOVE_TIME, _BALLET_DELAY_TIME);
    }
    void update();
    const std::vector<ParticleBullet>& getBullets() const { return _particleBallets; }

    /// The curve of a bullet: the unit way from start to target turned by `degrees` about the vertical, five long.
    static Vec3 calcCurve(Vec3 startPos, Vec3 targetPos, float degrees);

private:
    Ref<SceneObject> _trailParentObj;
    std::vector<Ref<SceneObject>> _trailObjects;
    std::vector<ParticleBullet> _particleBallets;
    float _BALLET_MOVE_TIME = 0.35f;
    float _BALLET_DELAY_TIME = 0.05f;
};

}  // namespace tide
