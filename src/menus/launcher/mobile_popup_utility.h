#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/callback.h"
#include "framework/media/assets/fw_asset_request_pack.h"
#include "framework/script/fw_script_singleton_base.h"

namespace tide {

class LauncherMenuUI;
struct AppPopupLauncherRequest;

/// The one way in which any screen opens the game's menus: the home menu and those reached from it, the title's
/// support menu and cloud window, the tutorial replay menu and the ranking. Each menu is made on demand; while one is
/// open, the screen under it refuses input. When it has closed the caller's callback runs. A menu that this build does
/// not have is recorded as a problem and closes at once, so no screen waits for it.
class MobilePopupUtility {
public:
    /// The menus, in the order of the table in the source.
    enum class Menu {
        HomeMenu,
        SupportMenu,
        OptionMenu,
        CloudWindow,
        OthersMenu,
        UserInfo,
        HelpMenu,
        TutorialMenu,
        HallOfFame,
        Count
    };

    static void OpenHomeMenuPopup(Action callback = {});
    static void OpenSupportMenu(Action callback = {});
    static void OpenOptionPopup(Action callback = {});
    static void OpenCloudWindowPopup(Action callback = {});
    static void OpenOthersMenu(Action callback = {});
    static void OpenUserInfoPopup(Action callback = {});
    static void OpenHelpPopup(Action callback = {});
    static void OpenTutorialMenu(Action callback = {});
    static void openHallOfFame(Action callback = {});
    /// Asks whether to go back to the title, and goes there on Yes.
    static void OpenReturnTitlePopup();
    /// The one small message window, on a canvas of the caller's choice; a second replaces the first.
    static void OpenCmnMessage(const std::string& text, Action callback, CanvasType canvas);
    static void CloseCmnMessage();
    /// Holds the advert shown on coming back to the game while a page is open.
    static void SetAppOpenAdActive(bool isActive);

    /// Where a menu is loaded from.
    static const FwResourceLoadData& resourceOf(Menu menu);
    /// Whether a menu is open or on its way.
    static bool isOpen();

private:
    static void open(Menu menu, Action callback);
};

/// The service behind the launcher: it keeps the menu that is open and hears `AppPopupLauncherRequest` from the
/// screens below the menus.
class PopupLauncherHost final : public FwScriptSingletonBase<PopupLauncherHost> {
public:
    void open(MobilePopupUtility::Menu menu, Action callback);
    bool isOpen() const { return _menu.has_value(); }

private:
    void processAwake() override;
    void onRequest(AppPopupLauncherRequest& request);
    void onMenuMade(Ref<LauncherMenuUI> menu);
    void onMenuClosed();
    /// What a menu's answer opens next.
    static void route(MobilePopupUtility::Menu menu, int answer);
    static void routeHomeMenu(int answer);
    void finish();

    std::optional<MobilePopupUtility::Menu> _menu;
    Ref<LauncherMenuUI> _menuUI;
    Action _callback;
};

}  // namespace tide
