#pragma once

#include "engine/core/callback.h"
#include "framework/message/fw_message.h"

namespace tide {

/// Asks the popup launcher to open one of the menus or pages that any screen may open; `callback` runs once it has
/// closed. A screen below the menus asks through it, as the menus lie above it.
struct AppPopupLauncherRequest final : FwMessage {
    enum class Menu { SupportMenu, CloudWindowPopup, PictureBookCompletePage };

    Menu menu;
    Action callback;
    bool isHeard = false;  ///< Set by the launcher: without it nothing opens, and the callback never runs.

    AppPopupLauncherRequest(Menu menu, Action callback) : menu(menu), callback(std::move(callback)) {}

    static void sendMsg_OpenSupportMenu(Action callback = {}) {
        AppPopupLauncherRequest(Menu::SupportMenu, std::move(callback)).send();
    }
    static void sendMsg_OpenCloudWindowPopup(Action callback = {}) {
        AppPopupLauncherRequest(Menu::CloudWindowPopup, std::move(callback)).send();
    }
    /// The page that celebrates a full fish book. False when there is no launcher to open it.
    static bool sendMsg_OpenPictureBookCompletePage(Action callback) {
        AppPopupLauncherRequest request(Menu::PictureBookCompletePage, std::move(callback));
        request.send();
        return request.isHeard;
    }
};

}  // namespace tide
