#pragma once

#include <set>

#include "framework/media/assets/fw_asset_request_pack.h"
#include "framework/media/sound/fw_mw_def.h"
#include "framework/script/fw_script_singleton_base.h"

namespace tide {

class AudioClip;
class FwAudioMixer;
class FwSound;

enum class FwSoundType { BGM, Jingle, SE, Voice, Count };

/// The request for one play.
struct FwSoundPlayingParam {
    FwSoundType _soundType = FwSoundType::BGM;
    uint32_t _soundId = FwMwDef::InvalidCueId;
    std::string _soundName;  ///< The template, which names the pool.
    std::string _resName;    ///< The clip.
    std::string _audioMixerGroupName;
    float _fadeTime = 0;
    float _delayTime = 0;
    Vec3 _soundPos{0};
};

/// Sound from single clips, for a game without cue sheets. This game has them: here the manager only puts `_mwPrefab`
/// in its own place when it wakes, and goes. With `_isKeptAlive` it stays, and does all that follows.
class FwSoundManager final : public FwScriptSingletonBase<FwSoundManager> {
public:
    /// The most instances of one sound; one more takes over the instance that has played longest.
    static constexpr size_t SAME_SOUND_COUNT = 10;

    // Loading a clip, and the template (an FwSound) that plays it. Resident ones survive unload.
    void loadSound(FwSoundType type, const std::string& resPath, const std::string& resName,
                   const std::string& prefabPath, const std::string& prefabName, bool isDontDestroy);
    /// From the type's folder: "Sound/SE/<resDir>/<resName>" and "Sound/SE/<resDir>/Prefabs/<prefabName>".
    void loadSound(FwSoundType type, std::string_view resDir, const std::string& resName, const std::string& prefabName,
                   bool isDontDestroy);
    bool isLoadFinish() const;
    Ref<AudioClip> getAudioClip(FwSoundType type, const std::string& resName) const;
    void unload();
    /// Unless immediately, what sounds fades for a second first.
    void destroyAllSound(FwSoundType type, bool isImmediately);

    // Playing. An id plays once a frame at most.
    SoundHandle playSound(const FwSoundPlayingParam& param);
    bool isPlayedSound(FwSoundType type, uint32_t soundId) const;
    bool isPlayingSound(FwSoundType type, const std::string& name) const;
    bool isPlayingSound(FwSoundType type, SoundHandle handle) const {
        return static_cast<bool>(findSound(type, handle));
    }
    /// The instance that plays, for its volume, pitch, pan, position, pauses and time; null when none does.
    Ref<FwSound> findSound(FwSoundType type, SoundHandle handle) const;

    // Stopping.
    /// Only the first instance of that name.
    void stopSound(FwSoundType type, const std::string& name, float fadeTime);
    void stopSound(FwSoundType type, SoundHandle handle, float fadeTime);
    void stopAllSound(FwSoundType type, float fadeTime);
    /// Jingles play on.
    void stopAllSound(float fadeTime);
    void stopAllVoice(float fadeTime) { stopAllSound(FwSoundType::Voice, fadeTime); }

    // All sounds of a type.
    void pauseAllSound(FwSoundType type, bool isPause = true);
    void unpauseAllSound(FwSoundType type) { pauseAllSound(type, false); }
    void pauseAllSound();
    void unpauseAllSound();
    void setAllSoundVolume(FwSoundType type, float volume);
    void revertAllDefaultVolume(FwSoundType type);

    Ref<FwAudioMixer> getAudioMixer() const { return _audioMixer; }
    static float calcDB(float ratio);

    void describe(Fields& fields) override;

private:
    static constexpr size_t TypeCount = toIndex(FwSoundType::Count);

    template <class T>
    struct Loaded {
        Ref<T> asset;
        bool _isDontDestroy = false;
    };
    using FwAudioClip = Loaded<AudioClip>;
    using FwAudioPrefab = Loaded<SceneObject>;
    struct FwSoundResData {
        std::string _prefabName;
        FwAssetRequestPack _assetRequestPack;
        bool _isDontDestroy = false;
    };
    /// All that the manager keeps for one type of sound.
    struct Shelf {
        std::map<std::string, FwSoundResData> _resourceDict;
        std::map<std::string, FwAudioClip> _audioClipDict;
        std::map<std::string, FwAudioPrefab> _audioPrefabDict;
        std::map<std::string, std::vector<Ref<FwSound>>> _soundListDict;
        std::set<uint32_t> _isPlayedHashSet;

        void completeLoads();
        std::vector<Ref<FwSound>> allSounds() const;
    };

    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override;
    void processLastUpdate() override;

    void makeWayForMiddleware();
    Ref<FwSound> getUnusedSound(FwSoundType type, const std::string& name);
    Shelf& shelf(FwSoundType type) { return _shelves.at(toIndex(type)); }
    const Shelf& shelf(FwSoundType type) const { return _shelves.at(toIndex(type)); }

    std::array<Ref<SceneObject>, TypeCount> _soundTypeObjects;
    Ref<SceneObject> _audioListener;
    Ref<FwAudioMixer> _audioMixer;
    Ref<SceneObject> _mwPrefab;
    bool _isKeptAlive = false;
    std::array<Shelf, TypeCount> _shelves;
    Ref<SceneObject> _mainCamera;
};

}  // namespace tide
