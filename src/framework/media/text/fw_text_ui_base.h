#pragma once

#include <optional>
#include <string>

#include "framework/ui/fw_ui_base.h"

namespace tide {

class Text;

/// What screens set their words through; it wraps the Text on its object. Unless narrowing is off, a text that is too
/// wide and does not wrap is squeezed. With an authored "label" it fills itself in, in every language, until code
/// sets other words.
class FwTextUIBase : public FwUIBase {
public:
    virtual void setText(std::string_view text) = 0;
    const std::string& getText() const;
    /// Whole sizes only.
    void setTextFontSize(float fontSize);
    float getTextFontSize() const;
    virtual void setTextColor(Color color);
    Color getTextColor() const;
    /// In hundredths of an em.
    virtual void setCharSpacing(float spacing) = 0;
    virtual float getCharSpacing() const = 0;

    float getPreferredWidth() const;
    float getPreferredHeight() const;
    void setTransSizeFit(bool isHeightOnly = false);

    /// Switching it on takes effect with the next text.
    virtual void setNarrowEnable(bool enable);
    bool isNarrowEnabled() const { return _narrowEnabled; }

    /// Usable before the script has woken, too.
    Text& getTextComponent() const;

    void describe(Fields& fields) override;

protected:
    void processAwake() override;
    /// Once the whole object is awake, in the first loading step.
    void processPreLoad() override;

    /// Shows the label's words, unless code has set others.
    void refreshLabel();
    void resetOriginalScaleSize();
    /// Squeezes the present text into the rectangle's original width, if narrowing is on.
    void calcNarrow();

private:
    /// The part of the width that comes from being stretched over the parent.
    float getAnchorSpan() const;
    void followParentWidth();

    mutable Ref<Text> _text;
    std::string _label;
    /// What the label, or the layout, last put there. Other words were set by code, and stay.
    std::string _authoredText;
    bool _narrowEnabled = true;
    bool _isSqueezed = false;
    float _anchorSpan = 0;  ///< At the last narrowing.
    Vec3 _originalScale{1};
    Vec2 _originalSizeDelta{0};
};

}  // namespace tide
