/*
 * Stores named parameters and passes those that spell a known group plus "Volume" or "Pitch" on to
 * that bus.
 */
#include "framework/media/sound/clips/fw_audio_mixer.h"

#include "engine/audio/mixer.h"
#include "engine/core/types.h"

namespace tide {
namespace {

constexpr std::string_view Groups[] = {Mixer::MasterBus, "BGM", "SE", "VOICE"};

}  // namespace

TIDE_TYPE(FwAudioMixer);

std::string FwAudioMixer::getAudioMixerGroup(std::string_view name) {
    return std::ranges::find(Groups, name) == std::end(Groups) ? "" : std::string(name);
}

void FwAudioMixer::setFloat(const std::string& name, float value) {
    _parameters[name] = value;
    for (const std::string_view group : Groups) {
        // Decibels become a linear factor: -20 gives 0.1 and 0 gives 1, while -80 or less is
        // exactly 0.
        if (name == std::string(group) + "Volume")
            Mixer::get().setBusVolume(group, value <= SilentDB ? 0 : std::pow(10.0f, value / 20));
        else if (name == std::string(group) + "Pitch")
            Mixer::get().setBusPitch(group, value);
    }
}

void FwAudioMixer::setVolumeRate(const std::string& name, float rate) {
    constexpr float QuietestDB = -20;
    // A rate of 0.5 gives -10 dB; rates above 1 count as 1.
    setFloat(name, rate <= 0 ? SilentDB : (1 - std::min(rate, 1.0f)) * QuietestDB);
}

}  // namespace tide
