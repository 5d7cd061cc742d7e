/*
 * Shows a dialog for three volumes, vibration and frame rate. Dragging a slider changes what is
 * heard at once, but the options are written only by onOkButton, which rounds the volumes down to
 * tenths, stores everything, saves and then closes. Until then the two choice buttons change only
 * _vaibrationFlag and _inGameFps, and the back key closes without storing. Both ways out go
 * through startOut and then stateOut, where the callback runs.
 */
#include "menus/options/option_dialog_ui.h"

#include <cmath>

#include "data/sound/sound_acc.h"
#include "engine/ui/controls/slider.h"
#include "framework/input/fw_input_manager.h"
#include "framework/media/sound/fw_mw_audio_manager.h"
#include "player_data/save/app_save_data_manager.h"
#include "ui/buttons/button_ui.h"
#include "ui/ui_sd_def.h"

namespace tide {

TIDE_TYPE(OptionDialogUI);

namespace {

constexpr int VOLUME_MAX = 100;
constexpr int TENTHS = 10;
/// A position that is a whole number of tenths but lies a hair below it in a float still counts as that many.
constexpr float TENTH_TOLERANCE = 1e-4f;

using SoundType = OptionDialogUI::eSoundOptionType;
using Category = FwMwDef::SoundCategory;

}  // namespace

// Gives 0 to 100 in steps of 10, rounded down: 0.78 becomes 7.8, then 7, then 70. The tolerance
// lifts 0.699995 from 6.99995 just past 7, so it gives 70 and not 60.
int optionDialogStoredVolume(float sliderPosition) {
    const float clamped = std::clamp(sliderPosition, 0.0f, 1.0f);
    const int tenths = static_cast<int>(std::floor(clamped * TENTHS + TENTH_TOLERANCE));
    return std::min(tenths, TENTHS) * (VOLUME_MAX / TENTHS);
}

void OptionDialogUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_sliders", _sliders).required("_buttonUI", _buttonUI);
    fields.required("_vibrationButton", _vibrationButton).required("_changeInGameFpsButton", _changeInGameFpsButton);
}

void OptionDialogUI::processAwake() {
    FwAnimUIBase::processAwake();
    _stateCtrl.registerState(State::Stay, {});
    _stateCtrl.registerState(State::Out, {this, &OptionDialogUI::stateOut});
    _stateCtrl.registerState(State::End, {});
}

void OptionDialogUI::processLoad() {
    FwAnimUIBase::processLoad();
    _buttonUI->addButtonEventClickListner({this, &OptionDialogUI::onOkButton});
    _vibrationButton->addButtonEventClickListner({this, &OptionDialogUI::onVibrationButton});
    _changeInGameFpsButton->addButtonEventClickListner({this, &OptionDialogUI::onFpsButton});
    for (size_t i = 0; i < _sliders.size(); ++i) {
        // The place in the list is the sound type, and each listener keeps its own copy of it.
        const auto type = static_cast<SoundType>(i);
        _sliders[i]->onValueChanged.add({this, [this, type](float position) {
                                             if (_touchFlag)
                                                 onSliderValueChange(type, position);
                                         }});
    }
    SoundAcc::loadSE({SoundSe::se_system_window0_close, SoundSe::se_system_decide});
}

void OptionDialogUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

void OptionDialogUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

void OptionDialogUI::startIn(Action callback) {
    _callback = std::move(callback);
    setSceneObjectActive(true);
    for (const Ref<ButtonUI>& button : {_buttonUI, _vibrationButton, _changeInGameFpsButton})
        button->startIn(0, true);
    _stateCtrl.changeState(State::Stay);
    // Held until the dialog closes, and then given back to whoever had it before.
    FwInputManager::Instance()->setOnAndroidBackKeyPressedListener({this, &OptionDialogUI::onBackKey});
    _isHoldingBackKey = true;
    // Paired with the remove in startOut, so that opening the dialog again does not add the
    // handler twice.
    OnSliderValueChangeEvent.add(changeHandler());
    // Set before the sliders are placed, so a change event from setValue below already reaches
    // onSliderValueChange.
    _touchFlag = true;

    // Effects come first, then music, then voices, unlike the rows of MobileOptionMenuSoundUI,
    // which begin with music. Each ratio goes to the slider at the same index.
    const std::array<float, 3> stored{UISDDef::sd_getOptionSEVolumeRatio(), UISDDef::sd_getOptionBGMVolumeRatio(),
                                      UISDDef::sd_getOptionVoiceVolumeRatio()};
    for (size_t i = 0; i < _sliders.size(); ++i) {
        _sliders[i]->setRange(0, 1);
        _sliders[i]->setValue(stored[i]);
    }
    setVaibrationFlag(UISDDef::sd_isOptionVibrationEnabled());
    _inGameFps = UISDDef::sd_getOptionFrameRate();
    setChangeInGameFpsText(_inGameFps);
}

void OptionDialogUI::onBackKey() {
    if (_stateCtrl.checkCurrentState(State::Stay))
        startOut();
}

void OptionDialogUI::startOut() {
    // The flag is cleared as it is read, so the back key is given back only once for each startIn.
    if (std::exchange(_isHoldingBackKey, false))
        FwInputManager::Instance()->releaseBackKey({this, &OptionDialogUI::onBackKey});
    OnSliderValueChangeEvent.remove(changeHandler());
    _stateCtrl.changeState(State::Out);
}

void OptionDialogUI::stateOut() {
    setSceneObjectActive(false);
    _stateCtrl.changeState(State::End);
    _touchFlag = false;
    // A copy, because the callback may open the dialog again, and startIn would then replace
    // _callback while it is running. For the same reason the dialog is hidden and its state
    // settled first.
    const Action callback = _callback;
    callback();
}

float OptionDialogUI::getSliderValue(int sliderIndex) const {
    // An index with no slider reads as 0, and onOkButton would store that as volume 0.
    return sliderIndex >= 0 && sliderIndex < static_cast<int>(_sliders.size()) ? _sliders[sliderIndex]->getValue() : 0;
}

// Changes only the dialog's own flag and the caption.
void OptionDialogUI::setVaibrationFlag(bool isOn) {
    _vaibrationFlag = isOn;
    _vibrationButton->setButtonName(isOn ? "ON" : "OFF");
}

void OptionDialogUI::setChangeInGameFpsText(int frameRate) {
    // A rate that is neither 60 nor 30 leaves the caption as it was.
    if (frameRate == toUnderlying(eInGameFpsType::FPS60))
        _changeInGameFpsButton->setButtonName("FPS 60");
    else if (frameRate == toUnderlying(eInGameFpsType::FPS30))
        _changeInGameFpsButton->setButtonName("FPS 30");
}

void OptionDialogUI::onSliderValueChange(eSoundOptionType type, float position) {
    switch (type) {
        case SoundType::SE:
            // Each change of this slider plays a sample effect. The position is passed on
            // unrounded, so 0.78 is heard as 0.78 until OK makes it 0.7.
            SoundAcc::playSE(SoundSe::se_system_window0_close);
            SoundAcc::setAllSEVolume(position);
            break;
        case SoundType::BGM: SoundAcc::setAllBGMVolume(position); break;
        case SoundType::VOICE:
            if (const auto sound = FwMwAudioManager::Instance())
                sound->setCategoryVolume(Category::VOICE, position);
            break;
        default: break;
    }
}

void OptionDialogUI::onVibrationButton(uint32_t /*id*/, Ref<ButtonUIBase> /*button*/) {
    if (_stateCtrl.checkCurrentState(State::Stay))
        setVaibrationFlag(!_vaibrationFlag);
}

void OptionDialogUI::onFpsButton(uint32_t /*id*/, Ref<ButtonUIBase> /*button*/) {
    if (!_stateCtrl.checkCurrentState(State::Stay))
        return;
    // Whatever is not 30 becomes 30, so a stored rate outside the two choices is replaced at the
    // first press.
    _inGameFps = _inGameFps == toUnderlying(eInGameFpsType::FPS30) ? toUnderlying(eInGameFpsType::FPS60)
                                                                   : toUnderlying(eInGameFpsType::FPS30);
    setChangeInGameFpsText(_inGameFps);
}

void OptionDialogUI::onOkButton(uint32_t /*id*/, Ref<ButtonUIBase> /*button*/) {
    if (!_stateCtrl.checkCurrentState(State::Stay))
        return;
    const int se = optionDialogStoredVolume(getSliderValue(toIndex(SoundType::SE)));
    const int bgm = optionDialogStoredVolume(getSliderValue(toIndex(SoundType::BGM)));
    const int voice = optionDialogStoredVolume(getSliderValue(toIndex(SoundType::VOICE)));
    // What is heard from now on is what is stored.
    if (const auto sound = FwMwAudioManager::Instance()) {
        sound->setCategoryVolume(Category::SE, static_cast<float>(se) / VOLUME_MAX);
        sound->setCategoryVolume(Category::BGM, static_cast<float>(bgm) / VOLUME_MAX);
        // Jingles have no slider here and take the music volume.
        sound->setCategoryVolume(Category::JINGLE, static_cast<float>(bgm) / VOLUME_MAX);
        sound->setCategoryVolume(Category::VOICE, static_cast<float>(voice) / VOLUME_MAX);
    }
    UISDDef::sd_setOptionSEVolume(se);
    UISDDef::sd_setOptionBGMVolume(bgm);
    UISDDef::sd_setOptionVoiceVolume(voice);
    UISDDef::sd_setOptionVibrationFlag(_vaibrationFlag);
    UISDDef::sd_setOptionFrameRate(_inGameFps);
    // Comes after the setters, so that the save is tried with the new options in place.
    AppSaveDataManager::trySave();
    startOut();
}

}  // namespace tide
