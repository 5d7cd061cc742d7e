/*
 * Plays the covering or uncovering clip of a mask, stretched to the requested seconds, and keeps
 * its graphics undrawn from loading until the panel has been hidden by its initialization.
 */
#include "framework/ui/fw_system_mask_object_ui.h"

namespace tide {

TIDE_TYPE(FwSystemMaskObjectUI);

void FwSystemMaskObjectUI::onInStart(const InParam& inParam) {
    playMask(MaskAnimId::Cover, inParam._InTime, inParam._IsImmediate);
}

void FwSystemMaskObjectUI::onOutStart(const OutParam& outParam) {
    playMask(MaskAnimId::Uncover, outParam._OutTime, outParam._IsImmediate);
}

void FwSystemMaskObjectUI::onForceEnd() {
    setSceneObjectActive(false);
}

void FwSystemMaskObjectUI::processAwake() {
    FwInOutUIBase::processAwake();
    setPauseNG(true);
    setScriptKind(ScriptKind::SystemUI);
}

void FwSystemMaskObjectUI::processLoad() {
    FwInOutUIBase::processLoad();
    setDrawFlag(false);
}

void FwSystemMaskObjectUI::processInitialize() {
    FwInOutUIBase::processInitialize();
    setDrawFlag(true);
}

void FwSystemMaskObjectUI::playMask(MaskAnimId animId, float seconds, bool isImmediate) {
    playAnimation(animId, isImmediate ? 1 : 0);
    // The speed comes after playAnimation, which starts at normal speed: a clip of 0.5 seconds
    // asked to last 2 runs at 0.25. A zero on either side leaves the speed alone.
    if (seconds > 0 && getCurrentAnimLength() > 0)
        setAnimSpeed(getCurrentAnimLength() / seconds);
}

}  // namespace tide
