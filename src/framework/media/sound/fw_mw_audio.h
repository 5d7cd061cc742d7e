#pragma once

#include <array>
#include <set>

#include "engine/audio/cue_library.h"
#include "framework/media/sound/fw_mw_def.h"
#include "framework/script/fw_script_base.h"

namespace tide {

/// The cue sheets that the game has added, and the volume and mute switch of each category.
class FwMwAudio final : public FwScriptBase {
public:
    // The project's settings.
    void setAcfPath(std::string path, CueLibrary::Files files);
    /// Reads the settings again.
    void setupMwAudio();
    bool isMwAudioInitialized() const { return !_acfPath.empty(); }

    // Categories. The volume acts on the category's bus; muting on the category itself.
    void initializeCategoryVolume();
    void setCategoryVolume(FwMwDef::SoundCategory category, float volume);
    float getCategoryVolume(FwMwDef::SoundCategory category) const { return _categoryVolumes.at(toIndex(category)); }
    void setCategoryMute(FwMwDef::SoundCategory category, bool isMute);
    bool isCategoryMute(FwMwDef::SoundCategory category) const { return _isCategoryMutes.at(toIndex(category)); }

    // Sheets. Adding one twice adds it once. One with a wave bank is streamed.
    void addCueSheet(const std::string& name, std::string path, std::string_view waveBankPath, CueLibrary::Files files);
    void removeCueSheet(const std::string& name);
    void removeAllCueSheet();
    bool containsCueSheet(const std::string& name) const { return _addedCueSheetHashSet.contains(name); }
    bool isLoadingCueSheet() const;

    // What the sheets hold; null, or empty, where there is nothing.
    const CueSheet* getCueSheet(std::string_view name) const { return CueLibrary::get().findSheet(name); }
    const CueSheet* getCueSheet(size_t position) const;
    std::span<const Cue> getCueInfoList(std::string_view sheetName) const;
    const Cue* getCueInfo(std::string_view sheetName, int cueIndex) const;

private:
    static constexpr size_t CategoryCount = toIndex(FwMwDef::SoundCategory::Count);

    void processAwake() override;

    std::string _acfPath;
    CueLibrary::Files _acfFiles;
    std::set<std::string> _addedCueSheetHashSet;
    std::array<float, CategoryCount> _categoryVolumes{};
    std::array<bool, CategoryCount> _isCategoryMutes{};
};

/// Keeps its object, the place that sound is heard from, on a target.
class FwMwAudioListener final : public FwScriptBase {
public:
    void setAttachTarget(Ref<SceneObject> target) { _attachTarget = target; }
    void follow();

private:
    void processAwake() override { setScriptKind(ScriptKind::Sound); }
    void processInitialize() override { setUpdateFlag(UpdateType::LastUpdate, true); }
    void processLastUpdate() override { follow(); }

    Ref<SceneObject> _attachTarget;
};

}  // namespace tide
