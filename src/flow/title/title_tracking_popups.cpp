/*
 * Runs two title popups: one explains advert tracking, the other asks whether to load existing
 * data or create new data. Both pass through In, Stay, Out and End, with processUpdate moving them
 * on as the animations finish, and both take button clicks in Stay alone. A start call stores the
 * caller's parameters and action; an answer runs that action and then starts the closing. They
 * differ in the back key, which goes on like Next in the tracking popup and cancels in the other.
 */
#include "flow/title/title_tracking_popups.h"

#include "data/sound/sound_acc.h"
#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_mobile.h"
#include "engine/platform/device.h"
#include "engine/platform/platform.h"
#include "engine/platform/settings.h"
#include "framework/input/fw_input_manager.h"
#include "framework/system/fw_sys_def.h"
#include "menus/launcher/mobile_popup_utility.h"
#include "messages/menus/title_messages.h"
#include "player_data/save_data.h"

namespace tide {

TIDE_TYPE(TitleTrackingPopupUI);
TIDE_TYPE(TitleTakeOverUI);

bool TitleTrackingPopupUI::isVisibleDetailButton() {
    const MobileComSaveData* player = AppSaveDataManager::GetMobileComSaveData();
    const OptionComSaveData* options = AppSaveDataManager::GetOptionComSaveData();
    // Without save data the button is offered. With it, the flag matters only for text that is not
    // Japanese: English with the flag unset hides the button, English with the flag set shows it.
    if (!player || !options || options->isJapanese())
        return true;
    return player->isAppTrackingTransparencyFlowCheck();
}

std::string TitleTrackingPopupUI::explanationPath(FwLang::Lang lang) {
    using enum FwLang::Lang;
    // Each path starts with a slash because it is appended straight to the legalSite setting. A
    // language without a page falls to the empty default, and so does Lang::Count, which the click
    // handler passes when there are no options.
    switch (lang) {
        case AmericanEnglish: return "/privacy/tracking-en";
        case Japanese: return "/privacy/tracking";
        case SimplifiedChinese: return "/privacy/tracking-zhsg";
        case TraditionalChinese: return "/privacy/tracking-zhtw";
        case Korean: return "/privacy/tracking-ko";
        default: return "";
    }
}

void TitleTrackingPopupUI::processAwake() {
    MobileCommonPopupUI::processAwake();
    _popupStateCtrl.registerState(State::In, {this, &TitleTrackingPopupUI::stateIn});
    _popupStateCtrl.registerState(State::Stay, {this, &TitleTrackingPopupUI::stateStay});
    _popupStateCtrl.registerState(State::Out, {this, &TitleTrackingPopupUI::stateOut});
}

void TitleTrackingPopupUI::processLoad() {
    MobileCommonPopupUI::processLoad();
    _baseButtonPrefab->setSceneObjectActive(false);
}

void TitleTrackingPopupUI::processInitialize() {
    MobileCommonPopupUI::processInitialize();
    // Starts hidden, in keeping with the initial state End, until a start call opens the popup.
    setSceneObjectActive(false);
}

void TitleTrackingPopupUI::processUpdate() {
    MobileCommonPopupUI::processUpdate();
    _popupStateCtrl.update();
}

bool TitleTrackingPopupUI::forceResumePause() {
    // The pause is lifted on the buttons too, but the returned value is the base popup's alone.
    const bool wasPaused = MobileCommonPopupUI::forceResumePause();
    for (const Ref<ButtonUI>& button : getButtons())
        button->forceResumePause();
    getCloseButton()->forceResumePause();
    return wasPaused;
}

void TitleTrackingPopupUI::startPopupUIWindow(const PopupParam& contentParam) {
    _popupParam = contentParam;
    forceEndAllButton();
    if (contentParam.buttontype == ButtonType::YesNo) {
        const Ref<ButtonUI> info = getButton(Button1);
        const Ref<ButtonUI> next = getButton(Button2);
        info->startIn();
        next->startIn();
        if (isVisibleDetailButton()) {
            info->setButtonName(localText(TextGameMobile::Mobile_Title_Tracking_InfoButton));
            info->setButtonType(ButtonUI::ButtonType::Negative);
        } else {
            // Both buttons were started above, so the unwanted one is ended again and switched
            // off, which leaves Next as the one choice.
            info->forceEnd();
            info->setSceneObjectActive(false);
        }
        next->setButtonName(localText(TextGameMobile::Mobile_Title_Tracking_NextButton));
        next->setButtonType(ButtonUI::ButtonType::Positive);
    }
    setTitleAndMessage(contentParam.titleText, contentParam.msgText);
    // With the close button hidden the popup offers no refusal: Next and the back key both lead
    // on.
    getCloseButton()->setSceneObjectActive(false);
    showFrame();
    _popupStateCtrl.changeState(State::In);
    _callbackButtonDecided = contentParam.action;
}

void TitleTrackingPopupUI::callbackButtonClicked(uint32_t index, Ref<ButtonUIBase> /*button*/) {
    FwSysDef::LogFormat("[TitleTrackingPopupUI] ButtonClicked: {}", index);
    // A quick second press on Next finds the state at Out and is dropped, so the caller's action
    // is not run again.
    if (!_popupStateCtrl.checkCurrentState(State::Stay) || _popupParam.buttontype != ButtonType::YesNo)
        return;
    if (index == Button2) {
        _isDecide = true;
        decideButton();
    } else if (index == Button1) {
        // The information button does not close the popup or run the caller's action, so the
        // player comes back from the browser to the same choice.
        _isDecide = false;
        const OptionComSaveData* options = AppSaveDataManager::GetOptionComSaveData();
        // With Korean text this gives "/privacy/tracking-ko". Without options, or without a page
        // for the language, it is empty and no browser is opened.
        const std::string path = explanationPath(options ? options->getLang() : FwLang::Lang::Count);
        // Where no browser takes the page the player hears so, as from every other way out to the browser.
        if (!path.empty())
            platform().device().openBrowser(platform().settings().text("legalSite") + path,
                                            {this, [] { MobilePopupUtility::SayBrowserNotOpened(); }});
    }
}

void TitleTrackingPopupUI::decideButton() {
    // Empties the member before running the action, so the popup no longer holds it while the
    // caller's code runs.
    std::exchange(_callbackButtonDecided, {})();
    playOut();
    _popupStateCtrl.changeState(State::Out);
}

void TitleTrackingPopupUI::stateIn() {
    if (isAnimationOver())
        _popupStateCtrl.changeState(State::Stay);
}

// Runs on each update in Stay, so the back key is bound again every time and returns to this popup
// if something else bound it meanwhile. During the opening animation this popup has not bound it
// yet.
void TitleTrackingPopupUI::stateStay() {
    FwInputManager::Instance()->setOnAndroidBackKeyPressedListener({this, &TitleTrackingPopupUI::decideButton});
}

void TitleTrackingPopupUI::stateOut() {
    if (!isAnimationOver())
        return;
    _popupStateCtrl.changeState(State::End);
    setSceneObjectActive(false);
}

void TitleTakeOverUI::processAwake() {
    MobileCommonPopupUI::processAwake();
    _popupStateCtrl.registerState(State::In, {this, &TitleTakeOverUI::stateIn});
    _popupStateCtrl.registerState(State::Out, {this, &TitleTakeOverUI::stateOut});
}

void TitleTakeOverUI::processLoad() {
    MobileCommonPopupUI::processLoad();
    _baseButtonPrefab->setSceneObjectActive(false);
}

void TitleTakeOverUI::processInitialize() {
    MobileCommonPopupUI::processInitialize();
    setSceneObjectActive(false);
}

void TitleTakeOverUI::processUpdate() {
    MobileCommonPopupUI::processUpdate();
    _popupStateCtrl.update();
}

bool TitleTakeOverUI::forceResumePause() {
    const bool wasPaused = MobileCommonPopupUI::forceResumePause();
    for (const Ref<ButtonUI>& button : getButtons())
        button->forceResumePause();
    getCloseButton()->forceResumePause();
    return wasPaused;
}

void TitleTakeOverUI::setupStartPopup(const PopupParam& contentParam) {
    _popupParam = contentParam;
    // With another button type the buttons and texts are left as they were and clicks are ignored;
    // the frame still opens, and the back key can still close it.
    if (contentParam.buttontype == ButtonType::YesNo) {
        forceEndAllButton();
        // The rows follow the button order: the first loads data, which callbackButtonClicked
        // reports as TakeOver, and the second creates data, reported as NotTakeOver.
        const std::pair<TextGameMobile, ButtonUI::ButtonType> looks[] = {
            {TextGameMobile::Mobile_Title_StartSetting_DataLoadButton_Text, ButtonUI::ButtonType::Negative},
            {TextGameMobile::Mobile_Title_StartSetting_DataCreateButton_Text, ButtonUI::ButtonType::Positive}};
        for (int index = 0; index < 2; ++index) {
            const Ref<ButtonUI> button = getButton(index);
            button->startIn();
            button->setButtonName(localText(looks[index].first));
            button->setButtonType(looks[index].second);
        }
        // The caller decides whether there is a close button; without one, the back key remains as
        // the way to cancel.
        getCloseButton()->setSceneObjectActive(contentParam.isCloseButton);
        if (contentParam.isCloseButton)
            getCloseButton()->startIn();
        setTitleAndMessage(contentParam.titleText, contentParam.msgText);
        getCloseButton()->setPressSE(SoundSe::se_system_window0_close);
    }
    showFrame();
    _popupStateCtrl.changeState(State::In);
    _callbackButtonDecided = contentParam.action;
    FwInputManager::Instance()->setOnAndroidBackKeyPressedListener({this, &TitleTakeOverUI::onBackKey});
}

void TitleTakeOverUI::onBackKey() {
    // Once an answer has been given, a further press must not replace it. During In the key
    // already works, although the buttons do not.
    if (_popupStateCtrl.checkCurrentState(State::Out) || isPopupEnd())
        return;
    _buttonResult = ButtonResult::Cancel;
    cancelButton();
}

void TitleTakeOverUI::callbackButtonClicked(uint32_t index, Ref<ButtonUIBase> /*button*/) {
    FwSysDef::LogFormat("[TitleTakeOverUI] ButtonClicked: {}", index);
    if (!_popupStateCtrl.checkCurrentState(State::Stay) || _popupParam.buttontype != ButtonType::YesNo)
        return;
    if (index == Cancel) {
        _buttonResult = ButtonResult::Cancel;
        cancelButton();
    } else if (index == Button1 || index == Button2) {
        // The answer is stored before decideButton, because the caller's action runs inside that
        // call and reads it through getButtonResult.
        _buttonResult = index == Button1 ? ButtonResult::TakeOver : ButtonResult::NotTakeOver;
        decideButton();
    }
}

void TitleTakeOverUI::decideButton() {
    std::exchange(_callbackButtonDecided, {})();
    playOut();
    _popupStateCtrl.changeState(State::Out);
}

// Does not record the answer itself, so Cancel must be stored in _buttonResult beforehand, as the
// back key and the click handler do. The title is told to set up its display after the caller's
// action has run.
void TitleTakeOverUI::cancelButton() {
    decideButton();
    AppTitleLogoUICtrlMessage::sendMsg_setupDisplay();
}

void TitleTakeOverUI::stateIn() {
    if (isAnimationOver())
        _popupStateCtrl.changeState(State::Stay);
}

// End is what isPopupEnd reports, so a caller waiting on it goes on only after the closing
// animation has finished.
void TitleTakeOverUI::stateOut() {
    if (!isAnimationOver())
        return;
    _popupStateCtrl.changeState(State::End);
    setSceneObjectActive(false);
}

}  // namespace tide
