#pragma once

#include <functional>
#include <map>
#include <optional>

#include "data/ids/particle_id.h"
#include "fish/model/fish_animator.h"
#include "fish/model/fish_model_base.h"
#include "fish/model/fish_model_joint.h"
#include "framework/system/fw_layer.h"

namespace tide {

/// The visible body of one fish. It plays the clips of its set by what the fish is doing (standing in a related clip
/// where the set lacks one), steers a turn clip towards an aim, fades in and out, plays effects at its bones, and
/// tells where the float hangs and where the fish's middle is. Its owner usually drives it: see update and lateUpdate.
class FishModel : public FishModelBase {
public:
    TIDE_MEMBER_ENUM(FadeStateType, int32_t, None, In, Out, Hide);
    using RootMotionType = FishAnimator::RootMotionType;
    using AdjustType = FishModelJoint::AdjustType;
    using TargetFunction = std::function<float()>;

    /// Degrees a second by which an aim may pull a turn clip.
    static constexpr float AIM_TURN_ANGULAR_VELOCITY_MAX = 120;
    static constexpr uint32_t InvalidModelId = 0xFFFFFFFF;
    /// What stands in for a clip that a set lacks.
    static constexpr std::pair<FishAnimationType, FishAnimationType> ReplaceFishAnimationType[] = {
        {FishAnimationType::Battle1b, FishAnimationType::Battle1},
        {FishAnimationType::Battle2b, FishAnimationType::Battle2},
        {FishAnimationType::CatchBoss, FishAnimationType::Catch},
        {FishAnimationType::HitLb, FishAnimationType::HitL},
        {FishAnimationType::HitRb, FishAnimationType::HitR}};

    /// The clip that stands in for one that a set lacks: Invalid when there is none.
    FishAnimationType checkReplaceAnimationType(FishAnimationType type) const;

    // Animation. Nothing plays without a set, or for a type that it lacks.
    void playAnimation(FishAnimationType type, RootMotionType rootMotionType = RootMotionType::Normal, float time = 0);
    void crossFadeAnimation(FishAnimationType type, RootMotionType rootMotionType, float transitionDuration,
                            float time = 0, FwEasingType easingType = FwEasingType::Linear);
    /// A turn clip that bends its way towards the heading and stops at the distance that the functions give.
    void playAimTurnAnimation(FishAnimationType type, RootMotionType rootMotionType, float time,
                              TargetFunction calcTargetAngleY, TargetFunction calcTargetDistance);
    void crossFadeAimTurnAnimation(FishAnimationType type, RootMotionType rootMotionType, float transitionDuration,
                                   TargetFunction calcTargetAngleY, TargetFunction calcTargetDistance);
    bool isOneLoopAnimationEnd() const;
    float getPlayingAnimationLength() const;
    float getPlayingAnimationTime() const;
    float getAnimationLength(FishAnimationType type) const;
    void setAnimationSpeed(float speed);
    /// Poses the model now.
    void animationUpdate();
    /// Goes on with another model's clip, from where it was plus `deltaTime`.
    void takeOverAnimation(const FishModel* from, float deltaTime);
    void setAnimatorCullingMode(FwPlayableAnimator::CullingMode mode);
    void setAnimationTransitionTimeScaleFlag(bool flag);
    Ref<FishAnimationClipList> getFishAnimationClipList() const { return _fishAnimationClipList; }
    void setFishAnimationClipList(Ref<FishAnimationClipList> list) { _fishAnimationClipList = list; }
    Ref<FishAnimator> getFishAnimator() const { return _fishAnimator; }
    bool isAimTurning() const { return _aimTurnFlag; }

    // Fading, over seconds.
    void startMaskIn(float duration);
    void startMaskOut(float duration);
    void resetFade();
    FadeStateType getFadeStateType() const { return _fadeStateType; }

    // Where things are. A missing bone answers the model's own place.
    Vec3 getUkiPosition();
    Ref<SceneObject> getUkiTransform();
    Vec3 getUkiBasePosition();
    Ref<SceneObject> getUkiBaseTransform();
    Vec3 getFishBasePosition();
    Ref<SceneObject> getFishBaseTransform();
    /// From the fish's middle (0) to the float (1).
    Vec3 getPivotPosition(float ukiWeight);
    Vec3 getPivotLocalPosition(float ukiWeight);
    void setPivotRotate(Vec3 pivot, float angleY) { rotateAroundY(pivot.x, pivot.z, angleY); }
    Vec2 getPositionXZ() const;
    static void rotatePositionXZ(Vec2& v, float angleY);
    const Bounds& getLocalBounds() const { return _localBounds; }
    void setSwimHeight(float height);
    float getSwimHeight() const { return _swimHeight; }

    // Effects at bones; an empty name means the model itself. An effect, and the joint that it follows, share the
    // model's immunity to pauses: what shows where the fish is keeps up with a fish that swims on through a pause.
    uint32_t playParticle(ParticleId particleId, std::string_view parentNodeName, float fixHeight, Vec3 position,
                          float rotationY, Vec3 scale, AdjustType posAdjustType, AdjustType rotAdjustType,
                          std::optional<FwLayer::Layer> layer = {});
    uint32_t playAttachParticle(ParticleId particleId, std::string_view parentNodeName, float fixHeight, Vec3 position,
                                float rotationY, float scale, AdjustType posAdjustType, AdjustType rotAdjustType);
    Ref<FishModelJoint> createJoint(std::string_view parentNodeName, float fixHeight, Vec3 position, float rotationY,
                                    float scale, AdjustType posAdjustType, AdjustType rotAdjustType);
    void stopAttachParticle(uint32_t handle, bool isClear);
    void detachParticle(uint32_t handle);
    /// Before the fish gives its model back.
    void stopAttachParticleAll(bool isClear);

    // Identity and driving.
    void setModelId(uint32_t id);
    uint32_t getModelId() const { return _modelId; }
    /// The mascot fish, whose faces change.
    virtual bool isLumottoModel() const;
    /// Whether the model runs its own update phases; an owner that drives it switches them off.
    using FwScriptBase::setUpdateFlag;
    void setUpdateFlag(bool flag);
    bool getUpdateFlag() const { return _updateFlag; }
    virtual void update(float deltaTime);
    /// Poses, root motion, fade and materials.
    virtual void lateUpdate(float deltaTime);
    /// The animator and the effects playing at the model's bones go with it.
    void setPauseNG(bool isNG) override;
    bool forceResumePause() override;

    /// Steps the aim; the animator calls it after each step of root motion.
    void callbackRootMotion(float deltaTime, Vec3 move, Quat rotate);

protected:
    void processAwake() override;
    bool processPreparation() override;
    void processInitialize() override;
    void processUpdate() override;
    void processLateUpdate() override;

private:
    void startAimTurn(const FishAnimationClip* clip, TargetFunction calcTargetAngleY,
                      TargetFunction calcTargetDistance);
    void updateFade(float deltaTime);
    Ref<SceneObject> boneOrSelf(std::string_view name);

    Ref<FishAnimator> _fishAnimator;
    Ref<FishAnimationClipList> _fishAnimationClipList;
    Ref<SceneObject> _fishBaseTransform;
    Ref<SceneObject> _ukiBaseTransform;
    Ref<SceneObject> _ukiPosTransform;
    std::optional<std::map<uint32_t, Ref<FishModelJoint>>> _particleParentList;
    float _swimHeight = 0;
    uint32_t _modelId = InvalidModelId;
    bool _updateFlag = true;
    TargetFunction _calcTargetDistance;
    float _aimTurnMovePrevAngleY = 0;
    Vec2 _aimTurnInverseRemainingMovePositionXZ{0};
    TargetFunction _calcTargetAngleY;
    float _aimTurnAnimationTotalRotateY = 0;
    float _aimTurnRotateStartAngleY = 0;
    float _aimTurnRotateCurrentAngleY = 0;
    bool _aimTurnFlag = false;
    float _fadeElapsedTime = 0;
    float _fadeDuration = 0;
    FadeStateType _fadeStateType = FadeStateType::None;
    Bounds _localBounds;
};

/// Whether the clips of this fish or shadow shake the phone: the monsters' and their shadows'.
bool isVibratingFishModel(uint32_t modelId);

}  // namespace tide
