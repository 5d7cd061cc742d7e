/*
 * Maps a number type to the sprite atlas that holds it, with that atlas's first type, sprite count
 * and resource label, and keeps a score's chosen type in a described field.
 */
#include "arcade/hud/stage/arcade_number_ui.h"

#include <fmt/format.h>

namespace tide {

TIDE_TYPE(ArcadeNumberUI);
TIDE_TYPE(ArcadeNumberScoreUI);

namespace {

// Both tables are indexed by AtlasType and need an entry for each; the firsts must ascend for
// atlasOf to work.
constexpr int AtlasFirsts[] = {0, 20, 30, 40};
constexpr int SpriteCounts[] = {10, 14, 10, 10};

}  // namespace

// Walks down from the last atlas to the first whose start isn't above the type: 25 passes 40 and
// 30 and stops at 20, atlas 1. Negative types end at atlas 0.
ArcadeNumberUI::AtlasType ArcadeNumberUI::atlasOf(int numberType) {
    int atlas = static_cast<int>(AtlasType::Count) - 1;
    while (atlas > 0 && AtlasFirsts[atlas] > numberType)
        --atlas;
    return static_cast<AtlasType>(atlas);
}

int ArcadeNumberUI::atlasFirst(AtlasType atlas) {
    return AtlasFirsts[static_cast<int>(atlas)];
}

int ArcadeNumberUI::spriteCount(AtlasType atlas) {
    return SpriteCounts[static_cast<int>(atlas)];
}

std::string ArcadeNumberUI::atlasLabel(AtlasType atlas) {
    return fmt::format("download/_res_/ui/shared/arcade/arcadenumber/textures/atlas_number{:02}",
                       static_cast<int>(atlas));
}

void ArcadeNumberScoreUI::describe(Fields& fields) {
    NumberScoreUIBase::describe(fields);
    fields("_numberType", _numberType);
}

void ArcadeNumberScoreUI::changeNumberType(int numberType) {
    _numberType = numberType;
    NumberScoreUIBase::changeNumberType(numberType);
}

void ArcadeNumberScoreUI::changeNumberTypeMobileStageTimer(int numberType) {
    _numberType = numberType;
    NumberScoreUIBase::changeNumberTypeMobileStageTimer(numberType);
}

}  // namespace tide
