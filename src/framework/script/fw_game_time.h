#pragma once

#include <cstdint>
#include <span>

#include "framework/script/fw_script_def.h"

/// The game's clock, and the stack of pauses.
namespace tide::FwGameTime {

/// Begins the frame; the application root calls it before any script runs.
void update();

// Seconds of this frame, and since the start, with and without the time scale.
float getDeltaTime();
float getUnscaledDeltaTime();
float getTime();
float getUnscaledTime();
int64_t getFrameCount();

// Seconds on the wall clock: since the start, and used up by this frame so far.
float getRealTime();
float getFrameElapsedTime();

// The fixed step.
float getFixedDeltaTime();
float getFixedUnscaledDeltaTime();
float getFixedTime();

// From the next frame on, every frame counts as this long, however long it took.
void fixDeltaTime(float timestep);
void unfixDeltaTime();
bool isDeltaTimeFixed();

/// Ignored during a pause.
void setTimeScale(float timeScale);

/// Pauses the scripts of these kinds that are running now: a menu that is opened afterwards runs.
void pauseGame(std::span<const ScriptKind> pauseScriptKinds, float timeScale = 1);
/// Undoes the newest pause, if there is one.
void resumeGame();
void resumeGameAll();
bool isPause();

}  // namespace tide::FwGameTime
