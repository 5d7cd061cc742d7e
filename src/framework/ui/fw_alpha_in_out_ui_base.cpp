/*
 * Fades a panel by driving its canvas group's alpha from a timer. A start method sets the timer
 * and first alpha; repeated updates do the rest.
 */
#include "framework/ui/fw_alpha_in_out_ui_base.h"

#include "engine/ui/canvas_group.h"

namespace tide {

void FwAlphaInOutUIBase::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields("_inoutTime", _inoutTime);
}

void FwAlphaInOutUIBase::startUIIn(bool isImmediate) {
    _inOutTimer.initTimer(isImmediate ? 0 : _inoutTime);
    // A timer that has already ended needs its final alpha here, because updateFade returns before
    // writing one.
    setCanvasGroupAlpha(_inOutTimer.isTimerEnd() ? 1 : 0);
}

void FwAlphaInOutUIBase::startUIOut(bool isImmediate) {
    _inOutTimer.initTimer(isImmediate ? 0 : _inoutTime);
    setCanvasGroupAlpha(_inOutTimer.isTimerEnd() ? 0 : 1);
}

void FwAlphaInOutUIBase::setCanvasGroupAlpha(float alpha) {
    _canvasGroup->alpha = alpha;
}

void FwAlphaInOutUIBase::processAwake() {
    FwAnimUIBase::processAwake();
    _canvasGroup = safeAddComponent<CanvasGroup>();
    _inOutTimer.initTimer(_inoutTime);
}

bool FwAlphaInOutUIBase::updateFade(float from, float to) {
    if (_inOutTimer.isTimerEnd())
        return true;
    // Advancing before reading the rate lets the call that ends the fade still write its alpha.
    const bool hasEnded = _inOutTimer.update();
    setCanvasGroupAlpha(lerpClamped(from, to, _inOutTimer.getElapsedRate()));
    return hasEnded;
}

}  // namespace tide
