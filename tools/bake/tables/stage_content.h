#pragma once

#include <set>

#include "data/ids/fish_class_ids.h"
#include "data/ids/stage_ids.h"

namespace tide::bake {

inline constexpr int kTopStageLevel = 5;

/// The classes of the fish that a stage's first pattern brings while the stage stands at an open level.
std::set<FishClassId> fishClassesOf(ArcadeStageId stage, int openLevel = kTopStageLevel);

}  // namespace tide::bake
