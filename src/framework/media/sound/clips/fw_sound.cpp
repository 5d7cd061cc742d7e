/*
 * Plays one clip at a time and returns to idle when it is over, ready for the next. play() moves
 * it out of Unused, processUpdate() drives the fades and notices the end of the clip, and
 * disposeSound() is the one way back to Unused. setAudioData() has to come before play(), which
 * hands the stored clip and group to the source.
 */
#include "framework/media/sound/clips/fw_sound.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/global.h"
#include "engine/core/types.h"
#include "framework/script/fw_game_time.h"

namespace tide {
namespace {

struct SourceHandleId {
    uint32_t next = 0;
};

}  // namespace

TIDE_TYPE(FwSound);

void FwSound::processAwake() {
    setScriptKind(ScriptKind::Sound);
    _audioSource = safeAddComponent<AudioSource>();
    // Read before anything changes the source, since revertSettings() restores these values after
    // each sound.
    _defaultVolume = getVolume();
    _defaultPitch = getPitch();
    _defaultPanStereo = getPanStereo();
}

void FwSound::setAudioData(uint32_t soundId, Ref<AudioClip> clip, std::string mixerGroup) {
    _soundId = soundId;
    _clip = clip;
    _mixerGroup = std::move(mixerGroup);
}

SoundHandle FwSound::play(float fadeTime, float delayTime) {
    if (!isUnused())
        return {};
    setSceneObjectActive(true);
    setUpdateFlag(UpdateType::Update, true);
    // The counter is shared by all sounds, so a reused instance gets a different handle for each
    // play.
    _handleId = {global<SourceHandleId>().next++};
    setMute(false);
    setVolume(fadeTime > 0 ? 0 : _defaultVolume);
    _audioSource->play(_clip, _mixerGroup, delayTime);
    setFadeParam(fadeTime, _defaultVolume);
    // A one-shot goes through FadeIn even without a fade: the first update finds no time left,
    // sets full volume and moves on to Playing.
    _state = fadeTime <= 0 && isLoopSound() ? SoundState::Playing : SoundState::FadeIn;
    return _handleId;
}

void FwSound::stop(float fadeTime) {
    if (_state != SoundState::FadeIn && _state != SoundState::Playing)
        return;
    if (_state == SoundState::Playing)
        setFadeParam(fadeTime, getVolume());
    _state = SoundState::FadeOut;
    if (fadeTime == 0)
        disposeSound();
}

void FwSound::disposeSound() {
    _handleId = {};
    _soundPauseCount = 0;
    _audioSource->stop();
    setMute(false);
    revertSettings();
    // Idle from here on. The handle, pause count and settings were reset above, so nothing of this
    // sound carries over to the next.
    _state = SoundState::Unused;
    setSceneObjectActive(false);
    setUpdateFlag(UpdateType::Update, false);
    if (_isDestroySchedule)
        destroySelfSceneObject();
}

void FwSound::pause() {
    // Only the first pause reaches the source; two pauses need two unpauses before it sounds
    // again.
    if (_state == SoundState::Playing && _soundPauseCount++ == 0)
        _audioSource->pause(true);
}

void FwSound::unpause() {
    // The isPausedSound() test keeps a surplus unpause from taking the count below zero.
    if (_state == SoundState::Playing && isPausedSound() && --_soundPauseCount == 0)
        _audioSource->pause(false);
}

void FwSound::processUpdate() {
    if (_state == SoundState::FadeIn) {
        // With a maximum of 0.8 and 0.5 of 2 seconds left, the share is 0.25 and the volume 0.6.
        setVolume(_fadeMaxVolume * (1 - advanceFade()));
        if (_fadeTime == 0)
            _state = SoundState::Playing;
    } else if (_state == SoundState::FadeOut) {
        setVolume(_fadeMaxVolume * advanceFade());
        if (_fadeTime == 0)
            disposeSound();
    } else if (_state == SoundState::Playing && !_audioSource->isPlaying() && !isPausedSound()) {
        // The clip has run out. Paused sounds are exempt, so a pause is not taken for the end.
        disposeSound();
    }
}

void FwSound::setFadeParam(float time, float maxVolume) {
    _fadeTime = time;
    _fadeMaxTime = time;
    _fadeMaxVolume = maxVolume;
}

float FwSound::advanceFade() {
    // Stops at exactly zero, which the == 0 tests in processUpdate() depend on.
    _fadeTime = std::max(_fadeTime - FwGameTime::getDeltaTime(), 0.0f);
    return _fadeMaxTime > 0 ? _fadeTime / _fadeMaxTime : 0;
}

float FwSound::getClipLength() const {
    return _clip ? _clip->length() : 0;
}

int FwSound::getTimeSamples() const {
    // 1.5 seconds at 48000 samples per second give 72000.
    return _clip ? static_cast<int>(getTime() * static_cast<float>(_clip->sampleRate())) : 0;
}

void FwSound::setVolumeByOutSize(float volume) {
    if (_state == SoundState::FadeIn)
        _state = SoundState::Playing;
    setVolume(volume);
}

void FwSound::revertSettings() {
    revertDefaultVolume();
    revertDefaultPitch();
    setPanStereo(_defaultPanStereo);
}

}  // namespace tide
