#pragma once

#include "engine/animation/animation_clip.h"

namespace tide {

/// A set of clips, found by index or by name.
class FwAnimClipReference final : public Asset {
public:
    void setup(std::vector<Ref<AnimationClip>> animClips) { _animClips = std::move(animClips); }

    const std::vector<Ref<AnimationClip>>& getAnimationClips() const { return _animClips; }
    int getAnimationClipCount() const { return static_cast<int>(_animClips.size()); }
    /// Null when there is none.
    Ref<AnimationClip> getAnimationClip(int index) const;
    Ref<AnimationClip> getAnimationClip(std::string_view animClipName) const;

    void describe(Fields& fields) override;

private:
    std::vector<Ref<AnimationClip>> _animClips;
};

}  // namespace tide
