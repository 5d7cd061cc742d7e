/*
 * Turns half-fade messages into calls on two overlays made from one prefab, one for each canvas in
 * CANVAS_TYPE. The manager finds an overlay by the canvas that init stored in it, and the overlay
 * puts that same canvas into the EndAnim it sends. A request for a canvas without an overlay does
 * nothing.
 */
#include "ui/overlays/half_fade.h"

#include "framework/ui/fw_ui_manager.h"
#include "framework/ui/fw_ui_safe_area.h"

namespace tide {

TIDE_TYPE(HalfFadeUI);

void HalfFadeUI::processAwake() {
    AppPanelUI::processAwake();
    setDontDestroyScript(true);
    setPauseNG(true);
    safeAddComponent<FwUISafeAreaInverse>();
}

void HalfFadeUI::startOut() {
    // RequestAllOut reaches both overlays, dimmed or not; without this test one that is already
    // out would start another fade.
    if (!isOutOrEnd())
        AppPanelUI::startOut();
}

void HalfFadeManager::processAwake() {
    FwScriptSingletonBase::processAwake();
    setDontDestroyScript(true);
    setPauseNG(true);
    listen(&HalfFadeManager::callbackHalfFadeMessage);
}

void HalfFadeManager::processPreLoad() {
    _assetRequestPack.setup({{"BuiltIn/_Res_/UI/Mobile/Common/prefabs/Pf_Mobile_Bg_ScreenF", true}});
}

void HalfFadeManager::processLoad() {
    for (const CanvasType canvasType : CANVAS_TYPE) {
        if (const auto overlay = _assetRequestPack.instantiateUI<HalfFadeUI>(0, canvasType)) {
            // Has to be set before any lookup: overlayOn compares this value, and an overlay left
            // at its default would pass for the FrontMost one.
            overlay->init(canvasType);
            _halfFadeUI.push_back(overlay);
        }
    }
}

void HalfFadeManager::callbackHalfFadeMessage(AppHalfFadeMessage& message) {
    using enum AppHalfFadeMessage::MsgType;
    switch (message.msgType) {
        case RequestIn: return startRequestIn(message.canvasType);
        case RequestOut: return startRequestOut(message.canvasType);
        case RequestAllOut: return startRequestAllOut();
        case RequestAllHide: return startRequestAllHide();
        // The overlays send this through the same message type that the manager listens to, so it
        // comes back here and needs no answer.
        case EndAnim: return;
    }
}

Ref<HalfFadeUI> HalfFadeManager::overlayOn(CanvasType canvasType) const {
    for (const auto& overlay : _halfFadeUI) {
        if (overlay && overlay->getCanvasType() == canvasType)
            return overlay;
    }
    return nullptr;
}

void HalfFadeManager::startRequestIn(CanvasType canvasType) {
    const auto overlay = overlayOn(canvasType);
    if (!overlay)
        return;
    overlay->startIn();
    // Moved to the end of its siblings at each request, so that it also lies over screens added to
    // the Main canvas since the last one.
    if (canvasType == CanvasType::Main)
        overlay->setHierarchyIndex(FwUIManager::Last);
}

void HalfFadeManager::startRequestOut(CanvasType canvasType) {
    if (const auto overlay = overlayOn(canvasType))
        overlay->startOut();
}

void HalfFadeManager::startRequestAllOut() {
    for (const CanvasType canvasType : CANVAS_TYPE)
        startRequestOut(canvasType);
}

void HalfFadeManager::startRequestAllHide() {
    for (const CanvasType canvasType : CANVAS_TYPE) {
        // Ends the overlay directly instead of going through startOut.
        if (const auto overlay = overlayOn(canvasType))
            overlay->forceEnd();
    }
}

}  // namespace tide
