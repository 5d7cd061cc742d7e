#pragma once

#include <vector>

#include "menus/options/mobile_option_tab_ui.h"
#include "ui/buttons/button_ui.h"

namespace tide {

class FwRichTextUI;

/// A tab of the option menu that offers a row of choices, one of them lit. Tapping the lit one again only shows a
/// notice.
class MobileOptionChoiceTabUI : public MobileOptionTabUI {
public:
    void describe(Fields& fields) override;

protected:
    /// A choice was tapped.
    virtual void onButton(uint32_t id, Ref<ButtonUIBase> button) = 0;

    Ref<FwRichTextUI> _titleText;
    std::vector<Ref<ButtonUI>> _buttons;

private:
    void processAwake() override;
    bool processLoadWait() override;
};

}  // namespace tide
