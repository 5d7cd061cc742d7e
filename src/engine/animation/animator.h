#pragma once

#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/scene/scene_object.h"

namespace tide {

/// Poses a tree of scene objects from a weighted mix of clips, and delivers their events.
class Animator final : public Object {
public:
    /// Which clock advances a playing animator. With Manual, its owner calls evaluate().
    TIDE_MEMBER_ENUM(TimeUpdateMode, int32_t, AudioClock, GameTime, UnscaledGameTime, Manual);
    /// Time passes in either case.
    enum class CullingMode { AlwaysAnimate, CullWhenHidden };

    /// One clip of the mix. Its time runs on past the clip's end.
    struct Layer {
        Ref<AnimationClip> clip;
        float time = 0;
        float weight = 1;
    };

    Ref<SceneObject> root;
    std::vector<Layer> layers;
    float speed = 1;
    TimeUpdateMode timeUpdateMode = TimeUpdateMode::GameTime;
    CullingMode cullingMode = CullingMode::AlwaysAnimate;
    /// A disabled animator's time passes, but it writes nothing.
    bool isEnabled = true;

    /// Lets the engine advance it each frame; stopping holds the pose.
    void play();
    void stop() { _isPlaying = false; }
    /// Moves every layer on by this much, times the speed, and poses the tree.
    void evaluate(float deltaTime);
    /// Finds the fields of a clip's tracks now rather than when it is first played. One that is missing is a problem.
    void prepare(const AnimationClip& clip) { bindingOf(clip); }

    /// The frame's step between update and late update.
    static void advanceAll();

private:
    /// An animated field, shared by all the tracks that name it.
    struct Target {
        Ref<Object> owner;
        Field field;
        Vec4 rest{0};  ///< For a rotation, Euler angles.
        Vec4 sum{0};
        Vec4 weights{0};
        Vec4 quaternionSum{0};
        const std::string* name = nullptr;
        const std::string* appliedName = nullptr;
        bool isTouched = false;
    };
    struct Binding {
        Ref<const AnimationClip> clip;
        std::vector<int> targetOfTrack;
        std::vector<size_t> nextKeyOfTrack;  ///< Where each track's key after the time was found last.
    };

    Binding& bindingOf(const AnimationClip& clip);
    int bindTrack(const AnimationClip& clip, const AnimationTrack& track);
    void mix(const Layer& layer);
    static bool write(Target& target);
    void pose();
    void sendEvents(const AnimationClip& clip, float from, float to) const;

    std::vector<Target> _targets;
    std::vector<Binding> _bindings;
    bool _isPlaying = false;
    bool _isListed = false;
};

}  // namespace tide
