/*
 * Looks up the animator and the reel's bone once on waking; `initScript` and `getReelPosition`
 * need that done first, since without them clips are dropped and the origin is answered.
 */
#include "play/story/rod_model.h"

#include "framework/media/render/animation/fw_playable_animator.h"

namespace tide {

TIDE_TYPE(RodModel);

void RodModel::processAwake() {
    FwModelBase::processAwake();
    _playableAnimator = getSceneObject()->safeAddComponent<FwPlayableAnimator>();
    _reelPosObj = getSceneObject()->findChildRecursion(REEL_BONE_NAME);
}

void RodModel::initScript(const std::vector<Ref<AnimationClip>>& clips) {
    if (_playableAnimator)
        _playableAnimator->setAnimClips(clips);
}

Vec3 RodModel::getReelPosition() const {
    return _reelPosObj ? _reelPosObj->getPosition() : Vec3(0);
}

}  // namespace tide
