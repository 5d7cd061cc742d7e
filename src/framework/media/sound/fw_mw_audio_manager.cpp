/*
 * Plays cues through a pool of sources and lets callers steer each sound by the handle that play
 * returns. A source leaves the free queue for a play, is kept in _usedSourceDict under its handle,
 * and comes back through unuse, the callback it was given when made. Calls by handle, cue id or
 * category search that dictionary for their sources. Sheets, settings and category volumes are
 * passed on to _fwMwAudio, with files looked up through the binder, so startPakBind belongs before
 * them when they lie in the archive.
 */
#include "framework/media/sound/fw_mw_audio_manager.h"

#include "engine/core/fields.h"
#include "engine/core/types.h"
#include "framework/media/archive/fw_aas_file_loader.h"
#include "framework/media/archive/fw_mw_binder.h"
#include "framework/media/render/fw_camera_manager.h"
#include "framework/media/sound/fw_mw_audio.h"
#include "framework/media/sound/fw_mw_audio_source.h"
#include "framework/system/fw_sys_def.h"

namespace tide {

TIDE_TYPE(FwMwAudioManager);

void FwMwAudioManager::describe(Fields& fields) {
    FwScriptSingletonBase::describe(fields);
    fields.required("_mwAudioSourcePrefab", _mwAudioSourcePrefab);
    fields.required("_mwAudioListener", _mwAudioListener);
    fields.required("_fwMwAudio", _fwMwAudio);
    fields.required("_sourceRoot", _sourceRoot);
}

void FwMwAudioManager::processInitialize() {
    setUpdateFlag(UpdateType::Update, true);
    setUpdateFlag(UpdateType::LastUpdate, true);
    if (const Ref<FwCamera> camera = FwCameraManager::findCamera(CameraType::Main))
        setListenerAttachTarget(camera->getSceneObject());
}

// Only free sources are counted, so sounds that start during the filling can take the total above
// SourceMax. Once the queue is full this update switches itself off, and further sources are made
// by findUnusedSource on demand.
void FwMwAudioManager::processUpdate() {
    // One a frame, so that filling the pool does not hold up the start.
    if (_unusedSourceQueue.size() < SourceMax)
        instantiateAudioSource();
    else
        setUpdateFlag(UpdateType::Update, false);
}

// The pool.

Ref<FwMwAudioSource> FwMwAudioManager::findUnusedSource() {
    // The pool has no upper limit: an empty queue gets one more source, so a play is not refused
    // for want of one. The source is out of the queue on return, and the caller must pass it to
    // use(), or it is lost to the pool.
    if (_unusedSourceQueue.empty())
        instantiateAudioSource();
    const Ref<FwMwAudioSource> source = _unusedSourceQueue.front();
    _unusedSourceQueue.pop_front();
    return source;
}

void FwMwAudioManager::instantiateAudioSource() {
    const auto source = _mwAudioSourcePrefab->instantiate(_sourceRoot, true)->getComponent<FwMwAudioSource>();
    source->initScript({this, &FwMwAudioManager::unuse});
    _unusedSourceQueue.push_back(source);
}

void FwMwAudioManager::use(Ref<FwMwAudioSource> source, SoundHandle handle) {
    // An empty handle means that nothing plays, so the source is free again at once.
    if (!handle)
        return _unusedSourceQueue.push_back(source);
    // The count is taken before the new entry, so with three sources in use the next one gets
    // index 3.
    source->setHierarchyIndex(static_cast<int>(_usedSourceDict.size()));
    _spareUsedSources.assign(_usedSourceDict, handle, source);
}

void FwMwAudioManager::unuse(Ref<FwMwAudioSource> source) {
    source->setHierarchyIndex(-1);
    // The entry is found by the source's own handle, so the source must still hold the one it was
    // stored under when it calls back.
    _spareUsedSources.erase(_usedSourceDict, source->getHandle());
    _unusedSourceQueue.push_back(source);
}

FwMwAudioSource* FwMwAudioManager::findSource(SoundHandle handle) const {
    const auto found = _usedSourceDict.find(handle);
    return found == _usedSourceDict.end() ? nullptr : found->second.get();
}

// Several sources may play the same cue; the first one met is returned and the others are left
// out.
FwMwAudioSource* FwMwAudioManager::findSourceByCueId(uint32_t cueId) const {
    for (const auto& [handle, source] : _usedSourceDict) {
        if (source && source->getCueId() == cueId && source->isPlaying())
            return source.get();
    }
    return nullptr;
}

std::vector<Ref<FwMwAudioSource>> FwMwAudioManager::sourcesOf(SoundCategory category) const {
    std::vector<Ref<FwMwAudioSource>> sources;
    for (const auto& [handle, source] : _usedSourceDict) {
        if (source && source->getSoundCategory() == category)
            sources.push_back(source);
    }
    return sources;
}

// Playing.

SoundHandle FwMwAudioManager::play(uint32_t cueId, std::string_view sheetName, int cueIndex, float fadeTime,
                                   float delayTime, const SoundPlace& place) {
    // The index is turned into a name first, so an unknown sheet or index returns an empty handle
    // without taking a source or noting the cue id.
    const Cue* cue = _fwMwAudio->getCueInfo(sheetName, cueIndex);
    return cue ? play(cueId, sheetName, cue->name, fadeTime, delayTime, place) : SoundHandle();
}

SoundHandle FwMwAudioManager::play(uint32_t cueId, std::string_view sheetName, std::string_view cueName, float fadeTime,
                                   float delayTime, const SoundPlace& place) {
    const Ref<FwMwAudioSource> source = findUnusedSource();
    // The id is noted even if the play then fails. A repeat within the frame is not refused here;
    // the check only keeps the id from being listed twice.
    if (!isPlayedCueIdInFrame(cueId))
        _playedCueIdInFrameHashSet.push_back(cueId);
    const SoundHandle handle = source->play(cueId, sheetName, cueName, place, fadeTime, delayTime);
    // Comes after play, since the handle that play returns is the key in _usedSourceDict.
    use(source, handle);
    return handle;
}

void FwMwAudioManager::stop(SoundHandle handle, float fadeTime) {
    if (FwMwAudioSource* source = findSource(handle))
        source->stop(fadeTime);
}

void FwMwAudioManager::stopAll(float fadeTime) {
    for (const auto& [handle, source] : _usedSourceDict)
        stop(handle, fadeTime);
}

void FwMwAudioManager::stopByCueId(uint32_t cueId, float fadeTime) {
    // The category worked out from the id narrows the search. InvalidCueId stops nothing, although
    // sources played without an id carry it.
    for (const auto& source : sourcesOf(FwMwDef::convCueId2SoundCategory(cueId))) {
        if (cueId != FwMwDef::InvalidCueId && source->getCueId() == cueId)
            source->stop(fadeTime);
    }
}

void FwMwAudioManager::stopBySoundCategory(SoundCategory category, float fadeTime) {
    for (const auto& source : sourcesOf(category))
        source->stop(fadeTime);
}

void FwMwAudioManager::pausePlayback(SoundHandle handle, bool isPause) {
    if (FwMwAudioSource* source = findSource(handle))
        source->pausePlayback(isPause);
}

void FwMwAudioManager::pausePlayback(SoundCategory category, bool isPause) {
    for (const auto& source : sourcesOf(category))
        source->pausePlayback(isPause);
}

bool FwMwAudioManager::isPlaying(SoundHandle handle) const {
    const FwMwAudioSource* source = findSource(handle);
    return source && source->isPlaying();
}

// A cue appears once for each source that plays it: two sources on cue 7 and one on cue 9 give 7
// twice and 9 once.
std::vector<uint32_t> FwMwAudioManager::getPlayingCueIds() const {
    std::vector<uint32_t> cues;
    for (const auto& [handle, source] : _usedSourceDict) {
        if (source && source->isPlaying())
            cues.push_back(source->getCueId());
    }
    return cues;
}

uint32_t FwMwAudioManager::getCueIdByHandle(SoundHandle handle) const {
    const FwMwAudioSource* source = findSource(handle);
    return source ? source->getCueId() : FwMwDef::InvalidCueId;
}

// Single sounds.

void FwMwAudioManager::setVolume(SoundHandle handle, float volume) {
    if (FwMwAudioSource* source = findSource(handle))
        source->setVolume(volume);
}

// An unknown handle gives 0, the same as a source turned down to 0, so the value does not tell
// whether the sound exists.
float FwMwAudioManager::getVolume(SoundHandle handle) const {
    const FwMwAudioSource* source = findSource(handle);
    return source ? source->getVolume() : 0;
}

void FwMwAudioManager::setPitch(SoundHandle handle, float pitch) {
    if (FwMwAudioSource* source = findSource(handle))
        source->setPitch(pitch);
}

float FwMwAudioManager::getPitch(SoundHandle handle) const {
    const FwMwAudioSource* source = findSource(handle);
    return source ? source->getPitch() : 0;
}

void FwMwAudioManager::setPosition(SoundHandle handle, Vec3 position) {
    if (FwMwAudioSource* source = findSource(handle))
        source->setPosition(position);
}

void FwMwAudioManager::setVolumeByCueId(uint32_t cueId, float volume) {
    if (FwMwAudioSource* source = findSourceByCueId(cueId))
        source->setVolume(volume);
}

float FwMwAudioManager::getVolumeByCueId(uint32_t cueId) const {
    const FwMwAudioSource* source = findSourceByCueId(cueId);
    return source ? source->getVolume() : 0;
}

// Jingles count as background music here. Only sources in use are changed; a sound started later
// is not touched, whereas setCategoryVolume acts on the bus.
void FwMwAudioManager::setAllBGMVolume(float volume) {
    for (const SoundCategory category : {SoundCategory::BGM, SoundCategory::JINGLE}) {
        for (const auto& source : sourcesOf(category))
            source->setVolume(volume);
    }
}

void FwMwAudioManager::setAllSEVolume(float volume) {
    for (const auto& source : sourcesOf(SoundCategory::SE))
        source->setVolume(volume);
}

// Categories and buses.

void FwMwAudioManager::setCategoryVolume(SoundCategory category, float volume) {
    _fwMwAudio->setCategoryVolume(category, volume);
}

float FwMwAudioManager::getCategoryVolume(SoundCategory category) const {
    return _fwMwAudio->getCategoryVolume(category);
}

void FwMwAudioManager::setCategoryMute(SoundCategory category, bool isMute) {
    _fwMwAudio->setCategoryMute(category, isMute);
}

bool FwMwAudioManager::isCategoryMute(SoundCategory category) const {
    return _fwMwAudio->isCategoryMute(category);
}

void FwMwAudioManager::attachDspBusSetting(const std::string& settingName) {
    CueLibrary::get().attachBusSetting(settingName);
}

void FwMwAudioManager::detachDspBusSetting() {
    CueLibrary::get().detachBusSetting();
}

// Goes straight to the mixer, so a category's bus changed this way does not show in
// getCategoryVolume.
void FwMwAudioManager::setBusVolume(std::string_view busName, float volume) {
    Mixer::get().setBusVolume(busName, volume);
}

// Cue sheets and the archive.

void FwMwAudioManager::addCueSheet(const std::string& name, const std::string& path, std::string_view waveBankPath) {
    // The files are looked up at the moment of the call, so a bind started later does not help
    // this sheet.
    _fwMwAudio->addCueSheet(name, path, waveBankPath, findFilesHolding(path));
}

void FwMwAudioManager::removeCueSheet(const std::string& name) {
    _fwMwAudio->removeCueSheet(name);
}

void FwMwAudioManager::removeAllCueSheet() {
    _fwMwAudio->removeAllCueSheet();
}

bool FwMwAudioManager::containsCueSheet(const std::string& name) const {
    return _fwMwAudio->containsCueSheet(name);
}

bool FwMwAudioManager::isReadyCueSheet(std::string_view name) const {
    const CueSheet* sheet = _fwMwAudio->getCueSheet(name);
    return sheet && !sheet->isLoading;
}

bool FwMwAudioManager::isLoadedCueSheet() const {
    // Covers every sheet in the library, and is true when there are none.
    return !_fwMwAudio->isLoadingCueSheet();
}

std::shared_ptr<const ArchiveSet> FwMwAudioManager::findFilesHolding(const std::string& path) const {
    return FwAASFileLoader::findFilesHolding(path, _binder.get());
}

void FwMwAudioManager::startPakBind() {
    if (_binder)
        return;
    _binder = std::make_shared<FwMwBinder>();
    _binder->rquestBind(FwSysDef::getMwSteamingAssetsFilePath(SoundPakName), FwMwBinder::BindType::Pak, 0);
}

bool FwMwAudioManager::isPakBinded() const {
    // Without a binder there is nothing to wait for, so the answer is also true before
    // startPakBind and after dispose.
    return !_binder || _binder->isAllBinded();
}

void FwMwAudioManager::setAcfPath(const std::string& path) {
    _fwMwAudio->setAcfPath(path, findFilesHolding(path));
}

void FwMwAudioManager::setupMwAudio() {
    _fwMwAudio->setupMwAudio();
}

void FwMwAudioManager::setListenerAttachTarget(Ref<SceneObject> target) {
    _mwAudioListener->setAttachTarget(target);
}

void FwMwAudioManager::dispose() {
    // The member is emptied before the binder is disposed of, so a second call does nothing and
    // startPakBind can bind anew.
    if (_binder)
        std::exchange(_binder, nullptr)->disposeBinder();
}

}  // namespace tide
