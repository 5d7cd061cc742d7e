#pragma once

#include "engine/core/named_enum.h"

// The places to which a scene can hand its content.
namespace tide {

/// The first five cover the screen and have a safe area; the last two stand in the world.
TIDE_ENUM(CanvasType, int32_t, Main, Front, FrontMost, Tutorial, System, WorldMain, WorldFront, Count, Invalid = -1);

TIDE_ENUM(ModelLayerType, int32_t, Main, MainEx, MainEx2, Main2D, Front, FrontEx, Front2D, Count);

TIDE_ENUM(CameraType, int32_t, Main, MainReflection, UI, Front, SystemUI, Count);

}  // namespace tide
