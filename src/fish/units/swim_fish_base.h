#pragma once

#include <array>

#include "data/ids/fish_id.h"
#include "data/ids/fish_motion_id.h"
#include "fish/units/fish_base.h"
#include "fish/units/fish_state_machine.h"
#include "fish/units/fish_task_controller.h"
#include "messages/play/swim_fish_model.h"

namespace tide {

class FishLightModel;
struct FishMotionParameter;
struct FishParameter;
struct FishShadowParameter;

/// A fish shadow that roams the water before anything bites: it rises into view, swims at changing speeds, curves and
/// turns inside its swim area, swims to a float that the manager gives it, nibbles, and sinks away or flees.
///
/// Speeds are in world units a second; the tables give them as whole numbers a frame, which `convMoveSpeed` turns.
class SwimFishBase : public FishBase, public SwimFishModel {
public:
    enum StateType : int {
        Standby,
        Appear,
        Swim,
        Curve,
        Turn,
        AimSwim,
        AimTurn,
        Pick,
        Disappear,
        GoAway,
        Jump,
        End,
        Count
    };
    enum TaskType : int { Move, Twinkle, Glow };
    enum class MoveType { Stop, Low, Mid, High, Aim, Curve };
    enum class SwimSpeedType { Stop, Low, Mid, High };
    enum class SwimDirectionChangeType { None, Curve, Turn };
    enum class TurnType { Left45, Left90, Left180, Right45, Right90, Right180 };
    enum class AimTurnType { Left45, Left180, Right45, Right180 };
    /// What the swim-area branch decided: inside, outside but heading back in, or it changed the state.
    enum class SwimConditionalBranchResultType { Free, Keep, StateChange };
    enum class AppearAnimationType { UpFromCurrentPosition, UpToCurrentPosition };

    static constexpr float MOVE_PARAMETER_SCALE = 0.0001f;
    static constexpr float ANIMATION_TRANSITION_DURATION = 0.25f;
    static constexpr float SWIM_SPEED_CHANGE_ANIMATION_TRANSITION_DURATION = 1.25f;
    static constexpr float CURVE_DURATION_BASE = 1.66f;
    static constexpr float CURVE_START_ANIMATION_TRANSITION_DURATION_BASE = 1.5f;
    static constexpr float CURVE_END_ANIMATION_TRANSITION_DURATION_BASE = 2.5f;
    static constexpr float CURVE_START_DELAY_RATE = 0.3f;
    static constexpr float CURVE_END_ANIMATION_DELAY_RATE = 0.5f;
    static constexpr float GO_AWAY_TURN_ANIMATION_SPEED = 3.0f;
    static constexpr int GO_AWAY_MOVE_VELOCITY = 72000;
    static constexpr int BOSS_CLASS_DISAPPEAR_MOVE_VELOCITY = 72000;
    static constexpr int BOSS_CLASS_DISAPPEAR_MOVE_ACCELERATION = 36000;
    static constexpr float BOSS_CLASS_DISAPPEAR_ANIMATION_TRANSITION_DURATION = 0.5f;
    static constexpr float UKI_AIM_MOVE_SLOW_DISTANCE = 1.5f;
    static constexpr float UKI_AIM_MOVE_END_DISTANCE = 0.05f;
    static constexpr float UKI_AIM_PARALLEL_MOVE_DISTANCE = 0.1f;
    static constexpr float UKI_AIM_MOVE_SLOW_SPEED_RATE_MIN = 0.1f;
    static constexpr float UKI_AIM_MOVE_ANGULAR_VELOCITY = 40;
    static constexpr float UKI_AIM_180_TURN_ANGULAR_THRESHOLD = 75;
    static constexpr float UKI_AIM_REENABLE_DURATION = 1.5f;
    static constexpr float NORMAL_UKI_HIT_DISTANCE = 0.25f;
    static constexpr float NORMAL_PICK_UKI_HIT_DISTANCE_RATE = 1.4f;
    static constexpr float BOSS_UKI_HIT_DISTANCE = 2.0f;
    static constexpr float UKI_AIM_END_ANGLE = 50;
    static constexpr const char* FISH_TWINKLE2_ATTACH_SUB_NODE_NAME = "bone_Root";
    static constexpr const char* FISH_LIGHT_ATTACH_NODE_NAME = "bone_EFF_01";
    static constexpr float FISH_LIGHT_FADE_DURATION = 0.5f;
    static constexpr float ANKO_LIGHT_FADE_DURATION = 0.5f;
    static constexpr float UKI_AIM_SURPLUS_DISTANCE = 0.5f;

    SwimFishBase();

    // Set-up by the manager.
    void setParameter(const FishParameter* fishParameter, const FishShadowParameter* fishShadowParameter);
    const FishParameter* getFishParameter() const { return _fishParameter; }
    const FishShadowParameter* getFishShadowParameter() const { return _fishShadowParameter; }
    void setSwimArea(const Rect& area) { _swimArea = area; }
    void setDispArea(const Rect& area) { _dispArea = area; }
    /// Answers the previous light, for the pool.
    Ref<FishLightModel> setFishLightModel(Ref<FishLightModel> model);
    Ref<FishLightModel> getFishLightModel() const { return _fishLightModel; }
    /// Starts the fish at a point of the water, rising into view or swimming in from outside its area.
    void setAppear(float x, float z, bool appearAnimation, AppearAnimationType appearAnimationType);
    void setStopFlag(bool flag) { _stopFlag = flag; }
    void setTwinkleParticleEnabled(bool flag) { _twinkleParticleEnabled = flag; }
    /// The play of the sparkle that shows where it swims; InvalidHandle while it has none.
    uint32_t getTwinkleParticleHandleId() const { return _fishTwinkleParticleHandleId; }
    void setFishUintId(FishId id) { _fishId = id; }
    FishId getFishUintId() const { return _fishId; }
    void setFishStageShadowId(FishStageShadowId id) { _fishStageShadowId = id; }
    FishStageShadowId getFishStageShadowId() const { return _fishStageShadowId; }

    // The float. The manager gives a float only to a fish that may take one, and then every frame.
    bool isUkiAimEnabled() const;
    void setUkiAim(Vec3 position);
    /// Gives the float up; the fish cannot take one again for a moment.
    void setUkiLost();
    bool isUkiAiming() const { return _ukiAiming; }
    /// Bosses do not nibble.
    bool isUkiPickableFish() const;
    /// Whether the bite lottery may run now.
    virtual bool isUkiHitEnabled() const;
    virtual float getUkiHitDistance() const;
    bool calcUkiHitEnableDistance() const;
    /// For the notice test: squared distance on the water from the float to the fish.
    float calcUkiSqrDistance(Vec3 ukiPosition) const;
    static float calcSqrDistanceXZ(Vec3 a, Vec3 b);

    // Bookkeeping of the manager's lotteries, kept in the fish.
    int _aimUkiPlayerIndex = -1;
    float _ukiPickElapsedTime = 0;
    float _ukiHitLotRemainingTime = 0;
    bool _ukiHitLotFlag = false;

    // Leaving.
    /// An ordinary fish leaves when its swim area next lets it; a boss stays.
    void reserveDisappear();
    /// Flees at once from a swimming state; otherwise leaves at the next chance.
    void setGoAway();
    void setEnd();
    bool isEnd() const override { return _stateMachine.isCurrent(End); }
    int getCurrentState() const { return _stateMachine.getCurrentStateTag(); }

    // Life.
    void reset() override;
    void update(float deltaTime) override;
    Vec3 getUkiPosition() const override { return FishBase::getUkiPosition(); }
    Vec3 getFishBasePosition() const override { return FishBase::getFishBasePosition(); }
    FishId getFishId() const override;
    FishId getFishIdByUint() const;
    bool isBossClass() const;
    const FishMotionParameter* getFishMotionParameter(bool isShadow) const;
    /// Of the shadow row (isShadow) or of the fish row; Invalid without the row.
    FishMotionId getFishMotionId(bool isShadow) const;

    // Movement.
    void setMoveAcceleration(float acceleration, float deceleration);
    void resetMoveVelocity(float velocity) { _moveVelocity = _moveTargetVelocity = velocity; }
    void setMoveTargetVelocity(float velocity) { _moveTargetVelocity = velocity; }
    float getMoveVelocity(MoveType moveType) const;
    float convMoveSpeed(int speed) const;
    float convMoveAcceleration(int acceleration) const;
    float getCurrentVelocity() const { return _moveVelocity; }

    // The float point, frozen to the body while the fish nibbles.
    Vec3 calcLocalUkiPosition() const;
    void saveUkiPosition();
    void removeSavedUkiPosition() { _ukiPositionSaved = false; }
    Vec3 getSavedUkiPosition() const;
    /// Meaningful only while a point is saved.
    Vec3 getSavedLocalUkiPosition() const { return _savedLocalUkiPosition; }

    // Direction.
    void startTurn(TurnType turnType);
    void startUkiAimTurn(AimTurnType aimTurnType, Vec3 targetPosition);
    AimTurnType getAimTurnType() const { return _aimTurnType; }
    TurnType getTurnType() const { return _turnType; }
    /// The yaw that puts the mouth on the target, turning about the fish-base point. Not wrapped.
    float calcUkiAimAngleY(Vec3 target) const;
    // What steers the turn toward the float: the yaw of its target, and how far the mouth is from it.
    float calcUkiAimTurnTargetAngleY() const { return calcUkiAimAngleY(_ukiAimTurnTargetPosition); }
    float calcUkiAimTurnTargetDistance() const;
    /// Moves the fish back along its heading until the front of its bounds leaves the swim area.
    void setupPositionSwimAreaOutSide();
    std::array<Vec3, 4> getScreenCorners() const;

    // Rules that are arithmetic.
    /// Distance covered, and the speed reached, when a speed changes toward a target over one frame.
    struct MoveStep {
        float distance = 0;
        float velocity = 0;
    };
    static MoveStep calcMoveStep(float velocity, float targetVelocity, float acceleration, float deceleration,
                                 float deltaTime);
    /// Share of the frame's distance that a fish keeps this close to a float.
    static float calcUkiApproachRate(float distance);
    static float easeInOutQuad(float t, float duration);

protected:
    void changeState(int state) { _stateMachine.changeState(state); }
    SwimConditionalBranchResultType swimConditionalBranch();
    FishAnimationType setupStartSwimState();
    void giveUpUki();

    // States. Each may be replaced by a derived fish.
    virtual void enterStateAppear();
    virtual void updateStateAppear(float deltaTime);
    virtual void enterStateSwim();
    virtual void updateStateSwim(float deltaTime);
    virtual void enterStateCurve();
    virtual void updateStateCurve(float deltaTime);
    virtual void enterStateTurn();
    virtual void updateStateTurn(float deltaTime);
    virtual void enterStateAimSwim();
    virtual void updateStateAimSwim(float deltaTime);
    virtual void enterStateAimTurn();
    virtual void updateStateAimTurn(float deltaTime);
    virtual void enterStatePick();
    virtual void exitStatePick();
    virtual void updateStatePick(float deltaTime);
    virtual void enterStateDisappear();
    virtual void updateStateDisappear(float deltaTime);
    virtual void enterStateGoAway();
    virtual void updateStateGoAway(float deltaTime);
    virtual void enterStateEnd();

    // Tasks.
    void updateMove(float deltaTime);
    virtual void enableTwinkle();
    virtual void disableTwinkle();
    virtual void enableGlow();
    virtual void disableGlow();

    // Draws.
    SwimSpeedType randomSwimSpeedType() const;
    float randomSwimSpeedChangeDuration(SwimSpeedType type) const;
    SwimDirectionChangeType randomSwimDirectionChangeType() const;
    float randomCurveAngle() const;
    static TurnType randomTurnType();
    static FishAnimationType randomGoAwayTurnFishAnimationType();
    float getSwimDirectionChangeDuration() const;
    float getCurveDuration() const;

    bool isDispAreaOut() const;

    FishStateMachine<int> _stateMachine;
    FishTaskController<int> _taskController;
    Vec3 _ukiAimPosition{};
    bool _ukiAiming = false;

private:
    const FishParameter* _fishParameter = nullptr;
    const FishShadowParameter* _fishShadowParameter = nullptr;
    Rect _swimArea;
    Rect _dispArea;
    SwimSpeedType _swimSpeedType = SwimSpeedType::Stop;
    float _swimSpeedChangeRemainingTime = 0;
    float _swimDirectionChangeRemainingTime = 0;
    float _curveStartAngle = 0;
    float _curveAngle = 0;
    float _curveDuration = 0;
    float _curveElapsedTime = 0;
    float _curveStartAnimationTransitionDuration = 0;
    float _curveEndAnimationTransitionDuration = 0;
    bool _curveEndAnimationTrigger = false;
    TurnType _turnType = TurnType::Left45;
    FishAnimationType _turnFishAnimationType = FishAnimationType::Wait;
    int _turnFishAnimationRemainingCount = 0;
    AimTurnType _aimTurnType = AimTurnType::Left45;
    Vec3 _ukiAimTurnTargetPosition{};
    Vec3 _savedLocalUkiPosition{};
    bool _ukiPositionSaved = false;
    bool _goAwayTurnFlag = false;
    float _moveVelocity = 0;
    float _moveTargetVelocity = 0;
    float _moveAcceleration = 0;
    float _moveDeceleration = 0;
    bool _disappearFlag = false;
    float _ukiAimEnableRemainingTime = 0;
    uint32_t _fishTwinkleParticleHandleId = InvalidHandle;
    Ref<FishLightModel> _fishLightModel;
    FishStageShadowId _fishStageShadowId = FishStageShadowId::Invalid;
    FishId _fishId = FishId::Invalid;
    float _ukiAimDistance = 0;
    bool _twinkleParticleEnabled = true;
    AppearAnimationType _appearAnimationType = AppearAnimationType::UpFromCurrentPosition;
    bool _stopFlag = false;
};

}  // namespace tide
