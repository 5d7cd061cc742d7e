#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/core/callback.h"
#include "framework/input/fw_input_def.h"

namespace tide {

/// One player's pad: its sticks, and its buttons with their edges. A query for several buttons is true for any of them.
class FwPlayerInput {
public:
    using Button = FwInputDef::Button;
    using PadId = FwInputDef::PadId;
    using PadStyle = FwInputDef::PadStyle;
    using SingleButton = FwInputDef::SingleButton;
    using StyleCallback = Callback<void(int playerIndex, PadId padId, PadStyle previous, PadStyle current)>;

    static constexpr size_t HistoryCount = 60;
    static constexpr float MinStickThreshHold = 0.001f;
    static constexpr float MaxStickThreshHold = 0.95f;

    FwPlayerInput() = default;
    FwPlayerInput(int playerIndex, StyleCallback onChangedPadStyle)
        : _playerIndex(playerIndex), _onChangedPadStyle(std::move(onChangedPadStyle)) {}

    void update();
    void clearInputInfo();

    bool isPushed(Button button) const { return hasAny(_buttonEvents.pushed, button); }
    bool isReleased(Button button) const { return hasAny(_buttonEvents.released, button); }
    bool isPressed(Button button) const { return hasAny(_buttonEvents.held, button); }
    bool isPushed(SingleButton button, bool isHorizontal) const { return isPushed(convert(button, isHorizontal)); }
    bool isReleased(SingleButton button, bool isHorizontal) const { return isReleased(convert(button, isHorizontal)); }
    bool isPressed(SingleButton button, bool isHorizontal) const { return isPressed(convert(button, isHorizontal)); }
    Button getLatestButton() const { return _buttonsValues.front(); }

    float getStick(FwInputDef::Stick stick) const;
    float getStick(FwInputDef::SingleStick axis, bool isHorizontal) const;
    /// Rounds a value that is nearly at rest, or nearly at its end.
    static float adjustStickAxis(float value);
    /// How far the action's control is pushed now.
    float getInputAction(FwInputDef::InputAction action) const;

    PadId getPadId() const { return _padId; }
    PadStyle getPadStyle() const { return _padStyle; }
    bool isValidPadStyle() const { return _padStyle != PadStyle::None && _padStyle != PadStyle::Invalid; }
    /// Takes the style that the platform reports for this pad, and announces a change. A reported style holds over
    /// the one that playing by the pad brings.
    void setPadStyle(PadStyle style);

    std::string toString() const;

private:
    struct ButtonEvents {
        Button pushed = Button::None;
        Button released = Button::None;
        Button held = Button::None;
    };

    void updatePadStyle();
    void updateButtons();
    Button convert(SingleButton button, bool isHorizontal) const;

    int _playerIndex = 0;
    PadId _padId = PadId::No1;
    PadStyle _padStyle = PadStyle::None;                ///< FullKey while a pad of the desktop is in use.
    std::optional<PadStyle> _reportedStyle;             ///< What the platform said this pad is, if it did.
    std::array<Button, HistoryCount> _buttonsValues{};  ///< The newest first.
    ButtonEvents _buttonEvents;
    std::array<float, toIndex(FwInputDef::Stick::Count)> _sticks{};
    StyleCallback _onChangedPadStyle;
};

}  // namespace tide
