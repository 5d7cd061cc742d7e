/*
 * Builds the name table of all cues and derives sheet names, file paths, categories and id bits
 * from the CueSheet order. A cue id holds the category from bit 24 up, the sheet number in bits 16
 * to 23 and the index within the sheet in the low 16 bits. Name lookups in both directions go
 * through one shared dictionary.
 */
#include "data/sound/mw_sound_data.h"

#include "engine/core/problems.h"

namespace tide {
namespace {

using FwMwDef::SoundCategory;

// Built once, on first use. A name found in two lists keeps the id from the later one: BGM,
// jingle, SE, voice.
const std::map<std::string_view, uint32_t>& cueIdDict() {
    static const auto ids = [] {
        std::map<std::string_view, uint32_t> all;
        for (const EnumInfo* list :
             {&enumInfo<SoundBgm>(), &enumInfo<SoundJingle>(), &enumInfo<SoundSe>(), &enumInfo<SoundVoice>()}) {
            for (const EnumInfo::Member& member : list->members())
                all[member.name] = static_cast<uint32_t>(member.value);
        }
        return all;
    }();
    return ids;
}

}  // namespace

uint32_t CueId::lookUp(std::string_view name) {
    if (!name.empty() && !cueIdDict().contains(name))
        Problems::report("no sound cue is called \"{}\"", name);
    return MwSoundData::convCueNameToCueId(name);
}

namespace MwSoundData {

std::vector<CueSheet> allCueSheets() {
    std::vector<CueSheet> sheets;
    for (int32_t number = 0; number < toUnderlying(CueSheet::Count); ++number)
        sheets.push_back(CueSheet{number});
    return sheets;
}

// Count is an enum member with a name of its own, so it has to be ruled out by hand.
std::string_view getCueSheetName(CueSheet sheet) {
    return sheet == CueSheet::Count ? std::string_view() : enumName(sheet);
}

std::string getCueSheetStem(CueSheet sheet) {
    return fmt::format("{}{}", FwMwDef::getSoundCategoryPath(convCueSheetToCategory(sheet)), getCueSheetName(sheet));
}

// Relies on the order of CueSheet: 0 to 2 are BGM, 3 is the jingle sheet, 4 to 16 are SE and the
// rest voice. A new sheet must go inside its category's run.
SoundCategory convCueSheetToCategory(CueSheet sheet) {
    if (sheet < CueSheet::JINGLE_common)
        return SoundCategory::BGM;
    if (sheet == CueSheet::JINGLE_common)
        return SoundCategory::JINGLE;
    return sheet < CueSheet::VO_Arcade ? SoundCategory::SE : SoundCategory::VOICE;
}

// SE_Title is number 16, so it puts 0x10 in bits 16 to 23 and leaves index 0.
uint32_t getCueSheetMask(CueSheet sheet) {
    return static_cast<uint32_t>(toUnderlying(convCueSheetToCategory(sheet)) << 24 | toUnderlying(sheet) << 16);
}

bool existsAwbFile(CueSheet sheet) {
    return convCueSheetToCategory(sheet) != SoundCategory::SE || sheet == CueSheet::SE_StoryQuorinAttack;
}

bool isLocalized(CueSheet sheet) {
    return sheet == CueSheet::VO_Arcade || sheet == CueSheet::VO_TBattle;
}

std::vector<std::string_view> getCueNames(CueSheet sheet) {
    std::vector<std::string_view> names;
    for (const auto& [name, id] : cueIdDict()) {
        if (convCueIdToCueSheet(id) != sheet)
            continue;
        const auto index = static_cast<size_t>(convCueIdToIndex(id));
        // The dictionary runs in name order, so indexes arrive in any order. Indexes 2 and 0 give
        // three entries with an empty name at 1, and getCueCount counts that gap too.
        names.resize(std::max(names.size(), index + 1));
        names[index] = name;
    }
    return names;
}

int getCueCount(CueSheet sheet) {
    return static_cast<int>(getCueNames(sheet).size());
}

// Searches by id through the whole dictionary; if two names share an id, the alphabetically first
// is returned.
std::string getCueName(CueId cue) {
    for (const auto& [name, id] : cueIdDict()) {
        if (id == cue.value)
            return std::string(name);
    }
    return std::to_string(cue.value);
}

uint32_t convCueNameToCueId(std::string_view name) {
    const auto found = cueIdDict().find(name);
    return found == cueIdDict().end() ? FwMwDef::InvalidCueId : found->second;
}

}  // namespace MwSoundData
}  // namespace tide
