/*
 * Opens the mobile game's popup menus, prompts, web pages and small message windows, and decides
 * which menu follows when one closes. The static functions of MobilePopupUtility pack a menu and
 * its callbacks into an Opening for PopupLauncherHost, which keeps it in _openings while the
 * prefab loads and the panel is up. A closing panel comes back through onClosed, which takes the
 * entry out, answers the opener and lets route open the next menu. Prompts and pages bypass that
 * list and go out as messages. Both sides share a counted input lock, and a follow-up menu adds
 * its own count before the earlier one is given back.
 */
#include "menus/launcher/mobile_popup_utility.h"

#include <array>

#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_system.h"
#include "engine/core/problems.h"
#include "engine/core/strings.h"
#include "engine/platform/platform.h"
#include "engine/platform/settings.h"
#include "engine/scene/world.h"
#include "framework/app/fw_app_manager.h"
#include "framework/media/assets/fw_aas_manager.h"
#include "framework/media/assets/fw_ui_inst_manager.h"
#include "framework/scene/fw_scene_director_message.h"
#include "framework/script/fw_game_time.h"
#include "menus/count_up/mobile_add_medal_ui.h"
#include "menus/launcher/launcher_menu_ui.h"
#include "menus/others/mobile_others_menu_ui.h"
#include "menus/others/mobile_tutorial_menu_ui.h"
#include "menus/popups/cmn_message_ui.h"
#include "messages/home/home_layout_messages.h"
#include "messages/home/home_menu_button_id.h"
#include "messages/hud/button_messages.h"
#include "messages/hud/flow_messages.h"
#include "messages/hud/notice_messages.h"
#include "messages/menus/in_game_menu_messages.h"
#include "messages/menus/title_messages.h"
#include "messages/popup/popup_launcher_request.h"
#include "messages/popup/popup_messages.h"
#include "messages/screens/director_params.h"
#include "messages/system/advert_messages.h"
#include "messages/ui/overlay_messages.h"
#include "player_data/save/crypt_user_id.h"
#include "player_data/save_data.h"
#include "services/adverts/app_open_ad.h"

namespace tide {

TIDE_TYPE(PopupLauncherHost);

namespace {

using Menu = MobilePopupUtility::Menu;
using MobileText = TextGameMobile;

// One launcher menu: what to load, the canvas to put it on, and whether it counts an input lock. A
// row that leaves isLocked out does lock. open and onClosed both read the flag from here, so the
// count added at opening is matched at closing.
struct MenuEntry {
    FwResourceLoadData resource;
    CanvasType canvas;
    std::string_view name;  ///< For the record of a menu that is missing.
    bool isLocked = true;   ///< Whether the screens below refuse input while it is open.
};

// Rows must stand in the order of the Menu enumerators, because entryOf indexes by the
// enumerator's value. Two swapped rows would still compile and would open the wrong prefab under
// the wrong name.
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
        {{"builtin/_res_/ui/mobile/screenm/m_030/prefabs/pf_mobile_cmn_window_privacyoption"},
         CanvasType::FrontMost,
         "advertising choice"},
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
        {{"builtin/_res_/ui/mobile/screenm/m_020/prefabs/pf_mobile_menu_help_screenm"},
         CanvasType::FrontMost,
         "fishing lessons"},
        {{"builtin/_res_/ui/mobile/screene/e_010/prefabs/pf_mobile_usernameinput_screene",
          "Pf_Mobile_UserNameInput_ScreenE"},
         CanvasType::FrontMost,
         "name input"},
        {{"download/_res_/ui/mobile/screenh/h_000/prefabs/pf_mobile_ranking_screenh", "Pf_Mobile_Ranking_ScreenH"},
         CanvasType::Front,
         "hall of fame"},
        {{"download/_res_/ui/mobile/screenp/p_010/prefabs/pf_mobile_watchads_medalcount_screenp",
          "Pf_Mobile_Watchads_MedalCount_ScreenP"},
         CanvasType::FrontMost,
         "medal count-up",
         false},
    }};
    return table;
}

// There is no bounds check: menu must be below Menu::Count, which has no row of its own.
const MenuEntry& entryOf(Menu menu) {
    return menuTable()[static_cast<size_t>(menu)];
}

// The lock is a count, not a flag, so overlapping holders are fine: two calls of lock need two of
// unlock. Each path out of a window that took it has to give it back exactly once.
void lock() {
    AppHomeScreenUICtrlMessage::sendMsg_AddProhibitInputCount();
}
void unlock() {
    AppHomeScreenUICtrlMessage::sendMsg_SubProhibitInputCount();
}

// Only asks for the change of screen. Menus that the host still holds are not closed here;
// onScreenChange drops them when the director reports MaskInEnded.
void endIntoTitle() {
    FwSceneDirectorMessage::sendMsg_setupEndSceneDirector(AppTitleSceneDirectorInitParam());
}

/// Sends a common popup; one that nobody can show answers as if it had been cancelled, so no lock is left held.
void sendPopup(PopupParam param, bool isScroll = false) {
    // Both are copied before param is moved into the message, because the failure branch still
    // needs them once param has been given away.
    const Action cancel = param.cancelAction;
    const std::string title = param.titleText;
    if (!AppMobileCommonPopupUICtrlMessage(AppMobileCommonPopupUICtrlMessage::CtrlType::StartPopup, std::move(param),
                                           isScroll)
             .send()) {
        Problems::report("menus: nobody shows the popup \"{}\"", title);
        cancel();
    }
}

/// Sends a page; one that nobody can show is closed at once.
void sendPage(PopupParam param, std::string page, std::string cookie, bool isLocal, bool isInPlatformFolder) {
    // The page's one exit is action, so that is what runs if sending fails. It usually returns the
    // lock and the advert setting taken by the caller, and is copied here because param is moved
    // from below.
    const Action close = param.action;
    AppMobileCommonPopupUICtrlMessage message(AppMobileCommonPopupUICtrlMessage::CtrlType::StartWebviewPopup,
                                              std::move(param));
    message.webviewURL = std::move(page);
    message.cookie = std::move(cookie);
    message.isLocalHTML = isLocal;
    message.isUrlOSFromat = isInPlatformFolder;
    if (!message.send()) {
        // The address is read back from the message, since page itself was moved into it.
        Problems::report("menus: nobody shows the page {}", message.webviewURL);
        close();
    }
}

// Cleanup belongs in onClosed: cancelAction stays unset for pages, and sendPage runs action when
// the page cannot be shown.
PopupParam pageParam(const std::string& title, Action onClosed) {
    return {.buttontype = PopupParam::ButtonType::OK,
            .isCloseButton = true,
            .titleText = title,
            .msgText = "",
            .action = std::move(onClosed)};
}

}  // namespace

// The rules.

const FwResourceLoadData& MobilePopupUtility::resourceOf(Menu menu) {
    return entryOf(menu).resource;
}

// Picks the local news file for a language. A language without a case of its own gets the Japanese
// page.
std::string MobilePopupUtility::newsPageOf(FwLang::Lang lang) {
    switch (lang) {
        case FwLang::Lang::AmericanEnglish: return "V2-News_en.html";
        case FwLang::Lang::SimplifiedChinese: return "V2-News_zhs.html";
        case FwLang::Lang::TraditionalChinese: return "V2-News_zht.html";
        case FwLang::Lang::Korean: return "V2-News_ko.html";
        // Japanese, British English and every other language.
        default: return "V2-News_jp.html";
    }
}

std::string MobilePopupUtility::inquiryAddress(const CryptUserId::Data& record) {
    const Settings& settings = platform().settings();
    // The record is letters and digits only, so it goes into the address as it is.
    return "https://" + settings.text("supportHost") + "/title/" + settings.text("supportTitleNumber") +
           "?link=" + settings.text("supportLink") + "&user_id=" + record._user_id + "&dt=" + record._dt +
           "&tm=" + record._tm + "&rid=" + record._rid;
}

// Each pair is followed by the separator, the last one too: a=1 and b=2 give "a=1; b=2; ". An
// empty list gives empty text.
std::string MobilePopupUtility::cookieText(const std::vector<std::pair<std::string, std::string>>& cookies) {
    std::string text;
    for (const auto& [name, value] : cookies)
        text += name + "=" + value + "; ";
    return text;
}

// Without a running host nothing can be open, so the answer is false.
bool MobilePopupUtility::isOpen() {
    const Ref<PopupLauncherHost> host = PopupLauncherHost::Instance();
    return host && host->isOpen();
}

// The menus.

void MobilePopupUtility::open(Opening opening) {
    // Looked up at each opening, since the host may not be running. An opener then still gets its
    // answer, before this call returns.
    const Ref<PopupLauncherHost> host = PopupLauncherHost::Instance();
    if (!host) {
        Problems::report("menus: the popup launcher is not running, so the {} cannot open", entryOf(opening.menu).name);
        answerUnopened(opening);
        return;
    }
    host->open(std::move(opening));
}

// Answers an opening that never reached the list, as if its menu had been closed without a button.
// Both callers come here before any lock is taken, so none is given back. A menu whose asset fails
// later goes through onClosed instead, which does unlock.
void MobilePopupUtility::answerUnopened(const Opening& opening) {
    if (opening.menu == Menu::NameInput)
        opening.nameCancel();
    opening.lessonCallback(MobileFishingLessonMenuUI::ButtonId::Close);
    opening.answered(-1);
    opening.callback();
}

// An opener fills in the menu and the fields that it reads. Callbacks left out are still called,
// untested, by answerUnopened and onClosed, so calling an empty Callback has to be harmless.
void MobilePopupUtility::OpenHomeMenuPopup(Action callback) {
    open({.menu = Menu::HomeMenu, .callback = std::move(callback)});
}
void MobilePopupUtility::OpenSupportMenu(Action callback) {
    open({.menu = Menu::SupportMenu, .callback = std::move(callback)});
}
// The mode is kept with the opening because route needs it at closing: it decides who gets the
// back key and which menu the Back button leads to.
void MobilePopupUtility::OpenOptionPopup(OptionMode mode, Action callback) {
    open({.menu = Menu::OptionMenu, .callback = std::move(callback), .optionMode = mode});
}
void MobilePopupUtility::OpenCloudWindowPopup(Action callback) {
    open({.menu = Menu::CloudWindow, .callback = std::move(callback)});
}
void MobilePopupUtility::OpenPraivacyOptionPopup(Action callback) {
    open({.menu = Menu::PrivacyOption, .callback = std::move(callback)});
}
void MobilePopupUtility::openPrivacyOptionPopup(Action /*callback*/) {}
void MobilePopupUtility::OpenOthersMenu(Action callback) {
    open({.menu = Menu::OthersMenu, .callback = std::move(callback)});
}
void MobilePopupUtility::OpenUserInfoPopup(Action callback) {
    open({.menu = Menu::UserInfo, .callback = std::move(callback)});
}
void MobilePopupUtility::OpenHelpPopup(Action callback) {
    open({.menu = Menu::HelpMenu, .callback = std::move(callback)});
}
void MobilePopupUtility::OpenTutorialMenu(Action callback) {
    OpenTutorialMenu(std::move(callback), false);
}
void MobilePopupUtility::OpenTutorialMenu(Action callback, bool isButtonSetting) {
    open({.menu = Menu::TutorialMenu, .callback = std::move(callback), .isButtonSetting = isButtonSetting});
}
// The caller learns the button through lessonCallback. A backType of Help also makes Back reopen
// the help menu in route; with another type, where to go next is left to the caller.
void MobilePopupUtility::OpenFishingLessonPopup(LessonBackType backType, LessonCallback callback) {
    open({.menu = Menu::FishingLesson, .lessonBackType = backType, .lessonCallback = std::move(callback)});
}
void MobilePopupUtility::openHallOfFame(Action /*callback*/) {
    // The ranking answers nobody.
    open({.menu = Menu::HallOfFame});
}
// The canvas given here is used instead of the one in the table. Several count-ups may be open at
// once, and none of them locks the screens below.
void MobilePopupUtility::OpenAddMedalUI(int medals, Action callback, CanvasType canvas) {
    open({.menu = Menu::AddMedal, .callback = std::move(callback), .medals = medals, .canvas = canvas});
}

// The player's name.

void MobilePopupUtility::OpenPlayerNameInputPopup(NameSuccessCallback success, Action cancel, const std::string& title,
                                                  NameSceneType sceneType) {
    // Neither callback nor answered is set: the name popup reports through success or cancel, from
    // the two handlers that start gives it.
    open({.menu = Menu::NameInput,
          .nameSuccess = std::move(success),
          .nameCancel = std::move(cancel),
          .nameTitle = title,
          .nameSceneType = sceneType});
}

void MobilePopupUtility::OpenPlayerNameConfirmPopup(const std::string& name, NameCallback success, Action /*cancel*/,
                                                    Action back) {
    entryPlayerName(name, nullptr, std::move(success), std::move(back));
}

// The name is written only where the save data exists; success is called with it in either case,
// before this returns.
void MobilePopupUtility::entryPlayerName(const std::string& name, Ref<SceneObject> /*confirmation*/,
                                         NameCallback success, Action /*back*/) {
    if (MobileComSaveData* player = AppSaveDataManager::GetMobileComSaveData())
        player->setUserName(name);
    success(name);
}

// Prompts.

void MobilePopupUtility::openNetworkErrorPopup(Action callback) {
    openNetworkErrorPopup(MobileText::Mobile_ErrorPopup_Title, MobileText::Mobile_ErrorPopup_Text, std::move(callback));
}

// OK tells the caller first, then leaves for the title screen, and gives the lock back last, so
// the screen below takes no input during those steps. The cancel action holds only the unlock,
// which returns the count when sendPopup finds nobody to show the prompt.
void MobilePopupUtility::openNetworkErrorPopup(TextGameMobile title, TextGameMobile text, Action callback) {
    lock();
    sendPopup({.buttontype = PopupParam::ButtonType::OK,
               .isCloseButton = false,
               .titleText = localText(title),
               .msgText = localText(text),
               .action = Action::unowned([callback] {
                   callback();
                   endIntoTitle();
                   AppHalfFadeMessage::sendMsg_setupRequestAllOut();
                   AppAdManagerMessage::sendMsg_setupCloseAll();
                   unlock();
               }),
               .cancelAction = Action::unowned(unlock),
               .mode = PopupParam::Mode::System});
}

// Cancelling goes back to the home menu, which is opened before the unlock. The count goes from 1
// for this prompt to 2 with the menu and back to 1, so it does not touch zero in between. The
// other order would let the screen below take input for a moment.
void MobilePopupUtility::OpenReturnTitlePopup() {
    lock();
    sendPopup({.buttontype = PopupParam::ButtonType::YesNo,
               .isCloseButton = false,
               .titleText = localText(TextGameSystem::Sys_Confirm_001),
               .msgText = localText(MobileText::Mobile_Option_ReturnTitle_Text),
               .action = Action::unowned([] {
                   endIntoTitle();
                   unlock();
               }),
               .cancelAction = Action::unowned([] {
                   OpenHomeMenuPopup();
                   unlock();
               })});
}

// Both answers resume game time, return the lock and call callback, so the caller is not told
// which button was pressed. Only the confirming answer asks for the end of the game and hides the
// fishing buttons and the tips icon.
void MobilePopupUtility::OpenGameEndPopup(Action callback) {
    lock();
    sendPopup({.buttontype = PopupParam::ButtonType::YesNo,
               .isCloseButton = false,
               .titleText = localText(TextGameSystem::Sys_Confirm_001),
               .msgText = localText(MobileText::Mobile_FishingMenu_ReturnHome_Text),
               .action = Action::unowned([callback] {
                   AppOpenGameEndPopupMessage::sendMsg_setupRequestGameEnd();
                   FwGameTime::resumeGame();
                   AppOpenGameEndPopupMessage::sendMsg_setupHide();
                   AppTipsIconUICtrlMessage(0, AppTipsIconUICtrlMessage::CtrlType::Out).send();
                   unlock();
                   AppFishingReelButtonUIMessage(AppFishingReelButtonUIMessage::MsgType::RequestHide).send();
                   AppFishingSkillButtonUIMessage(AppFishingSkillButtonUIMessage::MsgType::RequestHide).send();
                   callback();
               }),
               .cancelAction = Action::unowned([callback] {
                   FwGameTime::resumeGame();
                   unlock();
                   callback();
               }),
               .buttonTextOK = localText(MobileText::Mobile_FishingMenu_ReturnHome_Button),
               .buttonTextCancel = localText(MobileText::Mobile_FishingMenu_FishingContinue_Button)});
}

// OK and cancel share one action, since either way out leads back to the others menu. That menu
// takes its lock before this one is returned. The final true asks for a scrolling text.
void MobilePopupUtility::openCopyrightPopup() {
    lock();
    const Action back = Action::unowned([] {
        OpenOthersMenu();
        unlock();
    });
    sendPopup({.buttontype = PopupParam::ButtonType::OK,
               .isCloseButton = true,
               .titleText = localText(MobileText::Mobile_HomeMenu_Copyright_Popup_Title),
               .msgText = localText(MobileText::Mobile_HomeMenu_Copyright_Popup_Text),
               .action = back,
               .cancelAction = back},
              true);
}

// Pages.

void MobilePopupUtility::openFAQPopup(Action callback) {
    // A new record at every opening: nothing of an earlier address is used again.
    const std::optional<CryptUserId::Data> record = CryptUserId::encryptUserIdData();
    // Without a record there is no address to open. The callback runs at once, so a menu waiting
    // to be reopened by it still comes back, and no lock or advert setting has been touched yet.
    if (!record) {
        callback();
        return;
    }
    lock();
    // Held off only while the page is up. The closing action restores it, and sendPage runs that
    // same action when the page cannot be shown.
    SetAppOpenAdActive(false);
    sendPage(pageParam(localText(MobileText::Mobile_HomeMenu_Inquiry), Action::unowned([callback] {
                           callback();
                           unlock();
                           SetAppOpenAdActive(true);
                       })),
             inquiryAddress(*record), "", false, false);
}

void MobilePopupUtility::openOthersPage(const std::string& url, TextGameMobile title) {
    lock();
    SetAppOpenAdActive(false);
    // The others menu takes its lock before the page gives back its own, so the screen below never takes input.
    sendPage(pageParam(localText(title), Action::unowned([] {
                           OpenOthersMenu();
                           unlock();
                           SetAppOpenAdActive(true);
                       })),
             url, "", false, true);
}

// Shared by the pages that are loaded as local HTML. page is a file name, and isInPlatformFolder
// is passed on as the message's isUrlOSFromat.
void MobilePopupUtility::openLocalPage(const std::string& page, TextGameMobile title, bool isInPlatformFolder,
                                       Action callback) {
    // A small message window still open is closed before the page comes; with no message host this
    // does nothing.
    CloseCmnMessage();
    SetAppOpenAdActive(false);
    lock();
    sendPage(pageParam(localText(title), Action::unowned([callback] {
                           // The advert is let back before callback runs, so a menu opened by
                           // callback can hold it off again without being overruled. The lock
                           // still goes last.
                           SetAppOpenAdActive(true);
                           callback();
                           unlock();
                       })),
             page, "", true, isInPlatformFolder);
}

// Offered only while the game's language option is Japanese. Before the option data exists the
// answer is false.
bool MobilePopupUtility::isSpecifiedCommercialTransactionLawOffered() {
    const OptionComSaveData* options = AppSaveDataManager::GetOptionComSaveData();
    return options && options->isJapanese();
}

void MobilePopupUtility::openSpecifiedCommercialTransactionLawPopup(Action callback) {
    openContentsUrlPopup(std::move(callback));
}

// Despite the name, this shows a local file, not a remote address.
void MobilePopupUtility::openContentsUrlPopup(Action callback) {
    openLocalPage("basic_SCC.html", MobileText::Mobile_OthersMenu_SpecifiedCommercialTransactionLaw, true,
                  std::move(callback));
}

// The page is chosen at the moment of opening, so a change of language shows at the next opening.
void MobilePopupUtility::openNewsPopup(Action callback) {
    openLocalPage(newsPageOf(FwLang::getCurrentLang()), MobileText::Mobile_HomeMenu_News, false, std::move(callback));
}

void MobilePopupUtility::opennLogInIPNotificatioPopup(Action callback) {
    openLocalPage("login_notice.htm", MobileText::Mobile_HomeLoginNoticePopup_Title, false, std::move(callback));
}

void MobilePopupUtility::openPictureBookCompletePopup(Action callback) {
    openLocalPage("book_complete_JP.htm", MobileText::Mobile_Book_FishCount_Complete, false, std::move(callback));
}

void MobilePopupUtility::openWebViewWithCookiePopup(const std::string& url,
                                                    const std::vector<std::pair<std::string, std::string>>& cookies,
                                                    const std::string& title, Action callback,
                                                    PopupParam::TitleImage titleImage) {
    // Unlike the other pages, this one takes no lock and leaves the advert setting alone. The
    // caller's callback is itself the closing action, so a caller that needs either must set it
    // before and undo it there.
    PopupParam param = pageParam(title, std::move(callback));
    param.titleImage = titleImage;
    sendPage(std::move(param), url, cookieText(cookies), false, true);
}

// Small windows.

void MobilePopupUtility::OpenCmnMessage(const std::string& text, Action callback, CanvasType canvas) {
    if (const Ref<CmnMessageHost> host = World::get().findComponent<CmnMessageHost>())
        host->OpenCmnMessage(text, std::move(callback), canvas);
    else
        Problems::report("menus: there is no message window to show \"{}\"", text);
}

bool MobilePopupUtility::IsCmnMessageOpen() {
    const Ref<CmnMessageHost> host = World::get().findComponent<CmnMessageHost>();
    return host && host->isOpen();
}

void MobilePopupUtility::CloseCmnMessage() {
    if (const Ref<CmnMessageHost> host = World::get().findComponent<CmnMessageHost>())
        host->CloseCmnMessage();
}

void MobilePopupUtility::SayBrowserNotOpened(CanvasType canvas) {
    OpenCmnMessage(localText("Ui_HomeLink_NotOpened"), {}, canvas);
}

// Does nothing while there is no advert controller.
void MobilePopupUtility::SetAppOpenAdActive(bool isActive) {
    if (const Ref<AppOpenAdController> adverts = AppOpenAdController::Instance())
        adverts->setActive2(isActive);
}

// A static call, so unlike SetAppOpenAdActive it goes through whether or not a controller exists.
// The advertising choice uses this one, the player information the other.
void MobilePopupUtility::SetAppOpenAdAllowed(bool isAllowed) {
    AppOpenAdController::setScreenAllowed(isAllowed);
}

// The service.

void PopupLauncherHost::processAwake() {
    FwScriptSingletonBase::processAwake();
    listen(&PopupLauncherHost::onRequest);
    listen(&PopupLauncherHost::onInGameMenu);
    listen(&PopupLauncherHost::onScreenChange);
}

void PopupLauncherHost::onScreenChange(FwSceneDirectorMessage& message) {
    // The screen's menus go with it, unanswered; the locks go with the screens that counted them.
    if (message.msgType != FwSceneDirectorMessage::MsgType::MaskInEnded)
        return;
    // The list is emptied before the panels are destroyed. A close that arrives later finds no
    // entry in take and does nothing, and a panel that finishes loading later is thrown away by
    // onMade unless a new opening of its kind is waiting.
    for (const Held& held : std::exchange(_openings, {}))
        destroy(held);
}

void PopupLauncherHost::onRequest(AppPopupLauncherRequest& request) {
    // Tells the sender that a launcher is there. It is set before the menu is looked at, so it
    // says nothing about whether the menu could be opened.
    request.isHeard = true;
    switch (request.menu) {
        case AppPopupLauncherRequest::Menu::SupportMenu: MobilePopupUtility::OpenSupportMenu(request.callback); break;
        case AppPopupLauncherRequest::Menu::CloudWindowPopup:
            MobilePopupUtility::OpenCloudWindowPopup(request.callback);
            break;
        case AppPopupLauncherRequest::Menu::PictureBookCompletePage:
            MobilePopupUtility::openPictureBookCompletePopup(request.callback);
            break;
    }
}

void PopupLauncherHost::onInGameMenu(AppInGameMenuOpenMessage& request) {
    using Answer = AppInGameMenuOpenMessage::Answer;
    // Copied out because the menu closes long after this handler has returned, when the request
    // may be gone.
    const auto onClosed = request.onClosed;
    // Set before opening: a menu that is not in the build answers through onClosed before this
    // handler returns.
    request.isOpened = true;
    if (request.screen == AppInGameMenuOpenMessage::Screen::FishingLesson) {
        MobilePopupUtility::OpenFishingLessonPopup(
            MobilePopupUtility::LessonBackType::Fishing,
            LessonCallback::unowned([onClosed](MobileFishingLessonMenuUI::ButtonId button) {
                // Only Back is told apart. Any other answer, including that of a lesson menu that
                // could not be opened, reaches the sender as Close.
                onClosed(button == MobileFishingLessonMenuUI::ButtonId::Back ? Answer::Back : Answer::Close);
            }));
        return;
    }
    Opening opening{.menu = Menu::OptionMenu, .optionMode = OptionMode::InGame};
    // answered is used instead of callback because the sender needs the button, which callback
    // does not carry.
    opening.answered = Callback<void(int)>::unowned([onClosed](int answer) {
        onClosed(answer == static_cast<int>(MobileOptionMenuUI::ButtonId::Back) ? Answer::Back : Answer::Close);
    });
    open(std::move(opening));
}

// An entry counts from the moment it is asked for, so a menu that is still loading is already open
// by this test.
bool PopupLauncherHost::isOpen(Menu menu) const {
    return std::ranges::any_of(_openings, [menu](const Held& held) { return held.menu == menu; });
}

void PopupLauncherHost::open(Opening opening) {
    const MenuEntry& entry = entryOf(opening.menu);
    // A second press while that menu opens is not a second menu.
    if (opening.menu != Menu::AddMedal && isOpen(opening.menu))
        return;
    const Ref<FwAASManager> assets = FwAASManager::Instance();
    // Labels are looked up in lower case, so the path is lowered for the test only; request hands
    // the resource on as the table has it. A missing label is answered here, before any lock or
    // advert setting is changed.
    if (!assets || !assets->existsLabel(toLowerAscii(entry.resource._filePath))) {
        Problems::report("menus: the {} is not in this build", entry.name);
        MobilePopupUtility::answerUnopened(opening);
        return;
    }
    // Pages and the player's information hold back the advert of coming back to the game until they close.
    if (opening.menu == Menu::PrivacyOption)
        MobilePopupUtility::SetAppOpenAdAllowed(false);
    // Undone in route when the player information closes, while the advertising choice above is
    // undone at the end of onClosed.
    if (opening.menu == Menu::UserInfo)
        MobilePopupUtility::SetAppOpenAdActive(false);
    // Locked when the menu is asked for, not when it appears, so the screens below take no input
    // while the asset loads.
    if (entry.isLocked)
        lock();
    // Read now because opening is moved into the list below.
    const Menu menu = opening.menu;
    // The asset makes no second panel while it is loading for the first: that one asks when the first has come.
    const bool isWaiting =
        std::ranges::any_of(_openings, [menu](const Held& held) { return held.menu == menu && !held.ui; });
    // The entry goes into the list before the request, so that onMade can find it. Only its
    // Opening part is filled in; the empty ui marks it as waiting. With three medal count-ups in a
    // row, the first is requested, the other two wait, and onMade requests them one after another.
    Held& held = _openings.emplace_back();
    static_cast<Opening&>(held) = std::move(opening);
    if (!isWaiting)
        request(held);
}

void PopupLauncherHost::request(const Held& held) {
    const Menu menu = held.menu;
    const MenuEntry& entry = entryOf(menu);
    // The medal count-up is the one menu whose caller chooses the canvas.
    const CanvasType canvas = menu == Menu::AddMedal ? held.canvas : entry.canvas;
    // Each is made as the script that the launcher starts it by.
    const auto startRequest = [&]<class T>(T*) {
        // The callback keeps the menu's kind and no reference to the entry, since the list may
        // have changed by the time the panel arrives.
        FwUIInstManager::Instance()->startRequest<T>(
            {entry.resource, canvas, {this, [this, menu](Ref<T> ui) { onMade(menu, ui); }}});
    };
    // The null pointers are never read; they only carry the script type to the lambda. The type
    // has to fit what start casts to.
    if (menu == Menu::AddMedal)
        startRequest(static_cast<MobileAddMedalUI*>(nullptr));
    else if (menu == Menu::NameInput)
        startRequest(static_cast<NameInputPopupUI*>(nullptr));
    else
        startRequest(static_cast<LauncherMenuUI*>(nullptr));
}

// Gives an arrived panel to the oldest entry of its kind that has none yet. ui is null when the
// panel could not be made.
void PopupLauncherHost::onMade(Menu menu, Ref<FwScriptBase> ui) {
    const auto found =
        std::ranges::find_if(_openings, [menu](const Held& held) { return held.menu == menu && !held.ui; });
    if (found == _openings.end()) {
        // Nobody waits for it any more.
        if (ui)
            FwUIInstManager::Instance()->destroyRequest(ui->getSceneObject());
        return;
    }
    if (ui) {
        found->ui = ui;
        start(*found);
    } else {
        Problems::report("menus: the {} could not be made", entryOf(menu).name);
        // take matches on an empty ui as well, so this closes the first waiting entry of the kind:
        // its opener is answered and its lock returned.
        onClosed(menu, nullptr);
    }
    // The next of the same kind, which waited for this one's asset.
    const auto next =
        std::ranges::find_if(_openings, [menu](const Held& held) { return held.menu == menu && !held.ui; });
    // The search starts afresh instead of going on from found, because start and onClosed can both
    // change the list.
    if (next != _openings.end())
        request(*next);
}

// Shows an arrived panel and hands it the callback for its close. A case whose cast fails breaks
// out of the switch to the report at the end, where the entry is closed so that its opener is
// answered and its lock returned.
void PopupLauncherHost::start(Held& held) {
    const Menu menu = held.menu;
    const Ref<FwScriptBase> ui = held.ui;
    // The panel is captured together with the kind, because several count-ups may be up at once
    // and onClosed must find the right entry.
    const Action closed{this, [this, menu, ui] { onClosed(menu, ui); }};
    held.ui->setSceneObjectActive(true);
    switch (menu) {
        case Menu::OptionMenu:
            if (const Ref<MobileOptionMenuUI> options = held.ui.as<MobileOptionMenuUI>()) {
                // The button passed here is ignored: onClosed asks the panel itself through
                // getAnswer.
                options->startIn(held.optionMode == OptionMode::InGame,
                                 {this, [this, menu, ui](MobileOptionMenuUI::ButtonId) { onClosed(menu, ui); }});
                return;
            }
            break;
        case Menu::TutorialMenu:
            if (const Ref<MobileTutorialMenuUI> tutorial = held.ui.as<MobileTutorialMenuUI>()) {
                tutorial->startIn({this, [this, menu, ui](int) { onClosed(menu, ui); }}, held.isButtonSetting);
                return;
            }
            break;
        case Menu::NameInput:
            if (const Ref<NameInputPopupUI> popup = held.ui.as<NameInputPopupUI>()) {
                const NameSuccessCallback success = held.nameSuccess;
                const Action cancel = held.nameCancel;
                NameInputPopupUI::UserNamePopupParam param{
                    ._popupParam = {.buttontype = PopupParam::ButtonType::OK,
                                    .isCloseButton = true,
                                    .titleText = held.nameTitle,
                                    .msgText = localText(MobileText::Mobile_Title_UserName_RedText),
                                    .disableBackButton = true},
                    ._mode = NameInputPopupUI::UserNameMode::Input,
                    ._textNotes = localText(MobileText::Mobile_Title_UserName_Text),
                    ._callbackSuccess = {this,
                                         [this, popup](const std::string& name) {
                                             // The name popup does not end through onClosed. Its
                                             // entry is taken out first, so a second call, or one
                                             // after a change of screen, finds nothing. The panel
                                             // is destroyed only after nameSuccess, which is
                                             // handed its scene object, and the lock goes last.
                                             const std::optional<Held> taken = take(Menu::NameInput, popup);
                                             if (taken)
                                                 taken->nameSuccess(name, popup ? popup->getSceneObject() : nullptr);
                                             if (taken) {
                                                 destroy(*taken);
                                                 unlock();
                                             }
                                         }},
                    ._callbackCancel = {this, [this, popup] {
                                            // The same order as on success: out of the list, tell
                                            // the opener, destroy, unlock. What nameCancel opens
                                            // can therefore lock before this lock is returned.
                                            const std::optional<Held> taken = take(Menu::NameInput, popup);
                                            if (!taken)
                                                return;
                                            taken->nameCancel();
                                            destroy(*taken);
                                            unlock();
                                        }}};
                popup->startPopup(param, held.nameSceneType);
                return;
            }
            break;
        case Menu::AddMedal:
            if (const Ref<MobileAddMedalUI> count = held.ui.as<MobileAddMedalUI>()) {
                count->startIn(held.medals, closed);
                return;
            }
            break;
        default:
            if (const Ref<LauncherMenuUI> launched = held.ui.as<LauncherMenuUI>()) {
                launched->startIn(closed);
                return;
            }
            break;
    }
    Problems::report("menus: the {} is not a menu that the launcher can open", entryOf(menu).name);
    onClosed(menu, ui);
}

// Moves the matching entry out of the list and hands it to the caller. An empty result means that
// it has already been closed or dropped, which is how a repeated close is kept from answering or
// unlocking twice.
std::optional<PopupLauncherHost::Held> PopupLauncherHost::take(Menu menu, const Ref<FwScriptBase>& ui) {
    const auto found =
        std::ranges::find_if(_openings, [&](const Held& held) { return held.menu == menu && held.ui == ui; });
    if (found == _openings.end())
        return std::nullopt;
    Held held = std::move(*found);
    _openings.erase(found);
    return held;
}

void PopupLauncherHost::destroy(const Held& held) {
    // An entry whose panel never came has nothing to destroy.
    if (held.ui)
        FwUIInstManager::Instance()->destroyRequest(held.ui->getSceneObject());
}

void PopupLauncherHost::onClosed(Menu menu, const Ref<FwScriptBase>& ui) {
    // Taken out of the list first: the route may open the same kind of menu again.
    const std::optional<Held> taken = take(menu, ui);
    if (!taken)
        return;
    const Held& held = *taken;
    // The answer is read before the switch because some menus are destroyed there before their
    // callbacks run. Without a panel, or with one of another type such as the medal count-up, it
    // stays -1.
    const Ref<LauncherMenuUI> launched = held.ui.as<LauncherMenuUI>();
    const int answer = launched ? launched->getAnswer() : -1;
    const auto callBack = [&] {
        held.callback();
        held.answered(answer);
        if (menu == Menu::FishingLesson)
            held.lessonCallback(static_cast<MobileFishingLessonMenuUI::ButtonId>(answer));
    };
    // The order of each menu's close; the lock goes last, so that a menu that leads to another hands its lock on.
    switch (menu) {
        case Menu::HomeMenu:
        case Menu::OthersMenu:
            // The next menu is already in the list when the opener is told, and this panel stays
            // up until both are done.
            route(held, answer);
            callBack();
            destroy(held);
            break;
        case Menu::SupportMenu:
            route(held, answer);
            destroy(held);
            callBack();
            break;
        case Menu::TutorialMenu:
            // Here the opener is told before any next step is taken, the reverse of the home menu.
            callBack();
            route(held, answer);
            destroy(held);
            break;
        case Menu::AddMedal:
            callBack();
            destroy(held);
            // Leaves before the unlock: this menu took no lock, and it leads nowhere.
            return;
        default:
            // The panel is gone before the opener hears of it, and route comes after the
            // callbacks. A menu opened by a callback is therefore in the list before one that
            // route opens.
            destroy(held);
            callBack();
            route(held, answer);
            break;
    }
    // From home menu to options the count runs 1, then 2 when route opens the options, then 1
    // here. Unlocking before route would let it fall to 0 between the two menus.
    if (entryOf(menu).isLocked)
        unlock();
    if (menu == Menu::PrivacyOption)
        MobilePopupUtility::SetAppOpenAdAllowed(true);
}

// Opens what follows a closed menu. The entry has already left the list, so a menu may lead back
// to its own kind without being dropped as a second press.
void PopupLauncherHost::route(const Held& held, int answer) {
    // The answers of the menus, by each menu's own numbering.
    using Support = MobileSupportMenuUI::ButtonId;
    using Option = MobileOptionMenuUI::ButtonId;
    using Help = MobileHelpMenuUI::ButtonId;
    using Lesson = MobileFishingLessonMenuUI::ButtonId;
    using Tutorial = MobileTutorialMenuUI::ButtonId;
    constexpr int UserInfoBack = 0;
    // Button numbers overlap between menus, so an answer means something only together with
    // held.menu.
    const auto is = [answer](auto id) { return answer == static_cast<int>(id); };
    switch (held.menu) {
        case Menu::HomeMenu: routeHomeMenu(answer); break;
        case Menu::OthersMenu: routeOthersMenu(answer); break;
        case Menu::SupportMenu:
            if (is(Support::Option)) {
                // Title mode makes the options return to this menu on Back and give the back key
                // to the title screen on Close.
                MobilePopupUtility::OpenOptionPopup(OptionMode::Title);
            } else if (is(Support::Inquiry)) {
                // The page goes back to this menu, as the options do.
                AppTitleBackKeyCtrlMessage::sendMsg_SetBackKey();
                MobilePopupUtility::openFAQPopup(Action::unowned([] { MobilePopupUtility::OpenSupportMenu(); }));
            }
            break;
        case Menu::OptionMenu:
            // Opened from within the game, the options have told their opener through answered,
            // and no menu follows.
            if (held.optionMode == OptionMode::InGame)
                break;
            if (is(Option::Close)) {
                // The back key goes to the screen underneath: the title in Title mode, otherwise
                // the home footer.
                if (held.optionMode == OptionMode::Title)
                    AppTitleBackKeyCtrlMessage::sendMsg_SetBackKey();
                else
                    AppHomeFooterButtonUICtrlMessage::sendMsg_SetBackKey();
            } else if (is(Option::Back)) {
                if (held.optionMode == OptionMode::Title)
                    MobilePopupUtility::OpenSupportMenu();
                else
                    MobilePopupUtility::OpenHomeMenuPopup();
            }
            break;
        case Menu::PrivacyOption: break;
        case Menu::UserInfo:
            // Done whatever the answer, so the advert setting is restored even when the panel
            // could not be made.
            MobilePopupUtility::SetAppOpenAdActive(true);
            if (answer == UserInfoBack)
                MobilePopupUtility::OpenHomeMenuPopup();
            break;
        case Menu::HelpMenu:
            if (is(Help::Back))
                MobilePopupUtility::OpenHomeMenuPopup();
            else if (is(Help::Tutorial))
                MobilePopupUtility::OpenTutorialMenu({}, false);
            else if (is(Help::FishingLesson))
                MobilePopupUtility::OpenFishingLessonPopup(LessonBackType::Help);
            break;
        case Menu::FishingLesson:
            // Only lessons that came from the help menu go back to it; for the others the button
            // has already gone to lessonCallback.
            if (held.lessonBackType == LessonBackType::Help && is(Lesson::Back))
                MobilePopupUtility::OpenHelpPopup();
            break;
        case Menu::TutorialMenu:
            // Its Back opens the help menu itself.
            if (is(Tutorial::Close))
                AppHomeFooterButtonUICtrlMessage::sendMsg_SetBackKey();
            break;
        default: break;
    }
}

namespace {

// For pages, which have no entry in the list and so no route: their closing callback brings the
// home menu back.
Action reopenHomeMenu() {
    return Action::unowned([] { MobilePopupUtility::OpenHomeMenuPopup(); });
}

}  // namespace

// Runs while the closed home menu still holds its lock, so the menu, prompt or page chosen here
// adds its own before that one is returned.
void PopupLauncherHost::routeHomeMenu(int answer) {
    switch (static_cast<HomeMenuButtonId>(answer)) {
        case HomeMenuButtonId::Option: MobilePopupUtility::OpenOptionPopup(OptionMode::Home); break;
        case HomeMenuButtonId::Help: MobilePopupUtility::OpenHelpPopup(); break;
        case HomeMenuButtonId::UserInfo: MobilePopupUtility::OpenUserInfoPopup(); break;
        // Its pages go back to it, as its menus do.
        case HomeMenuButtonId::Inquiry: MobilePopupUtility::openFAQPopup(reopenHomeMenu()); break;
        case HomeMenuButtonId::Etc: MobilePopupUtility::OpenOthersMenu(); break;
        case HomeMenuButtonId::Title: MobilePopupUtility::OpenReturnTitlePopup(); break;
        case HomeMenuButtonId::News: MobilePopupUtility::openNewsPopup(reopenHomeMenu()); break;
        case HomeMenuButtonId::HallOfFame: MobilePopupUtility::openHallOfFame(); break;
        // Transfer, DeleteAccount and Close only close the menu.
        default: break;
    }
}

// Back leads up to the home menu, while Close ends the chain and gives the back key to the home
// footer. The pages and windows opened from here return to this menu when they close.
void PopupLauncherHost::routeOthersMenu(int answer) {
    using Id = MobileOthersMenuUI::ButtonId;
    switch (static_cast<Id>(answer)) {
        case Id::Close: AppHomeFooterButtonUICtrlMessage::sendMsg_SetBackKey(); break;
        case Id::TermsOfService:
            MobilePopupUtility::openOthersPage(FwAppManager::getURL_TermsOfService(),
                                               MobileText::Mobile_OthersMenu_TermsOfService);
            break;
        case Id::PrivacyPolicy:
            MobilePopupUtility::openOthersPage(FwAppManager::getURL_PrivacyPolicy(),
                                               MobileText::Mobile_OthersMenu_PrivacyPolicy);
            break;
        case Id::Copyright: MobilePopupUtility::openCopyrightPopup(); break;
        case Id::AdvertisingNotification:
            MobilePopupUtility::openOthersPage(FwAppManager::getURL_AddNotice(),
                                               MobileText::Mobile_OthersMenu_AdvertisingNotification);
            break;
        case Id::PrivacyOption:
            // route has no step for the advertising choice, so the way back to this menu is given
            // as its callback. onClosed runs that before unlocking, and the lock passes on without
            // a gap.
            MobilePopupUtility::OpenPraivacyOptionPopup(Action::unowned([] { MobilePopupUtility::OpenOthersMenu(); }));
            break;
        case Id::SpecifiedCommercialTransactionLaw:
            MobilePopupUtility::openSpecifiedCommercialTransactionLawPopup(
                Action::unowned([] { MobilePopupUtility::OpenOthersMenu(); }));
            break;
        case Id::Back: MobilePopupUtility::OpenHomeMenuPopup(); break;
        default: break;
    }
}

}  // namespace tide
