#include "menus/launcher/mobile_popup_utility.h"

#include <array>

#include "engine/core/problems.h"
#include "engine/core/strings.h"
#include "framework/media/assets/fw_aas_manager.h"
#include "framework/media/assets/fw_ui_inst_manager.h"
#include "menus/launcher/launcher_menu_ui.h"
#include "messages/home/home_layout_messages.h"
#include "messages/popup/popup_launcher_request.h"

namespace tide {

TIDE_TYPE(PopupLauncherHost);

namespace {

using Menu = MobilePopupUtility::Menu;

struct MenuEntry {
    FwResourceLoadData resource;
    CanvasType canvas;
    std::string_view name;  ///< For the record of a menu that is missing.
};

const std::array<MenuEntry, static_cast<size_t>(Menu::Count)>& menuTable() {
    static const std::array<MenuEntry, static_cast<size_t>(Menu::Count)> table{{
        {{"builtin/_res_/ui/mobile/screenm/m_000/prefabs/pf_mobile_menu_home_screenm", "Pf_Mobile_Menu_Home_ScreenM"},
         CanvasType::FrontMost,
         "home menu"},
        {{"builtin/_res_/ui/mobile/screenm/m_000/prefabs/pf_mobile_menu_support_screenm",
          "Pf_Mobile_Menu_Support_ScreenM"},
         CanvasType::FrontMost,
         "support menu"},
        {{"builtin/_res_/ui/mobile/screenm/m_010/prefabs/pf_mobile_menu_option_screenm",
          "Pf_Mobile_Menu_Option_ScreenM"},
         CanvasType::FrontMost,
         "option menu"},
        {{"builtin/_res_/ui/mobile/screenc/c_020/prefabs/pf_mobile_cmnpopup_cloud", "Pf_Mobile_CmnPopup_Cloud"},
         CanvasType::Main,
         "cloud window"},
        {{"builtin/_res_/ui/mobile/screenm/m_000/prefabs/pf_mobile_menu_others_screenm",
          "Pf_Mobile_Menu_Others_ScreenM"},
         CanvasType::FrontMost,
         "others menu"},
        {{"builtin/_res_/ui/mobile/screeni/i_000/prefabs/pf_mobile_userinfo_screeni", "Pf_Mobile_UserInfo_ScreenI"},
         CanvasType::FrontMost,
         "player information"},
        {{"builtin/_res_/ui/mobile/screenm/m_000/prefabs/pf_mobile_menu_help_screenm"},
         CanvasType::FrontMost,
         "help menu"},
        {{"builtin/_res_/ui/mobile/screenm/m_040/prefab/pf_mobile_menu_tutorial_screenm",
          "Pf_Mobile_Menu_Tutorial_ScreenM"},
         CanvasType::FrontMost,
         "tutorial menu"},
        {{"download/_res_/ui/mobile/screenh/h_000/prefabs/pf_mobile_ranking_screenh", "Pf_Mobile_Ranking_ScreenH"},
         CanvasType::Front,
         "hall of fame"},
    }};
    return table;
}

const MenuEntry& entryOf(Menu menu) {
    return menuTable()[static_cast<size_t>(menu)];
}

}  // namespace

// The launcher.

const FwResourceLoadData& MobilePopupUtility::resourceOf(Menu menu) {
    return entryOf(menu).resource;
}

bool MobilePopupUtility::isOpen() {
    const Ref<PopupLauncherHost> host = PopupLauncherHost::Instance();
    return host && host->isOpen();
}

void MobilePopupUtility::open(Menu menu, Action callback) {
    const Ref<PopupLauncherHost> host = PopupLauncherHost::Instance();
    if (!host) {
        Problems::report("menus: the popup launcher is not running, so the {} cannot open", entryOf(menu).name);
        if (callback)
            callback();
        return;
    }
    host->open(menu, std::move(callback));
}

void MobilePopupUtility::OpenHomeMenuPopup(Action callback) {
    open(Menu::HomeMenu, std::move(callback));
}
void MobilePopupUtility::OpenSupportMenu(Action callback) {
    open(Menu::SupportMenu, std::move(callback));
}
void MobilePopupUtility::OpenOptionPopup(Action callback) {
    open(Menu::OptionMenu, std::move(callback));
}
void MobilePopupUtility::OpenCloudWindowPopup(Action callback) {
    open(Menu::CloudWindow, std::move(callback));
}
void MobilePopupUtility::OpenOthersMenu(Action callback) {
    open(Menu::OthersMenu, std::move(callback));
}
void MobilePopupUtility::OpenUserInfoPopup(Action callback) {
    open(Menu::UserInfo, std::move(callback));
}
void MobilePopupUtility::OpenHelpPopup(Action callback) {
    open(Menu::HelpMenu, std::move(callback));
}
void MobilePopupUtility::OpenTutorialMenu(Action callback) {
    open(Menu::TutorialMenu, std::move(callback));
}
void MobilePopupUtility::openHallOfFame(Action callback) {
    open(Menu::HallOfFame, std::move(callback));
}

// The service.

void PopupLauncherHost::processAwake() {
    FwScriptSingletonBase::processAwake();
    listen(&PopupLauncherHost::onRequest);
}

void PopupLauncherHost::onRequest(AppPopupLauncherRequest& request) {
    switch (request.menu) {
        case AppPopupLauncherRequest::Menu::SupportMenu: open(Menu::SupportMenu, request.callback); break;
        case AppPopupLauncherRequest::Menu::CloudWindowPopup: open(Menu::CloudWindow, request.callback); break;
    }
}

void PopupLauncherHost::open(Menu menu, Action callback) {
    // One menu at a time: a second press while one opens is not a second menu.
    if (_menu)
        return;
    const MenuEntry& entry = entryOf(menu);
    const Ref<FwAASManager> assets = FwAASManager::Instance();
    if (!assets || !assets->existsLabel(toLowerAscii(entry.resource._filePath))) {
        Problems::report("menus: the {} is not in this build", entry.name);
        if (callback)
            callback();
        return;
    }
    _menu = menu;
    _callback = std::move(callback);
    AppHomeScreenUICtrlMessage::sendMsg_AddProhibitInputCount();
    FwUIInstManager::Instance()->startRequest<LauncherMenuUI>(
        {entry.resource, entry.canvas, {this, &PopupLauncherHost::onMenuMade}});
}

void PopupLauncherHost::onMenuMade(Ref<LauncherMenuUI> menu) {
    if (!menu) {
        Problems::report("menus: the {} could not be made", entryOf(*_menu).name);
        finish();
        return;
    }
    _menuUI = menu;
    menu->setSceneObjectActive(true);
    menu->startIn({this, &PopupLauncherHost::onMenuClosed});
}

void PopupLauncherHost::onMenuClosed() {
    if (_menuUI)
        FwUIInstManager::Instance()->destroyRequest(_menuUI->getSceneObject());
    _menuUI = nullptr;
    finish();
}

void PopupLauncherHost::finish() {
    _menu.reset();
    AppHomeScreenUICtrlMessage::sendMsg_SubProhibitInputCount();
    // Copied first: the callback may open the next menu.
    const Action callback = std::move(_callback);
    _callback = {};
    if (callback)
        callback();
}

}  // namespace tide
