#pragma once

#include "framework/media/assets/fw_asset_request_pack.h"
#include "framework/script/fw_script_singleton_base.h"
#include "messages/ui/overlay_messages.h"
#include "ui/panels/app_panel_ui.h"

namespace tide {

/// Dims the whole screen below it, during pauses too, and sends EndAnim when a fade has finished.
class HalfFadeUI final : public AppPanelUI {
public:
    void init(CanvasType canvasType) { _canvasType = canvasType; }
    CanvasType getCanvasType() const { return _canvasType; }
    /// Does nothing unless it is in, or on its way in.
    void startOut();

private:
    void processAwake() override;
    void onStay() override { AppHalfFadeMessage::sendMsg_setupEndAnim(_canvasType); }
    void onEnd() override { AppHalfFadeMessage::sendMsg_setupEndAnim(_canvasType); }

    CanvasType _canvasType = CanvasType::FrontMost;
};

/// Keeps one HalfFadeUI on the FrontMost and one on the Main canvas for the whole run, for AppHalfFadeMessage.
class HalfFadeManager final : public FwScriptSingletonBase<HalfFadeManager> {
public:
    void startRequestIn(CanvasType canvasType);
    void startRequestOut(CanvasType canvasType);
    void startRequestAllOut();
    void startRequestAllHide();

private:
    static constexpr std::array CANVAS_TYPE{CanvasType::FrontMost, CanvasType::Main};

    void processAwake() override;
    void processPreLoad() override;
    bool processPreLoadWait() override { return _assetRequestPack.isDone(); }
    void processLoad() override;
    bool processLoadWait() override { return isScriptsReady(_halfFadeUI); }
    void callbackHalfFadeMessage(AppHalfFadeMessage& message);

    Ref<HalfFadeUI> overlayOn(CanvasType canvasType) const;

    FwAssetRequestPack _assetRequestPack;
    std::vector<Ref<HalfFadeUI>> _halfFadeUI;
};

}  // namespace tide
