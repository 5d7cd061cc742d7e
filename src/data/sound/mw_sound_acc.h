#pragma once

#include "data/sound/mw_sound_data.h"

/// Turns cue ids into sheet files and plays. Without a sound manager everything here does nothing, and answers false,
/// 0 or no handle; nothing is left to load then.
namespace tide::MwSoundAcc {

// Sheets. They stay until the next change of screen.
void loadCueSheet(MwSoundData::CueSheet sheet);
void loadCueSheetByCueId(CueId cue);
bool isLoadedCueSheet();
/// Whether the sheet of that cue has been loaded and is ready to sound.
bool isReadyCueSheetByCueId(CueId cue);
inline bool isLocalizeFile(MwSoundData::CueSheet sheet) {
    return MwSoundData::isLocalized(sheet);
}
/// The two halves of a change of voice language.
void unloadLocalizedSheets();
void loadLocalizedSheets();
void loadProjectData(const std::string& path);

// Playing. A cue whose sheet is not loaded gives no handle.
SoundHandle play(CueId cue, float fadeTime = 0, float delayTime = 0);
SoundHandle play(CueId cue, const SoundPlace& place, float fadeTime = 0, float delayTime = 0);
/// While it is off, nothing starts.
void setPlayableFlag(bool isPlayable);
void stop(SoundHandle handle, float fadeTime = 0);
void stopAll(float fadeTime = 0);
void stopByCueId(CueId cue, float fadeTime = 0);
void stopBySoundCategory(FwMwDef::SoundCategory category, float fadeTime = 0);
void pause(SoundHandle handle, bool isPause);
void pause(FwMwDef::SoundCategory category, bool isPause);

bool isPlaying(SoundHandle handle);
bool isPlayingByCueId(CueId cue);
bool isPlayedCueIdInFrame(CueId cue);
CueId getCueIdByHandle(SoundHandle handle);

// Volume and pitch.
constexpr float getDefaultVolume(SoundHandle) {
    return 1;
}
void setVolume(SoundHandle handle, float volume);
float getVolume(SoundHandle handle);
void setPitch(SoundHandle handle, float pitch);
float getPitch(SoundHandle handle);
void setAllBGMVolume(float volume);
void setAllSEVolume(float volume);
/// Sets the volume of any category, for the sounds to come too.
void setAllVoiceVolume(FwMwDef::SoundCategory category, float volume);

}  // namespace tide::MwSoundAcc
