/*
 * Keeps the running game's clock in one global record, which advance() moves and the getters read.
 * Scaled and unscaled time are counted side by side, and the scaled total decides how many fixed
 * steps a frame owes.
 */
#include "engine/core/time.h"

#include <algorithm>
#include <utility>

#include "engine/core/global.h"

namespace tide::Time {
namespace {

constexpr float LongestFrame = 1.f / 3;
/// Not a global, which a relaunch resets: it belongs to the program that runs the games.
bool lockstep = false;

struct Clock {
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    double time = 0;
    double unscaledTime = 0;
    int64_t frames = 0;
    int64_t fixedSteps = 0;
    int targetRate = MaxFrameRate;
};

}  // namespace

float deltaTime() {
    return global<Clock>().delta;
}

float unscaledDeltaTime() {
    return global<Clock>().unscaledDelta;
}

double time() {
    return global<Clock>().time;
}

double unscaledTime() {
    return global<Clock>().unscaledTime;
}

int64_t frameCount() {
    return global<Clock>().frames;
}

float timeScale() {
    return global<Clock>().scale;
}

void setTimeScale(float scale) {
    // A negative scale becomes 0, which stops time() and the fixed steps while unscaled time runs
    // on.
    global<Clock>().scale = std::max(scale, 0.f);
}

int targetFrameRate() {
    return global<Clock>().targetRate;
}

void setTargetFrameRate(int rate) {
    global<Clock>().targetRate = std::clamp(rate, 1, MaxFrameRate);
}

int advance(float seconds) {
    Clock& clock = global<Clock>();
    // The clamp comes before the scale, so at scale 2 a stall of one second moves time() by two
    // thirds.
    clock.unscaledDelta = std::clamp(seconds, 0.f, LongestFrame);
    clock.delta = clock.unscaledDelta * clock.scale;
    clock.time += clock.delta;
    clock.unscaledTime += clock.unscaledDelta;
    ++clock.frames;
    // Counting from the total carries the remainder over: at 0.05 s two steps are due and at 0.07
    // s three, so that second frame runs one.
    const auto due = static_cast<int64_t>(clock.time / FixedDeltaTime);
    return static_cast<int>(due - std::exchange(clock.fixedSteps, due));
}

bool isLockstep() {
    return lockstep;
}

void setLockstep(bool isLockstep) {
    lockstep = isLockstep;
}

}  // namespace tide::Time
