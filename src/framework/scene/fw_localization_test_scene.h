#pragma once

#include "framework/media/assets/fw_asset_request_pack.h"
#include "framework/scene/fw_scene_controller_base.h"
#include "framework/ui/fw_anim_ui_base.h"

namespace tide {

class FwTextUIBase;

/// A panel that exists once for each language, to show that the right one is loaded.
class FwLocalizationTestUI final : public FwAnimUIBase {
public:
    void describe(Fields& fields) override;

private:
    void processInitialize() override;

    std::vector<Ref<FwTextUIBase>> _references;  ///< Texts that are written with ruby markup.
};

/// Puts that panel on the screen.
class FwLocalizationTestSceneController final : public FwSceneControllerBase {
private:
    void processPreLoad() override;
    bool processPreLoadWait() override { return _pack.isDone(); }
    void processLoad() override;
    bool processLoadWait() override { return !_panel || _panel->isScriptReady(); }

    FwAssetRequestPack _pack;
    Ref<FwLocalizationTestUI> _panel;
};

}  // namespace tide
