#pragma once

#include "framework/script/fw_state_controller.h"
#include "ui/panels/app_anim_ui_base.h"

namespace tide {

/// The life that the small marks of a menu share: hidden until startIn, hidden again at once by startOut. Their clips
/// carry the looping motion; the states themselves do nothing.
template <class State>
class MenuMarkUIBase : public AppAnimUIBase {
public:
    void startOut() {
        _stateCtrl.changeState(State::End);
        setSceneObjectActive(false);
    }
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }

protected:
    /// Shows the mark in `state`.
    void enter(State state) {
        setSceneObjectActive(true);
        _stateCtrl.changeState(state);
    }

    void processInitialize() override {
        AppAnimUIBase::processInitialize();
        // A mark that its owner started while it was still loading stays up.
        if (isEnd())
            setSceneObjectActive(false);
    }

    FwStateSimpleController<State> _stateCtrl{State::End};
};

}  // namespace tide
