#pragma once

#include "engine/platform/device.h"

namespace tide {

class DesktopWindow;

/// Hands an address to an opening program, which tells by its exit status whether a browser took it; when none did,
/// or the program is not there, `onFailed` runs between frames. The desktop's opener is the system's xdg-open.
void openWith(const std::string& program, const std::string& address, Action onFailed);

/// The desktop's locale, browser and message boxes.
class DesktopDevice final : public Device {
public:
    explicit DesktopDevice(DesktopWindow& window) : _window(window) {}

    std::string language() const override;
    bool openBrowser(const std::string& url, Action onFailed) override;
    void showAlert(const std::string& title, const std::string& message, const std::string& button,
                   Action onPressed) override;
    bool canVibrate() const override;
    void vibrate(int milliseconds) override;

private:
    DesktopWindow& _window;
};

}  // namespace tide
