#pragma once

#include "framework/system/fw_lang.h"
#include "player_data/packs/app_save_data_pack_base.h"

namespace tide {

/// The player's options. A setter that answers a value gives back what was stored.
class OptionComSaveData final : public AppSaveDataPackBase {
public:
    static constexpr int VolumeMax = 100;

    /// Takes the frame rate and the languages that are in use.
    OptionComSaveData();

    // Volumes, held within 0 and 100.
    int getBGMVolume() const { return _BGMVolume; }
    int getSEVolume() const { return _SEVolume; }
    int getVoiceVolume() const { return _VoiceVolume; }
    int setBGMVolume(int vol) { return _BGMVolume = std::clamp(vol, 0, VolumeMax); }
    int setSEVolume(int vol) { return _SEVolume = std::clamp(vol, 0, VolumeMax); }
    int setVoiceVolume(int vol) { return _VoiceVolume = std::clamp(vol, 0, VolumeMax); }

    bool getVibrationFlag() const { return isUintFlag(_OptionFlags, Vibration); }
    bool setVibrationFlag(bool isOn);
    bool getEULAFlag() const { return isUintFlag(_OptionFlags, EULA); }
    void setEULAFlag(bool isAgreed) { changeUintFlag(_OptionFlags, EULA, isAgreed); }
    int getInGameFrameRate() const { return _InGameFrameRate; }
    int SetInGameFrameRate(int frameRate) { return _InGameFrameRate = frameRate; }

    // Languages.
    FwLang::Lang getLang() const { return _lang; }
    FwLang::Lang setLang(FwLang::Lang lang) { return _lang = lang; }
    FwLang::Lang getVoiceLang() const { return _voiceLang; }
    FwLang::Lang setVoiceLang(FwLang::Lang lang) { return _voiceLang = lang; }
    bool isJapanese() const { return _lang == FwLang::Lang::Japanese; }
    /// As the device spells it: "en", "ja", ...
    static std::string getSystemLanguage();

    // Carrying the options over to a new graph.
    OptionComSaveData duplicateWork() const;
    /// Takes everything but the languages.
    void copyWork(const OptionComSaveData& opt);

    void describe(Fields& fields);

private:
    enum FlagType { Vibration, EULA };

    int32_t _BGMVolume = VolumeMax;
    int32_t _SEVolume = VolumeMax;
    int32_t _VoiceVolume = VolumeMax;
    uint32_t _OptionFlags = 1u << Vibration;
    uint32_t _AikotobaFlag = 0;
    int32_t _InGameFrameRate;
    FwLang::Lang _lang;
    FwLang::Lang _voiceLang;
};

}  // namespace tide
