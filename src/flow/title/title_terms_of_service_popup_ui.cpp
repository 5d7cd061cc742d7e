/*
 * Shows the terms on the title screen and hands the player's answer back to the caller that opened
 * the popup. startPopupWebviewWindow stores the parameters, lays out the buttons and starts the
 * opening; processUpdate then moves the popup from In to Stay and, after an answer, from Out to
 * End. Button clicks count in Stay alone, while the back key also works during In. An answer sets
 * _isDecide first and then runs the caller's action, which can read it, before the closing
 * animation starts.
 */
#include "flow/title/title_terms_of_service_popup_ui.h"

#include "data/sound/sound_acc.h"
#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_mobile.h"
#include "framework/app/fw_app_manager.h"
#include "framework/input/fw_input_manager.h"
#include "framework/system/fw_sys_def.h"
#include "messages/home/home_layout_messages.h"
#include "messages/menus/title_messages.h"
#include "messages/popup/popup_messages.h"
#include "player_data/save_data.h"

namespace tide {

TIDE_TYPE(TitleTermsOfServicePopupUI);

namespace {

// A page that a service button opens. The address is kept as a function, so it is asked for at the
// click and not while the table is set up at program start.
struct ServicePage {
    TextGameMobile title;
    PopupParam::TitleImage image;
    std::string (*address)();
};

// The position in this table is also the position in _serviceButtonList and the id given to the
// button, so the order must follow TermsOfServiceType: button 1 opens the privacy policy, button 3
// the global consent.
const std::array<ServicePage, 4> ServicePages{{
    {TextGameMobile::Mobile_Title_TermsOfService_TermsOfServiceButton, PopupParam::TitleImage::None,
     &FwAppManager::getURL_TermsOfService},
    {TextGameMobile::Mobile_Title_TermsOfService_PrivacyPolicyButton, PopupParam::TitleImage::None,
     &FwAppManager::getURL_PrivacyPolicy},
    {TextGameMobile::Mobile_Title_TermsOfService_AdvertisementButton, PopupParam::TitleImage::None,
     &FwAppManager::getURL_AddNotice},
    {TextGameMobile::Mobile_Title_TermsOfService_GlobalConceptButton, PopupParam::TitleImage::GlobalConsent,
     &FwAppManager::getURL_GlobalConsent},
}};

// Missing option data counts as not Japanese, which hides the global consent button.
bool isJapaneseText() {
    const OptionComSaveData* options = AppSaveDataManager::GetOptionComSaveData();
    return options && options->isJapanese();
}

}  // namespace

void TitleTermsOfServicePopupUI::describe(Fields& fields) {
    MobileCommonPopupUI::describe(fields);
    fields.required("_serviceButtonList", _serviceButtonList).required("_consentPrefab", _consentPrefab);
}

void TitleTermsOfServicePopupUI::processAwake() {
    MobileCommonPopupUI::processAwake();
    _popupStateCtrl.registerState(State::In, {this, &TitleTermsOfServicePopupUI::stateIn});
    _popupStateCtrl.registerState(State::Out, {this, &TitleTermsOfServicePopupUI::stateOut});
}

void TitleTermsOfServicePopupUI::processLoad() {
    MobileCommonPopupUI::processLoad();
    _baseButtonPrefab->setSceneObjectActive(false);
    // Agree is held in a field of its own, apart from the buttons reached through getButton, so it
    // is tied here to the id by which callbackButtonClicked knows it.
    listenToButton(*_consentPrefab, AgreeButtonId);
    _consentPrefab->setSceneObjectActive(true);
}

bool TitleTermsOfServicePopupUI::processLoadWait() {
    if (!MobileCommonPopupUI::processLoadWait() || !_consentPrefab->isScriptReady())
        return false;
    // Disagree stands before Agree.
    if (const Ref<ButtonUI> disagree = getButton(Button1)) {
        disagree->setHierarchyIndex(0);
        _consentPrefab->setHierarchyIndex(1);
    }
    return true;
}

void TitleTermsOfServicePopupUI::processInitialize() {
    MobileCommonPopupUI::processInitialize();
    setSceneObjectActive(false);
}

void TitleTermsOfServicePopupUI::processUpdate() {
    MobileCommonPopupUI::processUpdate();
    _popupStateCtrl.update();
}

bool TitleTermsOfServicePopupUI::forceResumePause() {
    const bool wasPaused = MobileCommonPopupUI::forceResumePause();
    for (const Ref<ButtonUI>& button : getButtons())
        button->forceResumePause();
    getCloseButton()->forceResumePause();
    _consentPrefab->forceResumePause();
    return wasPaused;
}

void TitleTermsOfServicePopupUI::startPopupWebviewWindow(const PopupParam& contentParam) {
    _popupParam = contentParam;
    // Reads _popupParam, so the copy above has to come first.
    setupContent();
    showFrame();
    _popupStateCtrl.changeState(State::In);
    _callbackButtonDecided = contentParam.action;
    FwInputManager::Instance()->setOnAndroidBackKeyPressedListener({this, &TitleTermsOfServicePopupUI::onBackKey});
}

void TitleTermsOfServicePopupUI::setupContent() {
    // Ends the buttons of an earlier showing first, so a call without YesNo leaves neither
    // Disagree nor Agree started.
    forceEndAllButton();
    _consentPrefab->forceEnd();
    if (_popupParam.buttontype == ButtonType::YesNo) {
        const Ref<ButtonUI> disagree = getButton(Button1);
        disagree->startIn();
        disagree->setButtonName(localText(TextGameMobile::Mobile_Title_TermsOfService_DisapproveButton));
        disagree->setButtonType(ButtonUI::ButtonType::Negative);
        _consentPrefab->startIn();
        _consentPrefab->setButtonName(localText(TextGameMobile::Mobile_Title_TermsOfService_AgreeButton));
        _consentPrefab->setButtonType(ButtonUI::ButtonType::Positive);
    }
    setTitleAndMessage(_popupParam.titleText, _popupParam.msgText);
    // The way out is always there, whatever the caller asks.
    getCloseButton()->setSceneObjectActive(true);
    getCloseButton()->startIn();
    for (size_t index = 0; index < _serviceButtonList.size() && index < ServicePages.size(); ++index) {
        const Ref<ButtonUI>& page = _serviceButtonList[index];
        page->setButtonId(static_cast<uint32_t>(index));
        page->addButtonEventClickListner({this, &TitleTermsOfServicePopupUI::callbackServiceButtonClicked});
        // Indexes 0 to 2 differ from GlobalConsent, which is 3, and are shown in every language;
        // index 3 needs Japanese text. This is worked out at each opening, so a change of language
        // shows at the next one.
        const bool isShown = index != toIndex(TermsOfServiceType::GlobalConsent) || isJapaneseText();
        page->setSceneObjectActive(isShown);
        if (!isShown)
            continue;
        page->startIn();
        if (isValidId(ServicePages[index].title))
            page->setButtonName(localText(ServicePages[index].title));
    }
    getCloseButton()->setPressSE(SoundSe::se_system_window0_close);
}

void TitleTermsOfServicePopupUI::callbackButtonClicked(uint32_t index, Ref<ButtonUIBase> /*button*/) {
    FwSysDef::LogFormat("[TitleTermsOfServicePopupUI] ButtonClicked: {}", index);
    // Clicks during the opening or closing animation are dropped. A double tap on Agree therefore
    // runs the caller's action once, as the first tap has already moved the state to Out.
    if (!_popupStateCtrl.checkCurrentState(State::Stay) || _popupParam.buttontype != ButtonType::YesNo)
        return;
    if (index == AgreeButtonId) {
        _isDecide = true;
        decide();
    } else if (index == Cancel) {
        _isDecide = false;
        cancel();
    } else if (index == Button1) {
        _isDecide = false;
        // The caller's action runs and the closing starts before the warning is asked for.
        cancel();
        AppMobileCommonPopupUICtrlMessage::startPopupIn({
            .titleText = localText(TextGameMobile::Mobile_Title_TermsOfService_Warning_Title),
            .msgText = localText(TextGameMobile::Mobile_Title_TermsOfService_Warning_Text),
            .action = Action::unowned(AppTitleLogoUICtrlMessage::sendMsg_setupDisplay),
        });
    }
}

void TitleTermsOfServicePopupUI::onBackKey() {
    // Unlike the buttons, the back key is accepted during In, so the player can leave before the
    // opening animation is over.
    if (!_popupStateCtrl.checkCurrentState(State::In) && !_popupStateCtrl.checkCurrentState(State::Stay))
        return;
    _isDecide = false;
    cancel();
}

void TitleTermsOfServicePopupUI::decide() {
    // The action is taken out of the member before it runs, so it cannot run a second time for one
    // showing. The state has not changed yet, so isPopupEnd is still false inside it.
    std::exchange(_callbackButtonDecided, {})();
    playOut();
    _popupStateCtrl.changeState(State::Out);
}

void TitleTermsOfServicePopupUI::cancel() {
    decide();
    AppTitleLogoUICtrlMessage::sendMsg_setupDisplay();
}

// Opening a page is no answer: the popup remains in Stay and the caller's action is not run, so
// the player can still choose afterwards.
void TitleTermsOfServicePopupUI::callbackServiceButtonClicked(uint32_t index, Ref<ButtonUIBase> /*button*/) {
    if (!_popupStateCtrl.checkCurrentState(State::Stay) || index >= ServicePages.size())
        return;
    const ServicePage& page = ServicePages[index];
    AppMobileCommonPopupUICtrlMessage::startWebViewIn(
        {
            .isCloseButton = true,
            .titleText = isValidId(page.title) ? localText(page.title) : "",
            .action = Action::unowned(AppHomeScreenUICtrlMessage::sendMsg_SubProhibitInputCount),
            .titleImage = page.image,
        },
        page.address(), "", false, true);
    // This message and the Sub message given above as the web view's action are a pair; dropping
    // either would leave the count unbalanced.
    AppHomeScreenUICtrlMessage::sendMsg_AddProhibitInputCount();
}

void TitleTermsOfServicePopupUI::stateIn() {
    if (isAnimationOver())
        _popupStateCtrl.changeState(State::Stay);
}

// Waits for the closing animation, since switching the object off at the answer itself would cut
// that animation short.
void TitleTermsOfServicePopupUI::stateOut() {
    if (!isAnimationOver())
        return;
    _popupStateCtrl.changeState(State::End);
    setSceneObjectActive(false);
}

}  // namespace tide
