/*
 * Leads through the steps before an arcade play: players, controllers, machine. A step whose
 * prefab is not in the layout is passed by its state handler, so with neither of the first two the
 * menu runs from its In clip to the machine select by itself. From there the callbacks given to
 * MachineSelectUI take over: a decision is sent as a message, and a cancel waits for the select to
 * close before stepping back or leaving.
 */
#include "arcade/menu/machines/gameplay_menu_ui.h"

#include "arcade/menu/machines/machine_select_ui.h"
#include "ui/panels/panel_templates.h"

namespace tide {

TIDE_TYPE(GameplayMenuUI);

void GameplayMenuUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields("_prefabs", _prefabs)("_posObjects", _posObjects);
}

void GameplayMenuUI::processAwake() {
    FwAnimUIBase::processAwake();
    _stateCtrl.registerState(State::In, {this, &GameplayMenuUI::stateIn});
    _stateCtrl.registerState(State::PlayerSelect, {this, &GameplayMenuUI::statePlayerSelect});
    _stateCtrl.registerState(State::PlayerSelectOut, {this, &GameplayMenuUI::statePlayerSelectOut});
    _stateCtrl.registerState(State::HandPadSetting, {this, &GameplayMenuUI::stateHandPadSetting});
    _stateCtrl.registerState(State::HandPadSettingCancelOut, {this, &GameplayMenuUI::stateHandPadSettingCancelOut});
    _stateCtrl.registerState(State::MachineSelectCancelOut, {this, &GameplayMenuUI::stateMachineSelectCancelOut});
    _stateCtrl.registerState(State::Out, {this, &GameplayMenuUI::stateOut});
}

void GameplayMenuUI::processLoad() {
    FwAnimUIBase::processLoad();
    _machineSelectUI =
        instantiateUnder<MachineSelectUI>(_prefabs, _posObjects, PrefabType::MachineSelect, PosObjType::MachineSelect);
    if (_machineSelectUI)
        _machineSelectUI->initScript({this, &GameplayMenuUI::callbackMachineSelectCanceled},
                                     {this, &GameplayMenuUI::callbackMachineSelectDecided});
}

bool GameplayMenuUI::processLoadWait() {
    return FwAnimUIBase::processLoadWait() && (!_machineSelectUI || _machineSelectUI->isScriptReady());
}

void GameplayMenuUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

void GameplayMenuUI::startIn(std::optional<HandPadSettingResult> result) {
    setSceneObjectActive(true);
    // Any result means the controllers are already dealt with, so the opening clip and the first
    // two steps are skipped. Its contents are not read here, and playerCount keeps the value it
    // had.
    if (result) {
        startMachineSelect();
        return;
    }
    playAnimation(AnimId::In);
    _stateCtrl.changeState(State::In);
}

void GameplayMenuUI::startOut() {
    playAnimation(AnimId::Out);
    _stateCtrl.changeState(State::Out);
}

void GameplayMenuUI::startMachineSelect() {
    if (_machineSelectUI)
        _machineSelectUI->startIn();
    // This state has no handler of its own. The menu rests in it until the machine select reports
    // a decision or a cancel.
    _stateCtrl.changeState(State::MachineSelect);
}

void GameplayMenuUI::stateIn() {
    if (!isPlayingAnimation())
        _stateCtrl.changeState(State::PlayerSelect);
}

void GameplayMenuUI::statePlayerSelect() {
    // The seat is the only one: without a choice of players to show, one player is taken as chosen.
    if (!_prefabs[toIndex(PrefabType::PlayerSelect)])
        callbackPlayerSelectDecided(0);
}

void GameplayMenuUI::callbackPlayerSelectDecided(int decidedIndex) {
    // The index counts from 0, the players from 1: index 0 stands for one player.
    playerCount = decidedIndex + 1;
    _stateCtrl.changeState(State::PlayerSelectOut);
}

void GameplayMenuUI::callbackPlayerSelectCanceled() {
    startOut();
}

void GameplayMenuUI::statePlayerSelectOut() {
    // Nothing is waited for here; the state passes on at its first update.
    _stateCtrl.changeState(State::HandPadSetting);
}

void GameplayMenuUI::stateHandPadSetting() {
    // Nothing to assign on a screen without a controller setting: the machines come next.
    if (!_prefabs[toIndex(PrefabType::HandPadSetting)])
        startMachineSelect();
}

void GameplayMenuUI::callbackHandPadSettingCanceled() {
    _stateCtrl.changeState(State::HandPadSettingCancelOut);
}

void GameplayMenuUI::stateHandPadSettingCancelOut() {
    _stateCtrl.changeState(State::PlayerSelect);
}

void GameplayMenuUI::callbackMachineSelectCanceled() {
    if (_machineSelectUI)
        _machineSelectUI->startOut();
    // The select has only begun to close, so the step back is left to a state that can wait for
    // isEnd().
    _stateCtrl.changeState(State::MachineSelectCancelOut);
}

void GameplayMenuUI::stateMachineSelectCancelOut() {
    if (_machineSelectUI && !_machineSelectUI->isEnd())
        return;
    // Back past the steps that showed nothing, to the menu that opened this one.
    if (_prefabs[toIndex(PrefabType::HandPadSetting)])
        _stateCtrl.changeState(State::HandPadSetting);
    else
        startOut();
}

void GameplayMenuUI::callbackMachineSelectDecided(int decidedIndex) {
    // The decided index is a place in the select's list, which getMachineSaveIndex turns into the
    // machine's save index. Without a select the index is passed on as it is.
    const int machine = _machineSelectUI ? _machineSelectUI->getMachineSaveIndex(decidedIndex) : decidedIndex;
    AppArcadeGameplayUIStateMessage decided(playerCount, machine, false);
    decided.setupGameplayDecided(playerCount, machine, false);
    // The message is all that happens on a decision: the state stays MachineSelect, and closing
    // this menu is left to others.
    decided.send();
}

void GameplayMenuUI::stateOut() {
    if (isPlayingAnimation())
        return;
    // Reached once the Out clip has finished, so isEnd() turns true only after the player has seen
    // the menu go.
    _stateCtrl.changeState(State::End);
    setSceneObjectActive(false);
}

}  // namespace tide
