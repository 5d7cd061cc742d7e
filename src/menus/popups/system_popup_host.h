#pragma once

#include "framework/media/assets/fw_asset_request_pack.h"
#include "framework/script/fw_script_base.h"

namespace tide {

struct AppMobileCommonPopupUICtrlMessage;

/// Serves the popups that are asked for in the System mode with the one common popup that survives every change of
/// screen: the network error, a failed advert, a failed write. The screens' own popups are the common UI scene's.
class SystemPopupHost final : public FwScriptBase {
public:
    /// The layout of the popup, which the game keeps loaded.
    static std::vector<FwResourceLoadData> resources();
    /// Makes the popup on the System canvas and gives it to the UI root.
    static Ref<SceneObject> create(const FwAssetRequestPack& pack);

private:
    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override;
    void onPopupMessage(AppMobileCommonPopupUICtrlMessage& message);
};

}  // namespace tide
