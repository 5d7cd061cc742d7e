#pragma once

#include <initializer_list>
#include <ranges>

#include "data/sound/mw_sound_acc.h"

namespace tide {

/// How the game makes sound. A screen loads the cues it needs, waits for isLoadFinish, and plays them:
///
///     SoundAcc::loadSE({SoundSe::se_system_decide, SoundSe::se_system_cancel});   // processLoad
///     _chime = SoundAcc::playSE(SoundSe::se_system_decide);
///     SoundAcc::stopSE(_chime, 0.25f);
///
/// A cue is a member of an id list or its name. Times are seconds.
class SoundAcc {
public:
    /// One cue, several in braces, or any container of them.
    struct Cues : std::vector<CueId> {
        Cues(std::initializer_list<CueId> cues) : vector(cues) {}
        template <std::convertible_to<CueId> Id>
        Cues(const Id& cue) : vector(1, CueId(cue)) {}
        template <std::ranges::range List>
        requires(!std::convertible_to<List, CueId>) Cues(const List& cues) : vector(std::begin(cues), std::end(cues)) {}
    };

    // Loading brings in the whole sheet of each cue, until the next change of screen.
    static void loadBGM(const Cues& cues) { load(cues); }
    static void loadJingle(const Cues& cues) { load(cues); }
    static void loadSE(const Cues& cues) { load(cues); }
    static void loadVoice(const Cues& cues) { load(cues); }
    static bool isLoadFinish() { return MwSoundAcc::isLoadedCueSheet(); }
    /// Whether the sheet of this cue is loaded and ready, so that the cue would be heard.
    static bool isReady(CueId cue) { return MwSoundAcc::isReadyCueSheetByCueId(cue); }

    // Playing. A cue that is not loaded is silent, and gives no handle.
    static SoundHandle playBGM(CueId cue, float fade = 0, float delay = 0) { return play(cue, fade, delay); }
    static SoundHandle playJingle(CueId cue, float fade = 0, float delay = 0) { return play(cue, fade, delay); }
    static SoundHandle playSE(CueId cue, float fade = 0, float delay = 0) { return play(cue, fade, delay); }
    static SoundHandle playVoice(CueId cue, float fade = 0, float delay = 0) { return play(cue, fade, delay); }
    static SoundHandle playSE3D(CueId cue, Vec3 position, float fade = 0, float delay = 0);
    static SoundHandle playRandomVoice(const Cues& cues, float fade = 0, float delay = 0);
    /// Any one of the cues, by the shared random sequence.
    static CueId pickRandom(const Cues& cues);

    // Stopping one sound. A handle that is a variable is emptied.
    static void stop(SoundHandle handle, float fade = 0) { MwSoundAcc::stop(handle, fade); }
    static void stopBGM(const SoundHandle& handle, float fade = 0) { stop(handle, fade); }
    static void stopBGM(SoundHandle& handle, float fade = 0) { stop(std::exchange(handle, {}), fade); }
    static void stopSE(const SoundHandle& handle, float fade = 0) { stop(handle, fade); }
    static void stopSE(SoundHandle& handle, float fade = 0) { stop(std::exchange(handle, {}), fade); }
    static void stopVoice(const SoundHandle& handle, float fade = 0) { stop(handle, fade); }
    static void stopVoice(SoundHandle& handle, float fade = 0) { stop(std::exchange(handle, {}), fade); }

    // Stopping every sound of a cue, or of a kind.
    static void stopBGM(CueId cue, float fade = 0) { MwSoundAcc::stopByCueId(cue, fade); }
    static void stopSE(CueId cue, float fade = 0) { MwSoundAcc::stopByCueId(cue, fade); }
    static void stopImmediateSE(CueId cue, float fade = 0) { MwSoundAcc::stopByCueId(cue, fade); }
    static void stopVoice(CueId cue, float fade = 0) { MwSoundAcc::stopByCueId(cue, fade); }
    /// Jingles too.
    static void stopAllBGM(float fade = 0);
    static void stopAllSE(float fade = 0) { MwSoundAcc::stopBySoundCategory(Category::SE, fade); }
    static void stopAllVoice(float fade = 0) { MwSoundAcc::stopBySoundCategory(Category::VOICE, fade); }
    static void stopAllSound(float fade = 0) { MwSoundAcc::stopAll(fade); }

    // What sounds; a sound counts from its delay to the end of its fade.
    static bool isPlayingBGM(CueId cue) { return MwSoundAcc::isPlayingByCueId(cue); }
    static bool isPlayingBGM(SoundHandle handle) { return MwSoundAcc::isPlaying(handle); }
    static bool isPlayingSE(CueId cue) { return MwSoundAcc::isPlayingByCueId(cue); }
    static bool isPlayingSE(SoundHandle handle) { return MwSoundAcc::isPlaying(handle); }
    static bool isPlayingVoice(CueId cue) { return MwSoundAcc::isPlayingByCueId(cue); }
    static bool isPlayingVoice(SoundHandle handle) { return MwSoundAcc::isPlaying(handle); }
    static bool isPlayedInFrame(CueId cue) { return MwSoundAcc::isPlayedCueIdInFrame(cue); }

    // Volume and pitch.
    static float getBGMDefaultVolume(SoundHandle handle) { return MwSoundAcc::getDefaultVolume(handle); }
    static float getBGMVolume(SoundHandle handle) { return MwSoundAcc::getVolume(handle); }
    static float getSEDefaultVolume(SoundHandle handle) { return MwSoundAcc::getDefaultVolume(handle); }
    static float getSEVolume(SoundHandle handle) { return MwSoundAcc::getVolume(handle); }
    static float getVoiceDefaultVolume(SoundHandle handle) { return MwSoundAcc::getDefaultVolume(handle); }
    static float getVoiceVolume(SoundHandle handle) { return MwSoundAcc::getVolume(handle); }
    static void setBGMVolume(SoundHandle handle, float volume) { MwSoundAcc::setVolume(handle, volume); }
    static void setAllBGMVolume(float volume) { MwSoundAcc::setAllBGMVolume(volume); }
    static float getBGMPitch(SoundHandle handle) { return MwSoundAcc::getPitch(handle); }
    static void setBGMPitch(SoundHandle handle, float pitch) { MwSoundAcc::setPitch(handle, pitch); }
    static void setSEVolume(SoundHandle handle, float volume) { MwSoundAcc::setVolume(handle, volume); }
    static void setAllSEVolume(float volume) { MwSoundAcc::setAllSEVolume(volume); }
    static float getSEPitch(SoundHandle handle) { return MwSoundAcc::getPitch(handle); }
    static void setSEPitch(SoundHandle handle, float pitch) { MwSoundAcc::setPitch(handle, pitch); }

    // Pausing.
    static void pauseBGM(SoundHandle handle) { MwSoundAcc::pause(handle, true); }
    static void unpauseBGM(SoundHandle handle) { MwSoundAcc::pause(handle, false); }
    static void pauseJingle(SoundHandle handle) { MwSoundAcc::pause(handle, true); }
    static void unpauseJingle(SoundHandle handle) { MwSoundAcc::pause(handle, false); }
    static void pauseSE(SoundHandle handle) { MwSoundAcc::pause(handle, true); }
    static void unpauseSE(SoundHandle handle) { MwSoundAcc::pause(handle, false); }
    static void pauseVoice(SoundHandle handle) { MwSoundAcc::pause(handle, true); }
    static void unpauseVoice(SoundHandle handle) { MwSoundAcc::pause(handle, false); }
    static void pauseAllBGM() { MwSoundAcc::pause(Category::BGM, true); }
    static void unpauseAllBGM() { MwSoundAcc::pause(Category::BGM, false); }
    static void pauseAllJingle() { MwSoundAcc::pause(Category::JINGLE, true); }
    static void unpauseAllJingle() { MwSoundAcc::pause(Category::JINGLE, false); }
    static void pauseAllSE() { MwSoundAcc::pause(Category::SE, true); }
    static void unpauseAllSE() { MwSoundAcc::pause(Category::SE, false); }
    static void pauseAllVoice() { MwSoundAcc::pause(Category::VOICE, true); }
    static void unpauseAllVoice() { MwSoundAcc::pause(Category::VOICE, false); }
    static void pauseAllSound() { pauseAll(true); }
    static void unpauseAllSound() { pauseAll(false); }

    /// The cue that a table names; the invalid id for an empty label and for one that contains "Invalid".
    static CueId convLabel2SoundId(std::string_view label);

private:
    using Category = FwMwDef::SoundCategory;

    static void load(const Cues& cues);
    static SoundHandle play(CueId cue, float fade, float delay) { return MwSoundAcc::play(cue, fade, delay); }
    static void pauseAll(bool isPause);
};

}  // namespace tide
