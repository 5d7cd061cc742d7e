#pragma once

#include <cstdint>

/// The game's clock.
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

}  // namespace tide::FwGameTime
