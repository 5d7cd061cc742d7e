#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/core/ref.h"
#include "engine/core/spare_nodes.h"

namespace tide {

/// Names one playing of a sound. Ids are never used twice; 0 names none.
enum class PlaybackId : uint64_t {};

/// A sound that is playing. Its fields may be changed at any time.
struct Playback {
    Ref<const AudioClip> clip;
    bool loops = false;
    std::string bus;
    int category = -1;
    float volume = 1;
    float pitch = 1;
    float pan = 0;
    bool isPaused = false;
    /// Seconds into the clip; below 0 while it waits to start. See Mixer::seek.
    float time = 0;
};

/// Everything that sounds. Playbacks advance and end by the engine's clock, so the game behaves the same with a device
/// and without one.
class Mixer {
public:
    /// The bus that every other one feeds.
    static constexpr std::string_view MasterBus = "Master";

    static Mixer& get();

    /// Without a call, or when the device cannot be opened, the game plays on in silence.
    bool openDevice(AudioDevice::Kind kind);
    AudioDevice* device() const { return _device.get(); }
    /// Once a frame, after the game has had its turn.
    void update(float seconds);
    /// Holds all sound while the application is in the background.
    void suspend(bool isSuspended);

    // Playbacks. One ends with its clip's length, with its clip's life, or when it is stopped.
    PlaybackId play(Playback playback);
    /// Null once it has ended. The pointer is good until the next stop or update.
    Playback* find(PlaybackId id);
    void stop(PlaybackId id);
    void seek(PlaybackId id, float seconds);

    // Levels. A playback is as loud as the product of its own volume, its category's, its bus's and the master's.
    void setBusVolume(std::string_view bus, float volume) { busNamed(bus).volume = volume; }
    void setBusPitch(std::string_view bus, float pitch) { busNamed(bus).pitch = pitch; }
    void setCategoryVolume(int category, float volume) { _categoryVolumes[category] = volume; }
    /// A balance between the buses that is laid over their volumes; a bus left out has 1.
    using BusSetting = std::map<std::string, float>;
    void setBusSetting(BusSetting setting) { _busSetting = std::move(setting); }
    /// All of those factors together.
    float gainOf(const Playback& playback) const;

private:
    struct Bus {
        float volume = 1;
        float pitch = 1;
    };
    struct Channel {
        Playback playback;
        std::unique_ptr<Voice> voice;
        bool isNew = true;
    };

    Bus& busNamed(std::string_view name) { return _buses[std::string(name)]; }
    /// A bus's settings together with the master's.
    Bus routeOf(const Playback& playback) const;
    /// False once the playback has ended.
    bool advance(Channel& channel, float seconds);
    void sound(Channel& channel);

    std::unique_ptr<AudioDevice> _device;
    std::map<PlaybackId, Channel> _channels;
    SpareNodes<std::map<PlaybackId, Channel>> _spareChannels;
    /// The device runs a little behind the clock: these have ended for the game, and are left to finish.
    std::vector<std::unique_ptr<Voice>> _finishing;
    std::map<std::string, Bus, std::less<>> _buses;
    std::map<int, float> _categoryVolumes;
    BusSetting _busSetting;
    uint64_t _lastId = 0;
    bool _isSuspended = false;
};

}  // namespace tide
