/*
 * Stands between the game and the shared cue library and mixer. A new volume, mute switch or sheet
 * is noted in a member and then passed on, while lookups of sheets and cues go to the library
 * itself, so they also see sheets that were added elsewhere. A separate listener script copies its
 * target's position in its last update.
 */
#include "framework/media/sound/fw_mw_audio.h"

#include "engine/core/types.h"

namespace tide {

TIDE_TYPE(FwMwAudio);
TIDE_TYPE(FwMwAudioListener);

void FwMwAudio::processAwake() {
    setScriptKind(ScriptKind::Sound);
    initializeCategoryVolume();
}

void FwMwAudio::setAcfPath(std::string path, CueLibrary::Files files) {
    _acfPath = std::move(path);
    _acfFiles = std::move(files);
    setupMwAudio();
}

void FwMwAudio::setupMwAudio() {
    // Nothing is read until a path has been set.
    if (isMwAudioInitialized())
        CueLibrary::get().readSettings(_acfPath, _acfFiles);
}

void FwMwAudio::initializeCategoryVolume() {
    _categoryVolumes.fill(1);
    _isCategoryMutes.fill(false);
}

void FwMwAudio::setCategoryVolume(FwMwDef::SoundCategory category, float volume) {
    _categoryVolumes.at(toIndex(category)) = volume;
    FwMwDef::setBusVolume(category, volume);
}

// At volume 0.5 a muted category gives 0.5 * 0 = 0, and an unmuted one 0.5 * 1 = 0.5.
void FwMwAudio::setCategoryMute(FwMwDef::SoundCategory category, bool isMute) {
    _isCategoryMutes.at(toIndex(category)) = isMute;
    // The stored volume stays on the bus, so unmuting is back at it; giving it to the category too would square it.
    Mixer::get().setCategoryVolume(toUnderlying(category), isMute ? 0.0f : 1.0f);
}

void FwMwAudio::addCueSheet(const std::string& name, std::string path, std::string_view waveBankPath,
                            CueLibrary::Files files) {
    if (_addedCueSheetHashSet.insert(name).second)
        CueLibrary::get().addSheet(name, std::move(path), !waveBankPath.empty(), std::move(files));
}

void FwMwAudio::removeCueSheet(const std::string& name) {
    // A sheet that was not added through this object is left alone.
    if (_addedCueSheetHashSet.erase(name) > 0)
        CueLibrary::get().removeSheet(name);
}

void FwMwAudio::removeAllCueSheet() {
    for (const std::string& name : std::exchange(_addedCueSheetHashSet, {}))
        CueLibrary::get().removeSheet(name);
}

bool FwMwAudio::isLoadingCueSheet() const {
    return std::ranges::any_of(CueLibrary::get().sheets(), &CueSheet::isLoading);
}

const CueSheet* FwMwAudio::getCueSheet(size_t position) const {
    const auto& sheets = CueLibrary::get().sheets();
    return position < sheets.size() ? sheets[position].get() : nullptr;
}

std::span<const Cue> FwMwAudio::getCueInfoList(std::string_view sheetName) const {
    const CueSheet* sheet = getCueSheet(sheetName);
    return sheet ? std::span(sheet->cues) : std::span<const Cue>();
}

const Cue* FwMwAudio::getCueInfo(std::string_view sheetName, int cueIndex) const {
    const std::span<const Cue> cues = getCueInfoList(sheetName);
    // With three cues, indices 0 to 2 are valid. The sign is checked before the cast, which would
    // turn -1 into a huge index.
    return cueIndex >= 0 && cueIndex < std::ssize(cues) ? &cues[static_cast<size_t>(cueIndex)] : nullptr;
}

void FwMwAudioListener::follow() {
    if (_attachTarget)
        setPosition(_attachTarget->getPosition());
}

}  // namespace tide
