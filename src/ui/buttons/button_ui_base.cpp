/*
 * Gives push buttons their common ground: placement, system sounds, and the taking or refusing of
 * a push.
 */
#include "ui/buttons/button_ui_base.h"

#include "data/sound/sound_acc.h"
#include "ui/buttons/button_parts.h"

namespace tide {

Ref<ButtonParentUI> ButtonUIBase::getButtonParentUI() const {
    return nullptr;
}

SceneObject& ButtonUIBase::placed() const {
    // Returns the scene object itself because this class's position setters come back through
    // here.
    const Ref<ButtonParentUI> frame = getButtonParentUI();
    return frame ? frame->object() : object();
}

void ButtonUIBase::playSelectSE() const {
    if (_playSE)
        SoundAcc::playSE(SoundSe::se_system_move);
}

void ButtonUIBase::playBeepSE() const {
    if (_playSE)
        SoundAcc::playSE(SoundSe::se_system_cancel);
}

void ButtonUIBase::playPushSE() const {
    if (_playSE)
        SoundAcc::playSE(SoundSe::se_system_decide);
}

bool ButtonUIBase::meetPush(int refusedClip, int pushClip, const std::function<void()>& enterPush) {
    if (isToneDown()) {
        playAnimation(refusedClip);
        playBeepSE();
        return false;
    }
    playAnimation(pushClip);
    // Comes before callbackPushed, so an override there finds the button already in its push
    // state.
    enterPush();
    playPushSE();
    callbackPushed();
    return true;
}

}  // namespace tide
