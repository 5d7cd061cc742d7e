#pragma once

#include <string_view>

#include "fish/units/fish_base.h"

namespace tide {

class FishAnimationClipList;

/// A bare fish for a scripted scene: it shows a borrowed model, acts out what it is asked to, can be held in a leap,
/// and can hang one effect on a bone. No scene of the arcade play makes one.
class FishEventUnit final : public FishBase {
public:
    static constexpr uint32_t NoEffect = 0xFFFFFFFF;

    void update(float deltaTime) override;
    /// 0 until the first update, then 1.
    int getPhase() const { return _phase; }

    void playAnim(FishAnimationType type);
    /// Stands the fish almost upright, head up and tilted a little, as in a leap out of the water.
    void initInfightPose();
    void setFishAnimationClipList(Ref<FishAnimationClipList> fishAnimationClipList);
    Ref<SceneObject> getBoneNode(std::string_view name) const { return getNode(name); }

    /// Lets the held effect go (it finishes by itself) and plays this one at the bone, following its turn and, unless
    /// `notFollowScale`, its size. Answers the handle, or NoEffect without the bone, the row or effects.
    uint32_t playEffectJoint(std::string_view boneName, uint32_t eff, bool notFollowScale);
    void stopEffect(bool clearFlag);
    uint32_t getEffectHandle() const { return _effHdl; }

    /// Destroys its model and clears its effect; without a model, nothing.
    void Destroy();

private:
    int32_t _phase = 0;
    uint32_t _effHdl = NoEffect;
};

}  // namespace tide
