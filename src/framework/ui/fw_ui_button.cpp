/*
 * Turns pointer events into button events. processAwake connects the handlers, a press starts a
 * timer that processUpdate advances to a long press, and the release resets it. A click also has
 * to end near the place where the press began.
 */
#include "framework/ui/fw_ui_button.h"

#include "engine/platform/screen.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/event_trigger.h"
#include "engine/ui/event_system.h"
#include "framework/script/fw_game_time.h"
#include "framework/ui/fw_ui_manager.h"

namespace tide {

TIDE_TYPE(FwUIButton);

namespace {

int dragThreshold() {
    constexpr int ThresholdsPerScreenWidth = 20;
    // A screen 1080 pixels wide gives 54.
    return Screen::width() / ThresholdsPerScreenWidth;
}

}  // namespace

void FwUIButton::setButton(Listener listener, uint32_t buttonId) {
    _onButtonEvent = std::move(listener);
    _buttonId = buttonId;
}

Ref<Button> FwUIButton::getButton() const {
    return getComponent<Button>();
}

void FwUIButton::describe(Fields& fields) {
    FwUIBase::describe(fields);
    fields("_buttonId", _buttonId);
}

void FwUIButton::processAwake() {
    FwUIBase::processAwake();
    setScriptKind(ScriptKind::Input);
    const Ref<EventTrigger> trigger = safeAddComponent<EventTrigger>();
    trigger->addEntry(PointerEventType::Enter, {this, &FwUIButton::onPointerEnter});
    trigger->addEntry(PointerEventType::Exit, {this, &FwUIButton::onPointerExit});
    trigger->addEntry(PointerEventType::Down, {this, &FwUIButton::onPointerDown});
    trigger->addEntry(PointerEventType::Up, {this, &FwUIButton::onPointerUp});
    trigger->addEntry(PointerEventType::Click, {this, &FwUIButton::onPointerClick});
}

void FwUIButton::processInitialize() {
    FwUIBase::processInitialize();
    setUpdateFlag(UpdateType::Update, true);
    // The event system's drag threshold gets the same distance that onPointerClick tests, so both
    // agree on how far a press may wander.
    if (FwUIManager::checkInstance())
        FwUIManager::Instance()->getEventSystem()->pixelDragThreshold = dragThreshold();
}

void FwUIButton::processUpdate() {
    FwUIBase::processUpdate();
    // Once the time has reached the limit it stays there until the release, which makes this test
    // the guard against reporting the same long press in every frame.
    if (!_isPressed || _pressedTime >= LongPressTime)
        return;
    _pressedTime += FwGameTime::getDeltaTime();
    if (_pressedTime >= LongPressTime)
        report(FwUIButtonEvent::LongPress);
}

void FwUIButton::onPointerDown(const PointerEvent& event) {
    _isPressed = true;
    _pressedPosition = event.position;
    report(FwUIButtonEvent::Down);
}

void FwUIButton::onPointerUp() {
    _isPressed = false;
    // Without this reset the next press would start with the time of the last one, and after a
    // long press could not report another.
    _pressedTime = 0;
    report(FwUIButtonEvent::Up);
}

void FwUIButton::onPointerClick(const PointerEvent& event) {
    // With a threshold of 54, a click 53 pixels from the press counts and one at 54 does not.
    if (glm::distance(event.position, _pressedPosition) < static_cast<float>(dragThreshold()))
        report(FwUIButtonEvent::Click);
}

}  // namespace tide
