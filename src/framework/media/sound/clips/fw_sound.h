#pragma once

#include "engine/audio/audio_source.h"
#include "framework/media/sound/fw_mw_def.h"
#include "framework/script/fw_script_base.h"

namespace tide {

/// One pooled instance of FwSoundManager: plays a clip, with fades and counted pauses.
class FwSound final : public FwScriptBase {
public:
    enum class SoundState { Unused, FadeIn, Playing, FadeOut };

    // Playing.
    void setAudioData(uint32_t soundId, Ref<AudioClip> clip, std::string mixerGroup);
    /// Refused unless the instance is idle.
    SoundHandle play(float fadeTime, float delayTime);
    void stop(float fadeTime);
    /// Ends the sound at once, and makes the instance idle.
    void disposeSound();
    /// Has the object destroyed when its sound ends.
    void setDestroySchedule() { _isDestroySchedule = true; }
    // Pauses are counted, and only taken while the sound is not fading.
    void pause();
    void unpause();

    // What it plays.
    bool isUnused() const { return _state == SoundState::Unused; }
    bool isPlaying() const { return !isUnused(); }
    bool isPausedSound() const { return _soundPauseCount > 0; }
    bool isLoopSound() const { return _audioSource->loops(); }
    uint32_t getSoundId() const { return _soundId; }
    SoundHandle getHandleID() const { return _handleId; }
    const std::string& getSoundName() const { return getSceneObjectName(); }
    bool isSoundName(std::string_view name) const { return getSoundName() == name; }

    // Seconds.
    float getClipLength() const;
    float getTime() const { return _audioSource->time(); }
    void setTime(float time) { _audioSource->setTime(time); }
    float getRestTime() const { return getClipLength() - getTime(); }
    int getTimeSamples() const;

    // Settings. The defaults are the template's.
    void setMute(bool isMute) { _audioSource->setMute(isMute); }
    void setVolume(float volume) { _audioSource->setVolume(volume); }
    /// Also ends a fade-in, which would overwrite it.
    void setVolumeByOutSize(float volume);
    float getVolume() const { return _audioSource->volume(); }
    float getDefaultVolume() const { return _defaultVolume; }
    void revertDefaultVolume() { setVolume(_defaultVolume); }
    void setPitch(float pitch) { _audioSource->setPitch(pitch); }
    float getPitch() const { return _audioSource->pitch(); }
    float getDefaultPitch() const { return _defaultPitch; }
    void revertDefaultPitch() { setPitch(_defaultPitch); }
    void setPanStereo(float pan) { _audioSource->setPan(pan); }
    float getPanStereo() const { return _audioSource->pan(); }
    float getDefaultPanStereo() const { return _defaultPanStereo; }
    void revertSettings();

private:
    void processAwake() override;
    void processUpdate() override;
    void setFadeParam(float time, float maxVolume);
    /// Counts the fade down, and answers the share of it that is left.
    float advanceFade();

    uint32_t _soundId = FwMwDef::InvalidCueId;
    SoundHandle _handleId;
    Ref<AudioSource> _audioSource;
    Ref<AudioClip> _clip;
    std::string _mixerGroup;
    SoundState _state = SoundState::Unused;
    float _fadeTime = 0;
    float _fadeMaxTime = 0;
    float _fadeMaxVolume = 0;
    int _soundPauseCount = 0;
    bool _isDestroySchedule = false;
    float _defaultVolume = 1;
    float _defaultPitch = 1;
    float _defaultPanStereo = 0;
};

}  // namespace tide
