#pragma once

#include <algorithm>
#include <deque>
#include <map>
#include <vector>

#include "engine/core/spare_nodes.h"
#include "framework/media/sound/fw_mw_def.h"
#include "framework/script/fw_script_singleton_base.h"

namespace tide {

class ArchiveSet;
class FwMwAudio;
class FwMwAudioListener;
class FwMwAudioSource;
class FwMwBinder;

/// Plays cues on a pool of sources and answers for them by handle; holds the cue sheets and the sound archive.
/// The game goes through SoundAcc. Whatever is asked of a handle that is not in use does nothing, or answers 0.
class FwMwAudioManager final : public FwScriptSingletonBase<FwMwAudioManager> {
public:
    using SoundCategory = FwMwDef::SoundCategory;

    static constexpr std::string_view SoundPakName = "Sound/Sound.pak";
    /// How many free sources are made ahead. The pool grows past it on demand.
    static constexpr size_t SourceMax = 50;

    // Playing. By index, a cue that is not in a loaded sheet gives no handle.
    SoundHandle play(uint32_t cueId, std::string_view sheetName, int cueIndex, float fadeTime = 0, float delayTime = 0,
                     const SoundPlace& place = {});
    SoundHandle play(uint32_t cueId, std::string_view sheetName, std::string_view cueName, float fadeTime = 0,
                     float delayTime = 0, const SoundPlace& place = {});
    void stop(SoundHandle handle, float fadeTime);
    void stopAll(float fadeTime);
    void stopByCueId(uint32_t cueId, float fadeTime);
    void stopBySoundCategory(SoundCategory category, float fadeTime);
    void pausePlayback(SoundHandle handle, bool isPause);
    void pausePlayback(SoundCategory category, bool isPause);

    // What sounds.
    bool isPlaying(SoundHandle handle) const;
    bool isPlayingByCueId(uint32_t cueId) const { return findSourceByCueId(cueId) != nullptr; }
    bool isPlayedCueIdInFrame(uint32_t cueId) const {
        return std::ranges::find(_playedCueIdInFrameHashSet, cueId) != _playedCueIdInFrameHashSet.end();
    }
    uint32_t getCueIdByHandle(SoundHandle handle) const;
    /// The cues that sound now, in the order they began.
    std::vector<uint32_t> getPlayingCueIds() const;

    // Single sounds.
    void setVolume(SoundHandle handle, float volume);
    float getVolume(SoundHandle handle) const;
    void setPitch(SoundHandle handle, float pitch);
    float getPitch(SoundHandle handle) const;
    using FwScriptBase::setPosition;
    void setPosition(SoundHandle handle, Vec3 position);
    void setVolumeByCueId(uint32_t cueId, float volume);
    float getVolumeByCueId(uint32_t cueId) const;
    /// Of all music and jingles that sound now.
    void setAllBGMVolume(float volume);
    void setAllSEVolume(float volume);

    // Categories and buses.
    void setCategoryVolume(SoundCategory category, float volume);
    float getCategoryVolume(SoundCategory category) const;
    void setCategoryMute(SoundCategory category, bool isMute);
    bool isCategoryMute(SoundCategory category) const;
    void attachDspBusSetting(const std::string& settingName);
    void detachDspBusSetting();
    void setBusVolume(std::string_view busName, float volume);

    // Cue sheets.
    void addCueSheet(const std::string& name, const std::string& path, std::string_view waveBankPath);
    void removeCueSheet(const std::string& name);
    void removeAllCueSheet();
    void unload() { removeAllCueSheet(); }
    bool containsCueSheet(const std::string& name) const;
    bool isLoadedCueSheet() const;
    /// Whether that sheet has been added and has finished loading, so that its cues can sound.
    bool isReadyCueSheet(std::string_view name) const;
    Ref<FwMwAudio> getMwAudio() const { return _fwMwAudio; }

    // Starting up.
    void startPakBind();
    bool isPakBinded() const;
    void setAcfPath(const std::string& path);
    void setupMwAudio();
    void setListenerAttachTarget(Ref<SceneObject> target);
    /// Lets go of the sound archive.
    void dispose();

    void describe(Fields& fields) override;

private:
    void processInitialize() override;
    void processUpdate() override;
    void processLastUpdate() override { _playedCueIdInFrameHashSet.clear(); }
    void processOnDestroy() override { dispose(); }

    Ref<FwMwAudioSource> findUnusedSource();
    void instantiateAudioSource();
    void use(Ref<FwMwAudioSource> source, SoundHandle handle);
    void unuse(Ref<FwMwAudioSource> source);
    FwMwAudioSource* findSource(SoundHandle handle) const;
    FwMwAudioSource* findSourceByCueId(uint32_t cueId) const;
    std::vector<Ref<FwMwAudioSource>> sourcesOf(SoundCategory category) const;
    std::shared_ptr<const ArchiveSet> findFilesHolding(const std::string& path) const;

    Ref<SceneObject> _mwAudioSourcePrefab;
    Ref<FwMwAudioListener> _mwAudioListener;
    Ref<FwMwAudio> _fwMwAudio;
    Ref<SceneObject> _sourceRoot;
    std::map<SoundHandle, Ref<FwMwAudioSource>> _usedSourceDict;
    SpareNodes<std::map<SoundHandle, Ref<FwMwAudioSource>>> _spareUsedSources;
    std::deque<Ref<FwMwAudioSource>> _unusedSourceQueue;
    /// A few a frame, in a list that keeps its room.
    std::vector<uint32_t> _playedCueIdInFrameHashSet;
    std::shared_ptr<FwMwBinder> _binder;
};

}  // namespace tide
