/*
 * Runs the maintenance notice on a state controller of its own, updated right after the base
 * popup's. setupStartPopup fills and shows the window and enters In; once the opening animation is
 * over, Stay binds the back key and accepts presses. A button or the back key leads to answer,
 * which notes the result, runs the caller's action and starts the way out. Out then waits for the
 * closing animation before the object is hidden.
 */
#include "menus/popups/mobile_maintenance_popup_ui.h"

#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_mobile.h"
#include "data/text/labels/text_game_system.h"
#include "framework/input/fw_input_manager.h"

namespace tide {

TIDE_TYPE(MobileMaintenancePopupUI);

void MobileMaintenancePopupUI::processAwake() {
    MobileCommonPopupUI::processAwake();
    _popupStateCtrl.registerState(State::In, {this, &MobileMaintenancePopupUI::stateIn});
    _popupStateCtrl.registerState(State::Stay, {this, &MobileMaintenancePopupUI::stateStay});
    _popupStateCtrl.registerState(State::Out, {this, &MobileMaintenancePopupUI::stateOut});
}

bool MobileMaintenancePopupUI::processLoadWait() {
    // The close button is waited for as well, because setupStartPopup uses it directly.
    return MobileCommonPopupUI::processLoadWait() && getCloseButton()->isScriptReady();
}

void MobileMaintenancePopupUI::processUpdate() {
    MobileCommonPopupUI::processUpdate();
    _popupStateCtrl.update();
}

void MobileMaintenancePopupUI::setupStartPopup(const PopupParam& contentParam) {
    _popupParam = contentParam;
    if (contentParam.buttontype == ButtonType::YesNo) {
        forceEndAllButton();
        const Ref<ButtonUI> notice = getButton(Button1);
        const Ref<ButtonUI> ok = getButton(Button2);
        notice->startIn();
        notice->setButtonName(localText(TextGameMobile::Mobile_Maintenance_Notice_Button));
        notice->setButtonType(ButtonUI::ButtonType::Negative);
        ok->startIn();
        ok->setButtonName(localText(TextGameSystem::Sys_Ok));
        ok->setButtonType(ButtonUI::ButtonType::Positive);
        getCloseButton()->setSceneObjectActive(contentParam.isCloseButton);
        if (contentParam.isCloseButton)
            getCloseButton()->startIn();
        setTitleAndMessage(contentParam.titleText, contentParam.msgText);
    }
    // showFrame starts the In animation before the state changes; otherwise stateIn could find no
    // animation playing and go to Stay at once.
    showFrame();
    _popupStateCtrl.changeState(State::In);
    _callbackButtonDecided = contentParam.action;
}

void MobileMaintenancePopupUI::callbackButtonClicked(uint32_t index, Ref<ButtonUIBase> /*button*/) {
    // Presses during the way in or out are dropped.
    if (!_popupStateCtrl.checkCurrentState(State::Stay) || _popupParam.buttontype != ButtonType::YesNo)
        return;
    if (index == Button1)
        answer(ButtonResult::Notice);
    else if (index == Button2 || index == Cancel)
        answer(ButtonResult::OK);
}

void MobileMaintenancePopupUI::answer(ButtonResult result) {
    if (!_popupStateCtrl.checkCurrentState(State::Stay))
        return;
    // Stored before the action runs, since the action reads it through getButtonResult.
    _buttonResult = result;
    // Released before the action, so that the action finds the key no longer held by this popup.
    if (std::exchange(_isHoldingBackKey, false))
        FwInputManager::Instance()->releaseBackKey({this, &MobileMaintenancePopupUI::onBackKey});
    std::exchange(_callbackButtonDecided, {})();
    playOut();
    _popupStateCtrl.changeState(State::Out);
}

void MobileMaintenancePopupUI::stateIn() {
    if (isAnimationOver())
        _popupStateCtrl.changeState(State::Stay);
}

// Called on every update while the popup waits; the flag turns those calls into one binding.
void MobileMaintenancePopupUI::stateStay() {
    // Taken once, so that what the screen had bound before can be given back.
    if (!std::exchange(_isHoldingBackKey, true))
        FwInputManager::Instance()->setOnAndroidBackKeyPressedListener({this, &MobileMaintenancePopupUI::onBackKey});
}

void MobileMaintenancePopupUI::stateOut() {
    if (!isAnimationOver())
        return;
    _popupStateCtrl.changeState(State::End);
    setSceneObjectActive(false);
}

}  // namespace tide
