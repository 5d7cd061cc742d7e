/*
 * Moves a tab from In to Stay at its next state update and holds it in MessageWindow while a
 * notice is up. When the notice closes, onNoticeClosed releases the menu and the tab together.
 */
#include "menus/options/mobile_option_tab_ui.h"

#include "menus/options/option_notice.h"
#include "menus/popups/cmn_message_ui.h"
#include "messages/menus/menu_messages.h"

namespace tide {

void MobileOptionTabUI::describe(Fields& fields) {
    FwUIBase::describe(fields);
    fields("_messageHost", _messageHost);
}

void MobileOptionTabUI::processAwake() {
    FwUIBase::processAwake();
    _stateCtrl.registerState(State::In, {this, [this] { _stateCtrl.changeState(State::Stay); }});
}

void MobileOptionTabUI::processInitialize() {
    FwUIBase::processInitialize();
    setUpdateFlag(UpdateType::Update, true);
}

void MobileOptionTabUI::processUpdate() {
    FwUIBase::processUpdate();
    _stateCtrl.update();
}

void MobileOptionTabUI::startOut() {
    setSceneObjectActive(false);
    _stateCtrl.changeState(State::End);
}

void MobileOptionTabUI::setCommonMessage(const std::string& text) {
    // Set before the notice opens, because onNoticeClosed ignores a close that finds any other
    // state.
    _stateCtrl.changeState(State::MessageWindow);
    openOptionNotice(_messageHost, text, {this, &MobileOptionTabUI::onNoticeClosed});
}

void MobileOptionTabUI::onNoticeClosed() {
    // A tab that was ended or started again meanwhile keeps its state.
    if (!_stateCtrl.checkCurrentState(State::MessageWindow))
        return;
    AppMobileOptionMenuUICtrlMessage::changeStateStay();
    _stateCtrl.changeState(State::Stay);
}

}  // namespace tide
