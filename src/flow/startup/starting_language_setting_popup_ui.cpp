/*
 * Runs the language popup as a small state machine, In, Stay, Out and End, stepped at each update
 * on top of the common popup. A press on a language goes through callbackButtonClick to
 * changeLanguage, which stores the choice, saves and repaints the buttons. The frame's own buttons
 * arrive at callbackButtonClicked, where OK hands control back to the caller and starts the way
 * out. Both accept a press in Stay alone, so nothing is decided while the popup moves in or out.
 */
#include "flow/startup/starting_language_setting_popup_ui.h"

#include "framework/input/fw_input_manager.h"
#include "player_data/save_data.h"

namespace tide {

TIDE_TYPE(StartingLanguageSettingButtonUI);
TIDE_TYPE(StartingLanguageSettingPopupUI);

void StartingLanguageSettingButtonUI::describe(Fields& fields) {
    FwUIBase::describe(fields);
    fields.required("_button", _button)("_language", _language);
}

FwLang::Lang StartingLanguageSettingPopupUI::voiceLanguageFor(FwLang::Lang textLang) {
    return textLang == FwLang::Lang::Japanese ? FwLang::Lang::Japanese : FwLang::Lang::AmericanEnglish;
}

void StartingLanguageSettingPopupUI::describe(Fields& fields) {
    MobileCommonPopupUI::describe(fields);
    fields.required("_buttons", _buttons);
}

void StartingLanguageSettingPopupUI::processAwake() {
    MobileCommonPopupUI::processAwake();
    _popupStateCtrl.registerState(State::In, {this, &StartingLanguageSettingPopupUI::stateIn});
    _popupStateCtrl.registerState(State::Stay, {this, &StartingLanguageSettingPopupUI::stateStay});
    _popupStateCtrl.registerState(State::Out, {this, &StartingLanguageSettingPopupUI::stateOut});
    for (const Ref<StartingLanguageSettingButtonUI>& language : _buttons) {
        // The button's id is the language itself; callbackButtonClick casts it back, so the two
        // casts must stay in step.
        language->getButton()->setButtonId(static_cast<uint32_t>(language->getLanguage()));
        language->getButton()->addButtonEventClickListner({this, &StartingLanguageSettingPopupUI::callbackButtonClick});
    }
}

void StartingLanguageSettingPopupUI::processLoad() {
    MobileCommonPopupUI::processLoad();
    _baseButtonPrefab->setSceneObjectActive(false);
}

bool StartingLanguageSettingPopupUI::processLoadWait() {
    return MobileCommonPopupUI::processLoadWait() && isAllButtonReady();
}

void StartingLanguageSettingPopupUI::processInitialize() {
    MobileCommonPopupUI::processInitialize();
    setSceneObjectActive(false);
}

void StartingLanguageSettingPopupUI::processUpdate() {
    MobileCommonPopupUI::processUpdate();
    _popupStateCtrl.update();
}

bool StartingLanguageSettingPopupUI::forceResumePause() {
    // The base's answer is what the caller gets; the buttons and the close button are resumed
    // whatever it was.
    const bool wasPaused = MobileCommonPopupUI::forceResumePause();
    for (const Ref<ButtonUI>& button : getButtons())
        button->forceResumePause();
    getCloseButton()->forceResumePause();
    return wasPaused;
}

void StartingLanguageSettingPopupUI::startPopup(const PopupParam& contentParam) {
    // The frame never binds the back key: pressed while the popup comes in, it would decide on no language.
    PopupParam frame = contentParam;
    frame.disableBackButton = true;
    startPopupWindow(frame);
    // Keeps the caller's parameters, not the altered copy: callbackButtonClicked reads the button
    // type from here.
    _popupParam = contentParam;
    FwInputManager::Instance()->setOnAndroidBackKeyPressedListener(
        {this, &StartingLanguageSettingPopupUI::ignoreBackKey});
    _popupStateCtrl.changeState(State::In);
    _callbackButtonDecided = contentParam.action;
    for (const Ref<StartingLanguageSettingButtonUI>& language : _buttons)
        language->startIn();
    // Opens on the stored language. Without option data, or with Count stored for an unsupported
    // device, there is no choice yet and OK starts inactive.
    const OptionComSaveData* options = AppSaveDataManager::GetOptionComSaveData();
    changeLanguage(options ? options->getLang() : FwLang::Lang::Count);
}

void StartingLanguageSettingPopupUI::changeLanguage(FwLang::Lang lang) {
    if (OptionComSaveData* options = AppSaveDataManager::GetOptionComSaveData()) {
        // Count passes through here too, from startPopup: it is stored as the text language, with
        // AmericanEnglish as the voice.
        options->setLang(lang);
        options->setVoiceLang(voiceLanguageFor(lang));
    }
    AppSaveDataManager::trySave();
    for (const Ref<StartingLanguageSettingButtonUI>& language : _buttons) {
        language->getButton()->setButtonType(language->getLanguage() == lang ? ButtonUI::ButtonType::Positive
                                                                             : ButtonUI::ButtonType::Negative);
    }
    if (lang == FwLang::Lang::Count) {
        SetButtonType(Button1, ButtonUI::ButtonType::Inactive);
        buttonToneDownWithImage(Button1);
    } else {
        SetButtonType(Button1, ButtonUI::ButtonType::Positive);
        buttonToneUp(Button1);
    }
}

void StartingLanguageSettingPopupUI::callbackButtonClick(uint32_t buttonId, Ref<ButtonUIBase> /*button*/) {
    if (_popupStateCtrl.checkCurrentState(State::Stay))
        changeLanguage(static_cast<FwLang::Lang>(buttonId));
}

void StartingLanguageSettingPopupUI::callbackButtonClicked(uint32_t index, Ref<ButtonUIBase> /*button*/) {
    if (!_popupStateCtrl.checkCurrentState(State::Stay) || index != Button1 ||
        getButtonType(Button1) == static_cast<int>(ButtonUI::ButtonType::Inactive) ||
        _popupParam.buttontype != ButtonType::OK)
        return;
    // Emptying the member before the call means the same action cannot run a second time from
    // here. It runs before the Out animation starts, so the caller may move on while the popup is
    // still closing.
    std::exchange(_callbackButtonDecided, {})();
    playOut();
    _popupStateCtrl.changeState(State::Out);
}

void StartingLanguageSettingPopupUI::stateIn() {
    if (isAnimationOver())
        _popupStateCtrl.changeState(State::Stay);
}

void StartingLanguageSettingPopupUI::stateStay() {
    // Set again at each update in Stay, so a listener put in place meanwhile gives way to the one
    // that does nothing.
    FwInputManager::Instance()->setOnAndroidBackKeyPressedListener(
        {this, &StartingLanguageSettingPopupUI::ignoreBackKey});
}

void StartingLanguageSettingPopupUI::stateOut() {
    if (!isAnimationOver())
        return;
    // isPopupEnd turns true here, once the animation is over, not at the press of OK.
    _popupStateCtrl.changeState(State::End);
    setSceneObjectActive(false);
}

}  // namespace tide
