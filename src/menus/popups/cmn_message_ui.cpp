/*
 * Shows a short notice in a window made on demand. The host stores a request's text and callback,
 * asks the instance manager for a window and starts it when it arrives. The window reports the end
 * of its clip to the host, which destroys it and only then runs the caller's callback. The waiting
 * flag and the window reference together decide whether an arriving window is still wanted.
 */
#include "menus/popups/cmn_message_ui.h"

#include "data/sound/sound_acc.h"
#include "engine/ui/canvas_group.h"
#include "framework/media/assets/fw_ui_inst_manager.h"
#include "framework/media/text/fw_rich_text_ui.h"
#include "framework/ui/fw_panel_states.h"
#include "messages/popup/cmn_message_request.h"
#include "ui/buttons/button_ui.h"

namespace tide {

TIDE_TYPE(CmnMessageUI);
TIDE_TYPE(CmnMessageHost);

void CmnMessageUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_textUIs", _textUIs).required("_button", _button)("_seId", _seId);
}

void CmnMessageUI::processAwake() {
    FwAnimUIBase::processAwake();
    // End is set before the callback runs, so isEnd() already holds for whoever is told. The
    // callback is taken out of its field first, which lets it store a new one through startIn
    // without losing it.
    registerStateAfterClipThen(*this, _stateCtrl, State::In, {this, [this] {
                                                                  _stateCtrl.changeState(State::End);
                                                                  std::exchange(_callback, {})();
                                                              }});
    _button->addButtonEventListner({this, &CmnMessageUI::onButtonEvent});
    setPauseNG(true);
}

bool CmnMessageUI::processLoadWait() {
    return FwAnimUIBase::processLoadWait() && isScriptsReady(_textUIs) && _button->isScriptReady();
}

void CmnMessageUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    // The note stands over whatever its canvas shows, as a lesson's lifted book or button put there after it.
    if (_stateCtrl.checkCurrentState(State::In))
        setHierarchyIndex(-1);
    _stateCtrl.update();
}

void CmnMessageUI::startIn(const std::string& message, Action callback, bool isTouchThrough) {
    _callback = std::move(callback);
    setSceneObjectActive(true);
    // The flag is inverted here: touch-through means that the group stops blocking raycasts, so
    // touches reach what lies behind. Without a CanvasGroup the flag has no effect.
    if (const Ref<CanvasGroup> group = getSceneObject()->getComponent<CanvasGroup>())
        group->blocksRaycasts = !isTouchThrough;
    _button->startIn();
    setText(TextType::Message, message);
    playAnimation(AnimId::InOut);
    _stateCtrl.changeState(State::In);
}

void CmnMessageUI::setText(TextType type, const std::string& text) {
    if (const Ref<FwRichTextUI>& label = _textUIs[toIndex(type)])
        label->setText(text);
    else
        Problems::report("{} has no text {}", getSceneObjectName(), toIndex(type));
}

// Replays the clip without leaving In, so the stored callback stays pending instead of being run
// by the tap.
void CmnMessageUI::onButtonEvent(FwUIButtonEvent event, uint32_t /*id*/, Ref<ButtonUIBase> /*button*/) {
    if (event != FwUIButtonEvent::Click || !_stateCtrl.checkCurrentState(State::In))
        return;
    SoundAcc::playSE(_seId);
    playAnimation(AnimId::InOut);
}

void CmnMessageHost::processAwake() {
    FwScriptBase::processAwake();
    listen(&CmnMessageHost::onRequest);
}

void CmnMessageHost::onRequest(AppCmnMessageRequest& request) {
    OpenCmnMessage(request.text, {}, request.canvas, request.isTouchThrough);
}

// Closing comes first because it clears the text and the waiting flag; done later, it would wipe
// the new request. The old callback is overwritten without being run.
void CmnMessageHost::OpenCmnMessage(const std::string& text, Action callback, CanvasType canvas, bool isTouchThrough) {
    CloseCmnMessage();
    _cmnMessageText = text;
    _callback = std::move(callback);
    _isTouchThrough = isTouchThrough;
    _isWaiting = true;
    FwUIInstManager::Instance()->startRequest<CmnMessageUI>(
        {WindowResource, canvas, {this, &CmnMessageHost::onWindowMade}});
}

// Windows arrive later than they are asked for. If "A" and then "B" are requested before either
// window comes, the first to arrive shows "B" and clears _isWaiting, and the second is destroyed.
void CmnMessageHost::onWindowMade(Ref<CmnMessageUI> window) {
    if (!window)
        return;
    // A window for a request that was closed since, or one too many, is not wanted.
    if (!_isWaiting || _cmnMessageUI) {
        FwUIInstManager::Instance()->destroyRequest(window->getSceneObject());
        return;
    }
    _isWaiting = false;
    _cmnMessageUI = window;
    window->startIn(_cmnMessageText, {this, &CmnMessageHost::onWindowEnd}, _isTouchThrough);
}

// The callback runs last, from a local copy, so that it may open the next message; closing after
// it would take that message away.
void CmnMessageHost::onWindowEnd() {
    const Action callback = std::exchange(_callback, {});
    CloseCmnMessage();
    callback();
}

void CmnMessageHost::CloseCmnMessage() {
    if (_cmnMessageUI)
        FwUIInstManager::Instance()->destroyRequest(_cmnMessageUI->getSceneObject());
    _cmnMessageUI = nullptr;
    _cmnMessageText.clear();
    _isWaiting = false;
}

}  // namespace tide
