#pragma once

#include "data/sound/sound_acc.h"

/// Keeps voices from talking over one another: each voice sheet has one speaker at a time, and a voice interrupts it
/// only if its row in `voice_priority` is at least as high.
namespace tide::VoicePriorityPlayer {

/// Answers the handle of whichever voice speaks afterwards. One that loses is dropped.
/// `isForceOverride` only silences FwSoundManager's voices, where that manager is in use.
SoundHandle playVoice(CueId voice, bool isForceOverride = false, float fadeTime = 0, float delayTime = 0);
/// The same with any one of the voices.
SoundHandle playRandomVoice(const SoundAcc::Cues& voices, bool isForceOverride = false, float fadeTime = 0,
                            float delayTime = 0);
template <std::ranges::range List>
requires(!std::convertible_to<List, CueId>) SoundHandle
    playVoice(const List& voices, bool isForceOverride = false, float fadeTime = 0, float delayTime = 0) {
    return playRandomVoice(voices, isForceOverride, fadeTime, delayTime);
}

bool isPlayingVoice();
/// Forgets who is speaking, without stopping them.
void cleanup();

inline int convSoundIdToGroupIndex(CueId voice) {
    return MwSoundData::convCueIdToCueSheetIndex(voice);
}
/// 0 for a voice without a row, and for a group in which nobody speaks.
int getVoicePriority(CueId voice);
int getPlayingVoicePriority(int group);

}  // namespace tide::VoicePriorityPlayer
