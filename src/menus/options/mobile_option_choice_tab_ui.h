#pragma once

#include <vector>

#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_ui_base.h"
#include "ui/buttons/button_ui.h"

namespace tide {

class CmnMessageHost;
class FwRichTextUI;

/// A tab of the option menu that offers a row of choices, one of them lit. Tapping the lit one again only shows a
/// notice, during which the menu's buttons rest.
class MobileOptionChoiceTabUI : public FwUIBase {
public:
    enum class State { In, Stay, MessageWindow, Out, End };

    void startOut();
    bool isStay() const { return _stateCtrl.checkCurrentState(State::Stay); }
    /// Shows a notice; the menu's buttons rest until it has gone.
    void setCommonMessage(const std::string& text);

    void describe(Fields& fields) override;

protected:
    /// A choice was tapped.
    virtual void onButton(uint32_t id, Ref<ButtonUIBase> button) = 0;

    Ref<FwRichTextUI> _titleText;
    std::vector<Ref<ButtonUI>> _buttons;
    FwStateSimpleController<State> _stateCtrl{State::End};
    Ref<CmnMessageHost> _messageHost;

private:
    void processAwake() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;
    void onNoticeClosed();
};

}  // namespace tide
