#pragma once

#include "engine/animation/animator.h"
#include "framework/script/fw_script_base.h"
#include "framework/util/fw_easing.h"

namespace tide {

/// Plays its object's clips by index, cuts or cross-fades between them, and tells when one has played through.
/// It follows the game's pauses, and runs while its object is hidden.
class FwPlayableAnimator final : public FwScriptBase {
public:
    using Clips = std::vector<Ref<AnimationClip>>;
    using TimeUpdateMode = Animator::TimeUpdateMode;
    using CullingMode = Animator::CullingMode;

    // Playing. A start time is a fraction of the clip; an index outside the list is a problem.
    void play(int animIndex, float initNormalizedTime = 0) { crossFade(animIndex, 0, initNormalizedTime); }
    void play(Ref<AnimationClip> newAnimClip, float initNormalizedTime = 0);
    void crossFade(int animIndex, float fadeTime, float initNormalizedTime = 0);
    void crossFade(int animIndex, float fadeTime, FwEasingType easingType, float initNormalizedTime = 0);
    void crossFade(int animIndex, float fadeTime, const Curve& blendCurve, float initNormalizedTime = 0);
    /// A curve with keys takes the place of the easing.
    void crossFade(Ref<AnimationClip> newAnimClip, float blendingTime, FwEasingType easingType,
                   const Curve& blendCurve = {}, float initNormalizedTime = 0);

    /// Holds the pose. A clip stopped before its end still counts as playing.
    void stop();
    void stopAnimation() { stop(); }
    /// Poses the current clip at this fraction, and stops.
    void stopAnimationFrame(float normalizedTime);
    void stopAnimationLastFrame() { stopAnimationFrame(1); }

    /// Advances and poses now.
    void manualUpdate(float deltaTime);
    /// Ignored while paused and before the first play.
    void setAnimSpeed(float speed);
    void setAnimPause(bool isPause) { _animator.speed = isPause ? 0 : _animSpeed; }
    void setCurrentNormalizeTime(float time);
    /// Called with the index of a clip that does not loop, once it has played through.
    void setAnimationEndedCallback(Callback<void(int)> callback) { _callbackAnimationEnded = std::move(callback); }

    // Clips and settings.
    void setAnimClips(Clips animClips, int defaultAnimIndex = -1);
    /// The one clip, in the room of the list it had: a fish hands its animator a clip at each turn and change of pace.
    void setAnimClip(Ref<AnimationClip> animClip);
    void clearAnimClips();
    /// These two only before the script is ready. An extra animation runs after all the others.
    void setBlendDisable();
    void changeScriptKindExtraAnimation();
    void setTimeUpdateMode(TimeUpdateMode mode) { _animator.timeUpdateMode = mode; }
    void setAnimatorEnable(bool isEnable);
    bool isAnimatorEnable() const { return _isAnimatorEnable; }
    void setAnimatorCullingMode(CullingMode mode) { _animator.cullingMode = mode; }

    // The current clip. A looping one plays for ever.
    bool isPlayingAnimation() const { return _state == State::Playing || _state == State::LoopPlaying; }
    bool isOneLoopAnimationEnd() const { return _state != State::Playing; }
    bool isLoopingByCurrentAnimClip() const { return !_currentAnimClip || _currentAnimClip->isLooping(); }
    /// -1 once stopped.
    int getCurrentAnimIndex() const { return _currentAnimIndex; }
    int getCurrentAnimLoopCount() const;
    /// Not wrapped: it runs on past the clip's end.
    float getCurrentTime() const { return _animator.layers.empty() ? 0 : _animator.layers.front().time; }
    float getCurrentNormalizeTime() const;
    float getCurrentAnimLength() const { return _currentAnimClip ? _currentAnimClip->getLength() : 0; }

    // The list.
    const Clips& getAnimationClips() const { return _animClipList; }
    int getAnimationClipCount() const { return static_cast<int>(_animClipList.size()); }
    float getAnimLength(int animIndex) const;
    float getTotalAnimLength() const;

    // Weights in a cross-fade; 0 for a clip that takes no part. Depth 0 is the newest clip.
    float getAnimationWeight(Ref<AnimationClip> animClip) const;
    float getAnimationWeight(std::string_view animClipName) const;
    float getAnimationWeight(int animClipIndex) const { return getAnimationWeight(clipAt(animClipIndex)); }
    float getAnimationWeightByBlenderIndex(int weightIndex) const;

    void describe(Fields& fields) override;

private:
    enum class State { Playing, LoopPlaying, Stop, End };

    static constexpr size_t MaxBlendingCount = 8;

    /// The fade-in of the animator's layer at the same depth.
    struct FwAnimationBlender {
        float blendingTime = 0;
        FwEasingType easingType = FwEasingType::Linear;
        Curve blendCurve;
        float elapsed = 0;

        bool isBlendingEnd() const { return elapsed >= blendingTime; }
        float share() const;
    };

    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override;
    void callbackPauseScript(bool isPause) override;

    Ref<AnimationClip> clipAt(int animIndex) const;
    bool selectClip(int animIndex);
    void step(float deltaTime);
    void statePlaying(float deltaTime);
    void updateWeights();

    Animator _animator;
    std::vector<FwAnimationBlender> _blenders;
    Clips _animClipList;
    Ref<AnimationClip> _currentAnimClip;
    Callback<void(int)> _callbackAnimationEnded;
    State _state = State::End;
    int _defaultAnimIndex = -1;
    int _currentAnimIndex = -1;
    float _animSpeed = 1;
    bool _isBlendEnable = true;
    bool _isAnimatorEnable = true;
};

}  // namespace tide
