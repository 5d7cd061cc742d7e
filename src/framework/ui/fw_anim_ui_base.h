#pragma once

#include "framework/ui/fw_ui_base.h"

namespace tide {

class FwPlayableAnimator;

/// A panel that plays the clips of the animator on its object. Without an animator nothing ever plays.
class FwAnimUIBase : public FwUIBase {
public:
    /// A looping clip plays for ever.
    bool isPlayingAnimation() const;
    bool isOneLoopAnimationEnd() const;
    bool isLoopPlayingAnimation() const;
    /// -1 when stopped.
    int getCurrentAnimIndex() const;
    float getCurrentAnimLength() const;

    // Pauses reach the animator too.
    void setPauseNG(bool isNG) override;
    bool forceResumePause() override;

protected:
    /// At normal speed, from a fraction of the clip. An index past the list plays nothing.
    void playAnimation(int animIndex, float initNormalizedTime = 0);
    /// For the panel's own enumeration of its clips.
    template <class AnimId>
    requires std::is_enum_v<AnimId>
    void playAnimation(AnimId animId, float initNormalizedTime = 0) {
        playAnimation(static_cast<int>(animId), initNormalizedTime);
    }
    void stopAnimation();
    void stopAnimationLastFrame() { stopAnimationFrame(1); }
    void stopAnimationFrame(float normalizedTime);
    /// Holds until the next clip is played.
    void setAnimSpeed(float speed);
    Ref<FwPlayableAnimator> getPlayableAnimator() const { return _playableAnimator; }

    void processAwake() override;
    /// Switches the update phase on.
    void processInitialize() override;
    /// Hiding the panel stops its clip.
    void callbackActiveChanged(bool isActive) override;

private:
    Ref<FwPlayableAnimator> _playableAnimator;
};

}  // namespace tide
