#pragma once

#include <string>

#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_ui_base.h"

namespace tide {

class CmnMessageHost;

/// What every tab of the option menu shares: it stays from the frame it comes in, takes presses only while it stays,
/// and is simply hidden when another tab is chosen. A notice may be shown over it; the menu's buttons rest until it has
/// gone.
class MobileOptionTabUI : public FwUIBase {
public:
    enum class State { In, Stay, MessageWindow, Out, End };

    void startOut();
    bool isStay() const { return _stateCtrl.checkCurrentState(State::Stay); }
    /// Shows a notice; the menu's buttons rest until it has gone.
    void setCommonMessage(const std::string& text);

    void describe(Fields& fields) override;

protected:
    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override;

    FwStateSimpleController<State> _stateCtrl{State::End};

private:
    void onNoticeClosed();

    Ref<CmnMessageHost> _messageHost;
};

}  // namespace tide
