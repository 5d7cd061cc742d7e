/*
 * Passes sound requests on to the sound manager, after turning cue ids into what it works with.
 * Loading goes from cue to sheet to file names, and playing splits the id into a sheet name and an
 * index within that sheet. A sheet has to be loaded and ready before its cues are played. One
 * shared switch can hold back new plays, while stopping, pausing and volume calls go through
 * regardless.
 */
#include "data/sound/mw_sound_acc.h"

#include "engine/core/global.h"
#include "engine/core/problems.h"
#include "framework/media/sound/fw_mw_audio_manager.h"
#include "framework/system/fw_lang.h"

namespace tide::MwSoundAcc {
namespace {

using FwMwDef::SoundCategory;
using Manager = FwMwAudioManager;
using MwSoundData::CueSheet;

struct Switches {
    bool isPlayable = true;
};

/// Calls the sound manager if there is one.
template <class Call>
auto withManager(Call call) {
    using Result = decltype(call(std::declval<Manager&>()));
    // Without a manager the answer is the call's value-initialised result: false, 0, an empty
    // handle, or nothing for a void call. Callers for whom false is the wrong default have to turn
    // their question round, as isLoadedCueSheet does.
    const Ref<Manager> manager = Manager::Instance();
    return manager ? call(*manager) : Result();
}

}  // namespace

void loadCueSheet(CueSheet sheet) {
    const std::string name(MwSoundData::getCueSheetName(sheet));
    const Ref<Manager> manager = Manager::Instance();
    // CueSheet::Count has no name and ends here. A sheet the manager already holds, even one still
    // loading, is not added twice, so loading several cues of one sheet is harmless.
    if (name.empty() || !manager || manager->containsCueSheet(name))
        return;
    std::string stem = MwSoundData::getCueSheetStem(sheet);
    // Only the file name gets the language suffix. The sheet is registered under its plain name,
    // so cue ids find it in any voice language.
    if (isLocalizeFile(sheet) && FwLang::getCurrentVoiceLang() != FwLang::Lang::Japanese)
        stem += "_" + FwLang::getCurrentVoiceLangLowerString();
    // SE_Title gives Sound/SE/SE_Title.acb and an empty second name, since it has no wave bank.
    manager->addCueSheet(name, stem + ".acb", MwSoundData::existsAwbFile(sheet) ? stem + ".awb" : "");
}

void loadCueSheetByCueId(CueId cue) {
    loadCueSheet(MwSoundData::convCueIdToCueSheet(cue));
}

// Asks whether something is still loading and negates the answer, so that a missing manager counts
// as finished and a screen waiting on this is not held up forever.
bool isLoadedCueSheet() {
    return !withManager([](Manager& manager) { return !manager.isLoadedCueSheet(); });
}

bool isReadyCueSheetByCueId(CueId cue) {
    const std::string_view sheet = MwSoundData::getCueSheetNameByCueId(cue);
    return !sheet.empty() && withManager([&](Manager& manager) { return manager.isReadyCueSheet(sheet); });
}

// Has to run before loadLocalizedSheets: a sheet still held under its plain name would make
// loadCueSheet return early and keep the old language.
void unloadLocalizedSheets() {
    for (const CueSheet sheet : MwSoundData::allCueSheets()) {
        if (isLocalizeFile(sheet))
            withManager(
                [&](Manager& manager) { manager.removeCueSheet(std::string(MwSoundData::getCueSheetName(sheet))); });
    }
}

// Loads every localized sheet, whether or not it was loaded before. The voice language is read
// during this call, so it must already be switched.
void loadLocalizedSheets() {
    for (const CueSheet sheet : MwSoundData::allCueSheets()) {
        if (isLocalizeFile(sheet))
            loadCueSheet(sheet);
    }
}

SoundHandle play(CueId cue, float fadeTime, float delayTime) {
    return play(cue, SoundPlace(), fadeTime, delayTime);
}

// With the switch off this returns an empty handle before the readiness check, so a held-back play
// is not reported as a problem either.
SoundHandle play(CueId cue, const SoundPlace& place, float fadeTime, float delayTime) {
    if (!global<Switches>().isPlayable)
        return {};
    return withManager([&](Manager& manager) {
        // A cue whose sheet is not there yet plays nothing: say so, or a screen goes silent without a word.
        if (const std::string_view sheet = MwSoundData::getCueSheetNameByCueId(cue);
            cue.isValid() && !sheet.empty() && !manager.isReadyCueSheet(sheet)) {
            // This only records the problem; the request still goes to the manager below. Invalid
            // cues and ids without a sheet are not reported.
            Problems::report("the sound cue \"{}\" was played while its sheet {} was {}", MwSoundData::getCueName(cue),
                             sheet, manager.containsCueSheet(std::string(sheet)) ? "still loading" : "not loaded");
        }
        return manager.play(cue.value, MwSoundData::getCueSheetNameByCueId(cue), MwSoundData::convCueIdToIndex(cue),
                            fadeTime, delayTime, place);
    });
}

// Affects later plays only; sounds already started carry on until they end or are stopped.
void setPlayableFlag(bool isPlayable) {
    global<Switches>().isPlayable = isPlayable;
}

CueId getCueIdByHandle(SoundHandle handle) {
    return withManager([&](Manager& manager) { return CueId(manager.getCueIdByHandle(handle)); });
}

// The path is not kept here, so a call made before the manager exists is lost and has to be
// repeated.
void loadProjectData(const std::string& path) {
    withManager([&](Manager& manager) { manager.setAcfPath(path); });
}

void stop(SoundHandle handle, float fadeTime) {
    withManager([&](Manager& manager) { manager.stop(handle, fadeTime); });
}

void stopAll(float fadeTime) {
    withManager([&](Manager& manager) { manager.stopAll(fadeTime); });
}

void stopByCueId(CueId cue, float fadeTime) {
    withManager([&](Manager& manager) { manager.stopByCueId(cue.value, fadeTime); });
}

void stopBySoundCategory(SoundCategory category, float fadeTime) {
    withManager([&](Manager& manager) { manager.stopBySoundCategory(category, fadeTime); });
}

void pause(SoundHandle handle, bool isPause) {
    withManager([&](Manager& manager) { manager.pausePlayback(handle, isPause); });
}

void pause(SoundCategory category, bool isPause) {
    withManager([&](Manager& manager) { manager.pausePlayback(category, isPause); });
}

bool isPlaying(SoundHandle handle) {
    return withManager([&](Manager& manager) { return manager.isPlaying(handle); });
}

bool isPlayingByCueId(CueId cue) {
    return withManager([&](Manager& manager) { return manager.isPlayingByCueId(cue.value); });
}

bool isPlayedCueIdInFrame(CueId cue) {
    return withManager([&](Manager& manager) { return manager.isPlayedCueIdInFrame(cue.value); });
}

void setVolume(SoundHandle handle, float volume) {
    withManager([&](Manager& manager) { manager.setVolume(handle, volume); });
}

float getVolume(SoundHandle handle) {
    return withManager([&](Manager& manager) { return manager.getVolume(handle); });
}

void setPitch(SoundHandle handle, float pitch) {
    withManager([&](Manager& manager) { manager.setPitch(handle, pitch); });
}

float getPitch(SoundHandle handle) {
    return withManager([&](Manager& manager) { return manager.getPitch(handle); });
}

void setAllBGMVolume(float volume) {
    withManager([&](Manager& manager) { manager.setAllBGMVolume(volume); });
}

void setAllSEVolume(float volume) {
    withManager([&](Manager& manager) { manager.setAllSEVolume(volume); });
}

void setAllVoiceVolume(SoundCategory category, float volume) {
    withManager([&](Manager& manager) { manager.setCategoryVolume(category, volume); });
}

}  // namespace tide::MwSoundAcc
