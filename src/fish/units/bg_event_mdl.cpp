/*
 * Plays clips on the model through an animator that addAnimClip creates on its first call and
 * reuses afterwards, so playAnim does nothing until addAnimClip has run once.
 */
#include "fish/units/bg_event_mdl.h"

#include "framework/media/render/animation/fw_playable_animator.h"

namespace tide {

TIDE_TYPE(BgEventMdl);

void BgEventMdl::addAnimClip(const std::vector<Ref<AnimationClip>>& clips) {
    if (!_playAnim)
        _playAnim = getSceneObject()->addComponent<FwPlayableAnimator>();
    if (!clips.empty())
        _playAnim->setAnimClips(clips, -1);
}

void BgEventMdl::playAnim(int num) {
    if (!_playAnim)
        return;
    _playAnim->play(num, 0);
    _playAnim->setAnimatorCullingMode(FwPlayableAnimator::CullingMode::AlwaysAnimate);
}

}  // namespace tide
