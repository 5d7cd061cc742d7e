#pragma once

#include <string>

#include "data/ids/fish_class_ids.h"

namespace tide {

/// What the player calls a class of fish; empty for the one class that has no name.
std::string getFishClassText(FishClassId fishClassId);

}  // namespace tide
