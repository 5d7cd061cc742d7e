/*
 * Opens the popup window on request and hands the asker a result to poll. `create` puts the window
 * in a global, where the message handlers and the update find it. The host itself keeps the result
 * of the popup it opened, and while it holds one it ends the window after a decision.
 */
#include "menus/popups/popup_window_host.h"

#include "engine/core/global.h"
#include "framework/scene/fw_scene_director_message.h"
#include "menus/popups/popup_window_ui.h"
#include "messages/popup/popup_window_request.h"

namespace tide {

TIDE_TYPE(PopupWindowHost);

namespace {

struct MadePopupWindow {
    Ref<PopupWindowUI> window;
};

}  // namespace

std::vector<FwResourceLoadData> PopupWindowHost::resources() {
    return {{"builtin/_res_/ui/mobile/common/prefabs/Pf_PopupWindow"}};
}

Ref<SceneObject> PopupWindowHost::create(const FwAssetRequestPack& pack) {
    const Ref<PopupWindowUI> window = pack.instantiateUI<PopupWindowUI>(0, CanvasType::FrontMost);
    // The one window serves every screen: the end of a screen, which clears the canvases, must leave it standing.
    if (window)
        window->setDontDestroyScript(true);
    global<MadePopupWindow>().window = window;
    return window ? window->getSceneObject() : nullptr;
}

void PopupWindowHost::processAwake() {
    FwScriptBase::processAwake();
    listen(&PopupWindowHost::onRequest);
    listen(&PopupWindowHost::onScreenChange);
}

void PopupWindowHost::processInitialize() {
    FwScriptBase::processInitialize();
    setUpdateFlag(UpdateType::Update, true);
}

void PopupWindowHost::onRequest(AppPopupWindowRequest& request) {
    const Ref<PopupWindowUI>& window = global<MadePopupWindow>().window;
    // A refused request keeps its null result. That happens while the window is missing, loading
    // or in any state but End; a request that already has a result was answered elsewhere and must
    // not open a second popup.
    if (!window || !window->isScriptReady() || !window->isEnd() || request.result)
        return;
    _result = window->startPopupWindow(request.param);
    request.result = _result;
}

void PopupWindowHost::processUpdate() {
    FwScriptBase::processUpdate();
    const Ref<PopupWindowUI>& window = global<MadePopupWindow>().window;
    if (_result && window && window->isDecided())
        window->endPopupWindow(false);
    // The window sets Ended when its closing clip is over, so the result is held through the whole
    // close.
    if (_result && _result->getPopupStatus() == Popups::PopupStatus::Ended)
        _result.reset();
}

void PopupWindowHost::onScreenChange(FwSceneDirectorMessage& message) {
    // The question belonged to the screen that goes; the new one finds the window closed.
    const Ref<PopupWindowUI>& window = global<MadePopupWindow>().window;
    if (message.msgType != FwSceneDirectorMessage::MsgType::MaskInEnded || !_result || !window)
        return;
    // `isEnd` is false from the first opening frame, so a popup that nobody has answered is closed
    // too.
    if (!window->isEnd())
        window->endPopupWindow(false);
}

}  // namespace tide
