#pragma once

#include <map>

#include "framework/script/fw_script_base.h"

namespace tide {

/// The mixer groups of FwSoundManager, set through named parameters: "BGMVolume" (decibels), "BGMPitch" (a ratio), and
/// the same for Master, SE and VOICE.
class FwAudioMixer final : public FwScriptBase {
public:
    static constexpr float SilentDB = -80;

    /// The bus of that group; empty when there is none.
    static std::string getAudioMixerGroup(std::string_view name);

    void setFloat(const std::string& name, float value);
    float getFloat(const std::string& name) const { return _parameters.contains(name) ? _parameters.at(name) : 0; }
    /// A slider's position, 0 to 1: silence, then from -20 dB up to 0.
    void setVolumeRate(const std::string& name, float rate);
    void setPitchRate(const std::string& name, float rate) { setFloat(name, std::max(rate, 0.0f)); }

    void setMasterVolumeRate(float rate) { setVolumeRate("MasterVolume", rate); }
    void setBGMVolumeRate(float rate) { setVolumeRate("BGMVolume", rate); }
    void setSEVolumeRate(float rate) { setVolumeRate("SEVolume", rate); }
    void setVOICEVolumeRate(float rate) { setVolumeRate("VOICEVolume", rate); }
    void setMasterVolumeDB(float decibels) { setFloat("MasterVolume", decibels); }
    void setBGMVolumeDB(float decibels) { setFloat("BGMVolume", decibels); }
    void setSEVolumeDB(float decibels) { setFloat("SEVolume", decibels); }
    void setVOICEVolumeDB(float decibels) { setFloat("VOICEVolume", decibels); }
    void setMasterPitchRate(float rate) { setPitchRate("MasterPitch", rate); }
    void setBGMPitchRate(float rate) { setPitchRate("BGMPitch", rate); }
    void setSEPitchRate(float rate) { setPitchRate("SEPitch", rate); }
    void setVOICEPitchRate(float rate) { setPitchRate("VOICEPitch", rate); }

private:
    std::map<std::string, float> _parameters;
};

}  // namespace tide
