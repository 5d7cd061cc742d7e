#pragma once

#include "engine/core/callback.h"
#include "framework/message/fw_message.h"

namespace tide {

/// Asks the popup launcher to open one of the menus that any screen may open; `callback` runs once it has closed.
struct AppPopupLauncherRequest final : FwMessage {
    enum class Menu { SupportMenu, CloudWindowPopup };

    Menu menu;
    Action callback;

    AppPopupLauncherRequest(Menu menu, Action callback) : menu(menu), callback(std::move(callback)) {}

    static void sendMsg_OpenSupportMenu(Action callback = {}) {
        AppPopupLauncherRequest(Menu::SupportMenu, std::move(callback)).send();
    }
    static void sendMsg_OpenCloudWindowPopup(Action callback = {}) {
        AppPopupLauncherRequest(Menu::CloudWindowPopup, std::move(callback)).send();
    }
};

}  // namespace tide
