#include "menus/popups/system_popup_host.h"

#include "framework/ui/fw_ui_manager.h"
#include "menus/popups/common_ui_scene_controller.h"
#include "menus/popups/mobile_common_popup_ui.h"
#include "messages/popup/popup_messages.h"

namespace tide {

TIDE_TYPE(SystemPopupHost);

std::vector<FwResourceLoadData> SystemPopupHost::resources() {
    return {CommonUISceneController::BASE_RESOURCE_DATA[0]};
}

Ref<SceneObject> SystemPopupHost::create(const FwAssetRequestPack& pack) {
    const Ref<MobileCommonPopupUI> popup = pack.instantiateUIByMainAsset<MobileCommonPopupUI>(0, CanvasType::System);
    if (!popup)
        return nullptr;
    popup->setSystemPopup();
    FwUIManager::Instance()->registerCmnPopupSystemUI(popup);
    return popup->getSceneObject();
}

void SystemPopupHost::processAwake() {
    FwScriptBase::processAwake();
    listen(&SystemPopupHost::onPopupMessage);
}

void SystemPopupHost::onPopupMessage(AppMobileCommonPopupUICtrlMessage& message) {
    using CtrlType = AppMobileCommonPopupUICtrlMessage::CtrlType;
    if (!message.popupParam.isSystemMode())
        return;
    const Ref<MobileCommonPopupUI> popup = FwUIManager::Instance()->getCmnPopupSystemUI().as<MobileCommonPopupUI>();
    if (!popup) {
        Problems::report("a system popup was asked for before there was one: \"{}\"", message.popupParam.titleText);
        return;
    }
    switch (message.ctrlType) {
        case CtrlType::StartPopup: {
            popup->startPopupWindow(message.popupParam);
            popup->SetButtonText(message.getPopupButtonTextList());
            break;
        }
        case CtrlType::ContinueEndPopup:
        case CtrlType::EndPopup: popup->endPopupWindow(message.ctrlType == CtrlType::ContinueEndPopup, true); break;
        default: break;
    }
}

}  // namespace tide
