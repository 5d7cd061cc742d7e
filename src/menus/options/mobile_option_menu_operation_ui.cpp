/*
 * Shows the two vibration buttons, lights the one that matches the stored option and writes a new
 * choice back as soon as it is tapped. The type of the lit button is the only record of the choice
 * that the tab itself keeps: light sets it and onButton reads it back. Presses count only in the
 * Stay state that the base class reaches after startIn, and a tap on the lit button opens a notice
 * through setCommonMessage.
 */
#include "menus/options/mobile_option_menu_operation_ui.h"

#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_mobile.h"
#include "framework/media/text/fw_rich_text_ui.h"
#include "menus/options/option_notice.h"
#include "menus/popups/cmn_message_ui.h"
#include "messages/menus/menu_messages.h"
#include "services/mobile_vibration_utility.h"
#include "ui/ui_sd_def.h"

namespace tide {

TIDE_TYPE(MobileOptionMenuOperationUI);

void MobileOptionMenuOperationUI::startIn() {
    setSceneObjectActive(true);
    _stateCtrl.changeState(State::In);
    static constexpr TextGameMobile Names[] = {TextGameMobile::Mobile_Option_OperationVibration_ON,
                                               TextGameMobile::Mobile_Option_OperationVibration_OFF};
    // Ends with the shorter list, so a third button would be neither started nor named.
    for (size_t index = 0; index < _buttons.size() && index < std::size(Names); ++index) {
        _buttons[index]->startIn();
        _buttons[index]->setButtonName(localText(Names[index]));
    }
    _titleText->setText(localText(TextGameMobile::Mobile_Option_OperationVibration_Text));
    light(UISDDef::sd_isOptionVibrationEnabled());
}

void MobileOptionMenuOperationUI::light(bool isOn) {
    if (_buttons.size() < 2)
        return;
    _buttons[toIndex(ButtonId::On)]->setButtonType(isOn ? ButtonUI::ButtonType::Positive
                                                        : ButtonUI::ButtonType::Negative);
    _buttons[toIndex(ButtonId::Off)]->setButtonType(isOn ? ButtonUI::ButtonType::Negative
                                                         : ButtonUI::ButtonType::Positive);
}

void MobileOptionMenuOperationUI::onButton(uint32_t id, Ref<ButtonUIBase> /*button*/) {
    if (!isStay() || id >= _buttons.size() || _buttons.size() < 2)
        return;
    // Must be read before light changes the types, or a fresh choice would look like a repeat.
    const bool isCurrent = _buttons[id]->getButtonType() == ButtonUI::ButtonType::Positive;
    if (id == toIndex(ButtonId::Off)) {
        if (isCurrent) {
            setCommonMessage(localText(TextGameMobile::Mobile_Option_OperationVibration_OFF_Select));
            return;
        }
        light(false);
        UISDDef::sd_setOptionVibrationFlag(false);
        return;
    }
    // Unlike Off, this does not return: a repeated On opens the notice and still goes on to
    // vibrate.
    if (isCurrent)
        setCommonMessage(localText(TextGameMobile::Mobile_Option_OperationVibration_ON_Select));
    light(true);
    UISDDef::sd_setOptionVibrationFlag(true);
    MobileVibrationUtility::vibration(MobileVibrationUtility::playMode::Long);
}

}  // namespace tide
