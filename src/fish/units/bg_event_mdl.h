#pragma once

#include <vector>

#include "framework/media/render/fw_model_base.h"

namespace tide {

class AnimationClip;
class FwPlayableAnimator;

/// A model of a stage's background event that plays clips handed to it. No stage has one yet.
class BgEventMdl final : public FwModelBase {
public:
    /// Adds the animator on first use; an empty list gives it no clips.
    void addAnimClip(const std::vector<Ref<AnimationClip>>& clips);
    /// From its start, animated even when out of sight; nothing without clips.
    void playAnim(int num);
    void debWarning(std::string_view /*message*/) {}
    Ref<FwPlayableAnimator> getPlayAnim() const { return _playAnim; }

private:
    Ref<FwPlayableAnimator> _playAnim;
};

}  // namespace tide
