/*
 * Keeps the playbacks by id and moves them on by the engine's clock, while the device's voices
 * follow. For each channel update() first calls advance(), which settles whether it loops or ends,
 * and then sound(), which makes a missing voice and passes the levels to it. Without a device no
 * voice is made, but times run and playbacks end all the same.
 */
#include "engine/audio/mixer.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/global.h"

namespace tide {

Mixer& Mixer::get() {
    return global<Mixer>();
}

bool Mixer::openDevice(AudioDevice::Kind kind) {
    if (!_device)
        _device = AudioDevice::open(kind);
    return _device != nullptr;
}

void Mixer::update(float seconds) {
    for (auto entry = _channels.begin(); entry != _channels.end();) {
        // While suspended the times stand still, but a channel whose clip is gone is still
        // removed.
        if (advance(entry->second, _isSuspended ? 0 : seconds))
            sound(entry++->second);
        else
            entry = _spareChannels.erase(_channels, entry);
    }
    std::erase_if(_finishing, [](const auto& voice) { return voice->isSilent(); });
}

void Mixer::suspend(bool isSuspended) {
    _isSuspended = isSuspended;
    for (auto& [id, channel] : _channels)
        sound(channel);
}

bool Mixer::advance(Channel& channel, float seconds) {
    Playback& playback = channel.playback;
    if (!playback.clip || playback.clip->length() <= 0)
        return false;
    // This frame's seconds passed before a new playback began.
    if (!std::exchange(channel.isNew, false) && !playback.isPaused)
        playback.time += seconds * std::max(playback.pitch * routeOf(playback).pitch, 0.0f);
    if (playback.time < playback.clip->length())
        return true;
    // Keeps what ran over the end: in a loop of 2 seconds, 2.5 becomes 0.5. The voice loops by
    // itself and is not restarted.
    playback.time = std::fmod(playback.time, playback.clip->length());
    // The channel is erased once this returns false, and a voice left in it would be cut off.
    if (!playback.loops && channel.voice)
        _finishing.push_back(std::move(channel.voice));
    return playback.loops;
}

void Mixer::sound(Channel& channel) {
    const Playback& playback = channel.playback;
    // A voice made late starts at the time already reached. If makeVoice() gives none, the next
    // call tries again.
    if (_device && !channel.voice && playback.clip && playback.time >= 0)
        channel.voice = _device->makeVoice(*playback.clip, playback.loops, playback.time);
    if (channel.voice) {
        channel.voice->update(gainOf(playback), std::max(playback.pitch * routeOf(playback).pitch, 0.0f),
                              std::clamp(playback.pan, -1.0f, 1.0f), playback.isPaused || _isSuspended);
    }
}

PlaybackId Mixer::play(Playback playback) {
    const PlaybackId id{++_lastId};
    _spareChannels.assign(_channels, id, Channel{std::move(playback)});
    return id;
}

Playback* Mixer::find(PlaybackId id) {
    const auto found = _channels.find(id);
    return found == _channels.end() ? nullptr : &found->second.playback;
}

void Mixer::stop(PlaybackId id) {
    _spareChannels.erase(_channels, id);
}

void Mixer::seek(PlaybackId id, float seconds) {
    if (const auto found = _channels.find(id); found != _channels.end()) {
        // Without its voice, the channel gets a new one from sound() at the new time.
        found->second.playback.time = seconds;
        found->second.voice.reset();
    }
}

Mixer::Bus Mixer::routeOf(const Playback& playback) const {
    const auto settingsOf = [this](std::string_view name) {
        const auto found = _buses.find(name);
        return found == _buses.end() ? Bus{} : found->second;
    };
    const Bus master = settingsOf(MasterBus);
    // Keeps the master from counting twice for a playback on the master bus itself: at 0.5 it
    // gives 0.5, not 0.25.
    const Bus own = playback.bus == MasterBus ? Bus{} : settingsOf(playback.bus);
    return {own.volume * master.volume, own.pitch * master.pitch};
}

float Mixer::gainOf(const Playback& playback) const {
    const auto factor = [](const auto& factors, const auto& key) {
        return factors.contains(key) ? factors.at(key) : 1.0f;
    };
    // A volume of 0.8 on a bus at 0.5 under a master at 0.5 gives 0.2, if the balance and the
    // category have no entry.
    return std::max(0.0f, playback.volume * routeOf(playback).volume * factor(_busSetting, playback.bus) *
                              factor(_categoryVolumes, playback.category));
}

}  // namespace tide
