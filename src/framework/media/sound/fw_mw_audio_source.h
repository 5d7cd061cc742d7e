#pragma once

#include "engine/audio/audio_source.h"
#include "framework/media/sound/fw_mw_def.h"
#include "framework/script/fw_script_base.h"
#include "framework/script/fw_state_controller.h"
#include "framework/util/fw_timer.h"

namespace tide {

/// One pooled object for each cue that sounds: its start delay, its fades and its end.
class FwMwAudioSource final : public FwScriptBase {
public:
    using EndCallback = Callback<void(Ref<FwMwAudioSource>)>;

    void initScript(EndCallback callbackSourceEnded);

    // Playing. Times are seconds of game time.
    /// Gives no handle when the sheet has no name.
    SoundHandle play(uint32_t cueId, std::string_view cueSheetName, std::string_view cueName, const SoundPlace& place,
                     float fadeTime, float delayTime);
    void stop(float fadeTime);
    void pausePlayback(bool isPause);
    /// True during the delay and the fade-out too.
    bool isPlaying() const;
    bool isStopping() const { return _stateCtrl.checkCurrentState(State::Stopping); }

    /// The volume without fades.
    void setVolume(float volume);
    float getVolume() const { return _volume; }
    /// A ratio: 2 is an octave up.
    void setPitch(float pitch) { _mwAudioSource->setPitch(pitch); }
    float getPitch() const { return _mwAudioSource->pitch(); }

    // The current play.
    SoundHandle getHandle() const { return _handle; }
    uint32_t getCueId() const { return _cueId; }
    FwMwDef::SoundCategory getSoundCategory() const { return _soundCategory; }
    const std::string& getCueSheetName() const { return _cueSheetName; }
    const std::string& getCueName() const { return _cueName; }
    float getPlaybackTimeS() const { return _mwAudioSource->time(); }
    int64_t getPlaybackTimeMS() const { return static_cast<int64_t>(getPlaybackTimeS() * 1000); }

    // Following an object.
    void attach(Ref<SceneObject> target);
    void detach() { _attachTarget = nullptr; }
    void follow();

    void describe(Fields& fields) override;

private:
    enum class State { Uninitialized, Initialized, Delay, Playing, Stopping, End };

    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override { _stateCtrl.update(); }
    void callbackPauseScript(bool isPause) override { pausePlayback(isPause); }

    void stateDelay();
    void statePlaying();
    void stateStopping();
    void startPlayback();
    void followUntilEnded();
    void endAudioSource();
    void allocateHandle();
    void deleteHandle() { _handle = {}; }

    Ref<AudioSource> _mwAudioSource;
    std::string _cueSheetName;
    std::string _cueName;
    SoundHandle _handle;
    uint32_t _cueId = FwMwDef::InvalidCueId;
    FwMwDef::SoundCategory _soundCategory = FwMwDef::SoundCategory::Invalid;
    FwStateSimpleController<State> _stateCtrl{State::Uninitialized};
    EndCallback _callbackSourceEnded;
    Ref<SceneObject> _attachTarget;
    float _volume = 1;
    bool _isPlaybackPaused = false;
    FwTimeWaiter _delayTimer;
    FwTimer _fadeTimer;
};

}  // namespace tide
