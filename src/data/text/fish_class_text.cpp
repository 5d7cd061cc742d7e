#include "data/text/fish_class_text.h"

#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_cmn.h"

namespace tide {

std::string getFishClassText(FishClassId fishClassId) {
    using enum TextGameCmn;
    constexpr std::array FISH_CLASS_TEXT_IDS{
        FishClass_Normal_001,   FishClass_Normal_001,   FishClass_Super_001,    FishClass_Gold_001,
        FishClass_Rare_001,     FishClass_Great_001,    FishClass_Monster_001,  FishClass_Goldmons_001,
        FishClass_Normal_001,   FishClass_Legend_001,   FishClass_Goldlege_001, FishClass_Rare_001,
        FishClass_Maborosi_001, FishClass_Super_001,    FishClass_Rare_001,     FishClass_Rare_001,
        FishClass_Great_001,    FishClass_Goldmons_001, FishClass_Goldmons_001};
    return toIndex(fishClassId) < FISH_CLASS_TEXT_IDS.size() ? localText(FISH_CLASS_TEXT_IDS[toIndex(fishClassId)])
                                                             : "";
}

}  // namespace tide
