/*
 * Gives screens access to a Text, fills in its label and squeezes words that are too wide. Waking
 * records the original scale, size and words; preloading and each change of the look-up then
 * refresh the label. calcNarrow() works from those recorded values, and runs again when the
 * parent's width changes.
 */
#include "framework/media/text/fw_text_ui_base.h"

#include "engine/ui/text.h"
#include "framework/media/text/fw_text_labels.h"

namespace tide {

const std::string& FwTextUIBase::getText() const {
    return getTextComponent().text;
}

void FwTextUIBase::setTextFontSize(float fontSize) {
    getTextComponent().fontSize = std::trunc(fontSize);
}

float FwTextUIBase::getTextFontSize() const {
    return getTextComponent().fontSize;
}

void FwTextUIBase::setTextColor(Color color) {
    getTextComponent().color = color;
}

Color FwTextUIBase::getTextColor() const {
    return getTextComponent().color;
}

float FwTextUIBase::getPreferredWidth() const {
    return getTextComponent().getPreferredWidth();
}

float FwTextUIBase::getPreferredHeight() const {
    return getTextComponent().getPreferredHeight();
}

void FwTextUIBase::setTransSizeFit(bool isHeightOnly) {
    if (!isHeightOnly)
        setRectTransWidth(getPreferredWidth());
    setRectTransHeight(getPreferredHeight());
}

void FwTextUIBase::setNarrowEnable(bool enable) {
    _narrowEnabled = enable;
    // Before waking, the originals are not recorded yet, and a reset would apply the members'
    // defaults.
    if (!enable && isAwake())
        resetOriginalScaleSize();
}

Text& FwTextUIBase::getTextComponent() const {
    if (!_text)
        _text = object().safeAddComponent<Text>();
    return *_text;
}

void FwTextUIBase::describe(Fields& fields) {
    FwUIBase::describe(fields);
    fields("label", _label)("_narrowEnabled", _narrowEnabled);
}

void FwTextUIBase::processAwake() {
    FwUIBase::processAwake();
    _originalScale = getLocalScale();
    _originalSizeDelta = safeAddComponent<RectTransform>()->getSizeDelta();
    _authoredText = getText();
    getTextComponent().onRebuilt.add({this, &FwTextUIBase::followParentWidth});
    if (!_label.empty())
        FwTextLabels::onChanged().add({this, &FwTextUIBase::refreshLabel});
}

void FwTextUIBase::processPreLoad() {
    FwUIBase::processPreLoad();
    refreshLabel();
    if (!getText().empty())
        calcNarrow();
}

void FwTextUIBase::refreshLabel() {
    // Words that differ from the last authored ones were set by code, and win over the label.
    if (_label.empty() || getText() != _authoredText)
        return;
    if (const auto words = FwTextLabels::find(_label)) {
        setText(*words);
        // Read back, because setText() may have broken lines or ignored the words altogether.
        _authoredText = getText();
    }
}

void FwTextUIBase::resetOriginalScaleSize() {
    setLocalScale(_originalScale);
    getRectTransform()->setSizeDelta(_originalSizeDelta);
}

void FwTextUIBase::calcNarrow() {
    const Text& text = getTextComponent();
    if (!_narrowEnabled || !isAwake() || text.wrap)
        return;
    _anchorSpan = getAnchorSpan();
    // A parent 400 wide, anchors from 0 to 1 and a size delta of -100 leave 300.
    const float available = _anchorSpan + _originalSizeDelta.x;
    if (available <= 0)
        return;
    // A text that may shrink does that first.
    const bool shrinks = text.bestFit && text.minFontSize > 0 && text.minFontSize < text.fontSize;
    const float preferred = getPreferredWidth() * (shrinks ? text.minFontSize / text.fontSize : 1);
    const bool isTooWide = preferred > available;
    // A text that fits and was not squeezed has nothing to undo, so its present size is left
    // alone.
    if (!isTooWide && !_isSqueezed)
        return;
    _isSqueezed = isTooWide;
    resetOriginalScaleSize();
    if (isTooWide) {
        // With 400 preferred and 300 available, the scale becomes 0.75 and the rectangle 400 wide,
        // which covers 300 on screen.
        setLocalScaleX(available / preferred * _originalScale.x);
        setRectTransWidth(preferred - _anchorSpan);
    }
}

float FwTextUIBase::getAnchorSpan() const {
    const RectTransform* parent = getParent() ? getParent()->rect() : nullptr;
    return parent ? parent->getSize().x * (getRectTransform()->getAnchorMax() - getRectTransform()->getAnchorMin()).x
                  : 0;
}

void FwTextUIBase::followParentWidth() {
    // The span depends on the parent and the anchors, not on the width that calcNarrow() sets, so
    // a squeeze does not set off another one.
    if (getAnchorSpan() != _anchorSpan)
        calcNarrow();
}

}  // namespace tide
