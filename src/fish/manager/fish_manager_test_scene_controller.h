#pragma once

#include "framework/media/assets/fw_asset_request_pack.h"
#include "framework/scene/fw_scene_controller_base.h"
#include "messages/screens/developer_menu_return.h"

namespace tide {

class FishManager;
class FwLight;

/// A developers' scene in which the reef's fish swim with no stage around them: one fish manager on the coral reef,
/// run through its normal fish time, under the play's camera and light (`--screen FishTest`). The back key or B
/// returns to the developer menu.
class FishManagerTestSceneController final : public FwSceneControllerBase {
public:
    Ref<FishManager> getFishManager() const { return _fishManager; }

private:
    void processAwake() override;
    void processPreLoad() override;
    bool processPreLoadWait() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;

    void setUpCamerasAndLight();

    Ref<FishManager> _fishManager;
    FwAssetRequestPack _pack;
    Ref<FwLight> _light;
    DeveloperMenuReturn _menuReturn;
};

}  // namespace tide
