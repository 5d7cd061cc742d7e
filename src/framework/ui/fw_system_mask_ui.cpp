#include "framework/ui/fw_system_mask_ui.h"

#include "engine/core/problems.h"

namespace tide {

TIDE_TYPE(FwSystemMaskUI);

using FwSysDef::SceneMask;

void FwSystemMaskUI::registerMaskObject(SceneMask sceneMask, Ref<FwSystemMaskObjectUI> maskObjectUI) {
    Ref<FwSystemMaskObjectUI>& slot = _maskObjects.at(toIndex(sceneMask));
    if (!maskObjectUI || slot == maskObjectUI)
        return;
    if (slot) {
        if (slot == _currentMaskObject)
            _stateCtrl.changeState(State::End);
        slot->destroySelfSceneObject();
    }
    maskObjectUI->setParent(getSceneObject());
    maskObjectUI->setLocalPosition(Vec3(0));
    maskObjectUI->setHierarchyIndex(0);
    slot = maskObjectUI;
}

void FwSystemMaskUI::startMaskIn(SceneMask sceneMask, bool isImmediate, float inTime, bool force) {
    if (!force && !isEndMask())
        return;
    // A mask that takes over from one still covering the screen covers at once: fading it in from clear would first
    // drop the old cover and show again, for a moment, the screen that is being left.
    // It is still waited for as it comes in, so that one that holds a while once it covers, as the stage's loading card
    // does, holds as long over another cover as over the screen.
    const bool isCovering =
        _stateCtrl.checkCurrentState(State::MaskIn) || _stateCtrl.checkCurrentState(State::MaskStay);
    const bool isTakingOver = isCovering && !isImmediate;
    isImmediate = isImmediate || isCovering;
    setSceneObjectActive(true);
    for (const Ref<FwSystemMaskObjectUI>& maskObject : _maskObjects) {
        if (maskObject)
            maskObject->forceEnd();
    }
    _currentMaskObject = findMaskObject(sceneMask);
    if (_currentMaskObject)
        _currentMaskObject->startIn({{}, inTime, isImmediate});
    _stateCtrl.changeState(isImmediate && !isTakingOver ? State::MaskStay : State::MaskIn);
}

void FwSystemMaskUI::startMaskOut(bool isImmediate, float outTime, bool force) {
    if (!force && !_stateCtrl.checkCurrentState(State::MaskStay))
        return;
    if (_currentMaskObject)
        _currentMaskObject->startOut({{}, outTime, isImmediate});
    _stateCtrl.changeState(isImmediate ? State::End : State::MaskOut);
}

bool FwSystemMaskUI::isDuringMask() const {
    return _stateCtrl.checkCurrentState(State::MaskIn) || _stateCtrl.checkCurrentState(State::MaskOut);
}

void FwSystemMaskUI::describe(Fields& fields) {
    FwUIBase::describe(fields);
    fields("_maskObjects", _maskObjects);
}

void FwSystemMaskUI::processAwake() {
    FwUIBase::processAwake();
    setDontDestroyScript(true);
    setPauseNG(true);
    setScriptKind(ScriptKind::SystemUI);
    _stateCtrl.registerState(State::MaskIn, {this, &FwSystemMaskUI::stateMaskIn});
    _stateCtrl.registerState(State::MaskOut, {this, &FwSystemMaskUI::stateMaskOut});
}

bool FwSystemMaskUI::processLoadWait() {
    return FwUIBase::processLoadWait() && isScriptsReady(_maskObjects);
}

void FwSystemMaskUI::processInitialize() {
    FwUIBase::processInitialize();
    setUpdateFlag(UpdateType::Update, true);
    startMaskIn(SceneMask::Black, true, 0, false);
}

void FwSystemMaskUI::processUpdate() {
    FwUIBase::processUpdate();
    _stateCtrl.update();
}

void FwSystemMaskUI::stateMaskIn() {
    if (!_currentMaskObject || _currentMaskObject->isStateStay())
        _stateCtrl.changeState(State::MaskStay);
}

void FwSystemMaskUI::stateMaskOut() {
    if (!_currentMaskObject || _currentMaskObject->isStateEnd()) {
        _stateCtrl.changeState(State::End);
        setSceneObjectActive(false);
    }
}

Ref<FwSystemMaskObjectUI> FwSystemMaskUI::findMaskObject(SceneMask sceneMask) const {
    if (toIndex(sceneMask) < _maskObjects.size() && _maskObjects[toIndex(sceneMask)])
        return _maskObjects[toIndex(sceneMask)];
    Problems::report("There is no screen mask of the kind {}", enumName(sceneMask));
    return _maskObjects[toIndex(SceneMask::Black)];
}

}  // namespace tide
