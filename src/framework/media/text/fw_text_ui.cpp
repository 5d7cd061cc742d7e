/*
 * Puts words into a basic Text, breaking the lines itself if hyphenation is on, and then narrows
 * the result. The authored wrapping and best fit are remembered at waking, because hyphenation and
 * narrowing switch them off and later restore them.
 */
#include "framework/media/text/fw_text_ui.h"

#include "engine/ui/text.h"
#include "framework/media/text/fw_hyphenation.h"

namespace tide {

TIDE_TYPE(FwTextUI);

void FwTextUI::setText(std::string_view text) {
    getTextComponent().text = _isHypenation ? getHypenationFormatedText(text) : std::string(text);
    // Comes last, as it measures the new words and reads the wrap flag that hyphenation may just
    // have changed.
    calcNarrow();
}

void FwTextUI::setNarrowEnable(bool enable) {
    FwTextUIBase::setNarrowEnable(enable);
    getTextComponent().bestFit = !enable && _originalBestFit;
}

void FwTextUI::setTextFont(Font font) {
    getTextComponent().font = font;
}

Font FwTextUI::getTextFont() const {
    return getTextComponent().font;
}

void FwTextUI::describe(Fields& fields) {
    FwTextUIBase::describe(fields);
    fields("_isHypenation", _isHypenation);
}

void FwTextUI::processAwake() {
    FwTextUIBase::processAwake();
    Text& text = getTextComponent();
    _defaultHorizontalWrapMode = text.wrap;
    _originalBestFit = text.bestFit;
    // The authored value must be saved before this line can clear it.
    text.bestFit &= !isNarrowEnabled();
}

std::string FwTextUI::getHypenationFormatedText(std::string_view text) {
    Text& component = getTextComponent();
    std::string broken = FwHyphenation::breakLines(
        text, component.getRect().width, [&](const std::string& word) { return component.measureWidth(word); });
    component.wrap = broken == text && _defaultHorizontalWrapMode;
    return broken;
}

}  // namespace tide
