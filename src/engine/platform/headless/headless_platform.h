#pragma once

#include "engine/platform/desktop/local_platform.h"
#include "engine/platform/headless/headless_device.h"
#include "engine/platform/headless/headless_http.h"
#include "engine/platform/headless/headless_window.h"
#include "engine/platform/headless/stepped_clock.h"
#include "engine/platform/headless/temporary_folder.h"

namespace tide {

struct HeadlessOptions {
    std::filesystem::path dataDir;       ///< Empty: a temporary folder that lasts as long as the platform.
    std::filesystem::path settingsFile;  ///< Empty: none.
    std::string language = "en";
    uint64_t seed = 1;
    int width = 1280;
    int height = 720;
    DateTime date{2027, 1, 1, 12, 0, 0};
    /// The time within each frame runs as on the wall clock (SteppedClock::setFrameTimeReal).
    bool isFrameTimeReal = false;
};

/// A machine with no display, network or wall clock, on which a run depends only on its options and its input.
/// The temporary folder is a base so that it is there before the storage that uses it.
class HeadlessPlatform final : private TemporaryFolder, public LocalPlatform {
public:
    HeadlessPlatform() : HeadlessPlatform(HeadlessOptions()) {}
    explicit HeadlessPlatform(const HeadlessOptions& options);

    bool isHeadless() const override { return true; }
    HeadlessWindow& window() override { return _window; }
    SteppedClock& clock() override { return _clock; }
    HeadlessDevice& device() override { return _device; }
    HeadlessHttp& http() override { return _http; }

private:
    HeadlessWindow _window;
    SteppedClock _clock;
    HeadlessDevice _device;
    HeadlessHttp _http{failures()};
};

}  // namespace tide
