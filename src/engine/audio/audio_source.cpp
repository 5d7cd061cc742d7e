/*
 * Passes a component's calls on to the Mixer, and keeps only a playback's id and the settings that
 * hold between sounds. The playback is looked up by id each time, so once it has ended the calls
 * find nothing and change only the stored settings. Setters store first, then applySettings()
 * copies everything to the current playback.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/cue_library.h"
#include "engine/core/fields.h"
#include "engine/core/types.h"

namespace tide {

TIDE_TYPE(AudioSource);

void AudioSource::describe(Fields& fields) {
    Component::describe(fields);
    fields("volume", _volume)("pitch", _pitch)("pan", _pan)("loop", _loops);
}

void AudioSource::onFieldsChanged() {
    Component::onFieldsChanged();
    applySettings();
}

void AudioSource::play(const Cue& cue) {
    start({.clip = cue.clip.get(), .loops = cue.loops, .bus = cue.bus, .category = cue.category});
}

void AudioSource::play(Ref<const AudioClip> clip, std::string bus, float delaySeconds) {
    // A delay is a start time below 0: 0.5 seconds begins at -0.5 and sounds when the mixer has
    // counted up to 0.
    start({.clip = clip, .loops = _loops, .bus = std::move(bus), .time = -std::max(delaySeconds, 0.0f)});
}

void AudioSource::start(Playback playback) {
    stop();
    _playback = Mixer::get().play(std::move(playback));
    applySettings();
}

void AudioSource::stop() {
    Mixer::get().stop(_playback);
}

void AudioSource::pause(bool isPaused) {
    if (Playback* current = playback())
        current->isPaused = isPaused;
}

float AudioSource::time() const {
    // A sound that still waits has a negative time, which reads as 0.
    return isPlaying() ? std::max(playback()->time, 0.0f) : 0;
}

void AudioSource::setTime(float seconds) {
    Mixer::get().seek(_playback, seconds);
}

void AudioSource::setVolume(float volume) {
    _volume = volume;
    applySettings();
}

void AudioSource::setPitch(float pitch) {
    _pitch = pitch;
    applySettings();
}

void AudioSource::setPan(float pan) {
    _pan = pan;
    applySettings();
}

void AudioSource::setMute(bool isMuted) {
    _isMuted = isMuted;
    applySettings();
}

void AudioSource::applySettings() {
    if (Playback* current = playback()) {
        // Muting leaves _volume alone, so unmuting brings the old level back.
        current->volume = _isMuted ? 0 : _volume;
        current->pitch = _pitch;
        current->pan = _pan;
    }
}

}  // namespace tide
