#pragma once

#include <array>

#include "data/sound/sound_ids.h"
#include "framework/media/assets/fw_asset_request_pack.h"
#include "framework/scene/fw_scene_controller_base.h"
#include "framework/script/fw_state_controller.h"
#include "framework/system/fw_placement.h"

namespace tide {

class MobileCommonPopupUI;
class MobileWebviewPopupUI;
struct AppMobileCommonPopupUICtrlMessage;

/// The common UI scene that the title and home screens load beside their own ("BuildScn_CommonUI"): a normal and a
/// scrolling common popup on the FrontMost canvas and the web-view popup on the System canvas. It serves every
/// AppMobileCommonPopupUICtrlMessage of the Normal mode. The play's own form derives from it.
class CommonUISceneController : public FwSceneControllerBase {
public:
    enum class ResType { CmnPopupNormal, CmnPopupScroll, CmnPopupWebview, Count };
    /// The help menus that a screen offers; only the arcade's exist.
    enum class HelpMode : uint32_t { Arcade = 0 };

    /// The sounds of the popups.
    static constexpr std::array BASE_SE_IDS{SoundSe::se_system_window1_open, SoundSe::se_system_window1_close};
    /// The three popup layouts, kept loaded for the whole run.
    static const std::array<FwResourceLoadData, 3> BASE_RESOURCE_DATA;

    virtual void initSceneController(HelpMode helpModeId);
    /// Puts the normal and the scrolling popup above everything else on their canvas.
    void initTreePriority();

    template <class T>
    Ref<T> instantiateUIByMainAsset(int resource, CanvasType canvas) const {
        return _assetRequestPack.instantiateUIByMainAsset<T>(resource, canvas);
    }
    template <class T>
    Ref<T> instantiateUIByMainAsset(int resource, Ref<SceneObject> parent) const {
        return _assetRequestPack.instantiateUIByMainAsset<T>(resource, parent);
    }

    void callbackMobileCommonPopupUICtrlMessage(AppMobileCommonPopupUICtrlMessage& message);

protected:
    virtual void loadSound();
    /// What a derived scene loads beside the popups.
    virtual std::vector<FwResourceLoadData> getSubResourceData() const { return {}; }
    virtual void attachMessageListener();
    virtual void detachMessageListener();

    void processAwake() override;
    void processPreLoad() override;
    bool processPreLoadWait() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;
    void processOnDestroy() override;

    uint32_t _helpModeId = 0xFFFFFFFF;

private:
    enum class State { Stay };

    FwStateSimpleController<State> _stateCtrl{State::Stay};
    std::vector<FwResourceLoadData> _RESOURCE_DATA;
    FwAssetRequestPack _assetRequestPack;
    Ref<MobileCommonPopupUI> _cmnPopupNormalUI;
    Ref<MobileCommonPopupUI> _cmnPopupScrollUI;
    Ref<MobileWebviewPopupUI> _cmnPopupWebviewUI;
};

}  // namespace tide
