/*
 * Turns a click on the screen-wide button into a sound and a message. Both ways in go through
 * show, which brings the panel in without a clip of its own, picks the visible or the hidden loop
 * and switches the button off; only startIn then starts the button's own way in.
 */
#include "ui/overlays/cmn_tap_screen_ui.h"

#include "data/sound/sound_acc.h"
#include "messages/menus/menu_messages.h"
#include "ui/buttons/button_ui.h"

namespace tide {

TIDE_TYPE(CmnTapScreenUI);

void CmnTapScreenUI::describe(Fields& fields) {
    AppPanelUI::describe(fields);
    fields.required("_button", _button).required("_eventTrigger", _eventTrigger);
}

void CmnTapScreenUI::processAwake() {
    AppPanelUI::processAwake();
    _button->addButtonEventListner(
        {this, [this](FwUIButtonEvent event, uint32_t id, Ref<ButtonUIBase>) { callbackButtonEvent(event, id); }});
    setPauseNG(true);
}

void CmnTapScreenUI::startIn(SoundSe seId) {
    // Kept for the click, which comes later. startInNoDisplay leaves it alone, so the sound of the
    // last startIn, or the default, is played there.
    _seId = seId;
    show(AnimId::Loop);
    _button->startIn();
}

void CmnTapScreenUI::startInNoDisplay() {
    show(AnimId::LoopNoDisplay);
}

void CmnTapScreenUI::show(AnimId clip) {
    startInWithClip(NoClip);
    playAnimation(clip);
    // At once rather than through the button's own states, which a pause would hold up.
    _button->startOff();
}

void CmnTapScreenUI::setEventTriggerSize(float width, float height) {
    _eventTrigger->setSize(width, height);
}

void CmnTapScreenUI::callbackButtonEvent(FwUIButtonEvent event, uint32_t) {
    // A click outside the stay state is dropped, with neither sound nor message.
    if (event != FwUIButtonEvent::Click || !isStay())
        return;
    SoundAcc::playSE(_seId);
    AppTapScreenUIMessage::sendMsg_setupTapped();
}

}  // namespace tide
