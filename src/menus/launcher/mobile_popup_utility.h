#pragma once

#include <list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/text/labels/text_game_mobile.h"
#include "engine/core/callback.h"
#include "framework/media/assets/fw_asset_request_pack.h"
#include "framework/script/fw_script_singleton_base.h"
#include "framework/system/fw_lang.h"
#include "menus/launcher/name_input_popup_ui.h"
#include "menus/options/mobile_option_menu_ui.h"
#include "menus/others/mobile_fishing_lesson_menu_ui.h"
#include "messages/popup/popup_param.h"

namespace tide {

class LauncherMenuUI;
struct AppInGameMenuOpenMessage;
class FwSceneDirectorMessage;
struct AppPopupLauncherRequest;
namespace CryptUserId {
struct Data;
}

/// The one way in which any screen opens the game's menus, prompts and pages: the home menu and all that it leads
/// to, the title's support menu and cloud window, the tutorial replay, the fishing lessons, the name input, the
/// network error, the prompts that leave a play or the home screen, the medal count-up, the message window and the
/// bundled pages. Each menu is made anew at each opening; while a menu, prompt or page is open the home screens, the
/// title's logo and a play's screen refuse input (one lock each). When a menu has closed the launcher opens what its
/// answer leads to, and then the caller's callback runs. A menu that this build does not have is recorded as a
/// problem and closes at once, so no screen waits for it.
class MobilePopupUtility {
public:
    /// The menus that are screens of their own, in the order of the table in the source.
    enum class Menu {
        HomeMenu,
        SupportMenu,
        OptionMenu,
        CloudWindow,
        PrivacyOption,
        OthersMenu,
        UserInfo,
        HelpMenu,
        TutorialMenu,
        FishingLesson,
        NameInput,
        HallOfFame,
        AddMedal,
        Count
    };
    using OptionMode = MobileOptionMenuUI::Mode;
    using LessonBackType = MobileFishingLessonMenuUI::BackType;
    using LessonCallback = Callback<void(MobileFishingLessonMenuUI::ButtonId)>;
    using NameSceneType = NameInputPopupUI::SceneType;
    /// The typed name, and the popup's object, which the launcher destroys right after.
    using NameSuccessCallback = Callback<void(const std::string&, Ref<SceneObject>)>;
    using NameCallback = Callback<void(const std::string&)>;

    // The home menu and what it leads to.
    static void OpenHomeMenuPopup(Action callback = {});
    static void OpenOptionPopup(OptionMode mode = OptionMode::Home, Action callback = {});
    static void OpenOthersMenu(Action callback = {});
    static void OpenUserInfoPopup(Action callback = {});
    static void OpenHelpPopup(Action callback = {});
    static void OpenTutorialMenu(Action callback = {});
    /// With `isButtonSetting`, home's buttons wake once the menu has come in.
    static void OpenTutorialMenu(Action callback, bool isButtonSetting);
    static void OpenFishingLessonPopup(LessonBackType backType, LessonCallback callback = {});
    static void openHallOfFame(Action callback = {});
    /// Asks whether to go back to the title; No opens the home menu again.
    static void OpenReturnTitlePopup();
    /// The advertising choice, with the notice about adverts.
    static void OpenPraivacyOptionPopup(Action callback = {});
    /// Kept for callers of the other spelling; it opens nothing.
    static void openPrivacyOptionPopup(Action callback = {});

    // The title's menus.
    static void OpenSupportMenu(Action callback = {});
    static void OpenCloudWindowPopup(Action callback = {});

    // The player's name.
    static void OpenPlayerNameInputPopup(NameSuccessCallback success, Action cancel, const std::string& title,
                                         NameSceneType sceneType);
    /// Shows nothing: it keeps the name at once and reports success.
    static void OpenPlayerNameConfirmPopup(const std::string& name, NameCallback success, Action cancel, Action back);
    /// Keeps the name in the save (the file has it at the next save) and calls success.
    static void entryPlayerName(const std::string& name, Ref<SceneObject> confirmation, NameCallback success,
                                Action back);

    // Prompts.
    /// The one answer returns the game to the title, from any screen and through pauses.
    static void openNetworkErrorPopup(Action callback = {});
    static void openNetworkErrorPopup(TextGameMobile title, TextGameMobile text, Action callback = {});
    /// Asks whether to end the play. The caller has paused the game; either answer resumes it.
    static void OpenGameEndPopup(Action callback = {});

    // Pages in the web-view popup.
    /// The inquiry page, with a fresh record of this installation in its address.
    static void openFAQPopup(Action callback = {});
    /// The notice on commercial transactions answers a law of Japan: it is offered only while the game speaks
    /// Japanese, and its page is written for those players.
    static bool isSpecifiedCommercialTransactionLawOffered();
    static void openSpecifiedCommercialTransactionLawPopup(Action callback = {});
    static void openContentsUrlPopup(Action callback = {});
    static void openNewsPopup(Action callback = {});
    static void opennLogInIPNotificatioPopup(Action callback = {});
    static void openPictureBookCompletePopup(Action callback = {});
    /// A page by its address, sent with the cookies; it takes no lock.
    static void openWebViewWithCookiePopup(const std::string& url,
                                           const std::vector<std::pair<std::string, std::string>>& cookies,
                                           const std::string& title, Action callback,
                                           PopupParam::TitleImage titleImage = PopupParam::TitleImage::None);

    // Small windows, which take no lock.
    static void OpenAddMedalUI(int medals, Action callback, CanvasType canvas);
    /// The one small message window, on a canvas of the caller's choice; a second replaces the first.
    static void OpenCmnMessage(const std::string& text, Action callback, CanvasType canvas);
    /// Whether the small message window stands, or has been asked for and is on its way.
    static bool IsCmnMessageOpen();
    static void CloseCmnMessage();
    /// Tells the player, in the small message window, that no browser opened the page that a button or link of the
    /// game handed to it. The canvas must be one above the caller's own. A web page on the screen would hide the
    /// message, so it must make room for it.
    static void SayBrowserNotOpened(CanvasType canvas = CanvasType::FrontMost);

    /// Holds back the advert of coming back to the game while false.
    static void SetAppOpenAdActive(bool isActive);
    /// Whether the screen as it stands lets that advert open: most allow it only while they stand still.
    static void SetAppOpenAdAllowed(bool isAllowed);

    // Rules, for tests and for the pages.
    /// Where a menu is loaded from.
    static const FwResourceLoadData& resourceOf(Menu menu);
    /// Whether a menu is open or on its way.
    static bool isOpen();
    /// The bundled news page for a text language.
    static std::string newsPageOf(FwLang::Lang lang);
    /// The inquiry address for one record: the support site, then link, user_id, dt, tm and rid.
    static std::string inquiryAddress(const CryptUserId::Data& record);
    /// "name=value; " for each cookie, in order.
    static std::string cookieText(const std::vector<std::pair<std::string, std::string>>& cookies);

private:
    friend class PopupLauncherHost;
    /// What one opening carries until its menu has closed.
    struct Opening {
        Menu menu = Menu::Count;
        Action callback;
        OptionMode optionMode = OptionMode::Home;
        LessonBackType lessonBackType = LessonBackType::Help;
        LessonCallback lessonCallback;
        Callback<void(int)> answered;  ///< The closing button, by the menu's own numbering; -1 for none.
        bool isButtonSetting = false;
        int medals = 0;
        CanvasType canvas = CanvasType::FrontMost;
        NameSuccessCallback nameSuccess;
        Action nameCancel;
        std::string nameTitle;
        NameSceneType nameSceneType = NameSceneType::Home;
    };

    static void open(Opening opening);
    /// Answers the caller of a menu that could not open as if it had closed at once, so that nobody waits.
    static void answerUnopened(const Opening& opening);
    /// A bundled page of HTML/ (or HTML/Android/), with a title; it closes the message window first.
    static void openLocalPage(const std::string& page, TextGameMobile title, bool isInPlatformFolder, Action callback);
    /// A page of the settings' address, reopening the others menu once it closes.
    static void openOthersPage(const std::string& url, TextGameMobile title);
    static void openCopyrightPopup();
};

/// The service behind the launcher: it holds every opening until its menu closes, or until its screen goes, and hears
/// the screens below the menus (`AppPopupLauncherRequest`, and a paused play's `AppInGameMenuOpenMessage`).
class PopupLauncherHost final : public FwScriptSingletonBase<PopupLauncherHost> {
public:
    using Menu = MobilePopupUtility::Menu;
    using OptionMode = MobilePopupUtility::OptionMode;
    using LessonBackType = MobilePopupUtility::LessonBackType;
    using LessonCallback = MobilePopupUtility::LessonCallback;
    using NameSuccessCallback = MobilePopupUtility::NameSuccessCallback;

    void open(MobilePopupUtility::Opening opening);
    bool isOpen() const { return !_openings.empty(); }
    bool isOpen(Menu menu) const;

private:
    using Opening = MobilePopupUtility::Opening;
    struct Held : Opening {
        Ref<FwScriptBase> ui;
    };

    void processAwake() override;
    void onRequest(AppPopupLauncherRequest& request);
    void onInGameMenu(AppInGameMenuOpenMessage& request);
    void onScreenChange(FwSceneDirectorMessage& message);
    void request(const Held& held);
    void onMade(Menu menu, Ref<FwScriptBase> ui);
    void start(Held& held);
    /// `ui` tells one opening from another of the same menu; none for one that was never made.
    void onClosed(Menu menu, const Ref<FwScriptBase>& ui);
    /// Takes that opening out of the list.
    std::optional<Held> take(Menu menu, const Ref<FwScriptBase>& ui);
    void destroy(const Held& held);
    /// What a menu's answer opens next; `order` below says when it runs.
    static void route(const Held& held, int answer);
    static void routeHomeMenu(int answer);
    static void routeOthersMenu(int answer);

    std::list<Held> _openings;
};

}  // namespace tide
