/*
 * Takes the engine's frame times into one GameClock in update(), so deltas and sums stay the same
 * for the whole frame, while getRealTime() and getFrameElapsedTime() read the platform clock at
 * each call. Pauses form a stack beside it: each entry holds what resumeGame() needs to undo it.
 */
#include "framework/script/fw_game_time.h"

#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/global.h"
#include "engine/core/time.h"
#include "engine/platform/clock.h"
#include "engine/platform/platform.h"
#include "framework/script/fw_script_manager.h"

namespace tide::FwGameTime {

namespace {

struct Pause {
    float previousTimeScale;
    std::vector<ScriptKind> kinds;
};

struct GameClock {
    double frameStartTime = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    // Sums are kept in double precision, or a long session would lose whole frames to rounding.
    double time = 0;
    double unscaledTime = 0;
    std::optional<float> fixedTimestep;
    bool isDeltaTimeFixed = false;
    std::vector<Pause> pauses;
};

GameClock& state() {
    return global<GameClock>();
}

}  // namespace

void update() {
    GameClock& clock = state();
    clock.frameStartTime = platform().clock().realSeconds();
    // Latched once per frame, so a call to fixDeltaTime() in mid-frame changes neither this answer
    // nor the deltas until the next update().
    clock.isDeltaTimeFixed = clock.fixedTimestep.has_value();
    clock.unscaledDeltaTime = clock.fixedTimestep.value_or(Time::unscaledDeltaTime());
    // The engine's scaled delta does not know the fixed step, so the scale is applied here: a step
    // of 0.02 at scale 0.5 gives 0.01.
    clock.deltaTime = clock.isDeltaTimeFixed ? clock.unscaledDeltaTime * Time::timeScale() : Time::deltaTime();
    clock.time += clock.deltaTime;
    clock.unscaledTime += clock.unscaledDeltaTime;
}

float getDeltaTime() {
    return state().deltaTime;
}

float getUnscaledDeltaTime() {
    return state().unscaledDeltaTime;
}

float getTime() {
    return static_cast<float>(state().time);
}

float getUnscaledTime() {
    return static_cast<float>(state().unscaledTime);
}

int64_t getFrameCount() {
    return Time::frameCount();
}

float getRealTime() {
    return static_cast<float>(platform().clock().realSeconds());
}

float getFrameElapsedTime() {
    return static_cast<float>(platform().clock().realSeconds() - state().frameStartTime);
}

float getFixedDeltaTime() {
    return Time::FixedDeltaTime;
}

float getFixedUnscaledDeltaTime() {
    // A fixed step is in scaled seconds: at scale 0.5 it lasts twice as long unscaled. Scale 0
    // would divide by zero and gets the plain step.
    return Time::timeScale() > 0 ? Time::FixedDeltaTime / Time::timeScale() : Time::FixedDeltaTime;
}

float getFixedTime() {
    // Rounds the engine's time down to whole steps: if the step were 0.02, a time of 0.05 would
    // give 0.04.
    return static_cast<float>(std::floor(Time::time() / Time::FixedDeltaTime)) * Time::FixedDeltaTime;
}

void fixDeltaTime(float timestep) {
    state().fixedTimestep = timestep;
}

void unfixDeltaTime() {
    state().fixedTimestep.reset();
}

bool isDeltaTimeFixed() {
    return state().isDeltaTimeFixed;
}

void setTimeScale(float timeScale) {
    // A scale set now would be lost, as resumeGame() puts the saved one back.
    if (!isPause())
        Time::setTimeScale(timeScale);
}

void pauseGame(std::span<const ScriptKind> pauseScriptKinds, float timeScale) {
    // Saved before it is overwritten. From scale 1, pauses at 0.5 and then 0 save 1 and 0.5, so
    // resuming twice gives 0.5, then 1.
    state().pauses.push_back({Time::timeScale(), {pauseScriptKinds.begin(), pauseScriptKinds.end()}});
    Time::setTimeScale(timeScale);
    FwScriptManager::Instance().pauseScripts(pauseScriptKinds, true);
}

void resumeGame() {
    if (!isPause())
        return;
    // Moved out first, because pop_back() destroys the entry and its kinds are still needed below.
    const Pause pause = std::move(state().pauses.back());
    state().pauses.pop_back();
    Time::setTimeScale(pause.previousTimeScale);
    FwScriptManager::Instance().pauseScripts(pause.kinds, false);
}

void resumeGameAll() {
    while (isPause())
        resumeGame();
}

bool isPause() {
    return !state().pauses.empty();
}

}  // namespace tide::FwGameTime
