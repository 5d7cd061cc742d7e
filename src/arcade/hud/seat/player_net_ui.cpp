/*
 * Slides a landing net between fixed heights with one state handler per movement, each blending
 * two heights by a timer's elapsed rate. startIn runs In and then rests in Stay; startStorage runs
 * Storage, StorageStay and Out by itself and finishes in End. startIn has to come before
 * startStorage, because it picks the scoop height and time that the storage uses. The fish hangs
 * from a point of its own, which the handlers move separately from the net. Listeners follow a
 * landing through the messages sent at the state changes.
 */
#include "arcade/hud/seat/player_net_ui.h"

#include <glm/common.hpp>

#include "arcade/presentation/effect_uis.h"
#include "data/app_def.h"
#include "data/particles/particle_acc.h"
#include "data/tables/fish/fish_class_tables.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "framework/ui/fw_ui_manager.h"
#include "ui/ui_def.h"

namespace tide {

TIDE_TYPE(PlayerNetUI);

// A monster gets the gold net, height 300 over 0.3 s and no glow; a treasure gets the same move
// with the glow; other classes go to 140 over 0.15 s with the glow. A class without a record
// counts as an ordinary one, even if it is a treasure.
NetMove netMoveForClass(FishClassId fishClassId) {
    const DataRecordFishClass* record = AppDef::getFishClassData(fishClassId);
    const bool isTreasure = fishClassId == FishClassId::OTAKARA || fishClassId == FishClassId::SHACHIHOKO;
    const bool isMonster = record && record->is_monster;
    NetMove move;
    move.isGoldNet = record && (isTreasure || isMonster);
    move.storagePosY = move.isGoldNet ? PlayerNetUI::STORAGE_POS_Y_MONSTER[0] : PlayerNetUI::STORAGE_POS_Y[0];
    move.storageInTime = move.isGoldNet ? PlayerNetUI::STORAGE_IN_TIME_MONSTER : PlayerNetUI::STORAGE_IN_TIME;
    move.hasChargeEffect = !isMonster;
    return move;
}

void PlayerNetUI::initScript(int playerIndex, NetMode netMoveType) {
    _selfPlayerIndex = playerIndex;
    _netMode = netMoveType;
    // Index into the height tables, which hold one entry each, so a new NetMode needs an entry in
    // every table first.
    _netMoveTypeInt = toUnderlying(netMoveType);
}

void PlayerNetUI::startIn(FishClassId fishClassId) {
    _fishClassId = fishClassId;
    const NetMove move = netMoveForClass(fishClassId);
    setSceneObjectActive(true);
    // The net is put at its start height at once, since stateIn moves it only from the next update
    // on.
    setNetPosY(OUT_POS_Y[_netMoveTypeInt]);
    _timer.initTimer(IN_TIME);
    _stateCtrl.changeState(State::In);
    _inPosY = IN_POS_Y[_netMoveTypeInt];
    _isGoldNet = move.isGoldNet;
    _storagePosY = move.storagePosY;
    _storageInTime = move.storageInTime;
    changeNetSprite(_isGoldNet ? NetType::Gold : NetType::Normal);
}

// Net and fish both jump to 70, wherever the net was, and the scoop starts from there. The height
// and time come from the last startIn, while the stay time comes from the landed fish in param.
void PlayerNetUI::startStorage(const FishGetParam& param) {
    setSceneObjectActive(true);
    _fishGetParam = param;
    _timeWaiter.setWaitTime(param.isBossFish ? BOSS_FISH_WAIT_TIME : 0);
    _timer.initTimer(_storageInTime);
    _fishPosTransformTimer.initTimer(_storageInTime);
    setNetPosY(STORAGE_PRE_POS_Y[_netMoveTypeInt]);
    setFishPosY(STORAGE_PRE_POS_Y[_netMoveTypeInt]);
    _stateCtrl.changeState(State::Storage);
    _storageWaitTimer.initTimer(UIDef::getFishStorageStayTime(param.fishClassId));
    _fishLabel = param.fishLabel;
    _isJewelReported = false;
    sendNetStateMessage(NetState::StorageInStart, param.fishID);
}

void PlayerNetUI::startOut(bool isNotStorage) {
    // The drop starts from the current height, so it can break off a rise or a scoop without a
    // jump.
    _outStartPosY = getNetPosY();
    _timer.initTimer(OUT_TIME);
    _stateCtrl.changeState(State::Out);
    if (!isNotStorage)
        sendNetStateMessage(NetState::StorageOutStart, FishId::Invalid);
}

// Closes the net at once, without the drop and without any storage report.
void PlayerNetUI::end() {
    if (_winnerParticleHandleId != ParticleAcc::InvalidHandle) {
        ParticleAcc::stopParticle(_winnerParticleHandleId, true);
        _winnerParticleHandleId = ParticleAcc::InvalidHandle;
    }
    _stateCtrl.changeState(State::End);
    setSceneObjectActive(false);
}

void PlayerNetUI::changeNetSprite(NetType netType) {
    // An empty sprite slot leaves the picture as it is.
    if (_netImage && _netSprites[toIndex(netType)])
        _netImage->sprite = _netSprites[toIndex(netType)];
}

void PlayerNetUI::sendNetStateMessage(NetState netState, FishId fishId) {
    AppNetStateMessage(_selfPlayerIndex, netState, _fishClassId, _fishPosTransform, fishId).send();
}

void PlayerNetUI::setNetPosY(float y) {
    setAnchoredPositionY(y);
}

void PlayerNetUI::setFishPosY(float y) {
    if (_fishPosTransform && _fishPosTransform->rect())
        _fishPosTransform->rect()->setAnchoredPositionY(y);
}

void PlayerNetUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields("_prefabs", _prefabs)("_posObjects", _posObjects);
    fields.required("_netImage", _netImage).required("_fishPosTransform", _fishPosTransform);
    fields.required("_netSprites", _netSprites);
}

void PlayerNetUI::processAwake() {
    FwAnimUIBase::processAwake();
    _stateCtrl.registerState(State::In, {this, &PlayerNetUI::stateIn});
    // Stay and End have no handler: the net rests in them until a start method or end is called.
    _stateCtrl.registerState(State::Stay, {});
    _stateCtrl.registerState(State::Storage, {this, &PlayerNetUI::stateStorage});
    _stateCtrl.registerState(State::StorageStay, {this, &PlayerNetUI::stateStorageStay});
    _stateCtrl.registerState(State::Out, {this, &PlayerNetUI::stateOut});
    _stateCtrl.registerState(State::End, {});
}

void PlayerNetUI::processLoad() {
    FwAnimUIBase::processLoad();
    const Ref<SceneObject>& prefab = _prefabs[toIndex(PrefabType::ChargeEff)];
    if (prefab)
        _chargeEffUI = FwUIManager::Instance()->instantiate<FishGetChargeEffUI>(
            prefab, _posObjects[toIndex(PosObjType::ChargeEff)]);
}

bool PlayerNetUI::processLoadWait() {
    // The glow is optional; when there is one, loading waits for it, because processInitialize
    // already uses it.
    return FwAnimUIBase::processLoadWait() && (!_chargeEffUI || _chargeEffUI->isScriptReady());
}

void PlayerNetUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setUpdateFlag(UpdateType::Update, true);
    if (_fishPosTransform) {
        // The fish's point moves with the net but is not hidden with it.
        _fishPosTransform->setParent(getParent(), true);
        // From here on net and fish point share a parent, so the same heights fit both, but each
        // has to be moved by its own call.
        _fishPosTransform->setLayer(getParent() ? getParent()->getLayer() : getSceneObjectLayer());
    }
    if (_chargeEffUI)
        _chargeEffUI->setSceneObjectActive(false);
    setSceneObjectActive(false);
}

void PlayerNetUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

void PlayerNetUI::stateIn(int /*step*/) {
    _timer.update();
    // At a rate of 0.5 the net is at -263.5, halfway between -500 and -27.
    setNetPosY(glm::mix(OUT_POS_Y[_netMoveTypeInt], _inPosY, _timer.getElapsedRate()));
    if (_timer.isTimerEnd())
        _stateCtrl.changeState(State::Stay);
}

void PlayerNetUI::stateStorage(int /*step*/) {
    const float from = STORAGE_PRE_POS_Y[_netMoveTypeInt];
    // The fish has its own timer and rises at once; for a boss it reaches the storage height while
    // the net still waits out its 2 seconds at 70.
    _fishPosTransformTimer.update();
    setFishPosY(glm::mix(from, _storagePosY, _fishPosTransformTimer.getElapsedRate()));
    // A boss holds the net still a while before it scoops.
    if (!_timeWaiter.isEnd()) {
        _timeWaiter.update();
        return;
    }
    _timer.update();
    setNetPosY(glm::mix(from, _storagePosY, _timer.getElapsedRate()));
    if (!_timer.isTimerEnd())
        return;
    if (netMoveForClass(_fishGetParam.fishClassId).hasChargeEffect && _chargeEffUI)
        _chargeEffUI->startIn();
    const bool isHammer = _fishGetParam.fishClassId == FishClassId::TONKACHI;
    // The hammer's jewel timer gets the full stay time, so its report comes at the very end of the
    // stay. Other fish report after 2.5 s, provided the stay lasts that long.
    _jewelAppearTimingTimer.initTimer(isHammer ? _storageWaitTimer.getLimiTime() : JEWEL_APPEAR_TIMING_TIME);
    _stateCtrl.changeState(State::StorageStay);
    sendNetStateMessage(NetState::StorageInEnd, FishId::Invalid);
}

void PlayerNetUI::stateStorageStay(int /*step*/) {
    _jewelAppearTimingTimer.update();
    // This check has to stay ahead of the one that calls startOut: for the hammer both timers end
    // in the same update, and the report would be lost after the state change. The flag keeps it
    // to one report per landing.
    if (!_isJewelReported && _jewelAppearTimingTimer.isTimerEnd()) {
        _isJewelReported = true;
        sendNetStateMessage(NetState::JewelGetTiming, _fishGetParam.fishID);
    }
    if (_netImage)
        _netImage->getSceneObject()->setActive(false);
    if (_chargeEffUI)
        _chargeEffUI->setSceneObjectActive(false);
    // The rod's button stays away while a fish lies in the net.
    AppPlayerUICtrlMessage(0, AppPlayerUICtrlMessage::CtrlType::HideRodSelect).send();
    _storageWaitTimer.update();
    if (_storageWaitTimer.isTimerEnd())
        startOut(false);
}

void PlayerNetUI::stateOut(int /*step*/) {
    _timer.update();
    const float y = glm::mix(_outStartPosY, OUT_POS_Y[_netMoveTypeInt], _timer.getElapsedRate());
    setNetPosY(y);
    setFishPosY(y);
    if (!_timer.isTimerEnd())
        return;
    // Read before the change to End, which would make Out the previous state. Only a drop that
    // follows a finished scoop reports StorageOutFinish.
    const bool wasStored = _stateCtrl.checkPreState(State::StorageStay);
    if (wasStored)
        sendNetStateMessage(NetState::StorageOutFinish, _fishGetParam.fishID);
    _stateCtrl.changeState(State::End);
    // stateStorageStay hid the picture and it stays hidden during the drop; it is switched back on
    // here for the next rise.
    if (_netImage)
        _netImage->getSceneObject()->setActive(true);
    setSceneObjectActive(false);
}

}  // namespace tide
