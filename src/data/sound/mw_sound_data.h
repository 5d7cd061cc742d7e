#pragma once

#include <string>
#include <vector>

#include "data/sound/sound_ids.h"
#include "framework/media/sound/fw_mw_def.h"

namespace tide {

/// A cue of any category: a member of one of the four id lists, a cue's name, or a stored number.
struct CueId {
    uint32_t value = FwMwDef::InvalidCueId;

    constexpr CueId() = default;
    constexpr CueId(uint32_t id) : value(id) {}
    constexpr CueId(SoundBgm id) : value(toUnderlying(id)) {}
    constexpr CueId(SoundJingle id) : value(toUnderlying(id)) {}
    constexpr CueId(SoundSe id) : value(toUnderlying(id)) {}
    constexpr CueId(SoundVoice id) : value(toUnderlying(id)) {}
    /// A name that no cue has is recorded as a problem, unless it is empty, and gives the invalid id.
    template <std::convertible_to<std::string_view> Name>
    CueId(const Name& name) : value(lookUp(name)) {}

    constexpr bool isValid() const { return value != FwMwDef::InvalidCueId; }
    bool operator==(const CueId&) const = default;

private:
    static uint32_t lookUp(std::string_view name);
};

/// The table of cue sheets, and what the bits of a cue id mean.
namespace MwSoundData {

// clang-format off
TIDE_ENUM(CueSheet, int32_t,
    BGM_ArcadeBattle, BGM_ArcadeFishing, BGM_Consumer, JINGLE_common,
    SE_ArcadeFishing, SE_ArcadeMenu, SE_ArcadeStation, SE_ArcadeSystem, SE_FishingCommon, SE_StoryAquarium,
    SE_StoryFishing, SE_StoryResult, SE_StoryQuorinAttack, SE_StorySystem, SE_TalkEvent, SE_TBattleMenu, SE_Title,
    VO_Arcade, VO_TBattle, Count);
// clang-format on

// Sheets.
std::vector<CueSheet> allCueSheets();
/// Empty for a number that is no sheet.
std::string_view getCueSheetName(CueSheet sheet);
/// The path of its files, less language and extension: "Sound/SE/SE_Title".
std::string getCueSheetStem(CueSheet sheet);
FwMwDef::SoundCategory convCueSheetToCategory(CueSheet sheet);
/// The id of its first cue.
uint32_t getCueSheetMask(CueSheet sheet);
/// Whether it has a wave bank, that is, whether its sounds are streamed.
bool existsAwbFile(CueSheet sheet);
/// Whether it has a file for each voice language.
bool isLocalized(CueSheet sheet);
std::vector<std::string_view> getCueNames(CueSheet sheet);
int getCueCount(CueSheet sheet);
/// The cue's name in its id list, or its number for one that no list has.
std::string getCueName(CueId cue);

// Cue ids.
/// The invalid id for a name that no cue has.
uint32_t convCueNameToCueId(std::string_view name);
constexpr FwMwDef::SoundCategory convCueIdToCategory(CueId cue) {
    return FwMwDef::convCueId2SoundCategory(cue.value);
}
constexpr int convCueIdToCueSheetIndex(CueId cue) {
    return static_cast<int>(cue.value >> 16 & 0xFF);
}
constexpr CueSheet convCueIdToCueSheet(CueId cue) {
    return CueSheet{convCueIdToCueSheetIndex(cue)};
}
constexpr int convCueIdToIndex(CueId cue) {
    return static_cast<int>(cue.value & 0xFFFF);
}
inline std::string_view getCueSheetNameByCueId(CueId cue) {
    return getCueSheetName(convCueIdToCueSheet(cue));
}

}  // namespace MwSoundData
}  // namespace tide
