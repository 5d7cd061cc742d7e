#pragma once

#include "engine/core/named_enum.h"

namespace tide::FwScriptDef {

/// Scripts are loaded and updated in the order of their kinds, and paused by kind.
// clang-format off
TIDE_ENUM(ScriptKind, int32_t,
    Default, AppManager, Manager, DebugManager, Input, SceneDirector, Scene, UIScene,
    SceneProcess, SceneProcess_1, SceneProcess_2, SceneProcess_3, SceneProcess_4, Sound, PadVibration,
    Model, Model_1, Model_2, Model_3, Model_4, SystemUI, DebugUI, UI, UI_1, UI_2, UI_3, UI_4,
    Particle, Camera, Animation, ExtraAnimation, Movie, Event, Tutorial, Debug, Count);
// clang-format on

enum class UpdateType : int32_t { Update, LateUpdate, LastUpdate, FixedUpdate, Count };

constexpr uint32_t updateTypeToFlag(UpdateType type) {
    return 1u << toUnderlying(type);
}

}  // namespace tide::FwScriptDef

namespace tide {
using FwScriptDef::ScriptKind;
using FwScriptDef::UpdateType;
}  // namespace tide
