/*
 * Counts updates and works out a frame rate from real time over short windows, keeping the latest
 * frame times beside it. Results are published only at the end of a window, so readers see steady
 * values in between.
 */
#include "framework/media/render/fw_fps_manager.h"

#include "engine/platform/clock.h"
#include "engine/platform/platform.h"
#include "framework/media/render/fw_quality_settings.h"

namespace tide {
namespace {

constexpr double MeasuringSeconds = 0.25;
constexpr double MillisecondsPerSecond = 1000;

}  // namespace

TIDE_TYPE(FwFpsManager);

const FwFpsManager::FrameTiming& FwFpsManager::getCurrentFrameTiming(size_t index) const {
    return _frameTimings[index < _frameTimings.size() ? index : 0];
}

void FwFpsManager::processAwake() {
    FwScriptSingletonBase::processAwake();
    setScriptKind(ScriptKind::DebugManager);
    FwQualitySettings::changeVSyncCount_EveryVBlank();
}

void FwFpsManager::processInitialize() {
    FwScriptSingletonBase::processInitialize();
    setUpdateFlag(UpdateType::Update, true);
}

void FwFpsManager::processUpdate() {
    const double now = platform().clock().realSeconds();
    std::shift_right(_latestTimings.begin(), _latestTimings.end(), 1);
    // The exchange stores this update's time and gives back the previous one, so the difference is
    // one frame.
    _latestTimings.front() = {(now - std::exchange(_lastUpdateTime, now)) * MillisecondsPerSecond};
    _latestTimingNum = std::min(_latestTimingNum + 1, uint32_t(_latestTimings.size()));

    ++_frameCount;
    if (now - _prevTime < MeasuringSeconds)
        return;
    // Divides by the time that really passed, not by the nominal window: 15 updates in 0.3 seconds
    // give 50.
    _frameRate = float(std::exchange(_frameCount, 0) / (now - _prevTime));
    _prevTime = now;
    _frameTimings = _latestTimings;
    _validFrameTimingNum = _latestTimingNum;
}

}  // namespace tide
