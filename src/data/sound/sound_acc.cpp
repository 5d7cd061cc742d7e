/*
 * Carries out the SoundAcc calls that need more than one step, working through lists of cues or
 * categories and handing each to MwSoundAcc.
 */
#include "data/sound/sound_acc.h"

#include "engine/core/strings.h"
#include "framework/util/fw_random.h"

namespace tide {

void SoundAcc::load(const Cues& cues) {
    for (const CueId cue : cues)
        MwSoundAcc::loadCueSheetByCueId(cue);
}

SoundHandle SoundAcc::playSE3D(CueId cue, Vec3 position, float fade, float delay) {
    return MwSoundAcc::play(cue, position, fade, delay);
}

SoundHandle SoundAcc::playRandomVoice(const Cues& cues, float fade, float delay) {
    return play(pickRandom(cues), fade, delay);
}

// An empty list gives the invalid id, which playRandomVoice passes on to play.
CueId SoundAcc::pickRandom(const Cues& cues) {
    return cues.empty() ? CueId() : cues[static_cast<size_t>(FwRandom::random(static_cast<int>(cues.size())))];
}

void SoundAcc::stopAllBGM(float fade) {
    MwSoundAcc::stopBySoundCategory(Category::BGM, fade);
    MwSoundAcc::stopBySoundCategory(Category::JINGLE, fade);
}

void SoundAcc::pauseAll(bool isPause) {
    for (const Category category : FwMwDef::SoundCategories)
        MwSoundAcc::pause(category, isPause);
}

// Catching such labels first keeps CueId's name lookup from recording a deliberate blank entry as
// an unknown cue.
CueId SoundAcc::convLabel2SoundId(std::string_view label) {
    return contains(label, "Invalid") ? CueId() : CueId(label);
}

}  // namespace tide
