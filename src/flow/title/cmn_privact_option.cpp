/*
 * Runs the popup for the advertising choice, shown over a bundled notice page.
 * startPopupWebviewWindow prepares the buttons and starts the In animation; processUpdate then
 * runs stateIn, which opens the page when that animation is over, and after close() stateOut,
 * which hides the popup and calls the closer's action. On and Off go through setConsent, which
 * writes the save data and tells the adverts; the look of the two buttons is always read back from
 * the save data.
 */
#include "flow/title/cmn_privact_option.h"

#include "data/sound/sound_acc.h"
#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_mobile.h"
#include "engine/platform/platform.h"
#include "engine/platform/services/adverts.h"
#include "engine/platform/settings.h"
#include "framework/app/fw_app_manager.h"
#include "framework/input/fw_input_manager.h"
#include "framework/media/text/fw_rich_text_ui.h"
#include "framework/ui/fw_ui_manager.h"
#include "menus/launcher/mobile_popup_utility.h"
#include "menus/popups/mobile_webview_ui_set.h"
#include "messages/popup/popup_messages.h"
#include "player_data/save_data.h"
#include "ui/buttons/button_ui.h"

namespace tide {

TIDE_TYPE(CmnPrivactOption);

// Korean gives "Privacy/Privacy_iOS14_ko.html"; a language without a case leaves `page` empty and
// gives "Privacy/".
std::string CmnPrivactOption::privacyPageOf(FwLang::Lang lang) {
    using enum FwLang::Lang;
    const char* page = "";
    switch (lang) {
        case AmericanEnglish: page = "Privacy_iOS14_en.html"; break;
        case Japanese: page = "Privacy_iOS14.html"; break;
        case SimplifiedChinese: page = "Privacy_iOS14_zhs.html"; break;
        case TraditionalChinese: page = "Privacy_iOS14_zht.html"; break;
        case Korean: page = "Privacy_iOS14_ko.html"; break;
        default: break;
    }
    return std::string("Privacy/") + page;
}

void CmnPrivactOption::describe(Fields& fields) {
    LauncherMenuUI::describe(fields);
    fields.required("_webviewObj", _webviewObj).required("_closeButton", _closeButton);
    fields.required("_offButton", _offButton).required("_onButton", _onButton);
    fields.required("_privacyButton", _privacyButton).required("_titleText", _titleText);
}

void CmnPrivactOption::processAwake() {
    LauncherMenuUI::processAwake();
    // Stay and End have no handler: in Stay the popup waits for a button or the back key, and in
    // End for the next opening.
    _stateCtrl.registerState(State::In, {this, &CmnPrivactOption::stateIn});
    _stateCtrl.registerState(State::Out, {this, &CmnPrivactOption::stateOut});
}

void CmnPrivactOption::processLoad() {
    LauncherMenuUI::processLoad();
    const std::pair<Ref<ButtonUI>, PrivacyButtonType> buttons[] = {{_closeButton, PrivacyButtonType::Close},
                                                                   {_onButton, PrivacyButtonType::On},
                                                                   {_offButton, PrivacyButtonType::Off},
                                                                   {_privacyButton, PrivacyButtonType::PrivacyOption}};
    // The enum value serves as the button's id, and callbackPrivacyButtonClicked casts it back. A
    // further button has to join this table and also the lists in processLoadWait,
    // forceResumePause and startPopupWebviewWindow.
    for (const auto& [button, id] : buttons) {
        button->setButtonId(static_cast<uint32_t>(id));
        button->addButtonEventClickListner({this, &CmnPrivactOption::callbackPrivacyButtonClicked});
        button->setSceneObjectActive(true);
    }
    markButtons();
}

bool CmnPrivactOption::processLoadWait() {
    const std::array<Ref<FwScriptBase>, 4> buttons{_closeButton, _onButton, _offButton, _privacyButton};
    return LauncherMenuUI::processLoadWait() && isScriptsReady(buttons);
}

void CmnPrivactOption::processInitialize() {
    LauncherMenuUI::processInitialize();
    // Stays hidden until startPopupWebviewWindow shows it.
    setSceneObjectActive(false);
}

void CmnPrivactOption::processUpdate() {
    LauncherMenuUI::processUpdate();
    _stateCtrl.update();
}

bool CmnPrivactOption::forceResumePause() {
    const bool wasPaused = LauncherMenuUI::forceResumePause();
    // The buttons resume with the popup, but only the base class's answer is returned.
    for (const Ref<ButtonUI>& button : {_closeButton, _onButton, _offButton, _privacyButton})
        button->forceResumePause();
    return wasPaused;
}

const std::string& CmnPrivactOption::getNowURL() const {
    return _webviewObj->getNowURL();
}

void CmnPrivactOption::startPopupWebviewWindow(Action closeAction, bool onPageErrorReceived) {
    _closeAction = std::move(closeAction);
    _onPageErrorReceived = onPageErrorReceived;
    _onEvent = {};
    // All four are ended before they are started below, so a second opening does not build on the
    // state the last one left.
    for (const Ref<ButtonUI>& button : {_closeButton, _onButton, _offButton, _privacyButton})
        button->forceEnd();
    // The close button is handled apart from the others: it has the closing sound and gets no
    // label here.
    _closeButton->startIn();
    _closeButton->setPressSE(SoundSe::se_system_window0_close);
    const std::pair<Ref<ButtonUI>, TextGameMobile> labelled[] = {
        {_onButton, TextGameMobile::Mobile_PrivacyOption_On},
        {_offButton, TextGameMobile::Mobile_PrivacyOption_Off},
        {_privacyButton, TextGameMobile::Mobile_PrivacyOption_WebLink}};
    for (const auto& [button, label] : labelled) {
        button->startIn();
        button->setPressSE(SoundSe::se_system_window0_open);
        button->setButtonName(localText(label));
    }
    // Marked again at each opening, because the consent may have changed since processLoad.
    markButtons();
    _titleText->setText(localText(TextGameMobile::Mobile_PrivacyOption_Text));
    setSceneObjectActive(true);
    // The animation has to be playing before stateIn first runs, since stateIn takes a popup with
    // no animation playing as fully in and opens the page.
    playAnimation(AnimId::In);
    _stateCtrl.changeState(State::In);
    setHierarchyIndex(FwUIManager::Last);
    forceResumePause();
    SoundAcc::playSE(SoundSe::se_system_window0_open);
    // stateOut releases the key with this same object and method, so the two places must be
    // changed together.
    FwInputManager::Instance()->setOnAndroidBackKeyPressedListener({this, &CmnPrivactOption::onBackKey});
    if (const Ref<FwAppManager> root = FwAppManager::Instance())
        root->setNowURL("");
}

// The button that matches the present choice is Positive and the other Negative: after consent On
// is Positive and Off Negative. Without save data the player counts as not having agreed.
void CmnPrivactOption::markButtons() {
    const MobileComSaveData* player = AppSaveDataManager::GetMobileComSaveData();
    const bool isAgreed = player && player->isAgreementGDPR();
    _onButton->setButtonType(isAgreed ? ButtonUI::ButtonType::Positive : ButtonUI::ButtonType::Negative);
    _offButton->setButtonType(isAgreed ? ButtonUI::ButtonType::Negative : ButtonUI::ButtonType::Positive);
}

void CmnPrivactOption::setConsent(bool isAgreed) {
    // Kept with the next save of the game.
    if (MobileComSaveData* player = AppSaveDataManager::GetMobileComSaveData())
        player->setAgreementGDPR(isAgreed);
    platform().adverts().setConsent(isAgreed);
    // Comes after the save data is written, because markButtons reads the choice from there;
    // called earlier it would show the old one.
    markButtons();
}

// On and Off take effect at once and leave the popup open; of these buttons only Close ends it.
void CmnPrivactOption::callbackPrivacyButtonClicked(uint32_t index, Ref<ButtonUIBase> /*button*/) {
    switch (static_cast<PrivacyButtonType>(index)) {
        case PrivacyButtonType::On: setConsent(true); break;
        case PrivacyButtonType::Off: setConsent(false); break;
        case PrivacyButtonType::PrivacyOption:
            // The notice page says so when no browser takes the address, and stands aside while that is read.
            _webviewObj->openBrowser(platform().settings().text(PRIVACY_OPTION_URL));
            break;
        case PrivacyButtonType::Close: close(); break;
        default: break;
    }
}

void CmnPrivactOption::close() {
    // A second press while the popup goes out, or after it has gone, must not start the animation
    // again. Closing during In is allowed: the state moves on to Out, so stateIn does not run
    // again and the page is never opened.
    if (_stateCtrl.checkCurrentState(State::Out) || isEnd())
        return;
    _webviewObj->closeWebView();
    playAnimation(AnimId::Out);
    _stateCtrl.changeState(State::Out);
}

void CmnPrivactOption::onBackKey() {
    close();
    // The close button has its sound from setPressSE, but the back key presses no button, so the
    // sound is played here.
    SoundAcc::playSE(SoundSe::se_system_window0_close);
}

void CmnPrivactOption::stateIn() {
    if (isPlayingAnimation())
        return;
    // The language is read as the page opens, so a change made since the last showing picks the
    // matching notice.
    _webviewObj->openWebView(privacyPageOf(FwLang::getCurrentLang()), "", _onPageErrorReceived, true, false);
    if (_onEvent)
        _webviewObj->OnEvent.add(_onEvent);
    _stateCtrl.changeState(State::Stay);
}

void CmnPrivactOption::stateOut() {
    if (isPlayingAnimation())
        return;
    if (_onEvent)
        _webviewObj->OnEvent.remove(_onEvent);
    // Set before the action runs, so isEnd() is already true for whoever is called back.
    _stateCtrl.changeState(State::End);
    FwInputManager::Instance()->releaseBackKey({this, &CmnPrivactOption::onBackKey});
    setSceneObjectActive(false);
    AppMobileCommonPopupUICtrlMessage::sendMsg_EndWebviewPopupCallback();
    // The action is moved out before it runs, so it may open this popup again and store a new
    // action without disturbing the one still running. It also cannot run twice for one opening.
    std::exchange(_closeAction, {})();
}

}  // namespace tide
