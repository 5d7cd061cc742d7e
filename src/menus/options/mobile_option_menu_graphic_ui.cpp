/*
 * Labels the frame rate buttons, lights the one in use and applies a tapped rate. One table ties
 * each button to its rate, label and notice, and choiceOfButton is the way into it for labels and
 * taps alike. The tab holds no copy of the rate: the stored setting decides which button is lit,
 * and the lit button decides whether a tap shows a notice or changes the rate.
 */
#include "menus/options/mobile_option_menu_graphic_ui.h"

#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_mobile.h"
#include "framework/media/render/fw_quality_settings.h"
#include "framework/media/text/fw_rich_text_ui.h"
#include "menus/options/option_notice.h"
#include "menus/popups/cmn_message_ui.h"
#include "messages/menus/menu_messages.h"
#include "ui/ui_sd_def.h"

namespace tide {

TIDE_TYPE(MobileOptionMenuGraphicUI);

namespace {

using ButtonId = MobileOptionMenuGraphicUI::ButtonId;

// The 15 fps rows came later than the others and are looked up by name.
struct FpsChoice {
    ButtonId button;
    int frameRate;
    std::string_view name;
    std::string_view notice;
};
constexpr FpsChoice FpsChoices[] = {
    {ButtonId::Fps15, 15, "Mobile_Option_Graphic15fps_Text", "Mobile_Option_Graphic15fps_Select"},
    {ButtonId::Fps30, 30, "Mobile_Option_Graphic30fps_Text", "Mobile_Option_Graphic30fps_Select"},
    {ButtonId::Fps60, 60, "Mobile_Option_Graphic60fps_Text", "Mobile_Option_Graphic60fps_Select"},
};

const FpsChoice& choiceOfButton(uint32_t id) {
    for (const FpsChoice& choice : FpsChoices)
        if (toIndex(choice.button) == id)
            return choice;
    // Indexing by button id works because the rows stand in the order of ButtonId: Fps30 is 1, the
    // second row.
    return FpsChoices[toIndex(ButtonId::Fps30)];
}

}  // namespace

MobileOptionMenuGraphicUI::ButtonId MobileOptionMenuGraphicUI::buttonOfFrameRate(int frameRate) {
    return frameRate == 15 ? ButtonId::Fps15 : frameRate == 60 ? ButtonId::Fps60 : ButtonId::Fps30;
}

int MobileOptionMenuGraphicUI::frameRateOfButton(uint32_t id) {
    return choiceOfButton(id).frameRate;
}

void MobileOptionMenuGraphicUI::describe(Fields& fields) {
    MobileOptionChoiceTabUI::describe(fields);
    fields.required("_infoText", _infoText);
}

void MobileOptionMenuGraphicUI::startIn(bool /*isInGame*/) {
    setSceneObjectActive(true);
    _stateCtrl.changeState(State::In);
    for (size_t index = 0; index < _buttons.size(); ++index) {
        _buttons[index]->startIn();
        // A button's place in the list is its id, so the list must run 15, 30, 60.
        _buttons[index]->setButtonName(localText(choiceOfButton(static_cast<uint32_t>(index)).name));
    }
    _titleText->setText(localText(TextGameMobile::Mobile_Option_GraphicFps_Text));
    _infoText->setText(localText(TextGameMobile::Mobile_Option_GraphicInfo_Text));
    settingButtonType();
}

void MobileOptionMenuGraphicUI::settingButtonType() {
    const ButtonId current = buttonOfFrameRate(UISDDef::sd_getOptionFrameRate());
    for (size_t index = 0; index < _buttons.size(); ++index)
        _buttons[index]->setButtonType(index == toIndex(current) ? ButtonUI::ButtonType::Positive
                                                                 : ButtonUI::ButtonType::Negative);
}

void MobileOptionMenuGraphicUI::onButton(uint32_t id, Ref<ButtonUIBase> /*button*/) {
    if (!isStay() || id >= _buttons.size())
        return;
    const FpsChoice& choice = choiceOfButton(id);
    // The button's type serves as the record of the current rate, so settingButtonType must follow
    // each change, or the next tap is judged by the old rate.
    if (_buttons[id]->getButtonType() == ButtonUI::ButtonType::Positive) {
        setCommonMessage(localText(choice.notice));
        return;
    }
    UISDDef::sd_setOptionFrameRate(choice.frameRate);
    // Reads the rate back from the setting, so the setter has to run first.
    FwQualitySettings::changeVSyncCountByFps(UISDDef::sd_getOptionFrameRate());
    settingButtonType();
}

}  // namespace tide
