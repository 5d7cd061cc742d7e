#pragma once

#include <memory>
#include <vector>

#include "framework/media/assets/fw_asset_request_pack.h"
#include "framework/script/fw_script_base.h"

namespace tide {

struct AppPopupWindowRequest;
class FwSceneDirectorMessage;
namespace Popups {
class PopupResult;
}

/// Serves `AppPopupWindowRequest` with the one popup window for pad and touch that the game keeps through every
/// change of screen, and closes it once a button has been pushed. A screen that goes takes its question with it.
class PopupWindowHost final : public FwScriptBase {
public:
    /// The layout of the window, which the game keeps loaded.
    static std::vector<FwResourceLoadData> resources();
    /// Makes the window, hidden, on the front-most canvas.
    static Ref<SceneObject> create(const FwAssetRequestPack& pack);

private:
    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override;
    void onRequest(AppPopupWindowRequest& request);
    void onScreenChange(FwSceneDirectorMessage& message);

    std::shared_ptr<Popups::PopupResult> _result;
};

}  // namespace tide
