#pragma once

#include "data/ids/stage_ids.h"

namespace tide {

/// Draws whether the next play of a stage brings its gold monster; never while the player has not opened that fish.
/// The first draw that a stage ever gets has odds of its own, and is noted in the save.
bool CalcGoldMonsterAppear(ArcadeStageId stageId);

}  // namespace tide
