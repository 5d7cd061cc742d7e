#pragma once

#include <memory>

#include "framework/media/assets/fw_asset_request_pack.h"
#include "framework/scene/fw_scene_controller_base.h"
#include "framework/script/fw_state_controller.h"

namespace tide {

class DevPageTop;
class DevelopMenuUI;
class FwRichTextUI;
struct DbgDeveloperMenuTextMessage;

/// The developer menu: text pages, worked by pad or keyboard, that jump to any screen, start a play of any stage or
/// lesson, play adverts, change the medals, try the cloud and show the system's alerts. Beside them it shows the
/// version, the build's time and the player's medals. `--screen DeveloperMenu` opens the game on it.
class DeveloperMenuSceneController final : public FwSceneControllerBase {
public:
    enum class State { Download, Update, End };

    /// The fields of an answer of an IP look-up, which nothing asks for.
    struct IpApiInfo {
        std::string status, country, countryCode, region, regionName, city, zip, lat, lon, timezone, isp, org, query;
    };

    DeveloperMenuSceneController();
    ~DeveloperMenuSceneController() override;

private:
    void processAwake() override;
    void processPreLoad() override;
    bool processPreLoadWait() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;

    void stateDownload();
    void stateUpdate();
    void stateEnd() {}

    void setupBuildInfo();
    bool callbackDebugTextMessage(DbgDeveloperMenuTextMessage& message);

    Ref<DevelopMenuUI> _screen;
    Ref<FwRichTextUI> _menuTitleText;
    Ref<FwRichTextUI> _menuContentText;
    Ref<FwRichTextUI> _buildInfoText;
    Ref<FwRichTextUI> _debugInfoText;
    std::unique_ptr<DevPageTop> _developerMenu;
    FwStateSimpleController<State> _stateCtrl{State::Download};
    FwAssetRequestPack _assetRequestPack;
};

}  // namespace tide
