/*
 * Plays sounds from single clips through pools of reusable instances, with a separate shelf of
 * requests, clips, templates and pools for each type. A load request waits on its shelf until
 * processUpdate finds it done and files the clip and template by name. From then on playSound can
 * take an instance from the template's pool, give it the clip and return a handle, by which later
 * calls reach it. Ids played in a frame are gathered on the shelf and forgotten in
 * processLastUpdate.
 */
#include "framework/media/sound/clips/fw_sound_manager.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/fields.h"
#include "engine/core/types.h"
#include "framework/media/render/fw_camera_manager.h"
#include "framework/media/sound/clips/fw_audio_mixer.h"
#include "framework/media/sound/clips/fw_sound.h"

namespace tide {
namespace {

constexpr FwSoundType SoundTypes[] = {FwSoundType::BGM, FwSoundType::Jingle, FwSoundType::SE, FwSoundType::Voice};
// Indexed by toIndex(type), so the order must follow FwSoundType: BGM is 0, Jingle 1, SE 2 and
// Voice 3.
constexpr std::array SOUND_TYPE_PATH{"Sound/BGM", "Sound/JINGLE", "Sound/SE", "Sound/VOICE"};
constexpr float DestroyFadeTime = 1;

}  // namespace

TIDE_TYPE(FwSoundManager);

void FwSoundManager::describe(Fields& fields) {
    FwScriptSingletonBase::describe(fields);
    fields("_soundTypeObjects", _soundTypeObjects)("_audioListener", _audioListener)("_audioMixer", _audioMixer);
    fields("_mwPrefab", _mwPrefab)("_isKeptAlive", _isKeptAlive);
}

void FwSoundManager::processAwake() {
    if (_isKeptAlive)
        FwScriptSingletonBase::processAwake();
    else
        makeWayForMiddleware();
}

// The new object takes over this one's parent and place in the hierarchy, so both are read before
// this object is destroyed. With no prefab set, the object goes without a replacement.
void FwSoundManager::makeWayForMiddleware() {
    if (_mwPrefab) {
        const Ref<SceneObject> middleware = _mwPrefab->instantiate();
        middleware->setObjectName("MwManager");
        middleware->setParent(getParent(), true);
        middleware->setHierarchyIndex(getHierarchyIndex());
    }
    destroySelfSceneObject();
}

void FwSoundManager::processInitialize() {
    if (FwCameraManager::checkInstance())
        _mainCamera = FwCameraManager::Instance()->getFwCamera(CameraType::Main)->getSceneObject();
    setUpdateFlag(UpdateType::Update, true);
    setUpdateFlag(UpdateType::LastUpdate, true);
}

void FwSoundManager::processUpdate() {
    // Finished loads are taken over only here, so a clip requested now can be played after the
    // next processUpdate at the earliest.
    for (Shelf& each : _shelves)
        each.completeLoads();
    if (_audioListener) {
        _audioListener->setLocalPosition(_mainCamera ? _mainCamera->getPosition() : Vec3(0));
        _audioListener->setLocalRotation(_mainCamera ? _mainCamera->getRotation() : NoRotation);
    }
}

void FwSoundManager::processLastUpdate() {
    for (Shelf& each : _shelves)
        each._isPlayedHashSet.clear();
}

// Loading.

void FwSoundManager::loadSound(FwSoundType type, const std::string& resPath, const std::string& resName,
                               const std::string& prefabPath, const std::string& prefabName, bool isDontDestroy) {
    // Clips are known by resName alone within a type, so a second request for a name that is
    // loaded or on its way is ignored, even with another path, template or isDontDestroy.
    if (shelf(type)._audioClipDict.contains(resName) || shelf(type)._resourceDict.contains(resName))
        return;
    FwSoundResData& load = shelf(type)._resourceDict[resName];
    load._prefabName = prefabName;
    load._isDontDestroy = isDontDestroy;
    // The order matters: completeLoads fetches the clip as asset 0 and the template as asset 1.
    load._assetRequestPack.setup({{resPath, resName, isDontDestroy}, {prefabPath, prefabName, isDontDestroy}});
}

void FwSoundManager::loadSound(FwSoundType type, std::string_view resDir, const std::string& resName,
                               const std::string& prefabName, bool isDontDestroy) {
    const std::string folder = fmt::format("{}/{}/", SOUND_TYPE_PATH.at(toIndex(type)), resDir);
    loadSound(type, folder + resName, resName, folder + "Prefabs/" + prefabName, prefabName, isDontDestroy);
}

void FwSoundManager::Shelf::completeLoads() {
    enum { Clip, Prefab };
    // The predicate does the work as well: it files a finished entry's assets and returns true so
    // that the entry leaves the map, while the rest wait for a later update.
    std::erase_if(_resourceDict, [this](const auto& entry) {
        const FwSoundResData& load = entry.second;
        if (!load._assetRequestPack.isDone())
            return false;
        _audioClipDict[entry.first] = {load._assetRequestPack.getMainAsset<AudioClip>(Clip), load._isDontDestroy};
        _audioPrefabDict[load._prefabName] = {load._assetRequestPack.getMainAsset<SceneObject>(Prefab),
                                              load._isDontDestroy};
        // Several clips can share a template, and try_emplace then leaves the existing pool and
        // its instances as they are.
        _soundListDict.try_emplace(load._prefabName);
        return true;
    });
}

bool FwSoundManager::isLoadFinish() const {
    return std::ranges::all_of(_shelves, [](const Shelf& each) { return each._resourceDict.empty(); });
}

Ref<AudioClip> FwSoundManager::getAudioClip(FwSoundType type, const std::string& resName) const {
    const auto& clips = shelf(type)._audioClipDict;
    return clips.contains(resName) ? clips.at(resName).asset : nullptr;
}

// Instances go first, before the clips and templates they came from. Requests still on their way
// are dropped whatever their flag, so their names can be requested again.
void FwSoundManager::unload() {
    const auto isPassing = [](const auto& entry) { return !entry.second._isDontDestroy; };
    for (const FwSoundType type : SoundTypes) {
        destroyAllSound(type, true);
        shelf(type)._resourceDict.clear();
        std::erase_if(shelf(type)._audioClipDict, isPassing);
        std::erase_if(shelf(type)._audioPrefabDict, isPassing);
    }
}

void FwSoundManager::destroyAllSound(FwSoundType type, bool isImmediately) {
    for (const Ref<FwSound>& sound : shelf(type).allSounds()) {
        sound->setDestroySchedule();
        if (isImmediately || sound->isUnused())
            sound->disposeSound();
        else
            sound->stop(DestroyFadeTime);
    }
    // The pools keep their names but lose their instances. Those still fading can no longer be
    // found by handle or name, and do not count towards SAME_SOUND_COUNT.
    for (auto& [name, pool] : shelf(type)._soundListDict)
        pool.clear();
}

// Instances.

std::vector<Ref<FwSound>> FwSoundManager::Shelf::allSounds() const {
    std::vector<Ref<FwSound>> sounds;
    for (const auto& [name, pool] : _soundListDict)
        sounds.insert(sounds.end(), pool.begin(), pool.end());
    return sounds;
}

// Prefers an idle instance, then makes a new one while the pool holds fewer than SAME_SOUND_COUNT,
// and otherwise takes over a busy one. Returns null when the template has not been loaded or has
// no asset.
Ref<FwSound> FwSoundManager::getUnusedSound(FwSoundType type, const std::string& name) {
    const auto prefab = shelf(type)._audioPrefabDict.find(name);
    if (prefab == shelf(type)._audioPrefabDict.end() || !prefab->second.asset)
        return nullptr;
    std::vector<Ref<FwSound>>& pool = shelf(type)._soundListDict[name];
    if (const auto idle = std::ranges::find_if(pool, &FwSound::isUnused); idle != pool.end())
        return *idle;
    if (pool.size() >= SAME_SOUND_COUNT) {
        // With ten busy instances, one whose getTime is 3.2 and the others below it, the one at
        // 3.2 is cut off and given to the new sound. It stays in the pool, so it gets no destroy
        // schedule as in destroyAllSound.
        const Ref<FwSound> oldest = std::ranges::max(pool, {}, &FwSound::getTime);
        oldest->disposeSound();
        return oldest;
    }
    const Ref<SceneObject> parent = _soundTypeObjects.at(toIndex(type));
    const Ref<SceneObject> made = prefab->second.asset->instantiate(parent ? parent : getSceneObject(), true);
    made->setObjectName(name);
    if (!pool.empty())
        made->setHierarchyIndex(pool.back()->getHierarchyIndex());
    return pool.emplace_back(made->safeAddComponent<FwSound>());
}

Ref<FwSound> FwSoundManager::findSound(FwSoundType type, SoundHandle handle) const {
    const std::vector<Ref<FwSound>> sounds = shelf(type).allSounds();
    const auto found = std::ranges::find(sounds, handle, &FwSound::getHandleID);
    return handle && found != sounds.end() ? *found : nullptr;
}

// Playing.

SoundHandle FwSoundManager::playSound(const FwSoundPlayingParam& param) {
    if (isPlayedSound(param._soundType, param._soundId))
        return {};
    // The id is noted before an instance is sought, so it counts as played in this frame even if
    // no template is found.
    shelf(param._soundType)._isPlayedHashSet.insert(param._soundId);
    const Ref<FwSound> sound = getUnusedSound(param._soundType, param._soundName);
    if (!sound)
        return {};
    sound->setAudioData(param._soundId, getAudioClip(param._soundType, param._resName),
                        FwAudioMixer::getAudioMixerGroup(param._audioMixerGroupName));
    sound->setLocalPosition(param._soundPos);
    return sound->play(param._fadeTime, param._delayTime);
}

bool FwSoundManager::isPlayedSound(FwSoundType type, uint32_t soundId) const {
    // Sounds without an id all carry InvalidCueId; they are exempt, or only one of them could play
    // per frame.
    return soundId != FwMwDef::InvalidCueId && shelf(type)._isPlayedHashSet.contains(soundId);
}

bool FwSoundManager::isPlayingSound(FwSoundType type, const std::string& name) const {
    const auto& pools = shelf(type)._soundListDict;
    return pools.contains(name) && std::ranges::any_of(pools.at(name), &FwSound::isPlaying);
}

void FwSoundManager::stopSound(FwSoundType type, const std::string& name, float fadeTime) {
    const auto& pools = shelf(type)._soundListDict;
    // Both checks are needed: at() throws on an unknown name, and destroyAllSound leaves names
    // with empty pools, where front() is undefined.
    if (pools.contains(name) && !pools.at(name).empty())
        pools.at(name).front()->stop(fadeTime);
}

void FwSoundManager::stopSound(FwSoundType type, SoundHandle handle, float fadeTime) {
    if (const Ref<FwSound> sound = findSound(type, handle))
        sound->stop(fadeTime);
}

void FwSoundManager::stopAllSound(FwSoundType type, float fadeTime) {
    for (const Ref<FwSound>& sound : shelf(type).allSounds())
        sound->stop(fadeTime);
}

void FwSoundManager::stopAllSound(float fadeTime) {
    for (const FwSoundType type : {FwSoundType::BGM, FwSoundType::SE, FwSoundType::Voice})
        stopAllSound(type, fadeTime);
}

void FwSoundManager::pauseAllSound(FwSoundType type, bool isPause) {
    for (const Ref<FwSound>& sound : shelf(type).allSounds()) {
        if (isPause)
            sound->pause();
        else
            sound->unpause();
    }
}

void FwSoundManager::pauseAllSound() {
    for (const FwSoundType type : SoundTypes)
        pauseAllSound(type);
}

void FwSoundManager::unpauseAllSound() {
    for (const FwSoundType type : SoundTypes)
        unpauseAllSound(type);
}

void FwSoundManager::setAllSoundVolume(FwSoundType type, float volume) {
    for (const Ref<FwSound>& sound : shelf(type).allSounds())
        sound->setVolumeByOutSize(volume);
}

void FwSoundManager::revertAllDefaultVolume(FwSoundType type) {
    for (const Ref<FwSound>& sound : shelf(type).allSounds())
        sound->revertDefaultVolume();
}

float FwSoundManager::calcDB(float ratio) {
    // 20 * log10 turns an amplitude ratio into decibels: 1 gives 0, 0.5 about -6 and 0.1 gives
    // -20. Zero and negative ratios, which have no finite logarithm, give SilentDB.
    return ratio > std::numeric_limits<float>::denorm_min() ? 20 * std::log10(ratio) : FwAudioMixer::SilentDB;
}

}  // namespace tide
