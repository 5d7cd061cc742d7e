#pragma once

#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"

namespace tide {

/// A panel that is only shown or hidden, at once, with no clip of its own to wait for: a page, a picture or a box of a
/// larger panel. It is hidden once it has loaded, shown in Stay by startIn and hidden in End by startOut; a panel that
/// does more when it comes or goes calls these from its own.
class FwShownPanelUI : public FwAnimUIBase {
public:
    enum class State { Stay, End };

    void startIn() {
        setSceneObjectActive(true);
        _stateCtrl.changeState(State::Stay);
    }
    void startOut() {
        _stateCtrl.changeState(State::End);
        setSceneObjectActive(false);
    }
    bool isStay() const { return _stateCtrl.checkCurrentState(State::Stay); }
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }

protected:
    void processInitialize() override {
        FwAnimUIBase::processInitialize();
        setSceneObjectActive(false);
    }

private:
    FwStateSimpleController<State> _stateCtrl{State::End};
};

}  // namespace tide
