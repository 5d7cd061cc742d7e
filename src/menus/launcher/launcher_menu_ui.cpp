/*
 * Plays a launcher menu's entry and exit animations with touch off; showGoingOut leaves the scene
 * object active.
 */
#include "menus/launcher/launcher_menu_ui.h"

#include "data/sound/sound_acc.h"

namespace tide {

void LauncherMenuUI::showComingIn() {
    setSceneObjectActive(true);
    setTouchable(false);
    playAnimation(0);
    SoundAcc::playSE(SoundSe::se_system_window0_open);
}

void LauncherMenuUI::showGoingOut() {
    setTouchable(false);
    playAnimation(1);
}

}  // namespace tide
