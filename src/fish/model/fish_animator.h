#pragma once

#include <vector>

#include "fish/model/fish_animation_clip.h"
#include "framework/media/render/animation/fw_playable_animator.h"

namespace tide {

/// Plays a fish's clips. The skeleton follows the clip itself; the root of the fish ("Reference/bone_UKI_BASE")
/// follows the path stored beside it, in the way that each play asks: as it is, with the depth of its start or end
/// taken off, not at all, or, for a turn, as travel and turning of the whole model.
class FishAnimator final : public FwScriptBase {
public:
    TIDE_MEMBER_ENUM(RootMotionType, int32_t, Normal, Turn, OriginStartPositionZ, Zero, OriginEndPositionZ);

    /// Called after each step of root motion with the time step, the travel and the turn applied to the model.
    using CallbackRootMotion = Callback<void(float deltaTime, Vec3 move, Quat rotate)>;

    // Playing. A null clip is ignored.
    /// Drops every clip that was blending, and starts this one at `time` seconds.
    void play(Ref<FishAnimationClip> clip, RootMotionType rootMotionType, float time = 0);
    /// Blends to the clip over `transitionDuration` seconds; a duration of 0 is a play.
    void crossFade(Ref<FishAnimationClip> clip, RootMotionType rootMotionType, float transitionDuration, float time = 0,
                   FwEasingType easingType = FwEasingType::Linear);

    /// Poses the root and applies root motion. Runs in its own update phase, or is called by the model.
    void update(float deltaTime);
    /// Poses at once, without moving time on.
    void animationUpdate();

    // Settings.
    void setSpeed(float speed);
    void setAnimatorCullingMode(FwPlayableAnimator::CullingMode mode);
    using FwScriptBase::setUpdateFlag;
    /// Whether the animator runs its own update phase.
    void setUpdateFlag(bool flag);
    void setCallbackRootMotion(CallbackRootMotion callback) { _callbackRootMotion = std::move(callback); }
    void setTransitionTimeScaleFlag(bool flag) { _transitionTimeScaleFlag = flag; }
    /// Set: the animator steps the skeleton itself in update. Clear: the skeleton runs on game time.
    void setAnimationManualUpdateFlag(bool flag);
    void setPauseNG(bool isNG) override;
    bool forceResumePause() override;

    // The newest clip; null, Normal and 0 while nothing plays.
    Ref<FishAnimationClip> getFishAnimationClip() const;
    RootMotionType getRootMotionType() const;
    float getTime() const;
    float getLength() const;
    float getNormalizeTime() const;
    bool isOneLoopAnimationEnd() const { return getTime() >= getLength(); }
    int getStateCount() const { return static_cast<int>(_stateList.size()); }
    Ref<FwPlayableAnimator> getPlayableAnimator() const { return _fwPlayableAnimator; }

private:
    struct FishAnimatorState {
        Ref<FishAnimationClip> _fishAnimationClip;
        RootMotionType _rootMotionType = RootMotionType::Normal;
        Vec3 _rootPosition{0};
        Quat _rootRotation = NoRotation;
        Quat _startRotation = NoRotation;
        float _time = 0;
        int _loopCount = 0;
        float _transitionRemainingTime = 0;
        bool _deltaTimeZeroTrigger = false;
    };
    struct FishAnimatorStateUpdateResult {
        Vec3 _localPosition{0};
        Quat _localRotation = NoRotation;
        Vec3 _rootPosition{0};
        Quat _rootRotation = NoRotation;
        bool _hasRootMotion = false;
    };

    void processAwake() override;
    bool processPreparation() override;
    void processInitialize() override;
    void processUpdate() override;

    void startState(FishAnimatorState& state) const;
    FishAnimatorStateUpdateResult updateState(FishAnimatorState& state, float deltaTime) const;
    void rebaseTurnStates();
    bool hasTurnState() const;
    void setRootMotion(float deltaTime, Vec3 move, Quat rotate);
    void handClipToAnimator(const FishAnimatorState& state);

    Ref<FwPlayableAnimator> _fwPlayableAnimator;
    Ref<SceneObject> _rootNode;
    std::vector<FishAnimatorState> _stateList;
    float _speed = 1;
    float _timeScale = 1;
    bool _transitionTimeScaleFlag = false;
    bool _updateFlag = true;
    Quat _prevRotation = NoRotation;
    CallbackRootMotion _callbackRootMotion;
    bool _animationManualUpdateFlag = true;
};

// A clip's time, by the rules of its skeleton clip: a looping one repeats, any other runs on past its end.
int calcLoopCount(const FishAnimationClip* clip, float time);
float calcRepeatTime(const FishAnimationClip* clip, float time);

}  // namespace tide
