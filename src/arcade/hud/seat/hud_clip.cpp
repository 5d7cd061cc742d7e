/*
 * Switches the piece on before looking up its animator, so a single call both reveals it and
 * starts the chosen clip.
 */
#include "arcade/hud/seat/hud_clip.h"

#include "engine/scene/scene_object.h"
#include "framework/media/render/animation/fw_playable_animator.h"

namespace tide {

void playHudClip(const Ref<SceneObject>& piece, int clip) {
    if (!piece)
        return;
    piece->setActive(true);
    if (const Ref<FwPlayableAnimator> animator = piece->getComponent<FwPlayableAnimator>())
        animator->play(clip);
}

}  // namespace tide
