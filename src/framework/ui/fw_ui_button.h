#pragma once

#include "framework/ui/fw_ui_base.h"

namespace tide {

class Button;
class EventTrigger;
struct PointerEvent;

TIDE_ENUM(FwUIButtonEvent, int32_t, Enter, Exit, Down, Up, LongPress, Click);

/// A touch area that tells one listener what a finger does on it, together with the button's id.
class FwUIButton : public FwUIBase {
public:
    using Listener = Callback<void(FwUIButtonEvent, uint32_t)>;

    static constexpr float LongPressTime = 0.5f;
    static constexpr uint32_t NoButtonId = ~uint32_t{0};

    void setButton(Listener listener, uint32_t buttonId);
    void setButtonId(uint32_t buttonId) { _buttonId = buttonId; }
    /// Replaces the listener.
    void addButtonEventListener(Listener listener) { _onButtonEvent = std::move(listener); }
    /// The plain button on the same object, if it has one.
    Ref<Button> getButton() const;

    void describe(Fields& fields) override;

protected:
    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override;

private:
    void onPointerEnter() { report(FwUIButtonEvent::Enter); }
    void onPointerExit() { report(FwUIButtonEvent::Exit); }
    void onPointerDown(const PointerEvent& event);
    void onPointerUp();
    void onPointerClick(const PointerEvent& event);
    void report(FwUIButtonEvent event) { _onButtonEvent(event, _buttonId); }

    uint32_t _buttonId = NoButtonId;
    bool _isPressed = false;
    float _pressedTime = 0;
    Vec2 _pressedPosition{0, 0};
    Listener _onButtonEvent;
};

}  // namespace tide
