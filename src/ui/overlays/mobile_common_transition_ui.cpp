/*
 * Brings the panel in without a clip, so that it counts as in immediately, then plays its clip and
 * starts the loop part separately.
 */
#include "ui/overlays/mobile_common_transition_ui.h"

namespace tide {

TIDE_TYPE(MobileCommonTransitionLoopUI);
TIDE_TYPE(MobileCommonTransitionUI);

void MobileCommonTransitionUI::describe(Fields& fields) {
    AppPanelUI::describe(fields);
    fields.required("_loopUI", _loopUI);
}

void MobileCommonTransitionUI::startIn() {
    if (isStay())
        return;
    startInWithClip(NoClip);
    playAnimation(0);
    _loopUI->startIn();
}

}  // namespace tide
