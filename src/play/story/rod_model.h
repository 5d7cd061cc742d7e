#pragma once

#include <vector>

#include "framework/media/render/fw_model_base.h"

namespace tide {

class AnimationClip;
class FwPlayableAnimator;

/// A rod of a story scene's fishing event, with the bone its reel sits on. The arcade's rods are `RodUnit`s.
class RodModel final : public FwModelBase {
public:
    static constexpr std::string_view REEL_BONE_NAME = "Pos_Reel_Null";

    void initScript(const std::vector<Ref<AnimationClip>>& clips);
    /// Where the reel is, in the world; the origin when the rod has no reel bone.
    Vec3 getReelPosition() const;

protected:
    void processAwake() override;

private:
    Ref<FwPlayableAnimator> _playableAnimator;
    Ref<SceneObject> _reelPosObj;
};

}  // namespace tide
