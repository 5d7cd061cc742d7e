/*
 * Moves a panel through In, Stay, Out and End. enterIn and enterOut change the state and call the
 * start callback, processUpdate runs the handler of the current state, and end hides the object.
 * The start calls and the per-frame handlers share the tests in stayIfIn and endIfOut, so a phase
 * that is already over finishes inside the start call.
 */
#include "framework/ui/fw_in_out_ui_base.h"

namespace tide {

void FwInOutPanel::forceEnd() {
    forceResumePause();
    onForceEnd();
    end();
}

void FwInOutPanel::enterIn() {
    _inOutStateCtrl.changeState(InOutState::In);
    _onInStart();
    stayIfIn();
}

void FwInOutPanel::enterOut() {
    _inOutStateCtrl.changeState(InOutState::Out);
    _onOutStart();
    endIfOut();
}

void FwInOutPanel::processAwake() {
    FwAnimUIBase::processAwake();
    _inOutStateCtrl.registerState(InOutState::In, {this, &FwInOutPanel::stateIn});
    _inOutStateCtrl.registerState(InOutState::Stay, {this, &FwInOutPanel::onStateStay});
    _inOutStateCtrl.registerState(InOutState::Out, {this, &FwInOutPanel::stateOut});
}

void FwInOutPanel::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

void FwInOutPanel::processUpdate() {
    FwAnimUIBase::processUpdate();
    _inOutStateCtrl.update();
}

void FwInOutPanel::stateIn() {
    onStateIn();
    stayIfIn();
}

void FwInOutPanel::stateOut() {
    onStateOut();
    endIfOut();
}

void FwInOutPanel::stayIfIn() {
    if (!isInEnd())
        return;
    // The state is still In during this hook, and a step set there is reset by the change that
    // follows.
    onStayStart();
    _inOutStateCtrl.changeState(InOutState::Stay);
}

void FwInOutPanel::endIfOut() {
    if (!isOutEnd())
        return;
    onStateOutEnded();
    end();
}

void FwInOutPanel::end() {
    _inOutStateCtrl.changeState(InOutState::End);
    setSceneObjectActive(false);
}

}  // namespace tide
