#include "menus/options/mobile_option_choice_tab_ui.h"

#include "framework/media/text/fw_rich_text_ui.h"
#include "menus/options/option_notice.h"
#include "menus/popups/cmn_message_ui.h"
#include "messages/menus/menu_messages.h"

namespace tide {

void MobileOptionChoiceTabUI::describe(Fields& fields) {
    FwUIBase::describe(fields);
    fields.required("_titleText", _titleText).required("_buttons", _buttons)("_messageHost", _messageHost);
}

void MobileOptionChoiceTabUI::processAwake() {
    FwUIBase::processAwake();
    _stateCtrl.registerState(State::In, {this, [this] { _stateCtrl.changeState(State::Stay); }});
    listenButtonClicksByIndex(_buttons,
                              {this, [this](uint32_t id, Ref<ButtonUIBase> button) { onButton(id, button); }});
}

bool MobileOptionChoiceTabUI::processLoadWait() {
    return FwUIBase::processLoadWait() && isScriptsReady(_buttons);
}

void MobileOptionChoiceTabUI::processInitialize() {
    FwUIBase::processInitialize();
    setUpdateFlag(UpdateType::Update, true);
}

void MobileOptionChoiceTabUI::processUpdate() {
    FwUIBase::processUpdate();
    _stateCtrl.update();
}

void MobileOptionChoiceTabUI::startOut() {
    setSceneObjectActive(false);
    _stateCtrl.changeState(State::End);
}

void MobileOptionChoiceTabUI::setCommonMessage(const std::string& text) {
    _stateCtrl.changeState(State::MessageWindow);
    openOptionNotice(_messageHost, text, {this, &MobileOptionChoiceTabUI::onNoticeClosed});
}

void MobileOptionChoiceTabUI::onNoticeClosed() {
    if (!_stateCtrl.checkCurrentState(State::MessageWindow))
        return;
    AppMobileOptionMenuUICtrlMessage::changeStateStay();
    _stateCtrl.changeState(State::Stay);
}

}  // namespace tide
