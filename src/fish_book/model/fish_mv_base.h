#pragma once

#include "fish/model/fish_animation_clip.h"
#include "fish/model/fish_animation_type.h"
#include "framework/media/render/fw_model_base.h"

namespace tide {

class FishAnimator;

/// A fish as a developer's model viewer shows it: a model with a fish animator that plays a clip of its list by what
/// the clip acts out.
class FishMVBase : public FwModelBase {
public:
    void setFishAnimationClipList(Ref<FishAnimationClipList> list) { _AnimationClipList = list; }
    Ref<FishAnimationClipList> getFishAnimationClipList() const { return _AnimationClipList; }
    /// Nothing plays without a list, an animator or a clip of that type.
    void play(FishAnimationType type);

protected:
    void processAwake() override;
    bool processPreparation() override;
    void processInitialize() override;
    void processUpdate() override;

private:
    Ref<FishAnimationClipList> _AnimationClipList;
    Ref<FishAnimator> _anime;
};

}  // namespace tide
