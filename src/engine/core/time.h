#pragma once

#include <cstdint>

/// The engine's clock. It moves only between frames, by what the platform says has passed.
namespace tide::Time {

inline constexpr float FixedDeltaTime = 0.02f;
inline constexpr int MaxFrameRate = 60;

/// Seconds since the last frame, with and without the time scale.
float deltaTime();
float unscaledDeltaTime();
/// Seconds since the start, with and without the time scale.
double time();
double unscaledTime();
int64_t frameCount();

float timeScale();
void setTimeScale(float scale);

/// Frames a second that the game asks for; held to 1..MaxFrameRate.
int targetFrameRate();
void setTargetFrameRate(int rate);

/// Begins a frame, and answers how many fixed steps fall into it. A long stall counts as a third of a second.
int advance(float seconds);

/// Whether each frame waits for the work that threads do for it (pictures and a movie's next picture decoded ahead),
/// where the game draws on without it and takes it up in a later frame: so that what the frames show never hangs on
/// how fast the threads were, and the same input gives the same frames. It outlasts a relaunch.
bool isLockstep();
void setLockstep(bool isLockstep);

}  // namespace tide::Time
