#pragma once

#include "menus/options/mobile_option_choice_tab_ui.h"

namespace tide {

/// The Graphic tab: 15, 30 or 60 frames a second, with a line on what each costs. The choice takes effect at once.
class MobileOptionMenuGraphicUI final : public MobileOptionChoiceTabUI {
public:
    enum class ButtonId { Fps15, Fps30, Fps60, Count };
    enum class FpsType { Fps15 = 15, Fps30 = 30, Fps60 = 60 };

    /// The button that shows a stored rate as current: a rate that is none of the three counts as 30.
    static ButtonId buttonOfFrameRate(int frameRate);
    /// The rate that a button chooses; any id but 15 and 60 chooses 30.
    static int frameRateOfButton(uint32_t id);

    /// The flag is the Language tab's concern and is not used here.
    void startIn(bool isInGame = false);
    /// Lights the button of the stored rate.
    void settingButtonType();

    void describe(Fields& fields) override;

private:
    void onButton(uint32_t id, Ref<ButtonUIBase> button) override;

    Ref<FwRichTextUI> _infoText;
};

}  // namespace tide
