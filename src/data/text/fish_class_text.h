#pragma once

#include <optional>
#include <string>

#include "data/ids/fish_class_ids.h"
#include "data/text/labels/text_game_cmn.h"

namespace tide {

/// The text by which the player knows a class of fish; several classes share one. None for the class without a name.
std::optional<TextGameCmn> getFishClassTextId(FishClassId fishClassId);

/// What the player calls a class of fish; empty for the one class that has no name.
std::string getFishClassText(FishClassId fishClassId);

}  // namespace tide
