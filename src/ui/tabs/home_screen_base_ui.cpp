/*
 * Keeps a tab's input lock as a count that messages raise, lower and ask for.
 */
#include "ui/tabs/home_screen_base_ui.h"

#include "messages/home/home_layout_messages.h"

namespace tide {

void HomeScreenBaseUI::processAwake() {
    FwAnimUIBase::processAwake();
    listen(&HomeScreenBaseUI::callbackHomeScreenUICtrlMessage);
}

void HomeScreenBaseUI::callbackHomeScreenUICtrlMessage(AppHomeScreenUICtrlMessage& message) {
    using MsgType = AppHomeScreenUICtrlMessage::MsgType;
    // With two panels over the tab, the first to close brings 2 down to 1, and the tab stays
    // locked.
    switch (message.msgType) {
        case MsgType::AddProhibitInputCount: ++_prohibitInputCounter; break;
        // A lowering without its raise is absorbed.
        case MsgType::SubProhibitInputCount:
            if (_prohibitInputCounter > 0)
                --_prohibitInputCounter;
            break;
        // The answer travels back in the sender's own message, hence the non-const reference.
        case MsgType::IsInputable: message.prohibitInputCounter = _prohibitInputCounter; break;
    }
}

}  // namespace tide
