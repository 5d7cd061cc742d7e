#include "arcade/menu/arcade_menu_input.h"

#include "data/sound/sound_acc.h"
#include "engine/core/global.h"
#include "ui/ui_input_def.h"

namespace tide::ArcadeMenuInput {

namespace {

struct BackKey {
    bool isPending = false;
    bool isThisFrame = false;
};

}  // namespace

void pressBack() {
    global<BackKey>().isPending = true;
}

void startFrame() {
    BackKey& key = global<BackKey>();
    key.isThisFrame = std::exchange(key.isPending, false);
}

bool isCancel() {
    BackKey& key = global<BackKey>();
    // Taken once: two menus that both ask in one frame do not both go back.
    return UIInputDef::isCancel() || std::exchange(key.isThisFrame, false);
}

bool isCancelAndSE() {
    if (!isCancel())
        return false;
    SoundAcc::playSE(SoundSe::se_system_cancel);
    return true;
}

}  // namespace tide::ArcadeMenuInput
