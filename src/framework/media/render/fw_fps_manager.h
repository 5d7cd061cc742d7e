#pragma once

#include <array>

#include "framework/script/fw_script_singleton_base.h"

namespace tide {

/// Measures the frame rate for the developers' display. Waking sets the rate to 60, until the stored option is applied.
class FwFpsManager final : public FwScriptSingletonBase<FwFpsManager> {
public:
    struct FrameTiming {
        double cpuFrameTime = 0;  ///< Milliseconds from one update to the next.
    };

    float getCurrentFrameRate() const { return _frameRate; }
    /// The last frames before the rate was measured, the latest first. An index out of range gives the first.
    const FrameTiming& getCurrentFrameTiming(size_t index) const;
    uint32_t getValidFrameTimingNum() const { return _validFrameTimingNum; }

private:
    using Timings = std::array<FrameTiming, 3>;

    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override;

    int32_t _frameCount = 0;
    double _prevTime = 0;
    float _frameRate = 0;
    Timings _frameTimings;
    uint32_t _validFrameTimingNum = 0;

    Timings _latestTimings;
    uint32_t _latestTimingNum = 0;
    double _lastUpdateTime = 0;
};

}  // namespace tide
