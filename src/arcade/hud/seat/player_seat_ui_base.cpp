/*
 * Moves a seat panel through coming in, staying and going out. startIn and startOut set a state,
 * and processUpdate runs that state's handler, which moves on once no animation is playing.
 * initScript has to run before processInitialize, which reads the CPU flag.
 */
#include "arcade/hud/seat/player_seat_ui_base.h"

#include "engine/scene/scene_object.h"

namespace tide {

void PlayerSeatUIBase::initScript(int playerIndex, bool isCPU) {
    _selfPlayerIndex = playerIndex;
    _isCPU = isCPU;
}

void PlayerSeatUIBase::startIn() {
    setSceneObjectActive(true);
    // Only a panel at End enters In, so a repeated call during In or Stay does not start the
    // entrance again.
    if (isEnd())
        _stateCtrl.changeState(State::In);
}

void PlayerSeatUIBase::startOut() {
    _stateCtrl.changeState(State::Out);
}

void PlayerSeatUIBase::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_mainObject", _mainObject);
}

void PlayerSeatUIBase::processAwake() {
    FwAnimUIBase::processAwake();
    _stateCtrl.registerState(State::In, {this, &PlayerSeatUIBase::stateIn});
    _stateCtrl.registerState(State::Stay, {});
    _stateCtrl.registerState(State::Out, {this, &PlayerSeatUIBase::stateOut});
    _stateCtrl.registerState(State::End, {});
}

void PlayerSeatUIBase::processPreLoad() {
    FwAnimUIBase::processPreLoad();
    // A seat needs nothing beyond its own layout.
    _assetRequestPack.setup(std::span<const FwResourceLoadData>{});
}

void PlayerSeatUIBase::processInitialize() {
    FwAnimUIBase::processInitialize();
    setUpdateFlag(UpdateType::Update, true);
    setSceneObjectActive(false);
    if (_isCPU && _mainObject)
        _mainObject->setActive(false);
}

void PlayerSeatUIBase::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

void PlayerSeatUIBase::stateIn(int /*step*/) {
    if (!isPlayingAnimation())
        _stateCtrl.changeState(State::Stay);
}

void PlayerSeatUIBase::stateOut(int /*step*/) {
    if (isPlayingAnimation())
        return;
    // End is set before the hook, so an override can hide the panel with its state already
    // settled.
    _stateCtrl.changeState(State::End);
    onOutEnd();
}

}  // namespace tide
