#pragma once

#include <array>

#include "engine/core/callback.h"
#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"

namespace tide {

class ButtonUI;
class ButtonUIBase;
class Slider;

/// The volume, in steps of ten, that a slider at this position is stored as: a slider at 0.74 is 70, and one at 0.7
/// is 70 too, though 0.7 is a hair less than seven tenths in a float.
int optionDialogStoredVolume(float sliderPosition);

/// A small options dialog: sliders for the effects, the music and the voices, which are heard at once, a vibration
/// switch, a switch between 30 and 60 frames a second, and OK, which stores it all and asks for a save. The back
/// key closes it without storing.
class OptionDialogUI final : public FwAnimUIBase {
public:
    enum class eSoundOptionType { SE, BGM, VOICE, Count };
    enum class eInGameFpsType { FPS30 = 30, FPS60 = 60 };

    /// `callback` runs once the dialog has closed, either way.
    void startIn(Action callback);
    void startOut();
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }
    float getSliderValue(int sliderIndex) const;
    void setVaibrationFlag(bool isOn);
    /// Any rate but 30 and 60 leaves the label as it is.
    void setChangeInGameFpsText(int frameRate);

    /// Raised by whoever moves a slider other than by touch; the dialog listens while it is open.
    Event<eSoundOptionType, float> OnSliderValueChangeEvent;

    void describe(Fields& fields) override;

private:
    enum class State { Stay, Out, End };

    void processAwake() override;
    void processLoad() override;
    void processInitialize() override;
    void processUpdate() override;
    void stateOut();

    void onSliderValueChange(eSoundOptionType type, float position);
    void onOkButton(uint32_t id, Ref<ButtonUIBase> button);
    void onVibrationButton(uint32_t id, Ref<ButtonUIBase> button);
    void onFpsButton(uint32_t id, Ref<ButtonUIBase> button);
    void onBackKey();
    Callback<void(eSoundOptionType, float)> changeHandler() { return {this, &OptionDialogUI::onSliderValueChange}; }

    std::array<Ref<Slider>, toIndex(eSoundOptionType::Count)> _sliders;
    [[maybe_unused]] std::array<float, toIndex(eSoundOptionType::Count)> _oldSliderValue{};
    Ref<ButtonUI> _buttonUI;
    Ref<ButtonUI> _vibrationButton;
    Ref<ButtonUI> _changeInGameFpsButton;
    FwStateSimpleController<State> _stateCtrl{State::End};
    bool _touchFlag = false;
    bool _vaibrationFlag = false;
    int _inGameFps = toUnderlying(eInGameFpsType::FPS30);
    bool _isHoldingBackKey = false;
    Action _callback;
};

}  // namespace tide
