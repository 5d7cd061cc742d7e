/*
 * Adds a play's medal box panel to the shared popup scene, whose loading it prolongs until that
 * panel, if set, is ready.
 */
#include "menus/popups/arcade_common_ui_scene_controller.h"

#include "arcade/hud/machine/arcade_medal_box_ui.h"

namespace tide {

TIDE_TYPE(ArcadeCommonUISceneController);

void ArcadeCommonUISceneController::describe(Fields& fields) {
    CommonUISceneController::describe(fields);
    fields("_medalBoxUI", _medalBoxUI);
}

void ArcadeCommonUISceneController::initSceneController(HelpMode helpModeId) {
    _helpModeId = static_cast<uint32_t>(helpModeId);
}

// The base appends these behind its three popup layouts, so the ResType indices stay valid.
std::vector<FwResourceLoadData> ArcadeCommonUISceneController::getSubResourceData() const {
    return {SUB_RESOURCE_DATA.begin(), SUB_RESOURCE_DATA.end()};
}

bool ArcadeCommonUISceneController::processLoadWait() {
    return CommonUISceneController::processLoadWait() && (!_medalBoxUI || _medalBoxUI->isScriptReady());
}

}  // namespace tide
