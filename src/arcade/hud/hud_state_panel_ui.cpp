/*
 * Keeps the panel hidden from initialization and updates its state controller after the base.
 */
#include "arcade/hud/hud_state_panel_ui.h"

namespace tide {

void HudStatePanelUI::processInitialize() {
    AppAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

void HudStatePanelUI::processUpdate() {
    AppAnimUIBase::processUpdate();
    _stateCtrl.update();
}

}  // namespace tide
