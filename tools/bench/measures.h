#pragma once

#include <chrono>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/value.h"

/// The measurements of `./check --bench`. Each runs in a process of its own, so that what one loads and keeps is not
/// counted in another, and answers its figures in seconds and bytes.
namespace tide::bench {

using Clock = std::chrono::steady_clock;

/// When the program began; launch times count from here.
Clock::time_point programStart();
/// Heap allocations so far, counted by the program's own operator new.
uint64_t allocationCount();
/// Those of the calling thread alone.
uint64_t threadAllocationCount();

/// The floor: a bare window and context that draws one blended, textured full-screen quad a frame.
/// {"firstFrame", "median", "p99", "peakMemory"}
Value measureFloor();
/// The drawn game: the launch to the first screen, a whole play of the busiest stage, home, and home to a play.
/// {"firstScreen", "play": {"median", "p99", "phase"}, "home": {...}, "homeToPlay", "peakMemory"}
Value measureDrawnGame();
/// The drawn play of measureDrawnGame, every frame of it on a line of its own: its phase, its time and the main
/// thread's, its allocations, draw calls, textures and meshes sent, shaders compiled and the objects in the world.
/// Answers the program's status. Without counting the pixels, which costs the main thread more than half a millisecond
/// a frame, the main thread's time is the game's own.
int printPlayFrames(bool isCountingPixels = true);
/// The way from home to the next play of measureDrawnGame, every frame as printPlayFrames prints them, with the
/// resident memory and what the pictures take in the graphics memory; the frames from the tap on the stage board on
/// are marked with a star. Answers the program's status.
int printStartFrames();
/// Home as measureDrawnGame times it, every frame as printPlayFrames prints them, reached by a play that is not
/// drawn: a quicker way to see what home's frames cost. Answers the program's status.
int printHomeFrames();
/// A play at 60 frames a second without drawing: {"speed", "allocationsPerFrame"}.
Value measureLogic();
/// The logic's play, printing the stacks that its frames allocate from; drawn, with the drawing's among them. Answers
/// the program's status.
int printLogicCallers(bool isDrawn = false);
/// Plays in a row from home without drawing, one of each after every play: {"objects": [...], "memory": [...],
/// "heap": [...]}, the last what the allocator has handed out, against the resident memory that also counts what it
/// holds free.
Value measurePlays(int count);

// Arithmetic on samples.
/// The value below which this share of the samples lies; 0 for none.
double percentile(std::vector<double> samples, double share);
/// The most that it has held, in bytes.
uint64_t peakMemory();

}  // namespace tide::bench
