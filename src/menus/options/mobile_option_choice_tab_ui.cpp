/*
 * Binds the title and button row that choice tabs share, and passes each tap to the derived tab's
 * onButton with the button's index.
 */
#include "menus/options/mobile_option_choice_tab_ui.h"

#include "framework/media/text/fw_rich_text_ui.h"

namespace tide {

void MobileOptionChoiceTabUI::describe(Fields& fields) {
    MobileOptionTabUI::describe(fields);
    fields.required("_titleText", _titleText).required("_buttons", _buttons);
}

void MobileOptionChoiceTabUI::processAwake() {
    MobileOptionTabUI::processAwake();
    listenButtonClicksByIndex(_buttons,
                              {this, [this](uint32_t id, Ref<ButtonUIBase> button) { onButton(id, button); }});
}

bool MobileOptionChoiceTabUI::processLoadWait() {
    // The base tab's own wait must be over too.
    return MobileOptionTabUI::processLoadWait() && isScriptsReady(_buttons);
}

}  // namespace tide
