#pragma once

#include "engine/text/fonts.h"
#include "framework/media/text/fw_text_ui_base.h"

namespace tide {

/// The basic text. It can break its own lines (see FwHyphenation), and has no character spacing.
class FwTextUI : public FwTextUIBase {
public:
    void setText(std::string_view text) override;
    void setCharSpacing(float) override {}
    float getCharSpacing() const override { return 0; }
    /// Narrowing takes the place of best fit.
    void setNarrowEnable(bool enable) override;

    void setTextFont(Font font);
    Font getTextFont() const;
    void setHypenationEnable(bool isEnabled) { _isHypenation = isEnabled; }

    void describe(Fields& fields) override;

protected:
    void processAwake() override;

    bool isHypenationEnable() const { return _isHypenation; }
    /// Also switches the Text's own wrapping off when it has broken a line, and back when it has not.
    std::string getHypenationFormatedText(std::string_view text);

private:
    bool _isHypenation = false;
    bool _defaultHorizontalWrapMode = false;
    bool _originalBestFit = true;
};

}  // namespace tide
