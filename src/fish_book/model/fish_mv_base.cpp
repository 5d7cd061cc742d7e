/*
 * Ties a fish animator to the model's life cycle: awake adds it, preparation waits for its script,
 * and play hands it a clip looked up by type.
 */
#include "fish_book/model/fish_mv_base.h"

#include "fish/model/fish_animator.h"

namespace tide {

TIDE_TYPE(FishMVBase);

void FishMVBase::processAwake() {
    FwModelBase::processAwake();
    _anime = getSceneObject()->safeAddComponent<FishAnimator>();
}

bool FishMVBase::processPreparation() {
    // Base preparation is held back until the animator is ready; without an animator there is no
    // wait.
    if (_anime && !_anime->isScriptReady())
        return false;
    return FwModelBase::processPreparation();
}

void FishMVBase::processInitialize() {
    FwModelBase::processInitialize();
    setUpdateFlag(UpdateType::Update, true);
}

void FishMVBase::processUpdate() {
    FwModelBase::processUpdate();
}

void FishMVBase::play(FishAnimationType type) {
    if (!_AnimationClipList || !_anime)
        return;
    _anime->play((*_AnimationClipList)[type], FishAnimator::RootMotionType::Normal, 0);
}

}  // namespace tide
