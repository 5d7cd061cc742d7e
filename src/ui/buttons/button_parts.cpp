/*
 * Holds the parts that buttons are put together from: a table of looks by button type, a highlight
 * that starts by itself, and a frame whose animation carries the button.
 */
#include "ui/buttons/button_parts.h"

#include "engine/render/sprite.h"
#include "engine/ui/text_material.h"
#include "ui/buttons/button_ui_base.h"

namespace tide {

TIDE_TYPE(ButtonTypeSettingAssets);
TIDE_TYPE(ButtonScrollEffUI);
TIDE_TYPE(ButtonParentUI);
TIDE_TYPE(ButtonAttachmentUI);

void ButtonTypeSetting::describe(Fields& fields) {
    fields.required("_sprite", _sprite)("_color", _color)("_textEdgeMaterial", _textEdgeMaterial);
}

const ButtonTypeSetting* ButtonTypeSettingAssets::find(ButtonType type) const {
    // None is -1, which becomes a huge unsigned index, so this one comparison rejects it along
    // with Count.
    return toIndex(type) < _buttonSettings.size() ? &_buttonSettings[toIndex(type)] : nullptr;
}

void ButtonTypeSettingAssets::describe(Fields& fields) {
    Asset::describe(fields);
    // The names bind by position and must keep the order of ButtonType, or find would return
    // another type's look.
    auto& [positive, negative, inactive, home, payment, subPositive, subNegative] = _buttonSettings;
    fields("_buttonSetting_Positive", positive)("_buttonSetting_Negative", negative);
    fields("_buttonSetting_Inactive", inactive)("_buttonSetting_Home", home)("_buttonSetting_Payment", payment);
    fields("_buttonSetting_SubPositive", subPositive)("_buttonSetting_SubNegative", subNegative);
}

void ButtonScrollEffUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(true);
    startScrollEff();
}

void ButtonParentUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_buttonPosObj", _buttonPosObj);
}

void ButtonParentUI::setButtonUI(ButtonUIBase& button) {
    // The button becomes a child of the frame's position object, and so moves with it when a clip
    // plays.
    button.setParent(_buttonPosObj);
}

void ButtonParentUI::show(AnimId clip) {
    setSceneObjectActive(true);
    playAnimation(clip);
}

}  // namespace tide
