#pragma once

#include "framework/script/fw_state_controller.h"
#include "ui/panels/app_anim_ui_base.h"

namespace tide {

/// A panel of the play with the four usual states as its own: hidden until it is started, it comes in, stays, goes out
/// and ends. The panel registers what each state does, and the states run each frame.
class HudStatePanelUI : public AppAnimUIBase {
public:
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }

protected:
    enum class State { In, Stay, Out, End };

    void processInitialize() override;
    void processUpdate() override;

    FwStateSimpleController<State> _stateCtrl{State::End};
};

}  // namespace tide
