#pragma once

#include "engine/core/named_enum.h"
#include "flow/directors/app_scene_directors.h"

namespace tide {

/// `--screen FishTest`: the reef's fish swimming with no stage around them (FishManagerTestSceneController).
TIDE_ENUM(FishTestScreenType, int32_t, FishTest = 130);

using AppFishTestSceneDirector = AppDebugSceneDirector<"BuildScn_FishTest">;

}  // namespace tide
