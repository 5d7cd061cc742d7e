/*
 * Passes changes of text and look straight to the Text component and reads the rendered size back
 * from it. This class keeps no copy of those settings, so the component is the one place where
 * they live. Only setText goes on to run calcNarrow; the setters for font, material, spacing and
 * gradient do not.
 */
#include "framework/media/text/fw_rich_text_ui.h"

#include <fmt/format.h>

#include "engine/ui/text.h"

namespace tide {

TIDE_TYPE(FwRichTextUI);

void FwRichTextUI::setText(std::string_view text) {
    getTextComponent().text = text;
    calcNarrow();
}

void FwRichTextUI::setCharSpacing(float spacing) {
    getTextComponent().characterSpacing = spacing;
}

float FwRichTextUI::getCharSpacing() const {
    return getTextComponent().characterSpacing;
}

float FwRichTextUI::getRenderedWidth() const {
    return getTextComponent().getRenderedSize().x;
}

float FwRichTextUI::getRenderedHeight() const {
    return getTextComponent().getRenderedSize().y;
}

void FwRichTextUI::changeFontAsset(Font font) {
    getTextComponent().font = font;
}

void FwRichTextUI::changeFontMaterial(Ref<TextMaterial> material) {
    getTextComponent().material = material;
}

// Use changeFontMaterial to store a null; here the present material stays.
void FwRichTextUI::setSharedMaterial(Ref<TextMaterial> material) {
    if (material)
        changeFontMaterial(material);
}

void FwRichTextUI::setColorGradient(const ColorGradient& gradient) {
    getTextComponent().gradient = gradient;
}

// Without a material the outline width is printed as 0, so a 0 does not prove that a material is
// set.
std::string FwRichTextUI::ToString() const {
    const Text& text = getTextComponent();
    return fmt::format("  outlineWidth: {}\n      maxWidth: {}\npreferredWidth: {}\n renderedWidth: {}",
                       text.material ? text.material->outlineWidth : 0, text.getRect().width, getPreferredWidth(),
                       getRenderedWidth());
}

// Only the fields listed here change: `dst` keeps its own text and character spacing. A source
// font size of 40 gives 20.
void FwRichTextUI::copyRichTextSettings(const FwRichTextUI& src, FwRichTextUI& dst) {
    const Text& from = src.getTextComponent();
    Text& to = dst.getTextComponent();
    to.font = from.font;
    to.material = from.material;
    to.fontSize = from.fontSize * 0.5f;
    to.italic = from.italic;
    to.color = from.color;
    to.gradient = from.gradient;
    to.kerning = from.kerning;
}

}  // namespace tide
