/*
 * Drives a pair of arrows and the optional button pictures beside them. startIn shows the mark,
 * picks the buttons and resets both arrows to their plain sprites; startSelect swaps one of them
 * to its chosen sprite. The button set kept by setupArrowButton later tells setArrowDisp whether a
 * button must follow its arrow.
 */
#include "ui/cursor/menu_select_arrow_ui.h"

#include "engine/ui/image.h"

namespace tide {

TIDE_TYPE(MenuSelectArrowUI);

void MenuSelectArrowUI::describe(Fields& fields) {
    AppAnimUIBase::describe(fields);
    fields.required("_arrowImages", _arrowImages).required("_arrowSprite", _arrowSprite);
    fields("_arrowButtonImages", _arrowButtonImages)("_arrowButtonSprite", _arrowButtonSprite);
    fields("_isUpDown", _isUpDown);
}

Ref<Image> MenuSelectArrowUI::buttonImage(size_t index) const {
    // The vector may hold fewer pictures than there are arrows; a missing one reads as null.
    return index < _arrowButtonImages.size() ? _arrowButtonImages[index] : nullptr;
}

void MenuSelectArrowUI::startIn(ButtonSetType buttonSetType) {
    enter(State::Stay);
    playAnimation(AnimId::Stay);
    setupArrowButton(buttonSetType);
    for (size_t arrow = 0; arrow < _arrowImages.size(); ++arrow)
        _arrowImages[arrow]->sprite = _arrowSprite[arrow * 2];
}

void MenuSelectArrowUI::startSelect(ArrowType arrowType) {
    playAnimation(AnimId::Stop);
    const size_t arrow = toIndex(arrowType);
    if (arrow < _arrowImages.size())
        _arrowImages[arrow]->sprite = _arrowSprite[arrow * 2 + 1];
}

void MenuSelectArrowUI::setArrowDisp(int index, bool isActive) {
    if (index < 0 || index >= static_cast<int>(_arrowImages.size()))
        return;
    const auto arrow = static_cast<size_t>(index);
    _arrowImages[arrow]->object().setActive(isActive);
    if (_buttonSetType == ButtonSetType::None)
        return;
    if (const Ref<Image> button = buttonImage(arrow))
        button->object().setActive(isActive);
}

void MenuSelectArrowUI::setArrowWidth(float size) {
    if (_isUpDown)
        setRectTransHeight(size);
    else
        setRectTransWidth(size);
}

void MenuSelectArrowUI::setupArrowButton(ButtonSetType buttonSetType) {
    // Returning here leaves _buttonSetType as it was, so a layout without pictures keeps None.
    if (!hasButtonImages())
        return;
    _buttonSetType = buttonSetType;
    for (size_t arrow = 0; arrow < _arrowImages.size(); ++arrow) {
        const Ref<Image> button = buttonImage(arrow);
        if (!button)
            continue;
        // None is -1 and has no row in ARROW_BUTTON_TYPES, so it must be handled before the lookup
        // below.
        if (buttonSetType == ButtonSetType::None) {
            button->object().setActive(false);
            continue;
        }
        button->object().setActive(_arrowImages[arrow]->object().isActive());
        // For L_ZL (1) and arrow 1, the table gives ZL, which is sprite 2.
        button->sprite = _arrowButtonSprite[toIndex(ARROW_BUTTON_TYPES[toIndex(buttonSetType)][arrow])];
    }
}

}  // namespace tide
