#pragma once

#include <cstdint>

#include "data/sound/mw_sound_data.h"

namespace tide {

/// One music channel of a stage. Playing a tune first silences the one it holds; it pauses for any number of reasons
/// at once and resumes when the last of them is gone.
class BGMPlayCtrl {
public:
    enum class PauseType { CtrlOwner };  ///< The battle music has taken over.

    uint32_t ID = FwMwDef::InvalidCueId;
    SoundHandle Hdl;
    uint32_t Flag = 0;  ///< Bit n is pause reason n.

    void clear() { *this = {}; }
    /// An invalid cue changes nothing and answers the handle held.
    SoundHandle play(CueId cue);
    void stop(float fadeSeconds = 0);
    bool isPlay() const;
    bool isValid() const { return static_cast<bool>(Hdl); }
    bool isPause() const { return Flag != 0; }

    // A reason outside 0..31 pauses or resumes without being counted.
    void pause(int reason);
    void pause(PauseType reason) { pause(static_cast<int>(reason)); }
    void resume(int reason);
    void resume(PauseType reason) { resume(static_cast<int>(reason)); }

    bool isFlag(int bit) const;
    void setFlag(int bit, bool isOn);
    /// Whether a reason other than this one holds the channel.
    bool isFlagOther(int bit) const;

    /// The tune keeps its own loudness under a jingle: the channel only reads the default, which is full.
    void changeVolume(float volume) const;
};

/// A sound effect that plays once its delay has run out.
class DilayWork {
public:
    enum class WorkType { None, SE };

    static constexpr float MaxSeconds = 1000;

    explicit DilayWork(float seconds);

    /// Only the first call counts: a delay carries one sound.
    void playSE(CueId cue);
    /// True once the delay is over.
    bool drive(float frameSeconds);

    WorkType _workType = WorkType::None;
    float _timer = 0;
    uint32_t _param = FwMwDef::InvalidCueId;
};

}  // namespace tide
