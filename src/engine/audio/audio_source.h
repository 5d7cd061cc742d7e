#pragma once

#include "engine/audio/mixer.h"
#include "engine/scene/component.h"

namespace tide {

struct Cue;

/// Plays one sound at a time, at a volume and pitch of its own. The sound stops with the component.
/// All sound is flat: where the object stands makes no difference.
class AudioSource final : public Component {
public:
    // Playing. Each stops what played before.
    void play(const Cue& cue);
    void play(Ref<const AudioClip> clip, std::string bus, float delaySeconds = 0);
    void stop();
    void pause(bool isPaused);
    /// True while it waits or is paused, too.
    bool isPlaying() const { return playback() != nullptr; }

    /// Seconds into the sound; 0 when there is none.
    float time() const;
    void setTime(float seconds);

    // Settings, which hold from sound to sound.
    float volume() const { return _volume; }
    float pitch() const { return _pitch; }
    float pan() const { return _pan; }
    /// For clips; a cue says for itself whether it loops.
    bool loops() const { return _loops; }
    void setVolume(float volume);
    void setPitch(float pitch);
    void setPan(float pan);
    void setMute(bool isMuted);

    void describe(Fields& fields) override;
    void onFieldsChanged() override;

private:
    void onDestroy() override { stop(); }

    Playback* playback() const { return Mixer::get().find(_playback); }
    void start(Playback playback);
    void applySettings();

    PlaybackId _playback{};
    float _volume = 1;
    float _pitch = 1;
    float _pan = 0;
    bool _loops = false;
    bool _isMuted = false;
};

}  // namespace tide
