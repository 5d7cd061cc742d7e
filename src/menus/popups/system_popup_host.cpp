#include "menus/popups/system_popup_host.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <utility>

#include "data/sound/sound_acc.h"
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

/// A popup asked for while the game was still starting, before there was one to show it: a save that failed as the
/// phone sent the game away from its first screen. It is shown once the popup is there, so that it is not lost.
struct WaitingSystemPopup {
    std::optional<PopupParam> param;
    std::vector<std::string> buttonTexts;
};

void start(MobileCommonPopupUI& popup, const PopupParam& param, std::span<const std::string> buttonTexts) {
    popup.startPopupWindow(param);
    popup.SetButtonText(buttonTexts);
}

/// What the popup sounds as it opens, is answered and closes. It may open on any screen, and a change of screen lets
/// go of every sheet: it asks for them again each time, and opens once they are there, so that each is heard.
constexpr std::array PopupSounds{SoundSe::se_system_window0_open, SoundSe::se_system_window0_close,
                                 SoundSe::se_system_decide};

bool areSoundsReady() {
    SoundAcc::loadSE(PopupSounds);
    return std::ranges::all_of(PopupSounds, [](SoundSe cue) { return SoundAcc::isReady(cue); });
}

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
    }
    if (made)
        return;
    WaitingSystemPopup& waiting = global<WaitingSystemPopup>();
    const Ref<MobileCommonPopupUI> popup = FwUIManager::Instance()->getCmnPopupSystemUI().as<MobileCommonPopupUI>();
    if (waiting.param && popup && !areSoundsReady())
        return;
    if (waiting.param && popup)
        start(*popup, *std::exchange(waiting.param, std::nullopt), waiting.buttonTexts);
    // Open through a change of screen, it takes no answer until the sounds of the answer are there again.
    if (popup && !popup->isEnd())
        popup->holdAnswers(!areSoundsReady());
}

void SystemPopupHost::onPopupMessage(AppMobileCommonPopupUICtrlMessage& message) {
    using CtrlType = AppMobileCommonPopupUICtrlMessage::CtrlType;
    if (!message.popupParam.isSystemMode())
        return;
    const Ref<MobileCommonPopupUI> popup = FwUIManager::Instance()->getCmnPopupSystemUI().as<MobileCommonPopupUI>();
    WaitingSystemPopup& waiting = global<WaitingSystemPopup>();
    switch (message.ctrlType) {
        case CtrlType::StartPopup:
            // Until the popup and its sounds are there, the latest asked for waits, and opens as soon as they are.
            if (popup && !waiting.param && areSoundsReady()) {
                start(*popup, message.popupParam, message.getPopupButtonTextList());
            } else {
                waiting = {message.popupParam, message.getPopupButtonTextList()};
                setUpdateFlag(UpdateType::Update, true);
            }
            break;
        case CtrlType::ContinueEndPopup:
        case CtrlType::EndPopup:
            if (waiting.param)
                waiting = {};
            else if (popup)
                popup->endPopupWindow(message.ctrlType == CtrlType::ContinueEndPopup, true);
            break;
        default: break;
    }
}

}  // namespace tide
