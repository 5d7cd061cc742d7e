#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/scene/component.h"

// Components that clips on their object call through events: `{time: 0.3, call: "playSE", text: "se_system_decide"}`.
// A name that is no cue of the right kind plays nothing.
namespace tide {

/// Answers "playSE".
class PlaySeAnimationEvent final : public Component, public AnimationEventReceiver {
    void onAnimationEvent(const AnimationEvent& event) override;
};

/// Answers "playVoice".
class PlayVoiceAnimationEvent final : public Component, public AnimationEventReceiver {
    void onAnimationEvent(const AnimationEvent& event) override;
};

/// Answers "stopSE".
class StopSeAnimationEvent final : public Component, public AnimationEventReceiver {
public:
    void describe(Fields& fields) override;

private:
    void onAnimationEvent(const AnimationEvent& event) override;

    float _fadeTime = 0.5f;
};

/// Answers "sendMessage": tells the tutorial that the effect its object is named after, or the one that the event's
/// text names, has reached its marked moment.
class PlayUIAnimationEvent final : public Component, public AnimationEventReceiver {
    void onAnimationEvent(const AnimationEvent& event) override;
};

}  // namespace tide
