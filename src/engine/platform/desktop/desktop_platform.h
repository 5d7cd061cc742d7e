/*
 * Joins the desktop's window, clock, device and web access into one platform on top of
 * LocalPlatform.
 */
#pragma once

#include "engine/platform/desktop/curl_http.h"
#include "engine/platform/desktop/desktop_device.h"
#include "engine/platform/desktop/desktop_window.h"
#include "engine/platform/desktop/local_platform.h"
#include "engine/platform/desktop/system_clock.h"

namespace tide {

struct DesktopOptions {
    std::filesystem::path dataDir;       ///< Empty: $XDG_DATA_HOME/tidecast.
    std::filesystem::path settingsFile;  ///< Empty: none.
    int width = 1280;
    int height = 720;
};

/// A Linux desktop.
class DesktopPlatform final : public LocalPlatform {
public:
    explicit DesktopPlatform(const DesktopOptions& options);

    bool isHeadless() const override { return false; }
    DesktopWindow& window() override { return _window; }
    Clock& clock() override { return _clock; }
    Device& device() override { return _device; }
    Http& http() override { return _http; }

private:
    // Members are built in this order and destroyed in reverse, so the window has to stay ahead of
    // the device, which keeps a reference to it. The base class, which provides failures(), is
    // built before them all.
    DesktopWindow _window;
    SystemClock _clock;
    DesktopDevice _device{_window};
    CurlHttp _http{failures()};
};

}  // namespace tide
