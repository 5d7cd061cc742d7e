/*
 * Maps a fish class to its text label, then to the current language's text; a class outside the
 * table gives an empty string.
 */
#include "data/text/fish_class_text.h"

#include "data/text/data_table_text_manager.h"

namespace tide {

std::optional<TextGameCmn> getFishClassTextId(FishClassId fishClassId) {
    using enum TextGameCmn;
    // Indexed by class, so order matters: 9 gives FishClass_Legend_001, while 2 and 13 share
    // FishClass_Super_001. The 19 entries cover 0 to 18; 19 gives nullopt.
    constexpr std::array FISH_CLASS_TEXT_IDS{
        FishClass_Normal_001,   FishClass_Normal_001,   FishClass_Super_001,    FishClass_Gold_001,
        FishClass_Rare_001,     FishClass_Great_001,    FishClass_Monster_001,  FishClass_Goldmons_001,
        FishClass_Normal_001,   FishClass_Legend_001,   FishClass_Goldlege_001, FishClass_Rare_001,
        FishClass_Maborosi_001, FishClass_Super_001,    FishClass_Rare_001,     FishClass_Rare_001,
        FishClass_Great_001,    FishClass_Goldmons_001, FishClass_Goldmons_001};
    if (toIndex(fishClassId) >= FISH_CLASS_TEXT_IDS.size())
        return std::nullopt;
    return FISH_CLASS_TEXT_IDS[toIndex(fishClassId)];
}

std::string getFishClassText(FishClassId fishClassId) {
    const auto textId = getFishClassTextId(fishClassId);
    return textId ? localText(*textId) : "";
}

}  // namespace tide
