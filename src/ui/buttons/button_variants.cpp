/*
 * Adapts the push button to special uses: clicks taken from an engine button, collection counts,
 * an item with its number, and a bare engine button that can be hidden. The first three build on
 * the setup of their base class, while HiddenButtonUI just forwards to _button.
 */
#include "ui/buttons/button_variants.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "framework/media/text/fw_text_ui_base.h"

namespace tide {

TIDE_TYPE(ButtonUIForScrollRect);
TIDE_TYPE(ButtonCollectUI);
TIDE_TYPE(ItemButtonUI);
TIDE_TYPE(HiddenButtonUI);

void ButtonUIForScrollRect::describe(Fields& fields) {
    ButtonUI::describe(fields);
    fields("engineButton", _engineButton);
}

void ButtonUIForScrollRect::processInitialize() {
    ButtonUI::processInitialize();
    // The base call has just switched the touch area off. With the reference dropped,
    // setButtonEventEnable can no longer switch it on, and clicks come through _engineButton.
    _buttonEvent = nullptr;
    if (_engineButton)
        _engineButton->onClick.add({this, &ButtonUIForScrollRect::onEngineClick});
}

// Does not pass through ButtonUI::click, so no click sound is played here.
void ButtonUIForScrollRect::onEngineClick() {
    if (isEnable())
        _onClick();
}

void ButtonCollectUI::describe(Fields& fields) {
    CursorButtonUI::describe(fields);
    fields.required("_textUIs", _textUIs).required("_fishIconSprites", _fishIconSprites);
    fields.required("_fishIconImage", _fishIconImage);
}

void ButtonCollectUI::processInitialize() {
    CursorButtonUI::processInitialize();
    // Starts hidden, until something such as startIn shows it.
    setSceneObjectActive(false);
}

void ButtonCollectUI::setupCollectButton(std::string_view buttonName, CollectParam param) {
    const bool isAll = param.isAllCollected();
    setButtonName(buttonName);
    setText(TextType::CurrentCount, param.getCurrentCountString());
    setText(TextType::MaxCount, param.getMaxCountString());
    setAllTextColor(isAll ? COLLECTED_COLOR : NOT_COLLECTED_COLOR);
    // Picked by the enum's value, so the layout must list the sprites in the order of SpriteType,
    // as it must list _textUIs in that of TextType.
    _fishIconImage->sprite = _fishIconSprites[toIndex(isAll ? SpriteType::Collected : SpriteType::NotCollected)];
}

void ButtonCollectUI::setText(TextType textType, std::string_view text) {
    _textUIs[toIndex(textType)]->setText(text);
}

void ButtonCollectUI::setAllTextColor(Color color) {
    for (const auto& text : _textUIs)
        text->setTextColor(color);
}

void ItemButtonUI::describe(Fields& fields) {
    ButtonUI::describe(fields);
    fields.required("_itemIconImage", _itemIconImage).required("_itemCountText", _itemCountText);
    fields("_presetSprites", _presetSprites);
}

void ItemButtonUI::setItem(Ref<Sprite> sprite, int itemCount) {
    _itemIconImage->sprite = sprite;
    // Zero is written out as "0", not left blank.
    _itemCountText->setText(std::to_string(itemCount));
}

void HiddenButtonUI::describe(Fields& fields) {
    FwUIBase::describe(fields);
    fields.required("_button", _button);
}

void HiddenButtonUI::addButtonClickedEvent(Action clickedEvent) {
    // Adds to the events already there, so calling this twice with one action registers it twice.
    _button->onClick.add(std::move(clickedEvent));
}

void HiddenButtonUI::setButtonEnable(bool isEnable) {
    _button->setEnabled(isEnable);
    _button->interactable = isEnable;
    setSceneObjectActive(isEnable);
}

}  // namespace tide
