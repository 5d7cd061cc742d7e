#pragma once

#include "menus/options/mobile_option_choice_tab_ui.h"

namespace tide {

/// The Operation tab: vibration on or off. The current choice is lit; tapping it again only says so, but On still
/// gives one long buzz so that the player feels what it means.
class MobileOptionMenuOperationUI final : public MobileOptionChoiceTabUI {
public:
    enum class ButtonId { On, Off };

    void startIn();

private:
    void onButton(uint32_t id, Ref<ButtonUIBase> button) override;
    void light(bool isOn);
};

}  // namespace tide
