#pragma once

#include "engine/text/fonts.h"
#include "engine/ui/color_gradient.h"
#include "engine/ui/text_material.h"
#include "framework/media/text/fw_text_ui_base.h"

namespace tide {

/// The text of most screens: its gradient, outline and spacing can be changed by code.
class FwRichTextUI : public FwTextUIBase {
public:
    void setText(std::string_view text) override;
    void setCharSpacing(float spacing) override;
    float getCharSpacing() const override;

    float getRenderedWidth() const;
    float getRenderedHeight() const;

    void changeFontAsset(Font font);
    void changeFontMaterial(Ref<TextMaterial> material);
    /// The same, but a null material is ignored.
    void setSharedMaterial(Ref<TextMaterial> material);
    void setColorGradient(const ColorGradient& gradient);
    /// A gradient of one colour; setTextColor still tints it.
    void setColor(Color color) { setColorGradient(ColorGradient::plain(color)); }

    /// The measures, a line each, for debugging.
    std::string ToString() const;

protected:
    /// Gives `dst` the look of `src` at half its size.
    static void copyRichTextSettings(const FwRichTextUI& src, FwRichTextUI& dst);
};

}  // namespace tide
