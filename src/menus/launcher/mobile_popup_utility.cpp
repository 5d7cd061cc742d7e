#include "menus/launcher/mobile_popup_utility.h"

#include <array>

#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_mobile.h"
#include "engine/core/problems.h"
#include "engine/core/strings.h"
#include "engine/scene/world.h"
#include "framework/media/assets/fw_aas_manager.h"
#include "framework/media/assets/fw_ui_inst_manager.h"
#include "framework/scene/fw_scene_director_message.h"
#include "menus/launcher/launcher_menu_ui.h"
#include "menus/popups/cmn_message_ui.h"
#include "messages/home/home_layout_messages.h"
#include "messages/home/home_menu_button_id.h"
#include "messages/popup/popup_launcher_request.h"
#include "messages/popup/popup_messages.h"
#include "messages/screens/director_params.h"
#include "services/adverts/app_open_ad.h"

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

void MobilePopupUtility::OpenReturnTitlePopup() {
    AppMobileCommonPopupUICtrlMessage::startPopupIn({
        .buttontype = PopupParam::ButtonType::YesNo,
        .isCloseButton = true,
        .titleText = localText(TextGameMobile::Mobile_HomeMenu_ReturnTitle),
        .msgText = localText("Ui_ReturnTitleQuestion"),
        .action = Action::unowned(
            [] { FwSceneDirectorMessage::sendMsg_setupEndSceneDirector(AppTitleSceneDirectorInitParam()); }),
        .cancelAction = Action::unowned([] { AppHomeFooterButtonUICtrlMessage::sendMsg_SetBackKey(); }),
    });
}

void MobilePopupUtility::OpenCmnMessage(const std::string& text, Action callback, CanvasType canvas) {
    if (const Ref<CmnMessageHost> host = World::get().findComponent<CmnMessageHost>())
        host->OpenCmnMessage(text, std::move(callback), canvas);
    else
        Problems::report("menus: there is no message window to show \"{}\"", text);
}

void MobilePopupUtility::CloseCmnMessage() {
    if (const Ref<CmnMessageHost> host = World::get().findComponent<CmnMessageHost>())
        host->CloseCmnMessage();
}

void MobilePopupUtility::SetAppOpenAdActive(bool isActive) {
    if (const Ref<AppOpenAdController> adverts = AppOpenAdController::Instance())
        adverts->setActive2(isActive);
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
    // The player's information holds back the advert of coming back to the game until it closes.
    if (menu == Menu::UserInfo)
        MobilePopupUtility::SetAppOpenAdActive(false);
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
    const int answer = _menuUI ? _menuUI->getAnswer() : -1;
    if (_menuUI)
        FwUIInstManager::Instance()->destroyRequest(_menuUI->getSceneObject());
    _menuUI = nullptr;
    const Menu menu = *_menu;
    const Action callback = std::move(_callback);
    _callback = {};
    // The next menu may open only once this one has let go; it takes its own lock before this one's goes.
    _menu.reset();
    route(menu, answer);
    if (callback)
        callback();
    AppHomeScreenUICtrlMessage::sendMsg_SubProhibitInputCount();
}

void PopupLauncherHost::route(Menu menu, int answer) {
    // The answers of the menus opened from home, by each menu's own numbering.
    constexpr int SupportOption = 1, SupportInquiry = 2;
    constexpr int UserInfoBack = 0;
    constexpr int HelpBack = 1, HelpFishingLesson = 2, HelpTutorial = 3;
    constexpr int OthersBack = 7;
    switch (menu) {
        case Menu::HomeMenu: routeHomeMenu(answer); break;
        case Menu::SupportMenu:
            if (answer == SupportOption)
                MobilePopupUtility::OpenOptionPopup();
            else if (answer == SupportInquiry)
                Problems::report("menus: the inquiry page is not in this build");
            break;
        case Menu::UserInfo:
            MobilePopupUtility::SetAppOpenAdActive(true);
            if (answer == UserInfoBack)
                MobilePopupUtility::OpenHomeMenuPopup();
            break;
        case Menu::HelpMenu:
            if (answer == HelpBack)
                MobilePopupUtility::OpenHomeMenuPopup();
            else if (answer == HelpTutorial)
                MobilePopupUtility::OpenTutorialMenu();
            else if (answer == HelpFishingLesson)
                Problems::report("menus: the fishing lessons are not in this build");
            break;
        case Menu::OthersMenu:
            if (answer == OthersBack)
                MobilePopupUtility::OpenHomeMenuPopup();
            break;
        default: break;
    }
}

void PopupLauncherHost::routeHomeMenu(int answer) {
    switch (static_cast<HomeMenuButtonId>(answer)) {
        case HomeMenuButtonId::Option: MobilePopupUtility::OpenOptionPopup(); break;
        case HomeMenuButtonId::Help: MobilePopupUtility::OpenHelpPopup(); break;
        case HomeMenuButtonId::UserInfo: MobilePopupUtility::OpenUserInfoPopup(); break;
        case HomeMenuButtonId::Etc: MobilePopupUtility::OpenOthersMenu(); break;
        case HomeMenuButtonId::Title: MobilePopupUtility::OpenReturnTitlePopup(); break;
        case HomeMenuButtonId::HallOfFame: MobilePopupUtility::openHallOfFame(); break;
        case HomeMenuButtonId::Inquiry:
        case HomeMenuButtonId::News:
            Problems::report("menus: the {} page is not in this build",
                             enumName(static_cast<HomeMenuButtonId>(answer)));
            break;
        // Transfer, DeleteAccount and Close only close the menu.
        default: break;
    }
}

void PopupLauncherHost::finish() {
    if (_menu == Menu::UserInfo)
        MobilePopupUtility::SetAppOpenAdActive(true);
    _menu.reset();
    _menuUI = nullptr;
    AppHomeScreenUICtrlMessage::sendMsg_SubProhibitInputCount();
    // Copied first: the callback may open the next menu.
    const Action callback = std::move(_callback);
    _callback = {};
    if (callback)
        callback();
}

}  // namespace tide
