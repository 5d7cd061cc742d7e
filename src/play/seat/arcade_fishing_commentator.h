#pragma once

#include <deque>

#include "data/sound/sound_acc.h"
#include "data/sound/sound_ids.h"

namespace tide {

/// A commentator who speaks the queued lines one after another.
class ArcadeFishingCommentator {
public:
    explicit ArcadeFishingCommentator(bool isTaikaiBattle) : _taikaiBattle(isTaikaiBattle) {}

    bool isTaikaiBattle() const { return _taikaiBattle; }
    /// Falls silent, and forgets the queue.
    void initialize();
    void update();

    void queueVoice(SoundVoice voice) { _voiceArr.push_back(voice); }
    /// Interrupts the current line.
    SoundHandle playVoice(SoundVoice voice);
    void stopVoice() { SoundAcc::stopVoice(_voicehdl); }
    static bool isPlayVoice(SoundHandle handle) { return SoundAcc::isPlayingVoice(handle); }

private:
    bool _taikaiBattle;
    SoundHandle _voicehdl;
    std::deque<SoundVoice> _voiceArr;
};

}  // namespace tide
