/*
 * Keeps one music handle with a 32-bit set of pause reasons, and a countdown that carries one
 * sound effect. `play` and `stop` drop the handle, the cue and the reasons together, so a new tune
 * starts with nothing counted against it. `pause` and `resume` turn the reasons into a single
 * pause or unpause of the handle. The countdown starts no sound itself: the caller of `drive` acts
 * on the cue it holds.
 */
#include "play/stage/stage_sound.h"

#include <algorithm>

#include "data/sound/sound_acc.h"

namespace tide {
namespace {

constexpr int FlagBits = 32;

// Guards the shift in `bitOf`, which is undefined for a negative reason or one above 31.
bool isCounted(int reason) {
    return reason >= 0 && reason < FlagBits;
}

uint32_t bitOf(int reason) {
    return 1u << reason;
}

}  // namespace

SoundHandle BGMPlayCtrl::play(CueId cue) {
    if (!cue.isValid())
        return Hdl;
    if (Hdl) {
        SoundAcc::stopBGM(Hdl);
        clear();
    }
    Hdl = SoundAcc::playBGM(cue);
    ID = cue.value;
    return Hdl;
}

void BGMPlayCtrl::stop(float fadeSeconds) {
    if (!Hdl)
        return;
    SoundAcc::stopBGM(Hdl, fadeSeconds);
    clear();
}

bool BGMPlayCtrl::isPlay() const {
    return Hdl && SoundAcc::isPlayingBGM(Hdl);
}

void BGMPlayCtrl::pause(int reason) {
    if (!Hdl)
        return;
    if (!isCounted(reason))
        return SoundAcc::pauseBGM(Hdl);
    if (isFlag(reason))
        return;
    // The first reason alone pauses the sound. With reasons 0 and 3 set Flag is 9; resuming 0
    // leaves 8, so the tune stays paused until 3 goes too.
    const bool wasFree = Flag == 0;
    Flag |= bitOf(reason);
    if (wasFree)
        SoundAcc::pauseBGM(Hdl);
}

void BGMPlayCtrl::resume(int reason) {
    if (!Hdl)
        return;
    if (!isCounted(reason))
        return SoundAcc::unpauseBGM(Hdl);
    Flag &= ~bitOf(reason);
    if (Flag == 0)
        SoundAcc::unpauseBGM(Hdl);
}

bool BGMPlayCtrl::isFlag(int bit) const {
    return isCounted(bit) && (Flag & bitOf(bit)) != 0;
}

void BGMPlayCtrl::setFlag(int bit, bool isOn) {
    if (isCounted(bit))
        Flag = isOn ? Flag | bitOf(bit) : Flag & ~bitOf(bit);
}

bool BGMPlayCtrl::isFlagOther(int bit) const {
    return isCounted(bit) && (Flag & ~bitOf(bit)) != 0;
}

void BGMPlayCtrl::changeVolume(float volume) const {
    if (Hdl && volume < 0 && isPlay())
        static_cast<void>(SoundAcc::getBGMDefaultVolume(Hdl));
}

DilayWork::DilayWork(float seconds) : _timer(std::clamp(seconds, 0.0f, MaxSeconds)) {}

void DilayWork::playSE(CueId cue) {
    if (_workType != WorkType::None)
        return;
    _workType = WorkType::SE;
    _param = cue.value;
}

bool DilayWork::drive(float frameSeconds) {
    // A negative frame time counts as zero, so the delay cannot grow.
    const float step = std::clamp(frameSeconds, 0.0f, MaxSeconds);
    if (_timer > 0)
        _timer = std::max(0.0f, _timer - step);
    return _timer <= 0;
}

}  // namespace tide
