#pragma once

#include "engine/platform/device.h"

namespace tide {

class DesktopWindow;

/// The desktop's locale, browser and message boxes.
class DesktopDevice final : public Device {
public:
    explicit DesktopDevice(DesktopWindow& window) : _window(window) {}

    std::string language() const override;
    bool openBrowser(const std::string& url) override;
    void showAlert(const std::string& title, const std::string& message, const std::string& button,
                   Action onPressed) override;
    bool canVibrate() const override;
    void vibrate(int milliseconds) override;

private:
    DesktopWindow& _window;
};

}  // namespace tide
