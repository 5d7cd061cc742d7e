#pragma once

#include <vector>

#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_ui_base.h"
#include "ui/buttons/button_ui.h"

namespace tide {

class CmnMessageHost;
class FwRichTextUI;

/// The Operation tab: vibration on or off. The current choice is lit; tapping it again only says so, but On still
/// gives one long buzz so that the player feels what it means.
class MobileOptionMenuOperationUI final : public FwUIBase {
public:
    enum class State { In, Stay, MessageWindow, Out, End };
    enum class ButtonId { On, Off };

    void startIn();
    void startOut();
    bool isStay() const { return _stateCtrl.checkCurrentState(State::Stay); }
    /// Shows a notice; the menu's buttons rest until it has gone.
    void setCommonMessage(const std::string& text);

    void describe(Fields& fields) override;

private:
    void processAwake() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;

    void onButton(uint32_t id, Ref<ButtonUIBase>);
    void onNoticeClosed();
    void light(bool isOn);

    Ref<FwRichTextUI> _titleText;
    std::vector<Ref<ButtonUI>> _buttons;
    FwStateSimpleController<State> _stateCtrl{State::End};
    Ref<CmnMessageHost> _messageHost;
};

}  // namespace tide
