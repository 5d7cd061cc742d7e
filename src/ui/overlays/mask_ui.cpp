/*
 * Runs two kinds of full-screen cover, each a small state machine that goes In, Stay, Out, End and
 * advances in processUpdate. Both objects are inactive while they rest: a start activates them,
 * and the end of the fade out deactivates them again. MaskUI leaves the fading to its base class
 * and can leave by itself after a stay time, while ScreenFadeUI works out its alpha from a timer
 * and stays until startOut.
 */
#include "ui/overlays/mask_ui.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "messages/ui/overlay_messages.h"

namespace tide {

TIDE_TYPE(MaskUI);
TIDE_TYPE(ScreenFadeUI);

void MaskUI::describe(Fields& fields) {
    FwAlphaInOutUIBase::describe(fields);
    fields.required("_maskImage", _maskImage);
}

void MaskUI::processAwake() {
    FwAlphaInOutUIBase::processAwake();
    setScriptKind(ScriptKind::UI_1);
    // Not drawn until processInitialize, which turns drawing back on and hides the mask by
    // deactivating its object instead.
    setDrawFlag(false);
}

void MaskUI::processInitialize() {
    FwAlphaInOutUIBase::processInitialize();
    setDrawFlag(true);
    setSceneObjectActive(false);
}

void MaskUI::initScript(Color color, MaskType maskType, float inOutTime) {
    _maskImage->color = color;
    _maskType = maskType;
    setInOutTime(inOutTime);
}

void MaskUI::startIn(bool isImmediate, float stayTime) {
    setSceneObjectActive(true);
    _maskStayTimer.initTimer(stayTime);
    startUIIn(isImmediate);
    _state = State::In;
}

void MaskUI::startOut() {
    startUIOut();
    _state = State::Out;
}

// Also the regular last step of a fade out, so a DarkMask sends OutEnd whether it faded or was cut
// short.
void MaskUI::forceEnd() {
    _state = State::End;
    setSceneObjectActive(false);
    if (_maskType == MaskType::DarkMask)
        AppDarkMaskUIStateMessage::sendMsg_setupOutEnd();
}

void MaskUI::processUpdate() {
    FwAlphaInOutUIBase::processUpdate();
    if (_state == State::In && updateUIIn()) {
        _state = State::Stay;
        if (_maskType == MaskType::DarkMask)
            AppDarkMaskUIStateMessage::sendMsg_setupInEnd();
    } else if (_state == State::Stay && !_maskStayTimer.isTimerEnd() && _maskStayTimer.update()) {
        startOut();
    } else if (_state == State::Out && updateUIOut()) {
        forceEnd();
    }
}

void ScreenFadeUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_canvasGroup", _canvasGroup).required("_maskImage", _maskImage);
}

void ScreenFadeUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

void ScreenFadeUI::initScript(std::optional<ScreenFadeParam> param, Action callbackFadeInEnd) {
    _callbackFadeInEnd = std::move(callbackFadeInEnd);
    // Without a parameter the colour and target alpha stay as they were.
    if (param) {
        _param = *param;
        _maskImage->color = _param._maskColor;
    }
}

void ScreenFadeUI::start(State state, float fadeTime) {
    setSceneObjectActive(true);
    _fadeTimer.initTimer(fadeTime);
    _state = state;
}

void ScreenFadeUI::startOut(float fadeTime) {
    start(State::Out, fadeTime);
    sendScreenFadeStateMessage(ScreenFadeState::FadeOutStart);
}

void ScreenFadeUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    if (_state != State::In && _state != State::Out)
        return;
    const bool isOver = _fadeTimer.update();
    // The rate rises from 0 to 1 on the way in and falls from 1 to 0 on the way out. With a target
    // alpha of 0.5, a quarter of the time gives 0.125 going in and 0.375 going out.
    const float cover = _state == State::In ? _fadeTimer.getElapsedRate() : _fadeTimer.getElapsedReverseRate();
    _canvasGroup->alpha = _param._targetAlpha * cover;
    if (isOver && _state == State::In) {
        // Set before the callback, so that a startOut called from inside it is not overwritten.
        _state = State::Stay;
        _callbackFadeInEnd();
        sendScreenFadeStateMessage(ScreenFadeState::FadeInEnd);
    } else if (isOver) {
        _state = State::End;
        setSceneObjectActive(false);
        sendScreenFadeStateMessage(ScreenFadeState::FadeOutEnd);
    }
}

void ScreenFadeUI::sendScreenFadeStateMessage(ScreenFadeState state) const {
    // A callback silences the steps of the fade out as well, though it hears only the end of the
    // fade in.
    if (!_callbackFadeInEnd)
        AppScreenFadeUIStateMessage(state).send();
}

}  // namespace tide
