/*
 * Runs the volume rows and the tab that holds them. startIn, the step buttons and the reset all go
 * through setValue, which moves the slider; the slider's change event then leads to onSlider,
 * which shows, applies and stores the number. A drag enters at the same event, and _settingValue
 * tells the two apart. _touchFlag lets the event through only between startIn and startOut.
 */
#include "menus/options/mobile_option_menu_sound_ui.h"

#include <cmath>

#include "data/sound/sound_acc.h"
#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_mobile.h"
#include "engine/ui/controls/slider.h"
#include "framework/input/fw_input_manager.h"
#include "framework/media/sound/fw_mw_audio_manager.h"
#include "framework/media/text/fw_rich_text_ui.h"
#include "framework/script/fw_game_time.h"
#include "framework/util/fw_random.h"
#include "messages/popup/popup_messages.h"
#include "ui/ui_sd_def.h"

namespace tide {

TIDE_TYPE(MobileOptionMenuSoundParamUI);
TIDE_TYPE(MobileOptionMenuSoundUI);

using SoundType = MobileOptionMenuSoundParamUI::SoundType;
using Category = FwMwDef::SoundCategory;

// 0.559 becomes 55.9 and then 55, while 1.3 is first clamped to 1.0 and gives 100.
int volumeOfSliderPosition(float position) {
    const float clamped =
        std::clamp(position, MobileOptionMenuSoundParamUI::VALUEF_MIN, MobileOptionMenuSoundParamUI::VALUEF_MAX);
    return static_cast<int>(std::floor(clamped * MobileOptionMenuSoundParamUI::VALUE_MAX));
}

namespace {

int storedVolume(SoundType type) {
    switch (type) {
        case SoundType::Bgm: return UISDDef::sd_getOptionBGMVolume();
        case SoundType::Se: return UISDDef::sd_getOptionSEVolume();
        case SoundType::Voice: return UISDDef::sd_getOptionVoiceVolume();
        default: return MobileOptionMenuSoundParamUI::VALUE_MAX;
    }
}

// Turns the whole number into a ratio, so 45 goes out as 0.45. The cast comes before the division,
// which in whole numbers would give 0 for everything below 100. Without an audio manager this does
// nothing, but applyValue still stores the option.
void setCategoryVolume(Category category, int value) {
    if (const auto sound = FwMwAudioManager::Instance())
        sound->setCategoryVolume(category, static_cast<float>(value) / MobileOptionMenuSoundParamUI::VALUE_MAX);
}

}  // namespace

// A row.

void MobileOptionMenuSoundParamUI::describe(Fields& fields) {
    FwUIBase::describe(fields);
    fields.required("_titleText", _titleText).required("_barText", _barText).required("_sliderObj", _sliderObj);
    fields.required("_buttons", _buttons);
}

void MobileOptionMenuSoundParamUI::processAwake() {
    FwUIBase::processAwake();
    _stateCtrl.registerState(State::In, {this, &MobileOptionMenuSoundParamUI::stateIn});
    listenButtonClicksByIndex(_buttons, {this, &MobileOptionMenuSoundParamUI::onStep});
    _sliderObj->onValueChanged.add({this, [this](float position) {
                                        if (_touchFlag)
                                            onSlider(position);
                                    }});
}

bool MobileOptionMenuSoundParamUI::processLoadWait() {
    return FwUIBase::processLoadWait() && isScriptsReady(_buttons);
}

void MobileOptionMenuSoundParamUI::processInitialize() {
    FwUIBase::processInitialize();
    setUpdateFlag(UpdateType::Update, true);
}

void MobileOptionMenuSoundParamUI::processUpdate() {
    FwUIBase::processUpdate();
    _stateCtrl.update();
    if (_soundType != SoundType::Se && _soundType != SoundType::Voice)
        return;
    // A timer at VALUE_CHANGE_PLAY_TIME is idle. onSlider winds it back to 0, and the sample plays
    // once, in the update that brings it to 0.2 or more: with updates of 0.06 s that is the
    // fourth, at 0.24. A further move before then starts the wait again.
    if (_valueChangeTimer < VALUE_CHANGE_PLAY_TIME) {
        _valueChangeTimer += FwGameTime::getUnscaledDeltaTime();
        if (_valueChangeTimer >= VALUE_CHANGE_PLAY_TIME)
            playValueChangeSound();
    }
}

void MobileOptionMenuSoundParamUI::stateIn() {
    _stateCtrl.changeState(State::Stay);
}

void MobileOptionMenuSoundParamUI::startIn(SoundType type) {
    setSceneObjectActive(true);
    _soundType = type;
    _stateCtrl.changeState(State::In);
    // The type and this flag must both be set before setValue below: the slider's event is dropped
    // while the flag is false, and applyValue picks the category by the type.
    _touchFlag = true;
    for (const Ref<ButtonUI>& button : _buttons)
        if (button)
            button->startIn();
    _isValueChangeTimerEnable = false;
    _valueChangeTimer = VALUE_CHANGE_PLAY_TIME;
    _sliderObj->setRange(VALUEF_MIN, VALUEF_MAX);
    static constexpr TextGameMobile Titles[] = {TextGameMobile::Mobile_Option_SoundBgm_Text,
                                                TextGameMobile::Mobile_Option_SoundSe_Text,
                                                TextGameMobile::Mobile_Option_SoundVoice_Text};
    // A type without a title keeps the title and the value that the row already had.
    if (toIndex(type) < std::size(Titles)) {
        _titleText->setText(localText(Titles[toIndex(type)]));
        _value = storedVolume(type);
    }
    setValue(_value);
}

void MobileOptionMenuSoundParamUI::startOut() {
    _touchFlag = false;
    setSceneObjectActive(false);
    _stateCtrl.changeState(State::End);
}

void MobileOptionMenuSoundParamUI::setValue(int value) {
    value = std::clamp(value, VALUE_MIN, VALUE_MAX);
    // The slider tells its listeners at once when it moves; they take the whole number, not the position.
    _settingValue = value;
    // onSlider runs inside this call, so applying and storing happen there and not in setValue
    // itself. For 57 the slider goes to 0.57, and onSlider takes 57 from _settingValue whatever
    // the rounded-down position would give.
    _sliderObj->setValue(std::clamp(static_cast<float>(value) / VALUE_MAX, VALUEF_MIN, VALUEF_MAX));
    _settingValue.reset();
    _value = value;
    // Has to follow the slider move, because onSlider has just armed the timer and may have set it
    // to 0. This cancels the sample.
    _isValueChangeTimerEnable = false;
    _valueChangeTimer = VALUE_CHANGE_PLAY_TIME;
    _barText->setText(std::to_string(value));
}

void MobileOptionMenuSoundParamUI::resetValue(SoundType type) {
    _soundType = type;
    setValue(VALUE_MAX);
}

void MobileOptionMenuSoundParamUI::onSlider(float position) {
    const int value = _settingValue ? *_settingValue : volumeOfSliderPosition(position);
    _barText->setText(std::to_string(value));
    _value = value;
    // The first change after setValue only arms the timer; later ones restart it.
    if ((_soundType == SoundType::Se || _soundType == SoundType::Voice) && _isValueChangeTimerEnable)
        _valueChangeTimer = 0;
    applyValue(value);
    _isValueChangeTimerEnable = true;
}

void MobileOptionMenuSoundParamUI::applyValue(int value) {
    switch (_soundType) {
        case SoundType::Bgm:
            // Jingles have no row of their own and follow the music volume.
            setCategoryVolume(Category::BGM, value);
            setCategoryVolume(Category::JINGLE, value);
            UISDDef::sd_setOptionBGMVolume(value);
            break;
        case SoundType::Se:
            setCategoryVolume(Category::SE, value);
            UISDDef::sd_setOptionSEVolume(value);
            break;
        case SoundType::Voice:
            setCategoryVolume(Category::VOICE, value);
            UISDDef::sd_setOptionVoiceVolume(value);
            break;
        default: break;
    }
}

void MobileOptionMenuSoundParamUI::onStep(uint32_t id, Ref<ButtonUIBase> /*button*/) {
    if (!isStay())
        return;
    // Steps from the whole number and not from the slider position. At 100, plus asks for 101 and
    // setValue clamps it back to 100.
    setValue(id == toIndex(ButtonId::Add) ? _value + 1 : _value - 1);
    // setValue has just cancelled the delayed sample, so the voice is played directly.
    if (_soundType == SoundType::Voice)
        playValueChangeSound();
}

void MobileOptionMenuSoundParamUI::playValueChangeSound() {
    if (_soundType == SoundType::Se) {
        SoundAcc::playSE(SoundSe::se_system_decide);
    } else if (_soundType == SoundType::Voice) {
        // Keeps quick presses from laying one sample voice over another.
        if (_soundHandle)
            SoundAcc::stop(_soundHandle);
        _soundHandle = SoundAcc::playVoice(VOICE_IDS[FwRandom::random(static_cast<int>(VOICE_IDS.size()))]);
    }
}

// The tab.

void MobileOptionMenuSoundUI::describe(Fields& fields) {
    MobileOptionTabUI::describe(fields);
    fields.required("_soundParams", _soundParams).required("_buttons", _buttons);
}

void MobileOptionMenuSoundUI::processAwake() {
    MobileOptionTabUI::processAwake();
    listenButtonClicksByIndex(_buttons, {this, &MobileOptionMenuSoundUI::onButton});
}

bool MobileOptionMenuSoundUI::processLoadWait() {
    // Each row waits for its own buttons in turn, so the tab is not ready before they are.
    return MobileOptionTabUI::processLoadWait() && isScriptsReady(_buttons) && isScriptsReady(_soundParams);
}

void MobileOptionMenuSoundUI::startIn() {
    setSceneObjectActive(true);
    _stateCtrl.changeState(State::In);
    for (const Ref<ButtonUI>& button : _buttons) {
        if (!button)
            continue;
        button->startIn();
        button->setButtonName(localText(TextGameMobile::Mobile_Option_SoundReset_Text));
    }
    // The position in the list is the sound type: 0 is music, 1 effects, 2 voices. An empty slot
    // is skipped without shifting the rows after it.
    for (size_t index = 0; index < _soundParams.size(); ++index)
        if (_soundParams[index])
            _soundParams[index]->startIn(static_cast<SoundType>(index));
}

void MobileOptionMenuSoundUI::onButton(uint32_t id, Ref<ButtonUIBase> /*button*/) {
    if (!isStay() || id != toIndex(ButtonId::FirstSet))
        return;
    // Only asks; the rows are not touched before onResetYes.
    AppMobileCommonPopupUICtrlMessage::startPopupIn({
        .buttontype = PopupParam::ButtonType::YesNo,
        .isCloseButton = false,
        .titleText = localText(TextGameMobile::Mobile_Option_Popup_TitleText),
        .msgText = localText(TextGameMobile::Mobile_Option_SoundResetPopup_Text),
        .action = {this, &MobileOptionMenuSoundUI::onResetYes},
        .cancelAction = {this, &MobileOptionMenuSoundUI::onResetNo},
        .mode = PopupParam::Mode::Normal,
    });
}

void MobileOptionMenuSoundUI::onResetYes() {
    // Each row goes to 100 through setValue, so the new volumes are applied and stored as well as
    // shown.
    for (size_t index = 0; index < _soundParams.size(); ++index)
        if (_soundParams[index])
            _soundParams[index]->resetValue(static_cast<SoundType>(index));
    FwInputManager::Instance()->setPreAndroidBackKey();
}

// Leaves the volumes alone and takes only the back key step that Yes ends with too.
void MobileOptionMenuSoundUI::onResetNo() {
    FwInputManager::Instance()->setPreAndroidBackKey();
}

}  // namespace tide
