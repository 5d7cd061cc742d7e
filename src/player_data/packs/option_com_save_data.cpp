/*
 * Holds the player's options, with yes-or-no choices packed as bits of one word, and copies them
 * between instances. A new instance starts from the frame rate and languages in use.
 */
#include "player_data/packs/option_com_save_data.h"

#include "engine/core/fields.h"
#include "engine/platform/device.h"
#include "engine/platform/platform.h"
#include "framework/media/render/fw_quality_settings.h"

namespace tide {

OptionComSaveData::OptionComSaveData()
    : _InGameFrameRate(FwQualitySettings::getCurrentTargetFrameRateInt()),
      _lang(FwLang::getCurrentLang()),
      _voiceLang(FwLang::getCurrentVoiceLang()) {}

bool OptionComSaveData::setVibrationFlag(bool isOn) {
    changeUintFlag(_OptionFlags, Vibration, isOn);
    return isOn;
}

std::string OptionComSaveData::getSystemLanguage() {
    return platform().device().language();
}

// The copy keeps the languages and all other options, and starts with _AikotobaFlag cleared.
OptionComSaveData OptionComSaveData::duplicateWork() const {
    OptionComSaveData copy = *this;
    copy._AikotobaFlag = 0;
    return copy;
}

// Goes through the setters, so volumes are clamped again on the way in. _AikotobaFlag keeps its
// own value here, as the languages do.
void OptionComSaveData::copyWork(const OptionComSaveData& opt) {
    setBGMVolume(opt._BGMVolume);
    setSEVolume(opt._SEVolume);
    setVoiceVolume(opt._VoiceVolume);
    setVibrationFlag(opt.getVibrationFlag());
    setEULAFlag(opt.getEULAFlag());
    SetInGameFrameRate(opt._InGameFrameRate);
}

void OptionComSaveData::describe(Fields& fields) {
    fields("_BGMVolume", _BGMVolume)("_SEVolume", _SEVolume)("_VoiceVolume", _VoiceVolume);
    fields("_OptionFlags", _OptionFlags)("_AikotobaFlag", _AikotobaFlag)("_InGameFrameRate", _InGameFrameRate);
    fields("_lang", _lang)("_voiceLang", _voiceLang);
}

}  // namespace tide
