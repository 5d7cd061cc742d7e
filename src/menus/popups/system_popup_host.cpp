#include "menus/popups/system_popup_host.h"

#include "engine/core/global.h"
#include "framework/ui/fw_ui_manager.h"
#include "menus/popups/common_ui_scene_controller.h"
#include "menus/popups/mobile_common_popup_ui.h"
#include "messages/popup/popup_messages.h"

namespace tide {

TIDE_TYPE(SystemPopupHost);

std::vector<FwResourceLoadData> SystemPopupHost::resources() {
    return {CommonUISceneController::BASE_RESOURCE_DATA[0]};
}

namespace {

/// The popup that has been made, until it is ready to be handed to the UI root.
struct MadeSystemPopup {
    Ref<MobileCommonPopupUI> popup;
};

}  // namespace

Ref<SceneObject> SystemPopupHost::create(const FwAssetRequestPack& pack) {
    const Ref<MobileCommonPopupUI> popup = pack.instantiateUIByMainAsset<MobileCommonPopupUI>(0, CanvasType::System);
    if (!popup)
        return nullptr;
    popup->setSystemPopup();
    global<MadeSystemPopup>().popup = popup;
    return popup->getSceneObject();
}

void SystemPopupHost::processAwake() {
    FwScriptBase::processAwake();
    listen(&SystemPopupHost::onPopupMessage);
}

void SystemPopupHost::processInitialize() {
    FwScriptBase::processInitialize();
    setUpdateFlag(UpdateType::Update, true);
}

void SystemPopupHost::processUpdate() {
    FwScriptBase::processUpdate();
    // It is handed over once it has loaded: the root hides what it is given, and a hidden popup would never build
    // its buttons.
    Ref<MobileCommonPopupUI>& made = global<MadeSystemPopup>().popup;
    if (made && made->isScriptReady()) {
        FwUIManager::Instance()->registerCmnPopupSystemUI(made);
        made = nullptr;
        setUpdateFlag(UpdateType::Update, false);
    }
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
