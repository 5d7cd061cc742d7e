/*
 * Loads the shared popups and their sounds, then drives the popups by message. The preload stage
 * gathers the layouts, the load stage makes one popup from each, and the load wait holds until
 * their scripts are ready. From then on senders reach the popups through a single handler, which
 * forwards commands to the chosen popup and writes the answers to queries into the message itself.
 */
#include "menus/popups/common_ui_scene_controller.h"

#include "data/sound/sound_acc.h"
#include "framework/ui/fw_ui_manager.h"
#include "menus/popups/mobile_common_popup_ui.h"
#include "menus/popups/mobile_webview_popup_ui.h"
#include "messages/popup/popup_messages.h"

namespace tide {

TIDE_TYPE(CommonUISceneController);

// The order must match ResType, because processLoad picks each layout by that enum's index: the
// third entry, for one, becomes the web-view popup.
const std::array<FwResourceLoadData, 3> CommonUISceneController::BASE_RESOURCE_DATA{{
    {"builtin/_res_/ui/mobile/common/prefabs/Pf_Mobile_CmnPopup_AB_Common", "Pf_Mobile_CmnPopup_AB_Common", true},
    {"builtin/_res_/ui/mobile/common/prefabs/Pf_Mobile_CmnPopup_C_Common", "Pf_Mobile_CmnPopup_C_Common", true},
    {"builtin/_res_/ui/mobile/common/prefabs/Pf_Mobile_CmnPopup_C_Common_01", "Pf_Mobile_CmnPopup_C_Common_01", true},
}};

void CommonUISceneController::initSceneController(HelpMode helpModeId) {
    _helpModeId = static_cast<uint32_t>(helpModeId);
}

// The scrolling popup is moved second, so it ends up above the normal one. The web-view popup is
// left out, as it lives on another canvas.
void CommonUISceneController::initTreePriority() {
    for (const Ref<MobileCommonPopupUI>& popup : {_cmnPopupNormalUI, _cmnPopupScrollUI}) {
        if (popup)
            popup->setHierarchyIndex(FwUIManager::Last);
    }
}

void CommonUISceneController::loadSound() {
    SoundAcc::loadSE(BASE_SE_IDS);
    // Every popup opens and closes with these.
    SoundAcc::loadSE({SoundSe::se_system_window0_open, SoundSe::se_system_window0_close});
}

void CommonUISceneController::attachMessageListener() {
    listen(&CommonUISceneController::callbackMobileCommonPopupUICtrlMessage);
}

void CommonUISceneController::detachMessageListener() {
    stopListening(&CommonUISceneController::callbackMobileCommonPopupUICtrlMessage);
}

// Listening starts before the popups exist, so a message can arrive during loading. The handler
// therefore checks each popup reference before using it, and can already answer whether the
// preload is finished.
void CommonUISceneController::processAwake() {
    FwSceneControllerBase::processAwake();
    attachMessageListener();
    _stateCtrl.registerState(State::Stay, {});
}

void CommonUISceneController::processPreLoad() {
    FwSceneControllerBase::processPreLoad();
    // The list is built only while empty, so a repeated preload doesn't append the extras twice.
    // Extras go behind the base entries: the first one gets index 3.
    if (_RESOURCE_DATA.empty()) {
        _RESOURCE_DATA.assign(BASE_RESOURCE_DATA.begin(), BASE_RESOURCE_DATA.end());
        for (FwResourceLoadData& extra : getSubResourceData())
            _RESOURCE_DATA.push_back(std::move(extra));
    }
    _assetRequestPack.setup(_RESOURCE_DATA);
    loadSound();
}

bool CommonUISceneController::processPreLoadWait() {
    return FwSceneControllerBase::processPreLoadWait() && _assetRequestPack.isDone() && SoundAcc::isLoadFinish();
}

void CommonUISceneController::processLoad() {
    FwSceneControllerBase::processLoad();
    _cmnPopupNormalUI =
        instantiateUIByMainAsset<MobileCommonPopupUI>(toIndex(ResType::CmnPopupNormal), CanvasType::FrontMost);
    _cmnPopupScrollUI =
        instantiateUIByMainAsset<MobileCommonPopupUI>(toIndex(ResType::CmnPopupScroll), CanvasType::FrontMost);
    _cmnPopupWebviewUI =
        instantiateUIByMainAsset<MobileWebviewPopupUI>(toIndex(ResType::CmnPopupWebview), CanvasType::System);
    // The web-view popup is hidden from here, while the two common popups hide themselves in their
    // own processInitialize.
    if (_cmnPopupWebviewUI)
        _cmnPopupWebviewUI->setSceneObjectActive(false);
}

bool CommonUISceneController::processLoadWait() {
    const std::array<Ref<FwScriptBase>, 3> popups{_cmnPopupNormalUI, _cmnPopupScrollUI, _cmnPopupWebviewUI};
    return FwSceneControllerBase::processLoadWait() && isScriptsReady(popups);
}

void CommonUISceneController::processInitialize() {
    FwSceneControllerBase::processInitialize();
}

void CommonUISceneController::processUpdate() {
    FwSceneControllerBase::processUpdate();
    _stateCtrl.update();
}

void CommonUISceneController::processOnDestroy() {
    detachMessageListener();
    FwSceneControllerBase::processOnDestroy();
}

// A message of another mode is dropped before the switch, queries included, so its answer fields
// keep the values that the sender gave them.
void CommonUISceneController::callbackMobileCommonPopupUICtrlMessage(AppMobileCommonPopupUICtrlMessage& message) {
    using CtrlType = AppMobileCommonPopupUICtrlMessage::CtrlType;
    const PopupParam param = message.popupParam;
    if (!param.isNormalMode())
        return;
    const Ref<MobileCommonPopupUI> popup = message.isScroll ? _cmnPopupScrollUI : _cmnPopupNormalUI;
    switch (message.ctrlType) {
        case CtrlType::StartPopup:
            if (popup) {
                // The window must start before the texts are set: starting it writes the default
                // button labels, which would otherwise replace the sender's own.
                popup->startPopupWindow(param);
                popup->SetButtonText(message.getPopupButtonTextList());
            }
            break;
        // Both ways of ending give the back key back, which is the second argument; they differ
        // only in the first.
        case CtrlType::ContinueEndPopup:
        case CtrlType::EndPopup:
            if (popup)
                popup->endPopupWindow(message.ctrlType == CtrlType::ContinueEndPopup, true);
            break;
        case CtrlType::IsWebviewPopup:
            // False also while the popup has not been made, so a sender can keep asking until it
            // turns true.
            message.isWebviewScriptReady = _cmnPopupWebviewUI && _cmnPopupWebviewUI->isScriptReady();
            break;
        case CtrlType::StartWebviewPopup:
            if (_cmnPopupWebviewUI)
                _cmnPopupWebviewUI->startPopupWebviewWindow(param, message.webviewURL, message.callbackURL,
                                                            message.cookie, message.onPageErrorReceived,
                                                            message.isLocalHTML, message.isUrlOSFromat);
            break;
        case CtrlType::EndWebviewPopup:
            if (_cmnPopupWebviewUI)
                _cmnPopupWebviewUI->endPopupWindow(false);
            break;
        case CtrlType::IsUIScriptReady: message.isUIScriptReady = isPreLoadFinish(); break;
        default: break;
    }
}

}  // namespace tide
